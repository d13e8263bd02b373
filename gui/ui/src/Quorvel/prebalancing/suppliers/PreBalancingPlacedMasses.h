#pragma once

#include "manual_balancing/PlaneWeightPositions.h"

#include <QList>
#include <QPair>

namespace tovren::Quorvel::prebalancing::supplier {

// The two shapes of a screw plane and the way between them: the engine's list of screws, numbered
// from 1, and the masses edit record's placed masses, indexed from 0 on the flange's positions. Also
// the limit on the positions a flange may have. Pure: the data supplier stores, this only converts.
class PreBalancingPlacedMasses
{
public:
    using Placed = QList<QPair<int, double>>; // (position index, mass)

    // The placed masses of a list of screws, and how many entries could not be placed.
    struct Spread
    {
        Placed placed;
        int faults = 0;
    };

    PreBalancingPlacedMasses() = delete;

    // The stored plane with its entries replaced by one screw per placed mass, in placed order; the
    // plane keeps its kind and everything else it holds.
    static manual_balancing::PlaneWeightPositions screwPlane(const manual_balancing::PlaneWeightPositions& stored,
                                                             const Placed& placed);
    // The screws of the plane on a flange of positionCount positions: screw number n goes to index
    // (n - 1) modulo the count, on unsigned 32-bit values. Entries of another kind are skipped
    // silently; a screw numbered 0, and every screw when the flange has no position, is a fault.
    static Spread spread(const manual_balancing::PlaneWeightPositions& positions, int positionCount);
    // The positions a flange takes from its settings, held to what the workflow can draw and compute
    // (PreBalancingScrewLimits::kMaxScrewPositions).
    static int heldPositionCount(int fromSettings);
};

} // namespace tovren::Quorvel::prebalancing::supplier
