#pragma once

#include <cstdint>

namespace manual_balancing {

// The events that drive the state machine: the operator's commands, errors and rotation-speed changes.
enum StateMachineEvent : int32_t {
    evStartPreBalancing = 0,
    evCheckWeightPositions = 1,
    evError = 2,
    evExit = 3,
    evNextState = 4,
    evSaveAndExit = 5,
    evRpmChanged = 6,
    evStartReBalancing = 7,
    NO_MSG = 8
};

} // namespace manual_balancing
