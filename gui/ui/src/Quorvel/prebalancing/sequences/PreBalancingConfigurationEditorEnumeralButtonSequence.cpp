/*
 * Adds the arrow keys and a pair of stepping keys to the keys common to the configuration steps;
 * deactivation, renaming and the refresh of F7 are inherited unchanged.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationEditorEnumeralButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::sequence {

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationEditorEnumeralButtonSequence> registrar;

} // namespace

PreBalancingConfigurationEditorEnumeralButtonSequence::PreBalancingConfigurationEditorEnumeralButtonSequence(QObject* parent)
    : PreBalancingConfigurationButtonSequence(parent)
{
}

PreBalancingConfigurationEditorEnumeralButtonSequence::~PreBalancingConfigurationEditorEnumeralButtonSequence() = default;

void PreBalancingConfigurationEditorEnumeralButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingConfigurationButtonSequence::activate(moderator, bar);
    if (!isBound())
        return;
    setArrowKeys();
    // No repetition here, unlike the tree keys, which repeat while held. F4 shows the list picture
    // but still sends eMenuInc, as F3 sends eMenuDec.
    setSteppingKeys(stepIcon, popupIcon, false);
}

} // namespace tovren::Quorvel::prebalancing::sequence
