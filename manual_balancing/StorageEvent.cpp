/*
 * Maps each storage event to the text of its enumerator.
 */
#include "manual_balancing/StorageEvent.h"

namespace manual_balancing {

const char* storageEventName(StorageEvent event)
{
    switch (event) {
    case StorageEvent_SettingsChanged: return "StorageEvent_SettingsChanged";
    case StorageEvent_FixedWeightsListChanged: return "StorageEvent_FixedWeightsListChanged";
    case StorageEvent_TestUnbalanceDeltaListChanged: return "StorageEvent_TestUnbalanceDeltaListChanged";
    case StorageEvent_CycleResultsChanged: return "StorageEvent_CycleResultsChanged";
    case StorageEvent_WeightPositionsFromLastCycleChanged: return "StorageEvent_WeightPositionsFromLastCycleChanged";
    }
    // Reached by a number cast to the enum that matches no case. Leaving out a default lets
    // compilers warn when a new event lacks a name.
    return "StorageEvent_???";
}

} // namespace manual_balancing
