/*
 * Declares stateless checks that build on each other: single conditions, then whole planes, then
 * both planes together with the state and the stored settings. The small checks assume what the
 * plane checks test beforehand, so calling one alone leaves its preconditions to the caller.
 */
#pragma once

#include "manual_balancing/CompensationMethod.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/PlaneWeightPositionsCheckResult.h"
#include "manual_balancing/WeightPositionsCheckResult.h"

#include <cstdint>
#include <vector>

namespace manual_balancing {

// Declarations are enough here, since these types appear only in function signatures; the source
// file includes the definitions.
class ManualBalancingStatus;
class PlaneWeightPositions;
class ScrewCompensationSettings;
class Settings;
class Storage;
class WeightCompensationSettings;
class WeightPositions;
class WeightPositionsFromLastCycle;

// The checks of weight positions the operator enters or the engine offers again, against the current
// settings; each plane check takes the first code that fails, 0 meaning accepted.
class WeightPositionChecks
{
public:
    static PlaneWeightPositionsCheckResult checkKindAndValues(const PlaneWeightPositions& positions,
                                                              CompensationMethod expectedKind);
    // Needs sorted angles below 360; sweep is the smallest accepted distance in degrees.
    static PlaneWeightPositionsCheckResult checkWeightDistance(const PlaneWeightPositions& positions, uint32_t sweep);
    // Accepts holes 1 to positionCount, both included.
    static PlaneWeightPositionsCheckResult checkScrewPositions(const PlaneWeightPositions& positions,
                                                               uint16_t positionCount);
    static PlaneWeightPositionsCheckResult checkWeightCount(const PlaneWeightPositions& positions, unsigned expected);
    static PlaneWeightPositionsCheckResult checkMassesInList(const PlaneWeightPositions& positions,
                                                             const std::vector<double>& masses);
    // Demands exactly two weights.
    static PlaneWeightPositionsCheckResult checkAngularPlane(const PlaneWeightPositions& positions,
                                                             const WeightCompensationSettings& settings);
    // Leaves the number of screws unchecked.
    static PlaneWeightPositionsCheckResult checkScrewPlane(const PlaneWeightPositions& positions,
                                                           const ScrewCompensationSettings& settings,
                                                           const std::vector<double>& masses);

    // The current positions matter only while test weights are customised on a rotor with two
    // planes; in other states they are not read.
    static WeightPositionsCheckResult checkWeightPositions(const WeightPositions& newPositions,
                                                           const WeightPositions& currentPositions,
                                                           ManualBalancingState state,
                                                           const ManualBalancingStatus& status, const Storage& storage);
    // Accepts nothing outside InitialPosition_Idle, even if positions and settings fit.
    static WeightPositionsCheckResult checkWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& last,
                                                                        ManualBalancingState state,
                                                                        const Storage& storage);

    // A copy without what may differ between compatible settings.
    static Settings relevantSettings(const Settings& settings);
    // Sets the same code on both planes if the settings differ after relevantSettings.
    static WeightPositionsCheckResult checkRelevantSettings(const Settings& a, const Settings& b);
};

} // namespace manual_balancing
