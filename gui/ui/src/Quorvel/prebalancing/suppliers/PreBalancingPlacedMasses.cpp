#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingPlacedMasses.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "manual_balancing/WeightPosition.h"

#include <algorithm>
#include <cstdint>

namespace tovren::Quorvel::prebalancing::supplier {

using manual_balancing::CompensationMethod;
using manual_balancing::PlaneWeightPositions;
using manual_balancing::WeightPosition;

PlaneWeightPositions PreBalancingPlacedMasses::screwPlane(const PlaneWeightPositions& stored, const Placed& placed)
{
    PlaneWeightPositions plane = stored;
    plane.clear();
    for (const QPair<int, double>& mass : placed)
        plane.add(WeightPosition::setScrew(static_cast<uint32_t>(mass.first + 1), mass.second));
    return plane;
}

PreBalancingPlacedMasses::Spread PreBalancingPlacedMasses::spread(const PlaneWeightPositions& positions,
                                                                  int positionCount)
{
    Spread result;
    // Without a position there is no hole to put a mass in (and nothing to take the number modulo).
    if (positionCount < 1) {
        result.faults = positions.size() > 0 ? 1 : 0;
        return result;
    }
    const auto count = static_cast<uint32_t>(positionCount);
    for (unsigned i = 0; i < positions.size(); ++i) {
        const WeightPosition& entry = *positions.at(i);
        if (entry.kind() != CompensationMethod::FixedPosition)
            continue;
        // Screws are numbered from 1; a 0 would wrap to an arbitrary hole.
        if (entry.position() == 0) {
            ++result.faults;
            continue;
        }
        result.placed.append({static_cast<int>((entry.position() - 1) % count), entry.value()});
    }
    return result;
}

int PreBalancingPlacedMasses::heldPositionCount(int fromSettings)
{
    // The count sizes the screw painters, the position selection and the frames' stepping; a device
    // record may hold any 16-bit value.
    return std::min(fromSettings, PreBalancingScrewLimits::kMaxScrewPositions);
}

} // namespace tovren::Quorvel::prebalancing::supplier
