/*
 * Turns a state id into its name by a range check and a table lookup.
 */
#include "manual_balancing/ManualBalancingState.h"

namespace manual_balancing {

namespace {

// The enum value is the index, so the order here must match ManualBalancingState entry by entry.
const char* const kStateNames[] = {
    "ReBalancing_RPMStopCheckWeights",
    "InitialPosition_RPMStart",
    "InitialPosition_Measurement",
    "TestUnbalance_SetWeights",
    "TestUnbalance_RPMStart",
    "Idle",
    "TestUnbalance_RPMStop",
    "ReBalancing_Measurement",
    "TestUnbalance_CustomizeWeightPositions",
    "Compensation_SetWeights",
    "ReBalancing_RPMStart",
    "Compensation_Measurement",
    "TestUnbalance",
    "TestUnbalance_Measurement",
    "InitialPosition",
    "ReBalancing",
    "Compensation",
    "ErrorState",
    "Compensation_RPMStart",
    "InitialPosition_Idle",
    "Compensation_RPMStop",
    "ReBalancing_Idle",
};

} // namespace

const char* stateName(int state)
{
    // NoState is 22, the number of names, so it bounds the table and itself gets the fallback
    // text.
    if (state < 0 || state >= NoState)
        return "Unknown state";
    return kStateNames[state];
}

} // namespace manual_balancing
