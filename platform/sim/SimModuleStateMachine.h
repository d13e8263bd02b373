#pragma once

#include "platform/application/Plane.h"
#include "platform/common_messages/balancing/CModuleState.h"

#include <map>
#include <optional>
#include <string>

namespace tovren::Application::sim {

class SimRotor;

// The balancing module of a simulated device as a state machine over module-state commands.
// From idle it starts automatic balancing, manual control, the neutral position, pre-balancing,
// the balancing-head test or the head diagnosis; a switch to idle ends any of them. Automatic
// balancing corrects the rotor once per cycle and ends finished when every plane is at its target,
// or with an error when the timeout passes first; the neutral position and the head test end
// finished after their run time. Manual control and head diagnosis take motor commands, which run
// until their time is out or the next command comes. Initialisation is the device's own business
// and is never taken as a command. Time moves only through advance().
class SimModuleStateMachine
{
public:
    static constexpr int BalancingCycleMs = 1000;
    static constexpr double BalancingCycleRemainder = 0.4;
    static constexpr int NeutralPositionMs = 2000;
    static constexpr int HeadTestMs = 3000;

    // What one plane's two motors do.
    struct Movement
    {
        int firstDirection = 0;
        int secondDirection = 0;
        int remainingMs = 0;
        bool isMoving() const { return remainingMs > 0 && (firstDirection != 0 || secondDirection != 0); }

        // Sender commands: the steps each motor still goes before it stops at its target; negative
        // while the motor runs for the time alone.
        double stepsLeft[2] = {-1.0, -1.0};
    };

    SimModuleStateMachine();

    // The record the device reports.
    common_messages::balancing::CModuleState state() const;

    // Takes a command as the device does; false when it is not possible now, which leaves
    // everything as it was.
    bool command(const common_messages::balancing::CModuleState& command);

    // Puts the module where a device got by itself (its own initialisation, a test's starting
    // point), as running from now on; automatic balancing takes the record's target and timeout.
    void holdState(const common_messages::balancing::CModuleState& state);

    // Moves time on: motor movements run out, running states end.
    void advance(int ms, SimRotor& rotor);

    Movement movement(Plane plane) const;

    // Automatic-balancing commands without the start flag but with the clear-matrix-cache flag
    // that the idle module took; such a command leaves the module idle.
    int matrixCacheClears() const { return m_matrixCacheClears; }

    // Balancing-head tests. A test runs for its run time and then reports, on the idle record, a
    // response with the exit code scripted for it, the time it ran and a text log naming the test
    // and its plane; a cancelled test reports CancelledExitCode and the time it had run. An exit
    // code other than 0 ends the run with an error. The response stays on the reported record
    // until the module is given something else to do. A refused test leaves the module as it was.
    static constexpr int CancelledExitCode = 130;
    struct TestScript
    {
        int runMs = HeadTestMs;
        int exitCode = 0;
        bool refused = false;
    };
    // Keyed by the test's name; a test without a script, or a test record without a test, runs as
    // the default script says.
    void scriptTest(const std::string& testName, const TestScript& script) { m_testScripts[testName] = script; }

    // Sender commands. Each motor stands at one of MotorSteps positions around its plane, counted
    // up going forward, and moves one step per MotorStepMs. In manual control and head diagnosis the
    // module takes the service view's sender commands: moves for a time or to a position, the old
    // operating modes (both motors for the command's time, renewed by each repetition), the power
    // amplifier off (every motor stops), initialisation (every motor stops at position 0) and the
    // two position requests; it reports the last command it took, with the motor position for a
    // position request. A plane or direction outside the protocol's numbers is refused.
    static constexpr int MotorSteps = 448;
    static constexpr int MotorStepMs = 10;
    // Motor 0 or 1 of Plane1 or Plane2; 0 for any other.
    double motorPosition(Plane plane, int motor) const;
    void setMotorPosition(Plane plane, int motor, double position);
    const common_messages::balancing::SenderParameters& reportedSenderCommand() const { return m_reportedSender; }

private:
    bool takeMovement(const common_messages::balancing::SenderParameters* parameters);
    void enter(const common_messages::balancing::CModuleState& state);
    void finish(common_messages::balancing::CModuleState::FinalizeReason reason);
    void advanceBalancing(SimRotor& rotor);

    common_messages::balancing::CModuleState::State m_state = common_messages::balancing::CModuleState::STATE_IDLE;
    common_messages::balancing::CModuleState::FinalizeReason m_reason =
        common_messages::balancing::CModuleState::FINALIZE_FINISHED;
    int m_elapsedMs = 0;
    int m_cyclesDone = 0;
    uint m_targetUnbalance = 0;
    uint m_timeoutMs = 0;
    Movement m_movements[2];

    int m_matrixCacheClears = 0;

    // Balancing-head tests.
    TestScript testScript(const common_messages::balancing::CModuleState& command) const;
    void endTest(bool cancelled);
    std::map<std::string, TestScript> m_testScripts;
    common_types::balancing::TestParameters m_runningTest;
    TestScript m_runningScript;
    std::optional<common_types::balancing::TestResponse> m_testResponse;

    // Sender commands.
    bool takeSenderCommand(const common_messages::balancing::SenderParameters& parameters);
    void advanceMotors(int ms);
    double m_motorPositions[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    common_messages::balancing::SenderParameters m_reportedSender;
};

} // namespace tovren::Application::sim
