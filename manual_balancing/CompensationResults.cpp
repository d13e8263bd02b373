/*
 * Gathers the positions chosen for plane 1 and plane 2, in that order.
 */
#include "manual_balancing/CompensationResults.h"

namespace manual_balancing {

WeightPositions weightPositionsOf(const CompensationResults& results)
{
    return WeightPositions(results.plane1().weightPositions(), results.plane2().weightPositions());
}

} // namespace manual_balancing
