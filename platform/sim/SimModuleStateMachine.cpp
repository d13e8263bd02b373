/*
 * Simulates the operating state of a balancing module, driven by commands and by time that the
 * caller passes in. A command is refused, or moves the machine out of idle through enter(), and
 * advance() then lets the elapsed time finish balancing, neutral positioning or a head test. The
 * return to idle runs through finish(), which keeps the reason and stops the motors. Motor
 * movements run beside this on their own remaining time, and state() puts the report together from
 * the members on each call. No clock is read here, so nothing progresses between calls of
 * advance().
 */
#include "platform/sim/SimModuleStateMachine.h"

#include "platform/sim/SimRotor.h"
#include "platform/common_types/balancing/TestParameterBase.h"

#include <algorithm>
#include <cmath>

namespace tovren::Application::sim {

using common_messages::balancing::CAutomaticBalancingParameters;
using common_messages::balancing::CBalancingHeadTestParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::SenderParameters;
using common_types::balancing::TestParameterBase;
using common_types::balancing::TestParameters;
using common_types::balancing::TestResponse;

SimModuleStateMachine::SimModuleStateMachine() = default;

// Builds the report anew from the members. The parameter blocks are filled only where the state
// object offers them, hence the null checks.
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
        // In idle the outcome of the last test stays readable until enter() or a held idle state
        // drops it; only the response is filled in, not the parameters of the test that ran.
        state.setTestParametersPresent(true);
        state.getTestParameters()->getTestParameters()->setTestResponse(*m_testResponse);
    }
    if (SenderParameters* sender = state.senderParameters())
        *sender = m_reportedSender;
    return state;
}

