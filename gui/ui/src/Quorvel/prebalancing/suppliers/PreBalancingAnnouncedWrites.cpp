/*
 * Couples writes of workflow data with the announcement that makes the drawing objects follow.
 * Each method stores first and notifies afterwards, so a receiver that reads the supplier when it
 * is called finds the new value. Apart from the placed masses, the announcement does not depend on
 * whether the write changed anything.
 */
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

namespace tovren::Quorvel::prebalancing::supplier {

using dispatcher::PreBalancingUpdateDispatchInterface;
using dispatcher::PreBalancingUpdateDispatcher;

void PreBalancingAnnouncedWrites::setActualRpm(int rpm)
{
    PreBalancingDataSupplier::setActualRpm(rpm);
    PreBalancingUpdateDispatcher::notifyRpm();
}

void PreBalancingAnnouncedWrites::setUnbalance(const UnbalanceRecord& record, int plane)
{
    PreBalancingDataSupplier::setUnbalance(record, plane);
    // Set before the announcement, so that receivers find the new record and the plane it belongs
    // to together.
    PreBalancingDataSupplier::setUnbalanceActive(plane);
    PreBalancingUpdateDispatcher::notifyUnbalance(PreBalancingUpdateDispatchInterface::eHintUnbalanceMeasured);
}

void PreBalancingAnnouncedWrites::setUnbalances(const UnbalanceRecord& plane1, const UnbalanceRecord& plane2)
{
    // Planes count from zero in the supplier. One announcement after both writes keeps receivers
    // from seeing a new first plane beside an old second one.
    PreBalancingDataSupplier::setUnbalance(plane1, 0);
    PreBalancingDataSupplier::setUnbalance(plane2, 1);
    PreBalancingUpdateDispatcher::notifyUnbalance(PreBalancingUpdateDispatchInterface::eHintUnbalanceMeasured);
}

void PreBalancingAnnouncedWrites::setWeightPositions(const manual_balancing::WeightPositions& positions)
{
    PreBalancingDataSupplier::setWeightPositions(positions);
    PreBalancingUpdateDispatcher::notifyWeightPosition();
}

void PreBalancingAnnouncedWrites::setWeightAngle(int angle, bool isFirstWeight, bool isPlane1)
{
    PreBalancingDataSupplier::setWeightAngle(angle, isFirstWeight, isPlane1);
    PreBalancingUpdateDispatcher::notifyWeightPosition();
}

void PreBalancingAnnouncedWrites::setPlacedMasses(PlaneMasses& record, const QList<QPair<int, double>>& placed)
{
    // The number of announcements follows the screws offered, not the masses placed: three offered
    // screws give the indices 0, 1 and 2, an empty list gives none.
    PreBalancingDataSupplier::setPlacedMasses(record, placed);
    // The screw painters repaint per mass of the list.
    for (int index = 0; index < record.availableMasses.size(); ++index)
        PreBalancingUpdateDispatcher::notifyMassesKind(index);
}

void PreBalancingAnnouncedWrites::setSelectedPosition(PlaneMasses& record, int position)
{
    // Written straight into the record, so the supplier sees it only if the caller passes one of
    // its own records from planeMassesRecords(), not a copy from planeMasses().
    record.selectedPosition = position;
    PreBalancingUpdateDispatcher::notifyMassesKind(PreBalancingUpdateDispatchInterface::eHintWhole);
}

} // namespace tovren::Quorvel::prebalancing::supplier
