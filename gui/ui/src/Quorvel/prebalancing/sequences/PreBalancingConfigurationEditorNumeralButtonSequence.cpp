/*
 * Sets the bar up for editing a number by running the inherited activation and then placing the
 * tree's keys with setTreeKeys(). The class adds no state and makes the same calls as the tree
 * sequence, so a change to setTreeKeys() shows up in both.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationEditorNumeralButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::sequence {

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationEditorNumeralButtonSequence> registrar;

} // namespace

PreBalancingConfigurationEditorNumeralButtonSequence::PreBalancingConfigurationEditorNumeralButtonSequence(QObject* parent)
    : PreBalancingConfigurationButtonSequence(parent)
{
}

PreBalancingConfigurationEditorNumeralButtonSequence::~PreBalancingConfigurationEditorNumeralButtonSequence() = default;

void PreBalancingConfigurationEditorNumeralButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingConfigurationButtonSequence::activate(moderator, bar);
    // Without a binding the method ends here, before setTreeKeys() is reached.
    if (!isBound())
        return;
    setTreeKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
