/*
 * Sets the bar up for in-place text editing in one pass of activate(): the inherited activation
 * runs first, then the arrow keys are set and the stepping keys cleared through inherited helpers.
 * Nothing is kept here, so the bound state comes entirely from the base class.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationEditorLiteralButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::sequence {

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationEditorLiteralButtonSequence> registrar;

} // namespace

PreBalancingConfigurationEditorLiteralButtonSequence::PreBalancingConfigurationEditorLiteralButtonSequence(QObject* parent)
    : PreBalancingConfigurationButtonSequence(parent)
{
}

PreBalancingConfigurationEditorLiteralButtonSequence::~PreBalancingConfigurationEditorLiteralButtonSequence() = default;

void PreBalancingConfigurationEditorLiteralButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingConfigurationButtonSequence::activate(moderator, bar);
    // Tested only after the base call; an unbound sequence leaves the keys to whatever that call
    // did.
    if (!isBound())
        return;
    setArrowKeys();
    clearSteppingKeys();
}

} // namespace tovren::Quorvel::prebalancing::sequence
