#pragma once

#include <cstdint>

namespace manual_balancing {

// What changed in a storage.
enum StorageEvent : int32_t {
    StorageEvent_SettingsChanged = 0,
    StorageEvent_FixedWeightsListChanged = 1,
    StorageEvent_TestUnbalanceDeltaListChanged = 2,
    StorageEvent_CycleResultsChanged = 3,
    StorageEvent_WeightPositionsFromLastCycleChanged = 4
};

// The event's name; "StorageEvent_???" for any other value.
const char* storageEventName(StorageEvent event);

} // namespace manual_balancing
