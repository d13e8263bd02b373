#include "platform/sim/SimPreBalancingOperator.h"

namespace tovren::Application::sim {

SimPreBalancingOperator::Move SimPreBalancingOperator::next(manual_balancing::ManualBalancingState state,
                                                            bool measurementValid, unsigned rpm)
{
    Move move;
    switch (state) {
    case manual_balancing::Idle:
        if (m_saved) {
            move.done = true;
            break;
        }
        // The cycle starts on a turning rotor.
        move.rpm = RunSpeed;
        move.command = Enter;
        break;
    case manual_balancing::InitialPosition_Idle:
        // The engine takes the speed the rotor runs at when this step is confirmed as the target of
        // the whole cycle: a rotor still running up or down would leave the measuring steps waiting
        // for a speed it never comes back to. The weights stay where the step proposes them.
        if (rpm == unsigned(RunSpeed))
            move.command = NextWithWeight;
        else
            move.rpm = RunSpeed;
        break;
    case manual_balancing::TestUnbalance_CustomizeWeightPositions:
    case manual_balancing::TestUnbalance_SetWeights:
    case manual_balancing::Compensation_SetWeights:
        // With the weights set, "next" on the rotor at rest: the measuring step then asks for speed.
        if (rpm == 0)
            move.command = NextWithWeight;
        else
            move.rpm = 0;
        break;
    case manual_balancing::InitialPosition_Measurement:
    case manual_balancing::TestUnbalance_Measurement:
        move.rpm = RunSpeed;
        if (measurementValid)
            move.command = Next;
        break;
    case manual_balancing::Compensation_Measurement:
        move.rpm = RunSpeed;
        if (measurementValid) {
            move.command = SaveAndExit;
            m_saved = true;
        }
        break;
    case manual_balancing::TestUnbalance_RPMStop:
    case manual_balancing::Compensation_RPMStop:
        move.rpm = 0;
        break;
    case manual_balancing::ErrorState:
        move.failed = true;
        break;
    default:
        move.rpm = RunSpeed;
        break;
    }
    return move;
}

} // namespace tovren::Application::sim
