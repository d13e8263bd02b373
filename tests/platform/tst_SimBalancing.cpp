/*
 * Drives a simulated balancing device with data-driven Qt tests and compares its states, measured
 * values and signal counts with fixed expectations. The device-level tests send a command through
 * the balancing block, let answerAll deliver the answer, then move simulated time with advance and
 * read the cached records. The other tests call a SimModuleStateMachine or a SimRotor directly,
 * where a command takes effect in the call itself. Time is passed in as milliseconds instead of
 * being waited for, so a test can stop one millisecond before an expected change and then step
 * over it. Each test function builds its own objects, so no state is carried from one row to the
 * next.
 */
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "platform/sim/SimModuleStateMachine.h"
#include "platform/sim/SimRotor.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using common_messages::balancing::CModuleState;
using common_messages::balancing::CUnbalance;
using tovren::Application::BalancingApplication;
using tovren::Application::Plane;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Application::sim::SimModuleStateMachine;
using tovren::Application::sim::SimRotor;
using tovren::test::TimerProbe;
using tovren::test::answerAll;

namespace {

SimDevicePtr connectedDevice()
{
    return tovren::test::connectedSimDevice();
}

// Builds a command that carries a motor movement for one plane; the rows use it with manual
// control (2) and head diagnosis (6). The directions are plain ints so that a row can also pass a
// value such as -1, which the machine has to refuse.
CModuleState motorCommand(int state, Plane plane, bool timed, int first, int second, int ms)
{
    CModuleState command(state);
    // The two setters take their arguments in a different order: the timed one wants the
    // milliseconds before the directions, the permanent one after them. As all of these are ints,
    // a mix-up would compile and swap a duration with a direction.
    if (timed)
        command.senderParameters()->setMotorsTimeMovementCommand(plane, ms, first, second);
    else
        command.senderParameters()->setMotorsPermanentMovementCommand(plane, first, second, ms);
    return command;
}

CModuleState senderCommand(int state, quint8 command, QList<quint32> p)
{
    CModuleState record(state);
    auto* sender = record.senderParameters();
    sender->setSenderCommand(command);
    // QList::value returns 0 for an index past the end, so a row lists only the parameters it
    // needs: {1} becomes 1, 0, 0, 0, 0 and an empty list becomes five zeros. With at() or [] the
    // short lists would be read out of range.
    sender->setSenderParameter1(p.value(0));
    sender->setSenderParameter2(p.value(1));
    sender->setSenderParameter3(p.value(2));
    sender->setSenderParameter4(p.value(3));
    sender->setSenderParameter5(p.value(4));
    return record;
}

// Every value of that many measurements, in order.
QList<int> measured(SimRotor& rotor, int count)
{
    // One measurement adds four values, the filtered ones of both planes and then the raw ones, so
    // 300 measurements give 1200 entries. With noise switched on, the result depends on the seed
    // and on how many measurements were taken since it was set.
    QList<int> values;
    for (int i = 0; i < count; ++i) {
        const CUnbalance u = rotor.measureUnbalance();
        values << u.getUnbalancePlane1() << u.getUnbalancePlane2() << u.getRawUnbalancePlane1()
               << u.getRawUnbalancePlane2();
    }
    return values;
}

} // namespace

// Lets the enum be stored in a QVariant, which is how a test table hands its cells to QFETCH. The
// macro has to stand at global scope, outside the anonymous namespace above.
Q_DECLARE_METATYPE(SimAnswerScript::Answer)

