/*
 * Fills the bar while a pop-up list is open and locks the page's exit key for that time.
 * activate() places the rows of keys() and disables the exit, update() rewrites captions from the
 * same rows, and deactivate() enables the exit again. The two calls therefore have to come in
 * pairs, or the exit stays disabled.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationPopupSelectalButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Key = PreBalancingSequenceKey;
using Text = supplier::PreBalancingTextSupplier;
using Configuration = PreBalancingConfigurationButtonSequence;
using menu::CMenuActions;

namespace {

// The workflow's button-sequence provider builds sequences by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingConfigurationPopupSelectalButtonSequence>
    registrar;

// Indices count from 0, so kDownKey is F1 and kOkKey, 3, is F4, just as kExitKey, 7, is F8.
constexpr int kDownKey = 0;
constexpr int kUpKey = 1;
constexpr int kCancelKey = 2;
constexpr int kOkKey = 3;
// F8, beyond the sequence's keys: the page's exit.
constexpr int kExitKey = 7;

} // namespace

PreBalancingConfigurationPopupSelectalButtonSequence::PreBalancingConfigurationPopupSelectalButtonSequence(
    QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingConfigurationPopupSelectalButtonSequence::~PreBalancingConfigurationPopupSelectalButtonSequence() =
    default;

void PreBalancingConfigurationPopupSelectalButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    // this->bar() is the inherited accessor, not the parameter of the same name, so this tests
    // what the base class holds after its activation.
    if (!moderator || !this->bar())
        return;
    Keys::placeKeys(bar, moderator, keys());
    // Leaving the page with a list open would leave the list behind.
    bar->setButtonDisabled(kExitKey, 1);
}

void PreBalancingConfigurationPopupSelectalButtonSequence::deactivate()
{
    // The exit is enabled before the base class deactivates, so this step does not depend on the
    // bar still being held afterwards.
    if (bar())
        bar()->setButtonDisabled(kExitKey, 0);
    PreBalancingButtonSequence::deactivate();
}

void PreBalancingConfigurationPopupSelectalButtonSequence::update()
{
    // Down and up have a null caption and are skipped; cancel and ok are rewritten with the
    // current text.
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingConfigurationPopupSelectalButtonSequence::keys() const
{
    return {
        Key::pressed(kDownKey, CMenuActions::eMenuDown, QString(), Configuration::downIcon, true),
        Key::pressed(kUpKey, CMenuActions::eMenuUp, QString(), Configuration::upIcon, true),
        Key::pressed(kCancelKey, CMenuActions::eMenuCancel, Text::cancelCaption(), nullptr, false),
        Key::pressed(kOkKey, CMenuActions::eMenuOK, Text::okCaption(), nullptr, false),
    };
}

} // namespace tovren::Quorvel::prebalancing::sequence
