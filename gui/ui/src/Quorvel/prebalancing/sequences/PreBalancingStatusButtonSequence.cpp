/*
 * Keeps the soft keys of an active step in line with the balancing status. The subclass only
 * supplies placeKeys(); this class calls it once at activation and again from the slot that the
 * supplier's status signal reaches. The connection exists only from activate() to deactivate().
 */
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingStatusButtonSequence.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing::sequence {

using Data = supplier::PreBalancingDataSupplier;

PreBalancingStatusButtonSequence::PreBalancingStatusButtonSequence(QObject* parent)
    : PreBalancingButtonSequence(parent)
{
}

PreBalancingStatusButtonSequence::~PreBalancingStatusButtonSequence() = default;

void PreBalancingStatusButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    PreBalancingButtonSequence::activate(moderator, bar);
    if (!moderator || !this->bar())
        return;
    placeKeys();
    // Both are filled by the supplier. The signal text already carries the prefix that SIGNAL()
    // would add, so it goes to connect() as it is.
    QObject* sender = nullptr;
    const char* signal = nullptr;
    // Without a data supplier the keys stay as placed: no status will ever change.
    if (Data::manualBalancingStatusChangedSignal(sender, signal)
        && !connect(sender, signal, this, SLOT(changeManualBalancingStatus()), Qt::UniqueConnection))
        QUORVEL_WARN_FAILED_CHECK();
}

void PreBalancingStatusButtonSequence::deactivate()
{
    // Cut first, so that no status change reaches the slot while the base deactivates.
    Data::disconnectManualBalancingStatusChanged(this);
    PreBalancingButtonSequence::deactivate();
}

void PreBalancingStatusButtonSequence::changeManualBalancingStatus()
{
    // Leaving here also keeps the promise made to placeKeys() that moderator and bar are present.
    if (isReleased() || !moderator() || !bar())
        return;
    placeKeys();
    if (auto* workflow = qobject_cast<PreBalancingModerator*>(moderator()))
        workflow->refreshScreen();
    else
        QUORVEL_WARN_FAILED_CHECK();
}

} // namespace tovren::Quorvel::prebalancing::sequence