// The simulated balancing machine: commands recorded and refused as a device does, the module-state
// machine, automatic balancing, the speed ramp, the measurement noise, and one report per step.
class TestSimBalancing : public QObject
{
    Q_OBJECT

private slots:
    // A return value of true does not mean that the state changed: with a silent device the call
    // returns true, yet the state stays 0 and no signal comes. A scripted refusal returns false
    // but still brings one report, of the unchanged state 0. A missing connection returns false
    // and brings no report.
    void switchModuleStateRecordedAndRefused_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<SimAnswerScript::Answer>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<int>("reports");
        QTest::newRow("accepted") << true << SimAnswerScript::Accept << true << 1 << 1;
        QTest::newRow("refused by script") << true << SimAnswerScript::Refuse << false << 0 << 1;
        QTest::newRow("never answered") << true << SimAnswerScript::StaySilent << true << 0 << 0;
        QTest::newRow("device not connected") << false << SimAnswerScript::Accept << false << 0 << 0;
    }

    void switchModuleStateRecordedAndRefused()
    {
        QFETCH(bool, connected);
        QFETCH(SimAnswerScript::Answer, answer);
        QFETCH(bool, taken);
        QFETCH(int, stateAfter);
        QFETCH(int, reports);
        const SimDevicePtr device = connectedDevice();
        if (!connected)
            device->dropConnection();
        // The answer has to be scripted before the command is sent, because the return value
        // checked below already depends on it.
        device->answerScript()->setAnswer(answer);
        SimBalancingApplication* balancing = device->simBalancing();
        QSignalSpy spy(balancing, &BalancingApplication::moduleStateChanged);

        QCOMPARE(balancing->switchModuleState(CModuleState(CModuleState::STATE_AUTOMATIC_BALANCING)), taken);
        // The list grows by one in all four rows, with a refusal or a lost connection too, so it
        // holds the commands that were attempted and not only those the device took.
        QCOMPARE(balancing->sentModuleStates().size(), 1);
        QCOMPARE(balancing->sentModuleStates().first().getModuleState(), CModuleState::STATE_AUTOMATIC_BALANCING);
        // The answer comes from the device later, never from inside the call.
        QCOMPARE(spy.count(), 0);
        // Delivers the pending answer. Only after this can the signal count and the cached state
        // differ from their starting values.
        answerAll(device);
        QCOMPARE(spy.count(), reports);
        QCOMPARE(int(balancing->getCachedModuleState().getModuleState()), stateAfter);
    }

    // The base block without a device behind it must refuse a command and return null for its
    // device and its manual balancing, while its cached state reads as idle instead of being
    // undefined.
    void bareBlockSendsNothing()
    {
        BalancingApplication bare;
        QVERIFY(!bare.switchModuleState(CModuleState(CModuleState::STATE_AUTOMATIC_BALANCING)));
        QCOMPARE(bare.device(), nullptr);
        QCOMPARE(bare.manualBalancing(), nullptr);
        QCOMPARE(bare.getCachedModuleState().getModuleState(), CModuleState::STATE_IDLE);
    }

    // The rows follow one pattern. Idle (0) can be commanded from each state listed and ends with
    // reason 0. From idle the states 1 to 6 can be started and then carry reason 2, running. Once
    // a state runs, another one is refused until the machine is back in idle, so 4 to 1 fails
    // although 0 to 1 works.
    void transitions_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("reason");
        QTest::newRow("idle: to idle") << 0 << 0 << true << 0 << 0;
        QTest::newRow("idle: start balancing") << 0 << 1 << true << 1 << 2;
        QTest::newRow("idle: manual control") << 0 << 2 << true << 2 << 2;
        QTest::newRow("idle: neutral position") << 0 << 3 << true << 3 << 2;
        QTest::newRow("idle: pre-balancing") << 0 << 4 << true << 4 << 2;
        QTest::newRow("idle: head test") << 0 << 5 << true << 5 << 2;
        QTest::newRow("idle: head diagnosis") << 0 << 6 << true << 6 << 2;
        // State 7 does exist, as the initialisation rows further down start in it, but it cannot
        // be requested. It is refused just like the unknown number 9.
        QTest::newRow("idle: initialisation is not a command") << 0 << 7 << false << 0 << 0;
        QTest::newRow("idle: unknown state") << 0 << 9 << false << 0 << 0;
        QTest::newRow("balancing: stop") << 1 << 0 << true << 0 << 0;
        QTest::newRow("balancing: start again") << 1 << 1 << false << 1 << 2;
        QTest::newRow("balancing: manual control") << 1 << 2 << false << 1 << 2;
        QTest::newRow("balancing: neutral position") << 1 << 3 << false << 1 << 2;
        QTest::newRow("manual control: back") << 2 << 0 << true << 0 << 0;
        // Manual control and head diagnosis accept their own state again, since each further motor
        // command is sent as a repeated switch into the same state. Balancing and neutral position
        // refuse such a repeat.
        QTest::newRow("manual control: motor command") << 2 << 2 << true << 2 << 2;
        QTest::newRow("manual control: head diagnosis") << 2 << 6 << false << 2 << 2;
        QTest::newRow("neutral position: stop") << 3 << 0 << true << 0 << 0;
        QTest::newRow("neutral position: again") << 3 << 3 << false << 3 << 2;
        QTest::newRow("pre-balancing: cancel") << 4 << 0 << true << 0 << 0;
        QTest::newRow("pre-balancing: start balancing") << 4 << 1 << false << 4 << 2;
        QTest::newRow("head test: cancel") << 5 << 0 << true << 0 << 0;
        QTest::newRow("head diagnosis: motor command") << 6 << 6 << true << 6 << 2;
        QTest::newRow("head diagnosis: manual control") << 6 << 2 << false << 6 << 2;
        QTest::newRow("initialisation: cancel") << 7 << 0 << true << 0 << 0;
        QTest::newRow("initialisation: start balancing") << 7 << 1 << false << 7 << 2;
    }

    void transitions()
    {
        QFETCH(int, before);
        QFETCH(int, command);
        QFETCH(bool, taken);
        QFETCH(int, after);
        QFETCH(int, reason);
        SimModuleStateMachine machine;
        CModuleState start(before);
        // The starting reason must fit the state, 0 for idle and 2 for the others, because a
        // refused command is expected to leave the reason as it was. The refused rows therefore
        // expect exactly what is set here.
        start.setFinalizeReason(before == 0 ? CModuleState::FINALIZE_FINISHED : CModuleState::FINALIZE_RUNNING);
        // Puts the machine straight into the state without a command, which is the only way these
        // rows can begin in state 7.
        machine.holdState(start);
        QVERIFY(machine.state() == start);

        QCOMPARE(machine.command(CModuleState(command)), taken);
        QCOMPARE(int(machine.state().getModuleState()), after);
        QCOMPARE(int(machine.state().getFinalizeReason()), reason);
    }

    void runsThatEndByThemselves_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("runMs");
        QTest::newRow("neutral position") << 3 << SimModuleStateMachine::NeutralPositionMs;
        QTest::newRow("head test") << 5 << SimModuleStateMachine::HeadTestMs;
    }

    // Checks the exact end of a run: one millisecond before its length the state still holds, and
    // the last millisecond brings idle with the reason finished. No stop command is involved.
    void runsThatEndByThemselves()
    {
        QFETCH(int, state);
        QFETCH(int, runMs);
        SimRotor rotor;
        SimModuleStateMachine machine;
        QVERIFY(machine.command(CModuleState(state)));
        machine.advance(runMs - 1, rotor);
        QCOMPARE(int(machine.state().getModuleState()), state);
        machine.advance(1, rotor);
        QCOMPARE(machine.state().getModuleState(), CModuleState::STATE_IDLE);
        QCOMPARE(machine.state().getFinalizeReason(), CModuleState::FINALIZE_FINISHED);
    }

    // A cycle takes 1000 ms, and both planes have to be within the target for the run to finish.
    // With target 10, plane 2 is already at 8 after the second cycle, but plane 1 is at 16, so a
    // third cycle follows and brings 6.4 and 3.2. Reason 0 marks a reached target, reason 1 a
    // timeout.
    void automaticBalancing_data()
    {
        // A cell must have exactly the type of its column, so the rows write 10u and 60000u; a
        // plain 10 would be an int and Qt Test would reject it.
        QTest::addColumn<uint>("target");
        QTest::addColumn<uint>("timeout");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<QList<int>>("plane1");   // reported after each step
        QTest::addColumn<int>("endsAfterStep");   // 1-based
        QTest::addColumn<int>("reason");
        // Each cycle leaves 40 %: plane 1 100 -> 40 -> 16 -> 6.4, plane 2 50 -> 20 -> 8 -> 3.2.
        QTest::newRow("reaches the target") << 10u << 60000u << 1000 << QList<int>{40, 16, 6} << 3 << 0;
        QTest::newRow("plane 2 decides") << 7u << 60000u << 1000 << QList<int>{40, 16, 6} << 3 << 0;
        // Cycles complete at 1000 and 2000 ms. The timeout at 2500 ms falls inside the third step,
        // before the cycle due at 3000 ms, so plane 1 stays at 16.
        QTest::newRow("timeout between cycles") << 10u << 2500u << 1000 << QList<int>{40, 16, 16} << 3 << 1;
        // Each step covers two cycles: 100 to 40 to 16, then 6.4 to 2.56, which is reported
        // rounded as 3. The cycle that completes exactly at the timeout of 4000 ms still counts.
        QTest::newRow("unreachable target") << 0u << 4000u << 2000 << QList<int>{16, 3} << 2 << 1;
        QTest::newRow("one long step, only cycles within the timeout")
            << 0u << 2500u << 10000 << QList<int>{16} << 1 << 1;
        // A step of 500 ms completes a cycle only every second time, so each value shows up twice
        // until the target is met. Time left over from one step has to be kept for the next.
        QTest::newRow("in half cycles") << 10u << 60000u << 500 << QList<int>{100, 40, 40, 16, 16, 6} << 6 << 0;
    }

    void automaticBalancing()
    {
        QFETCH(uint, target);
        QFETCH(uint, timeout);
        QFETCH(int, stepMs);
        QFETCH(QList<int>, plane1);
        QFETCH(int, endsAfterStep);
        QFETCH(int, reason);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        balancing->rotor()->setUnbalance(Plane::Plane1, 100.0, 45.0);
        balancing->rotor()->setUnbalance(Plane::Plane2, 50.0, 270.0);
        CModuleState start(CModuleState::STATE_AUTOMATIC_BALANCING);
        start.getAutomaticBalancingParameters()->setTargetUnbalance(target);
        start.getAutomaticBalancingParameters()->setTimeout(timeout);
        QVERIFY(balancing->switchModuleState(start));
        // The run begins with the device's answer, not with the call above. Advancing before this
        // line would spend simulated time in idle.
        answerAll(device);
        QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_AUTOMATIC_BALANCING);
        QCOMPARE(balancing->getCachedModuleState().getFinalizeReason(), CModuleState::FINALIZE_RUNNING);

        QList<int> reported;
        int endedAfter = 0;
        // The loop goes through all expected steps and keeps only the first one that shows idle. A
        // run that ends too early gives a smaller number than expected, and one that does not end
        // leaves 0.
        for (int step = 1; step <= plane1.size(); ++step) {
            balancing->advance(stepMs);
            reported << balancing->getCachedUnbalanceValues().getUnbalancePlane1();
            if (!endedAfter && balancing->getCachedModuleState().getModuleState() == CModuleState::STATE_IDLE)
                endedAfter = step;
        }
        QCOMPARE(reported, plane1);
        QCOMPARE(endedAfter, endsAfterStep);
        QCOMPARE(int(balancing->getCachedModuleState().getFinalizeReason()), reason);
    }

    void motorMovements_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<CModuleState>("command");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("movingFor");   // ms the plane-2 motors run after the command
        QTest::newRow("manual control, timed")
            << 2 << motorCommand(2, Plane::Plane2, true, 1, 2, 30) << true << 30;
        QTest::newRow("head diagnosis, permanent")
            << 6 << motorCommand(6, Plane::Plane2, false, 2, 0, 1000) << true << 1000;
        // Direction 0 for both motors is a valid command that leaves them standing, so it is
        // taken. It differs from the row below, where -1 is no direction at all and the command is
        // refused.
        QTest::newRow("stop") << 2 << motorCommand(2, Plane::Plane2, false, 0, 0, 0) << true << 0;
        QTest::newRow("unknown direction refused")
            << 2 << motorCommand(2, Plane::Plane2, false, -1, 1, 1000) << false << 0;
        // The command is taken, but it moves plane 1 while the test watches plane 2. This proves
        // that the planes are kept apart.
        QTest::newRow("other plane") << 2 << motorCommand(2, Plane::Plane1, true, 1, 1, 30) << true << 0;
    }

    void motorMovements()
    {
        QFETCH(int, state);
        QFETCH(CModuleState, command);
        QFETCH(bool, taken);
        QFETCH(int, movingFor);
        SimRotor rotor;
        SimModuleStateMachine machine;
        // Enters the state with a bare command first, so that the motor command below arrives as a
        // repeat of the running state.
        QVERIFY(machine.command(CModuleState(state)));
        QCOMPARE(machine.command(command), taken);
        QCOMPARE(int(machine.state().getModuleState()), state);
        QCOMPARE(machine.movement(Plane::Plane2).isMoving(), movingFor > 0);
        if (movingFor > 0) {
            const SimModuleStateMachine::Movement movement = machine.movement(Plane::Plane2);
            QCOMPARE(movement.firstDirection, command.senderParameters()->firstDirection());
            QCOMPARE(movement.secondDirection, command.senderParameters()->secondDirection());
            // The motors must still run one millisecond before the end and stand on the last one,
            // for 30 ms as for 1000 ms.
            machine.advance(movingFor - 1, rotor);
            QVERIFY(machine.movement(Plane::Plane2).isMoving());
            machine.advance(1, rotor);
            QVERIFY(!machine.movement(Plane::Plane2).isMoving());
            // Leaving the state stops whatever runs.
            QVERIFY(machine.command(command));
            // The movement was started afresh just above and no time has passed since, so the
            // standstill seen next comes from leaving the state and not from the movement running
            // out.
            QVERIFY(machine.command(CModuleState(CModuleState::STATE_IDLE)));
            QVERIFY(!machine.movement(Plane::Plane2).isMoving());
        }
    }

    // From idle, each command sent as the service view sends it (a switch into head diagnosis that
    // carries it), each followed by stepMs of time; plane 2's motors start at 100 and 200 steps.
    void senderCommands_data()
    {
        using S = common_messages::balancing::SenderParameters;
        // The expected positions follow from a motor speed of 0.1 steps per millisecond, or 100
        // steps per second. Direction 1 adds steps, 2 subtracts them and 0 leaves the motor where
        // it is.
        QTest::addColumn<QList<CModuleState>>("commands");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<bool>("lastTaken");
        QTest::addColumn<QList<double>>("positions");   // plane 2, motor 1 and 2, at the end
        QTest::addColumn<int>("reported");              // command the module reports at the end
        QTest::addColumn<int>("reportedPosition");
        const auto d = [](quint8 command, QList<quint32> p) { return senderCommand(6, command, p); };
        // The parameters are the time, a direction for each motor, an unused 0 and the plane
        // counted from 0, so the final 1 means plane 2. In 500 ms motor 1 goes from 100 to 150 and
        // motor 2 from 200 to 150; the rest of the 1000 ms step adds nothing.
        QTest::newRow("time, both directions")
            << QList<CModuleState>{d(S::SENDER_MOVE_TIME, {500, 1, 2, 0, 1})} << 1000 << true
            << QList<double>{150, 150} << 10 << 0;
        QTest::newRow("time, motor 2 only")
            << QList<CModuleState>{d(S::SENDER_MOVE_TIME, {300, 0, 1, 0, 1})} << 1000 << true
            << QList<double>{100, 230} << 10 << 0;
        QTest::newRow("in manual control")
            << QList<CModuleState>{CModuleState(2), senderCommand(2, S::SENDER_MOVE_TIME, {300, 2, 0, 0, 1})}
            << 1000 << true << QList<double>{70, 200} << 10 << 0;
        // Here each motor has a target followed by a direction. Positions form a ring from 0 to
        // 447, so motor 1 going forward from 100 to 50 covers 398 steps over the zero and needs
        // 3980 ms, which fits into the 10000 ms step. Motor 2 goes back 50 steps.
        QTest::newRow("position, forward over the zero, backward")
            << QList<CModuleState>{d(S::SENDER_MOVE_POSITION, {50, 1, 150, 2, 1})} << 10000 << true
            << QList<double>{50, 150} << 11 << 0;
        // Motor 1 is on its way from 100 to 300 and has reached 200 after 1000 ms when the
        // amplifier goes off. It stays there through the second step instead of going on to its
        // target.
        QTest::newRow("position, stopped halfway by the amplifier")
            << QList<CModuleState>{d(S::SENDER_MOVE_POSITION, {300, 1, 0, 0, 1}), d(S::SENDER_POWER_AMPLIFIER_OFF, {})}
            << 1000 << true << QList<double>{200, 200} << 3 << 0;
        // These modes have another parameter layout, with 1 in fourth place and 0 in fifth, and
        // still it is plane 2 that moves. In 1500 ms motor 1 goes back 150 steps from 100, past
        // zero to 448 - 50 = 398, and motor 2 goes forward to 350.
        QTest::newRow("old mode backward-forward for its time")
            << QList<CModuleState>{d(S::SENDER_OPERATING_BACKWARDFORWARD, {1500, 0, 0, 1, 0})} << 2000 << true
            << QList<double>{398, 350} << 100 << 0;
        // Each of the two forward commands gets 500 ms and adds 50 steps, so motor 1 reaches 200
        // and motor 2 reaches 300. The third step adds nothing, as the amplifier is off by then.
        QTest::newRow("old mode repeated, then amplifier off")
            << QList<CModuleState>{d(S::SENDER_OPERATING_FORWARDFORWARD, {1500, 0, 0, 1, 0}),
                                   d(S::SENDER_OPERATING_FORWARDFORWARD, {1500, 0, 0, 1, 0}),
                                   d(S::SENDER_POWER_AMPLIFIER_OFF, {})}
            << 500 << true << QList<double>{200, 300} << 3 << 0;
        QTest::newRow("old mode forward-backward")
            << QList<CModuleState>{d(S::SENDER_OPERATING_FORWARDBACKWARD, {1500, 0, 0, 1, 0})} << 500 << true
            << QList<double>{150, 150} << 101 << 0;
        QTest::newRow("old mode backward-backward")
            << QList<CModuleState>{d(S::SENDER_OPERATING_BACKWARDBACKWARD, {1500, 0, 0, 1, 0})} << 500 << true
            << QList<double>{50, 150} << 103 << 0;
        // The second command interrupts a movement that still has 700 ms to run and brings both
        // motors to 0.
        QTest::newRow("initialise")
            << QList<CModuleState>{d(S::SENDER_MOVE_TIME, {1000, 1, 1, 0, 1}), d(S::SENDER_INIT, {})} << 300 << true
            << QList<double>{0, 0} << 1 << 0;
        // The position reported is the one reached by the earlier command: 200 plus 30 steps in
        // 300 ms gives 230.
        QTest::newRow("position of motor 2 after a move")
            << QList<CModuleState>{d(S::SENDER_MOVE_TIME, {300, 0, 1, 0, 1}), d(S::SENDER_REQUEST_POSITION_MOTOR2, {1})}
            << 300 << true << QList<double>{100, 230} << 13 << 230;
        QTest::newRow("position of motor 1")
            << QList<CModuleState>{d(S::SENDER_REQUEST_POSITION_MOTOR1, {1})} << 0 << true
            << QList<double>{100, 200} << 12 << 100;
        QTest::newRow("test command reported back")
            << QList<CModuleState>{d(S::SENDER_TEST, {65535})} << 100 << true << QList<double>{100, 200} << 104 << 0;
        // This row and the two after it enter head diagnosis with a bare command first, so the
        // refused command leaves the machine in that state, where it still reports command 0 and
        // unmoved motors.
        QTest::newRow("no third plane") << QList<CModuleState>{CModuleState(6), d(S::SENDER_MOVE_TIME, {300, 1, 1, 0, 2})}
                                        << 1000 << false << QList<double>{100, 200} << 0 << 0;
        QTest::newRow("no direction 3") << QList<CModuleState>{CModuleState(6), d(S::SENDER_MOVE_TIME, {300, 3, 1, 0, 1})}
                                        << 1000 << false << QList<double>{100, 200} << 0 << 0;
        QTest::newRow("no position 448")
            << QList<CModuleState>{CModuleState(6), d(S::SENDER_MOVE_POSITION, {448, 1, 0, 0, 1})} << 1000 << false
            << QList<double>{100, 200} << 0 << 0;
    }

    void senderCommands()
    {
        QFETCH(QList<CModuleState>, commands);
        QFETCH(int, stepMs);
        QFETCH(bool, lastTaken);
        QFETCH(QList<double>, positions);
        QFETCH(int, reported);
        QFETCH(int, reportedPosition);
        SimRotor rotor;
        SimModuleStateMachine machine;
        machine.setMotorPosition(Plane::Plane2, 0, 100);
        machine.setMotorPosition(Plane::Plane2, 1, 200);
        bool taken = false;
        for (const CModuleState& command : commands) {
            // Only the result of the last command is kept. Earlier ones are checked indirectly,
            // through the positions they lead to.
            taken = machine.command(command);
            machine.advance(stepMs, rotor);
        }
        QCOMPARE(taken, lastTaken);
        QCOMPARE(machine.motorPosition(Plane::Plane2, 0), positions.at(0));
        QCOMPARE(machine.motorPosition(Plane::Plane2, 1), positions.at(1));
        // Plane 1 was given no position and no command, so its motor must still be at 0.
        QCOMPARE(machine.motorPosition(Plane::Plane1, 0), 0.0);
        const CModuleState state = machine.state();
        QVERIFY(state.senderParameters());
        QCOMPARE(int(state.senderParameters()->getSenderCommand()), reported);
        QCOMPARE(int(state.senderParameters()->getMotorPosition()), reportedPosition);
        // The module echoes the first parameter of the command it reports, for example 65535 for
        // the test command. After a refusal the reported command is 0 and so is the parameter.
        QCOMPARE(int(state.senderParameters()->getSenderParameter1()),
                 reported ? int(commands.last().senderParameters()->getSenderParameter1()) : 0);
    }

    // The rate is the change of speed per second: 1000 over steps of 500 ms gives 500 each time,
    // and the last step is cut from 2500 to the target of 2400. Downwards, 1400 would fall to 400
    // but stops at 600.
    void rotationSpeedRamps_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<QList<int>>("speeds");
        QTest::newRow("up") << 0u << 2400u << 1000.0 << 500 << QList<int>{500, 1000, 1500, 2000, 2400, 2400};
        QTest::newRow("down") << 2400u << 600u << 1000.0 << 1000 << QList<int>{1400, 600, 600};
        // The exact speeds are 0.75, 1.5, 2.25 and 3.0. Rounding may touch only the reported
        // value; if the rounded speed were carried on, the row would read 1, 2, 3, 4.
        QTest::newRow("slow, rounded") << 0u << 100u << 3.0 << 250 << QList<int>{1, 2, 2, 3};
        QTest::newRow("no ramp") << 2400u << 0u << 0.0 << 100 << QList<int>{0};
    }

    void rotationSpeedRamps()
    {
        QFETCH(uint, from);
        QFETCH(uint, to);
        QFETCH(double, rate);
        QFETCH(int, stepMs);
        QFETCH(QList<int>, speeds);
        SimRotor rotor;
        // A rate of 0 means no ramp, so the next advance, even one of 0 ms, jumps to the starting
        // speed. Without this the down row would begin at standstill and not at 2400.
        rotor.setRampRate(0.0);
        rotor.setTargetRotationSpeed(from);
        rotor.advance(0);
        rotor.setRampRate(rate);
        rotor.setTargetRotationSpeed(to);
        QList<int> measured;
        for (int i = 0; i < speeds.size(); ++i) {
            rotor.advance(stepMs);
            const auto speed = rotor.measureRotationSpeed();
            QCOMPARE(speed.getRotationSpeedPlane2(), speed.getRotationSpeedPlane1());
            measured << int(speed.getRotationSpeedPlane1());
        }
        QCOMPARE(measured, speeds);
    }

    void noiseWithinBoundsAndReproducible_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("filtered");
        QTest::addColumn<double>("raw");
        QTest::newRow("no unbalance") << 0.0 << 3.0 << 12.0;
        QTest::newRow("some unbalance") << 140.0 << 3.0 << 12.0;
        QTest::newRow("no noise") << 140.0 << 0.0 << 0.0;
        // Readings stop at 65535. With noise of at most 12 around 70000 the value stays above that
        // limit, so each reading is the same and the noise cannot be seen.
        QTest::newRow("beyond 16 bits") << 70000.0 << 3.0 << 12.0;
    }

    void noiseWithinBoundsAndReproducible()
    {
        QFETCH(double, magnitude);
        QFETCH(double, filtered);
        QFETCH(double, raw);
        SimRotor rotor;
        rotor.setUnbalance(Plane::Plane1, magnitude, 30.0);
        rotor.setUnbalance(Plane::Plane2, magnitude, 210.0);
        rotor.setNoise(filtered, raw);
        rotor.setNoiseSeed(17);
        const double shown = std::min(magnitude, 65535.0);
        QSet<int> rawSeen;
        for (int i = 0; i < 300; ++i) {
            const CUnbalance u = rotor.measureUnbalance();
            // The extra 0.5 allows for rounding to a whole number, on top of the largest noise.
            for (const int value : {int(u.getUnbalancePlane1()), int(u.getUnbalancePlane2())})
                QVERIFY2(std::abs(value - shown) <= filtered + 0.5, qPrintable(QString::number(value)));
            for (const int value : {int(u.getRawUnbalancePlane1()), int(u.getRawUnbalancePlane2())})
                QVERIFY2(std::abs(value - shown) <= raw + 0.5, qPrintable(QString::number(value)));
            rawSeen << u.getRawUnbalancePlane1();
        }
        // The loop above has already used up part of the random sequence, so the seed is set again
        // to record a run from its beginning.
        rotor.setNoiseSeed(17);
        const QList<int> first = measured(rotor, 300);
        // The noise really moves the raw value, across most of its band.
        if (raw > 0 && shown < 65535.0)
            QVERIFY(rawSeen.size() >= int(raw));

        // Seeded again, the very same run.
        rotor.setNoiseSeed(17);
        QCOMPARE(measured(rotor, 300), first);
        rotor.setNoiseSeed(18);
        // Another seed gives another run only where noise can show. Without noise, or with
        // readings held at 65535, both runs must be equal, and the comparison below expects that
        // as well.
        const bool noisy = raw > 0 && shown < 65535.0;
        QCOMPARE(measured(rotor, 300) != first, noisy);
    }

    // Held records take effect and are signalled within the call, without answerAll, unlike a
    // command that has to wait for the device's answer.
    void heldRecordsReportedAtOnce()
    {
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        QSignalSpy state(balancing, &BalancingApplication::moduleStateChanged);
        QSignalSpy unbalance(balancing, &BalancingApplication::unbalanceValueChanged);
        CModuleState neutral(CModuleState::STATE_NEUTRAL_POSITION);
        neutral.setFinalizeReason(CModuleState::FINALIZE_RUNNING);
        balancing->holdModuleState(neutral);
        CUnbalance values;
        values.setUnbalancePlane1(181);
        values.setRawUnbalancePlane1(190);
        balancing->holdUnbalance(values);
        QCOMPARE(state.count(), 1);
        QCOMPARE(unbalance.count(), 1);
        QVERIFY(balancing->getCachedModuleState() == neutral);
        QVERIFY(balancing->getCachedUnbalanceValues() == values);

        // The machine runs on from the held state.
        balancing->advance(SimModuleStateMachine::NeutralPositionMs);
        QCOMPARE(state.count(), 2);
        QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_IDLE);
    }

    void oneReportPerStep()
    {
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        QSignalSpy unbalance(balancing, &BalancingApplication::unbalanceValueChanged);
        QSignalSpy speed(balancing, &BalancingApplication::rotationSpeedValueChanged);
        QSignalSpy state(balancing, &BalancingApplication::moduleStateChanged);
        // The counts are cumulative, in the order unbalance, speed, state. The spies are captured
        // by reference, so each call reads the current numbers.
        const auto counts = [&] { return QList<int>{unbalance.count(), speed.count(), state.count()}; };

        balancing->switchModuleState(CModuleState(CModuleState::STATE_NEUTRAL_POSITION));
        answerAll(device);
        QCOMPARE(counts(), QList<int>({0, 0, 1}));
        balancing->advance(1000);
        // A step reports the unbalance and the speed each time, but the module state only when it
        // has changed, so its count stays at 1.
        QCOMPARE(counts(), QList<int>({1, 1, 1}));
        // A device that is away reports nothing, and tells what it missed with its next report.
        device->dropConnection();
        balancing->advance(1000);
        QCOMPARE(counts(), QList<int>({1, 1, 1}));
        // The cache keeps the last state that was reported, so it still shows neutral position
        // while the device is away.
        QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_NEUTRAL_POSITION);
        device->connectDevice();
        balancing->advance(100);
        // The run must last longer than 1000 ms, as it was still going after the first step, and
        // must be over after 2100 ms at the latest. A new NeutralPositionMs outside that range
        // breaks this test.
        QCOMPARE(counts(), QList<int>({2, 2, 2}));
        QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_IDLE);

        // The demo's clock: each tick is one step of its interval.
        balancing->rotor()->setTargetRotationSpeed(2400);
        balancing->startReports();
        QCOMPARE(TimerProbe::schedule(balancing->reportTimer()), QStringLiteral("repeating 100 ms"));
        // The tick is fired by hand, so the test does not wait for the real timer. One tick adds
        // one unbalance and one speed report, and no state report, since the module stays idle.
        QVERIFY(TimerProbe::fire(balancing->reportTimer()));
        QCOMPARE(counts(), QList<int>({3, 3, 2}));
        // One tick of 100 ms with the ramp the rotor starts with, 1000 per second, brings the
        // speed from 0 to 100 on its way to 2400.
        QCOMPARE(balancing->getCachedRotationSpeedValues().getRotationSpeedPlane1(), 100u);
        balancing->stopReports();
        QCOMPARE(TimerProbe::schedule(balancing->reportTimer()), QStringLiteral("stopped"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the .moc file has to be included after it;
// without that include the test would not link.
QUORVEL_TEST_MAIN(TestSimBalancing)
#include "tst_SimBalancing.moc"
