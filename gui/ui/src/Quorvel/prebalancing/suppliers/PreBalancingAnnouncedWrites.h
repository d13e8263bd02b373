#pragma once

#include "gui/ui/src/Quorvel/prebalancing/suppliers/PlaneMasses.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/UnbalanceRecord.h"

#include <QList>
#include <QPair>

namespace manual_balancing {
class WeightPositions;
}

namespace tovren::Quorvel::prebalancing::supplier {

// The writes into the data supplier that the drawing objects must hear of: each stores through the
// supplier and then tells the update dispatcher, so that no writer can forget the announcement.
class PreBalancingAnnouncedWrites
{
public:
    PreBalancingAnnouncedWrites() = delete;

    // Rotation-speed receivers.
    static void setActualRpm(int rpm);
    // Unbalance receivers. One plane's new values, which makes it the active unbalance.
    static void setUnbalance(const UnbalanceRecord& record, int plane);
    // Both planes' records at once (their limits); the active unbalance stays.
    static void setUnbalances(const UnbalanceRecord& plane1, const UnbalanceRecord& plane2);
    // Weight-position receivers.
    static void setWeightPositions(const manual_balancing::WeightPositions& positions);
    static void setWeightAngle(int angle, bool isFirstWeight, bool isPlane1);
    // Masses-kind receivers: once per mass of the record's screw list, with the mass's index.
    static void setPlacedMasses(PlaneMasses& record, const QList<QPair<int, double>>& placed);
    // Masses-kind receivers, the whole drawing.
    static void setSelectedPosition(PlaneMasses& record, int position);
};

} // namespace tovren::Quorvel::prebalancing::supplier
