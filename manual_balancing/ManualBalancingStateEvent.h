#pragma once

#include <cstdint>

namespace manual_balancing {

// The operator's commands as changeState takes them.
enum ManualBalancingStateEvent : int32_t {
    mbsevNextState = 0,
    mbsevStartPreBalancing = 1,
    mbsevStartReBalancing = 2,
    mbsevCheckWeightPositions = 3,
    mbsevSaveAndExit = 4,
    mbsevExit = 5
};

// The command's name; "mbsev???" for any other value.
const char* stateEventName(int event);

} // namespace manual_balancing
