#include "platform/sim/SimModuleStateMachine.h"

#include "platform/sim/SimRotor.h"
#include "platform/common_types/balancing/TestParameterBase.h"

#include <algorithm>

namespace tovren::Application::sim {

using common_messages::balancing::CAutomaticBalancingParameters;
using common_messages::balancing::CBalancingHeadTestParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::SenderParameters;
using common_types::balancing::TestParameterBase;
using common_types::balancing::TestParameters;
using common_types::balancing::TestResponse;

SimModuleStateMachine::SimModuleStateMachine() = default;

CModuleState SimModuleStateMachine::state() const
{
    CModuleState state(m_state);
    state.setFinalizeReason(m_reason);
    if (state.getAutomaticBalancingParameters()) {
        state.getAutomaticBalancingParameters()->setTargetUnbalance(m_targetUnbalance);
        state.getAutomaticBalancingParameters()->setTimeout(m_timeoutMs);
    }

    if (m_state == CModuleState::STATE_BALANCING_HEAD_TEST) {
        *state.getTestParameters()->getTestParameters() = m_runningTest;
    } else if (m_state == CModuleState::STATE_IDLE && m_testResponse) {
        state.setTestParametersPresent(true);
        state.getTestParameters()->getTestParameters()->setTestResponse(*m_testResponse);
    }
    return state;
}

bool SimModuleStateMachine::command(const CModuleState& command)
{
    const CModuleState::State wanted = command.getModuleState();
    if (wanted == CModuleState::STATE_IDLE && m_state == CModuleState::STATE_BALANCING_HEAD_TEST) {
        endTest(true);
        return true;
    }
    if (wanted == CModuleState::STATE_IDLE) {
        finish(CModuleState::FINALIZE_FINISHED);
        return true;
    }
    // The motors answer in the state that drives them; a command of that state without a motor
    // command keeps the motors as they are.
    if (wanted == m_state && (m_state == CModuleState::STATE_MANUAL_CONTROL || m_state == CModuleState::STATE_SENDER_DIAGNOSIS))
        return takeMovement(command.senderParameters());
    if (m_state != CModuleState::STATE_IDLE)
        return false;
    const CAutomaticBalancingParameters* automatic = command.getAutomaticBalancingParameters();
    if (wanted == CModuleState::STATE_AUTOMATIC_BALANCING && automatic && !automatic->start()) {
        if (automatic->clearMatrixCache())
            ++m_matrixCacheClears;
        return true;
    }
    if (wanted == CModuleState::STATE_BALANCING_HEAD_TEST && testScript(command).refused)
        return false;
    switch (wanted) {
    case CModuleState::STATE_AUTOMATIC_BALANCING:
    case CModuleState::STATE_MANUAL_CONTROL:
    case CModuleState::STATE_SENDER_DIAGNOSIS:
    case CModuleState::STATE_NEUTRAL_POSITION:
    case CModuleState::STATE_PRE_BALANCING:
    case CModuleState::STATE_BALANCING_HEAD_TEST:
        enter(command);
        return true;
    default:
        return false;
    }
}

void SimModuleStateMachine::holdState(const CModuleState& state)
{
    if (state.getModuleState() == CModuleState::STATE_IDLE) {
        m_testResponse.reset();
        finish(state.getFinalizeReason());
        return;
    }
    enter(state);
    m_reason = state.getFinalizeReason();
}

void SimModuleStateMachine::advance(int ms, SimRotor& rotor)
{
    ms = std::max(0, ms);
    for (Movement& movement : m_movements)
        movement.remainingMs = std::max(0, movement.remainingMs - ms);
    if (m_reason != CModuleState::FINALIZE_RUNNING)
        return;
    m_elapsedMs += ms;
    switch (m_state) {
    case CModuleState::STATE_AUTOMATIC_BALANCING:
        advanceBalancing(rotor);
        break;
    case CModuleState::STATE_NEUTRAL_POSITION:
        if (m_elapsedMs >= NeutralPositionMs)
            finish(CModuleState::FINALIZE_FINISHED);
        break;
    case CModuleState::STATE_BALANCING_HEAD_TEST:
        if (m_elapsedMs >= m_runningScript.runMs)
            endTest(false);
        break;
    default:
        break;
    }
}

SimModuleStateMachine::Movement SimModuleStateMachine::movement(Plane plane) const
{
    return plane == Plane::Plane1 || plane == Plane::Plane2 ? m_movements[plane.toTypes()] : Movement();
}

bool SimModuleStateMachine::takeMovement(const SenderParameters* parameters)
{
    if (!parameters || parameters->movementCommand() == SenderParameters::MOVEMENT_NONE)
        return true;
    const auto valid = [](int direction) { return direction >= 0 && direction <= 2; };
    if (parameters->plane() > 1 || !valid(parameters->firstDirection()) || !valid(parameters->secondDirection()))
        return false;
    m_movements[parameters->plane()] = {parameters->firstDirection(), parameters->secondDirection(),
                                        int(parameters->movementTime())};
    return true;
}

void SimModuleStateMachine::enter(const CModuleState& state)
{
    m_state = state.getModuleState();
    m_reason = CModuleState::FINALIZE_RUNNING;
    m_elapsedMs = 0;
    m_cyclesDone = 0;
    if (m_state == CModuleState::STATE_AUTOMATIC_BALANCING) {
        const CAutomaticBalancingParameters defaults;
        const CAutomaticBalancingParameters* parameters = state.getAutomaticBalancingParameters();
        m_targetUnbalance = (parameters ? parameters : &defaults)->targetUnbalance();
        m_timeoutMs = (parameters ? parameters : &defaults)->timeout();
    }

    m_testResponse.reset();
    const CBalancingHeadTestParameters* test = state.getTestParameters();
    m_runningTest = test && test->getTestParameters() ? *test->getTestParameters() : TestParameters();
    m_runningTest.clearTestResponse();
    m_runningScript = testScript(state);
}

void SimModuleStateMachine::finish(CModuleState::FinalizeReason reason)
{
    m_state = CModuleState::STATE_IDLE;
    m_reason = reason;
    for (Movement& movement : m_movements)
        movement = Movement();
}

void SimModuleStateMachine::advanceBalancing(SimRotor& rotor)
{
    // Only cycles that end within the timeout correct the rotor, however large the step.
    while ((m_cyclesDone + 1) * qint64(BalancingCycleMs) <= std::min<qint64>(m_elapsedMs, m_timeoutMs)) {
        ++m_cyclesDone;
        rotor.reduceUnbalance(BalancingCycleRemainder);
        if (rotor.unbalanceMagnitude(Plane::Plane1) <= m_targetUnbalance
            && rotor.unbalanceMagnitude(Plane::Plane2) <= m_targetUnbalance) {
            finish(CModuleState::FINALIZE_FINISHED);
            return;
        }
    }
    if (m_elapsedMs >= qint64(m_timeoutMs))
        finish(CModuleState::FINALIZE_ERROR);
}

// Balancing-head tests.

SimModuleStateMachine::TestScript SimModuleStateMachine::testScript(const CModuleState& command) const
{
    const CBalancingHeadTestParameters* test = command.getTestParameters();
    const TestParameterBase* parameter =
        test && test->getTestParameters() ? test->getTestParameters()->getTestParameter() : nullptr;
    const auto scripted = parameter ? m_testScripts.find(parameter->getTestName()) : m_testScripts.end();
    return scripted == m_testScripts.end() ? TestScript() : scripted->second;
}

void SimModuleStateMachine::endTest(bool cancelled)
{
    const TestParameterBase* parameter = m_runningTest.getTestParameter();
    std::string log = "test " + (parameter ? parameter->getTestName() : std::string("(none)"));
    if (parameter)
        log += " on plane " + std::to_string(parameter->getPlane() + 1);
    log += cancelled ? "\ncancelled\n" : "\nexit code " + std::to_string(m_runningScript.exitCode) + "\n";
    TestResponse response;
    response.setResult(cancelled ? CancelledExitCode : m_runningScript.exitCode);
    response.setDurationInMs(std::uint32_t(cancelled ? m_elapsedMs : m_runningScript.runMs));
    response.setTestLog(log);
    finish(!cancelled && m_runningScript.exitCode != 0 ? CModuleState::FINALIZE_ERROR : CModuleState::FINALIZE_FINISHED);
    m_testResponse = response;
}

} // namespace tovren::Application::sim
