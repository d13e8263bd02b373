#pragma once

#include "manual_balancing/StateMachineGenerated.h"

namespace manual_balancing {

// The balancing-cycle state machine of the facade: judges the rotation speed anew before the events
// that depend on it.
class StateMachine : public StateMachineGenerated
{
public:
    using StateMachineGenerated::StateMachineGenerated;

    bool dispatch(StateMachineEvent event) override;
};

} // namespace manual_balancing
