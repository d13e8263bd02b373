/*
 * Places the soft keys common to the configuration steps and keeps F7 in line with the cycle
 * results. activate runs the base activation, places F5 to F7 from keys() and connects two signals
 * of the data supplier; both slots end in updateRebalancingButton, which reads the results afresh.
 * deactivate cuts those connections before the base deactivates. The helpers for F1 to F4 are
 * there for derived sequences, to be called after this activate and only while isBound() holds.
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/CycleResults.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Keys = PreBalancingSequenceKeys;
using Key = PreBalancingSequenceKey;
using Data = supplier::PreBalancingDataSupplier;
using Text = supplier::PreBalancingTextSupplier;
using menu::CMenuActions;

const char* const PreBalancingConfigurationButtonSequence::downIcon = ":/settings/down2.png";
const char* const PreBalancingConfigurationButtonSequence::upIcon = ":/settings/up2.png";
const char* const PreBalancingConfigurationButtonSequence::stepIcon = ":/settings/minusplus.png";
const char* const PreBalancingConfigurationButtonSequence::popupIcon = ":/settings/poplist.png";

namespace {

// Positions count from zero, F1 to F7 being 0 to 6; resetButtons walks 2 to 6 as one run, so the
// numbers must stay consecutive.
constexpr int kDownKey = 0;
constexpr int kUpKey = 1;
constexpr int kDecrementKey = 2;
constexpr int kIncrementKey = 3;
constexpr int kNextTabKey = 4;
constexpr int kSetupKey = 5;
constexpr int kRebalancingKey = 6;

} // namespace

PreBalancingConfigurationButtonSequence::PreBalancingConfigurationButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingConfigurationButtonSequence::~PreBalancingConfigurationButtonSequence() = default;

void PreBalancingConfigurationButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!isBound())
        return;
    Keys::placeKeys(bar, moderator, keys());
    // Both are filled by the supplier's calls, whose result tells whether there is a signal to
    // connect. A unique connection fails when it already exists, so a second activate without a
    // deactivate logs a warning instead of doubling the slot calls.
    QObject* sender = nullptr;
    const char* signal = nullptr;
    // Without a data supplier nothing will ever change the cycle results F7 shows.
    if (Data::manualBalancingStatusChangedSignal(sender, signal)
        && !connect(sender, signal, this, SLOT(changeManualBalancingStatus()), Qt::UniqueConnection))
        QUORVEL_WARN_FAILED_CHECK();
    if (Data::cycleResultsChangedSignal(sender, signal)
        && !connect(sender, signal, this, SLOT(changeCycleResults()), Qt::UniqueConnection))
        QUORVEL_WARN_FAILED_CHECK();
}

void PreBalancingConfigurationButtonSequence::deactivate()
{
    // Cut first, so that no signal can place F7 on the bar while the base is being deactivated.
    Data::disconnectManualBalancingStatusChanged(this);
    Data::disconnectCycleResultsChanged(this);
    PreBalancingButtonSequence::deactivate();
}

void PreBalancingConfigurationButtonSequence::update()
{
    PreBalancingButtonSequence::update();
    Keys::renameKeys(bar(), keys());
}

PreBalancingSequenceKeyTable PreBalancingConfigurationButtonSequence::keys() const
{
    return {
        Key::clicked(kNextTabKey, CMenuActions::eMenuPreBalancing_NextTab, Text::nextTabCaption()),
        Key::clicked(kSetupKey, CMenuActions::eMenuPreBalancing_Enter_PreBalancing, Text::setupCaption()),
        rebalancingKey(),
    };
}

// Whether F7 shows is settled when the key is built, so a key kept over a change of results would
// be out of date; callers build a new one each time.
PreBalancingSequenceKey PreBalancingConfigurationButtonSequence::rebalancingKey()
{
    return Key::clicked(kRebalancingKey, CMenuActions::eMenuPreBalancing_Enter_Rebalancing, Text::rebalancingCaption())
        .shownWhen(Data::cycleResults().isPresent());
}

void PreBalancingConfigurationButtonSequence::resetButtons()
{
    if (!bar())
        return;
    // Passing false leaves the repetition of F1 and F2 in place; true in the loop below ends that
    // of F3 to F7.
    for (int key : {kDownKey, kUpKey})
        bar()->clearButton(key, false);
    for (int key = kDecrementKey; key <= kRebalancingKey; ++key)
        bar()->clearButton(key, true);
}

void PreBalancingConfigurationButtonSequence::setArrowKeys()
{
    Keys::setPressedKey(bar(), kDownKey, CMenuActions::eMenuDown, QString(), downIcon, true);
    Keys::setPressedKey(bar(), kUpKey, CMenuActions::eMenuUp, QString(), upIcon, true);
}

void PreBalancingConfigurationButtonSequence::setSteppingKeys(const char* decrementIcon, const char* incrementIcon,
                                                              bool repeat)
{
    Keys::setPressedKey(bar(), kDecrementKey, CMenuActions::eMenuDec, QString(), decrementIcon, repeat);
    Keys::setPressedKey(bar(), kIncrementKey, CMenuActions::eMenuInc, QString(), incrementIcon, repeat);
}

void PreBalancingConfigurationButtonSequence::clearSteppingKeys()
{
    for (int key : {kDecrementKey, kIncrementKey})
        bar()->clearButton(key, true);
}

void PreBalancingConfigurationButtonSequence::setTreeKeys()
{
    setArrowKeys();
    setSteppingKeys(Keys::minusIcon, Keys::plusIcon, true);
}

void PreBalancingConfigurationButtonSequence::updateRebalancingButton()
{
    if (!isBound())
        return;
    // Placed anew from the results as they are now, not over the key as it was.
    bar()->clearButton(kRebalancingKey, true);
    // Without results the key is not shown, so the clearing above is what leaves F7 empty once
    // they are gone.
    Keys::placeKey(bar(), moderator(), rebalancingKey());
}

// Takes nothing from the signal; the slot only prompts a fresh look at the cycle results.
void PreBalancingConfigurationButtonSequence::changeManualBalancingStatus()
{
    updateRebalancingButton();
}

void PreBalancingConfigurationButtonSequence::changeCycleResults()
{
    updateRebalancingButton();
}

} // namespace tovren::Quorvel::prebalancing::sequence
