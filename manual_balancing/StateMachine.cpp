/*
 * Refreshes the speed validity before the generated machine handles the event, so its transitions
 * see the new judgement.
 */
#include "manual_balancing/StateMachine.h"

namespace manual_balancing {

bool StateMachine::dispatch(StateMachineEvent event)
{
    if (event == evStartPreBalancing || event == evRpmChanged || event == evStartReBalancing)
        updateRotationSpeedValid(rotationSpeedValidity(event));
    return StateMachineGenerated::dispatch(event);
}

} // namespace manual_balancing