// Returns false when the command is refused. The order of the checks matters: idle is accepted
// from every state, sender commands only in the state already running, and all else only from
// idle.
bool SimModuleStateMachine::command(const CModuleState& command)
{
    const CModuleState::State wanted = command.getModuleState();
    if (wanted == CModuleState::STATE_IDLE && m_state == CModuleState::STATE_BALANCING_HEAD_TEST) {
        // Ending a test early goes through endTest() rather than finish(), so that a response with
        // the cancelled exit code and the time run so far is left behind.
        endTest(true);
        return true;
    }
    if (wanted == CModuleState::STATE_IDLE) {
        // This also applies when the machine is idle already: the reason then becomes finished,
        // while a stored test response stays.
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
    // Automatic balancing without the start flag is a request made in idle: it can count a cache
    // clear, and it succeeds without leaving idle. A command with no parameter block passes on and
    // starts with the defaults.
    if (wanted == CModuleState::STATE_AUTOMATIC_BALANCING && automatic && !automatic->start()) {
        if (automatic->clearMatrixCache())
            ++m_matrixCacheClears;
        return true;
    }
    // Checked before enter(), which would drop the previous test response; a refused test
    // therefore changes nothing.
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

// Puts the machine into a given state directly, without the checks of command(). With a reason
// other than running, the state stays as it is, because advance() then skips its timing.
void SimModuleStateMachine::holdState(const CModuleState& state)
{
    if (state.getModuleState() == CModuleState::STATE_IDLE) {
        m_testResponse.reset();
        finish(state.getFinalizeReason());
        return;
    }
    enter(state);
    // Must follow enter(), which sets the reason to running.
    m_reason = state.getFinalizeReason();
}

void SimModuleStateMachine::advance(int ms, SimRotor& rotor)
{
    ms = std::max(0, ms);
    // The motors go first because they need the remaining time as it was before this step; reduced
    // beforehand, the last part of a movement would be lost.
    advanceMotors(ms);
    for (Movement& movement : m_movements)
        movement.remainingMs = std::max(0, movement.remainingMs - ms);
    // Only a running state uses up time; the motors above have moved regardless.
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

// A sender command takes precedence over a movement command in the same block. With neither, the
// call succeeds and changes nothing; a plane or direction out of range is refused before a
// movement is touched.
bool SimModuleStateMachine::takeMovement(const SenderParameters* parameters)
{
    if (parameters && parameters->getSenderCommand() != SenderParameters::SENDER_NONE)
        return takeSenderCommand(*parameters);
    if (!parameters || parameters->movementCommand() == SenderParameters::MOVEMENT_NONE)
        return true;
    const auto valid = [](int direction) { return direction >= 0 && direction <= 2; };
    if (parameters->plane() > 1 || !valid(parameters->firstDirection()) || !valid(parameters->secondDirection()))
        return false;
    m_movements[parameters->plane()] = {parameters->firstDirection(), parameters->secondDirection(),
                                        int(parameters->movementTime())};
    return true;
}

// Starts a state from zero: time, cycles, test response and reported sender data of the previous
// state must not leak into the new one.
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
    // The command may bring a response of its own, which must not be reported as the result of a
    // test still running.
    m_runningTest.clearTestResponse();
    m_runningScript = testScript(state);

    // Sender commands: a switch into manual control or head diagnosis may carry the first command.
    m_reportedSender = SenderParameters();
    // The result is not used: if this first command is refused, the state is entered all the same
    // and the reported sender data stay at their defaults.
    if (const SenderParameters* sender = state.senderParameters(); sender && sender->getSenderCommand() != 0)
        takeSenderCommand(*sender);
}

// Leaves the elapsed time and the test response alone, so a result can still be read in idle.
void SimModuleStateMachine::finish(CModuleState::FinalizeReason reason)
{
    m_state = CModuleState::STATE_IDLE;
    m_reason = reason;
    for (Movement& movement : m_movements)
        movement = Movement();
}

// Catches up on all cycles that fit into the elapsed time. If a cycle took 1000 ms and the timeout
// were 2500, a single step of 10000 ms would run two cycles and then end in error. At least one
// cycle is needed for success, even on a rotor already within the target.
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
    // Reached only when no cycle met the target in both planes, so success in the last cycle
    // before the timeout wins over the error. A timeout of 0 fails on the first advance.
    if (m_elapsedMs >= qint64(m_timeoutMs))
        finish(CModuleState::FINALIZE_ERROR);
}

// Balancing-head tests.

SimModuleStateMachine::TestScript SimModuleStateMachine::testScript(const CModuleState& command) const
{
    // A missing test block, missing parameters or a name without a script all lead to the default
    // script.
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
    // A completed test reports the scripted duration, not the elapsed time, so a coarse time step
    // does not lengthen it.
    response.setDurationInMs(std::uint32_t(cancelled ? m_elapsedMs : m_runningScript.runMs));
    response.setTestLog(log);
    // Cancelling counts as finished; only a completed test with a nonzero exit code ends in error.
    finish(!cancelled && m_runningScript.exitCode != 0 ? CModuleState::FINALIZE_ERROR : CModuleState::FINALIZE_FINISHED);
    m_testResponse = response;
}

// Sender commands.

namespace {

// 0 leaves a motor standing, 1 runs it forward and 2 backward.
bool isDirection(quint32 number)
{
    return number <= 2;
}

// Steps from one position to another going in the direction; a whole turn for the same position
// never, so that a move to where the motor stands ends at once.
double stepsTo(double from, double to, int direction)
{
    // Adding a turn keeps the argument of fmod from going negative. Were a turn 100 steps, going
    // from 90 to 10 would give 20 forward and 80 backward.
    const double forward = std::fmod(to - from + SimModuleStateMachine::MotorSteps, SimModuleStateMachine::MotorSteps);
    if (direction == 1)
        return forward;
    return forward == 0.0 ? 0.0 : SimModuleStateMachine::MotorSteps - forward;
}

} // namespace

double SimModuleStateMachine::motorPosition(Plane plane, int motor) const
{
    if ((plane != Plane::Plane1 && plane != Plane::Plane2) || motor < 0 || motor > 1)
        return 0.0;
    return m_motorPositions[plane.toTypes()][motor];
}

void SimModuleStateMachine::setMotorPosition(Plane plane, int motor, double position)
{
    if ((plane != Plane::Plane1 && plane != Plane::Plane2) || motor < 0 || motor > 1)
        return;
    // The inner fmod can be negative, so a turn is added and the remainder taken again: with a
    // turn of 100 steps, -5 becomes 95. Positions thus stay from 0 to below a full turn, which
    // stepsTo() relies on.
    m_motorPositions[plane.toTypes()][motor] = std::fmod(std::fmod(position, MotorSteps) + MotorSteps, MotorSteps);
}

// The meaning of the five parameters depends on the command; the plane, for instance, is the fifth
// for moves, the first for position requests and the fourth for the operating modes. A refused
// command returns before it changes a movement or the reported data.
bool SimModuleStateMachine::takeSenderCommand(const SenderParameters& parameters)
{
    using S = SenderParameters;
    const quint32 p[5] = {parameters.getSenderParameter1(), parameters.getSenderParameter2(),
                          parameters.getSenderParameter3(), parameters.getSenderParameter4(),
                          parameters.getSenderParameter5()};
    // Replaces the whole movement of the plane. Negative steps mean no step limit, so that time
    // alone ends the movement.
    const auto move = [this](quint32 plane, int first, int second, int ms, double firstSteps, double secondSteps) {
        Movement& movement = m_movements[plane];
        movement = {first, second, ms};
        movement.stepsLeft[0] = firstSteps;
        movement.stepsLeft[1] = secondSteps;
    };
    quint32 reportedPosition = 0;
    switch (parameters.getSenderCommand()) {
    case S::SENDER_INIT:
        for (Movement& movement : m_movements)
            movement = Movement();
        for (auto& plane : m_motorPositions)
            plane[0] = plane[1] = 0.0;
        break;
    case S::SENDER_POWER_AMPLIFIER_OFF:
    case S::SENDER_STOP:
        for (Movement& movement : m_movements)
            movement = Movement();
        break;
    case S::SENDER_MOVE_TIME:
        if (p[4] > 1 || !isDirection(p[1]) || !isDirection(p[2]))
            return false;
        // Limited to 60000 ms before the conversion, which also keeps the value within int.
        move(p[4], int(p[1]), int(p[2]), int(std::min<quint32>(p[0], 60000)), -1.0, -1.0);
        break;
    case S::SENDER_MOVE_POSITION: {
        if (p[4] > 1 || !isDirection(p[1]) || !isDirection(p[3]) || p[0] >= quint32(MotorSteps)
            || p[2] >= quint32(MotorSteps))
            return false;
        const double first = p[1] ? stepsTo(m_motorPositions[p[4]][0], p[0], int(p[1])) : 0.0;
        const double second = p[3] ? stepsTo(m_motorPositions[p[4]][1], p[2], int(p[3])) : 0.0;
        // A motor with no way to go gets direction 0. The longer way sets the time, rounded up so
        // that the last fraction of a step is not cut off; the other motor stops earlier, when its
        // steps are used up.
        move(p[4], first > 0.0 ? int(p[1]) : 0, second > 0.0 ? int(p[3]) : 0,
             int(std::ceil(std::max(first, second) * MotorStepMs)), first, second);
        break;
    }
    case S::SENDER_REQUEST_POSITION_MOTOR1:
    case S::SENDER_REQUEST_POSITION_MOTOR2:
        if (p[0] > 1)
            return false;
        // Rounding can reach a full turn, which the remainder brings back to 0: with 100 steps,
        // 99.7 rounds to 100 and is reported as 0. The value is the position at the time of the
        // request and does not follow later movement.
        reportedPosition = quint32(std::lround(
            m_motorPositions[p[0]][parameters.getSenderCommand() == S::SENDER_REQUEST_POSITION_MOTOR1 ? 0 : 1]))
            % MotorSteps;
        break;
    case S::SENDER_OPERATING_BACKWARDFORWARD:
    case S::SENDER_OPERATING_FORWARDBACKWARD:
    case S::SENDER_OPERATING_FORWARDFORWARD:
    case S::SENDER_OPERATING_BACKWARDBACKWARD: {
        if (p[3] > 1)
            return false;
        // Forward 1, backward 2, in the order the names give them.
        static const int directions[4][2] = {{2, 1}, {1, 2}, {1, 1}, {2, 2}};
        // The index relies on the four command numbers being consecutive, in the order of the
        // table.
        const int* mode = directions[parameters.getSenderCommand() - S::SENDER_OPERATING_BACKWARDFORWARD];
        move(p[3], mode[0], mode[1], int(std::min<quint32>(p[0], 60000)), -1.0, -1.0);
        break;
    }
    default:
        // Test commands and numbers the head does not know are only reported back.
        break;
    }
    m_reportedSender = parameters;
    m_reportedSender.setMotorPosition(reportedPosition);
    return true;
}

void SimModuleStateMachine::advanceMotors(int ms)
{
    for (int plane = 0; plane < 2; ++plane) {
        Movement& movement = m_movements[plane];
        if (!movement.isMoving())
            continue;
        // Limited to the remaining time, so a large time step does not carry a motor past the end
        // of its movement.
        const double steps = double(std::min(ms, movement.remainingMs)) / MotorStepMs;
        int* directions[2] = {&movement.firstDirection, &movement.secondDirection};
        for (int motor = 0; motor < 2; ++motor) {
            // Copied because the stored direction may be set to 0 below, before the sign of the
            // travel is chosen.
            const int direction = *directions[motor];
            if (direction == 0)
                continue;
            double travel = steps;
            // Only a move to a position counts its steps down; on arrival the motor's direction
            // becomes 0 while the other motor may go on.
            if (movement.stepsLeft[motor] >= 0.0) {
                travel = std::min(travel, movement.stepsLeft[motor]);
                movement.stepsLeft[motor] -= travel;
                if (movement.stepsLeft[motor] <= 0.0)
                    *directions[motor] = 0;
            }
            setMotorPosition(Plane::Value(plane), motor,
                             m_motorPositions[plane][motor] + (direction == 2 ? -travel : travel));
        }
    }
}

} // namespace tovren::Application::sim
