/*
 * Drives the balancing state machine with short text routes and checks what one further event
 * makes of it. A route brings a fresh engine into a source state, the event under test goes
 * straight to the machine, and the outcome is read from the return value, the application's state
 * and the status flags. The expected transitions stand in a table with one row per case, so a
 * changed transition means a changed row. Separate tests cover names, repeated speeds, a regained
 * lock, the tick period and the weights proposed when re-balancing starts.
 */
#include "manual_balancing/StateMachine.h"

#include "EngineTestSupport.h"

#include <QtTest>

using namespace manual_balancing;
using manual_balancing::test::EngineDriver;

namespace {

// Routes from Idle into the states of a one-plane cycle (the rotor runs at 450 rpm).
const QString toTestStop = "rpm=450 start next fill next";             // TestUnbalance_RPMStop
// Each route extends an earlier one, so the definition order matters, and an appended part begins
// with a space to keep its first token apart from the last one before it. A change to one route
// moves the source state of the routes built on it.
const QString toTestSet = toTestStop + " rpm=0";                       // TestUnbalance_SetWeights
const QString toTestMeasure = toTestSet + " rpm=450";                  // TestUnbalance_Measurement
// Both words are needed: next is ignored in a measurement state until fill has made the
// measurement valid.
const QString toCompStop = toTestMeasure + " fill next";               // Compensation_RPMStop
const QString toCompSet = toCompStop + " rpm=0";                       // Compensation_SetWeights
const QString toCompMeasure = toCompSet + " rpm=450";                  // Compensation_Measurement
// The rotor has never run on this route, so rebalance finds it standing and stops in the idle
// state.
const QString toReIdle = "results exit rebalance";                     // ReBalancing_Idle
// The speed is set after exit and before rebalance. With the rotor already running, re-balancing
// goes straight to its measurement.
const QString toReMeasure = "results exit rpm=450 rebalance";          // ReBalancing_Measurement

// The table compares words instead of bools, so a failing row prints which outcome was expected.
const QString consumedRow = "consumed";
const QString ignoredRow = "ignored";

} // namespace

// Nothing is shared between rows or tests: a test that needs an engine builds its own
// EngineDriver, so the rows can be reordered or run singly.
class TestStateMachine : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the table of a test by the slot name plus "_data". Renaming one without the
    // other leaves the test without its rows.
    void transitions_data();
    void transitions();
    void namesOfStatesAndEvents();
    void repeatedRotationSpeedDispatchesNothing();
    void regainedLockJudgesTheWholeSpeedRule_data();
    void regainedLockJudgesTheWholeSpeedRule();
    void aNewRunKeepsTheTickPeriod_data();
    void aNewRunKeepsTheTickPeriod();
    void reBalancingProposesTheStoredCorrection();
};

// One row: balancing method, the route into the source state, the event (an event name dispatched
// straight to the machine, or rpm=N for a rotation speed), then what the machine did.
void TestStateMachine::transitions_data()
{
    // QtTest matches the values of a row to these columns by position and exact type, and QFETCH
    // looks them up by name, so a column has to change together with the lambda below and with
    // transitions().
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("consumed");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("speedValid");
    QTest::addColumn<bool>("measurementValid");
    QTest::addColumn<int>("activePlane");

    // measurementValid is false in all rows: where a route ends with fill, the event then leaves
    // the measuring state, and that must drop the finished measurement.
    auto row = [](const char* name, int method, const QString& route, const QString& event, const QString& consumed,
                  ManualBalancingState state, bool speedValid, bool measurementValid, int activePlane = 0) {
        // The column is declared as int, so the enum value has to be cast before it is streamed
        // in.
        QTest::newRow(name) << method << route << event << consumed << int(state) << speedValid << measurementValid
                            << activePlane;
    };

    row("Idle start", 0, "", "evStartPreBalancing", consumedRow, InitialPosition_Idle, false, false);
    row("Idle re-balancing standing", 0, "", "evStartReBalancing", consumedRow, ReBalancing_Idle, false, false);
    row("Idle re-balancing running", 0, "results exit rpm=450", "evStartReBalancing", consumedRow,
        ReBalancing_Measurement, true, false);
    // The speed band does not decide the target state here. At 470 instead of 450 the rotor still
    // counts as running and the measurement state is entered, but the speed is flagged as not
    // valid.
    row("Idle re-balancing outside the band", 0, "results exit rpm=470", "evStartReBalancing", consumedRow,
        ReBalancing_Measurement, false, false);
    // The reference speed of 5 is smaller than the tolerance, so the band has to begin at 0
    // instead of below it. A speed of 12 is then inside, while 16 in the next row is outside.
    row("Idle band below the tolerance starts at 0", 0, "results=5 exit rpm=12", "evStartReBalancing", consumedRow,
        ReBalancing_Measurement, true, false);
    row("Idle band below the tolerance, above it", 0, "results=5 exit rpm=16", "evStartReBalancing", consumedRow,
        ReBalancing_Measurement, false, false);
    // Consumed does not mean that the state changes: exit is accepted in Idle and leads back to
    // Idle.
    row("Idle exit", 0, "", "evExit", consumedRow, Idle, false, false);
    row("Idle next", 0, "", "evNextState", ignoredRow, Idle, false, false);
    row("Idle error", 0, "", "evError", ignoredRow, Idle, false, false);
    // The opposite case: no transition is taken, yet the new speed is still judged and stored as
    // valid.
    row("Idle speed needs no band", 0, "", "rpm=900", ignoredRow, Idle, true, false);

    row("InitialPosition_Idle next running", 0, "rpm=450 start", "evNextState", consumedRow,
        InitialPosition_Measurement, true, false);
    row("InitialPosition_Idle next standing", 0, "start", "evNextState", consumedRow, InitialPosition_RPMStart,
        false, false);
    // Reaching speed is not enough in this state, unlike in TestUnbalance_RPMStart below. The user
    // has to confirm with next, as the following row does.
    row("InitialPosition_RPMStart speed alone", 0, "start next", "rpm=450", ignoredRow, InitialPosition_RPMStart,
        true, false);
    row("InitialPosition_RPMStart next running", 0, "start next rpm=450", "evNextState", consumedRow,
        InitialPosition_Measurement, true, false);
    row("InitialPosition_RPMStart next standing", 0, "start next", "evNextState", ignoredRow,
        InitialPosition_RPMStart, false, false);
    row("InitialPosition_Measurement next unmeasured", 0, "rpm=450 start next", "evNextState", ignoredRow,
        InitialPosition_Measurement, true, false);
    row("InitialPosition_Measurement next measured", 0, "rpm=450 start next fill", "evNextState", consumedRow,
        TestUnbalance_RPMStop, true, false);
    row("InitialPosition has no error row", 0, "rpm=450 start next", "evError", ignoredRow,
        InitialPosition_Measurement, true, false);
    // Exit clears the speed flag although the rotor still runs at 450, and it discards the filled
    // measurement.
    row("InitialPosition exit", 0, "rpm=450 start next fill", "evExit", consumedRow, Idle, false, false);

    // A speed other than 0 is consumed here without leaving the state. Standstill, in the next
    // row, is what moves on to setting the weights.
    row("TestUnbalance_RPMStop still running", 0, toTestStop, "rpm=455", consumedRow, TestUnbalance_RPMStop, true,
        false);
    row("TestUnbalance_RPMStop stopped", 0, toTestStop, "rpm=0", consumedRow, TestUnbalance_SetWeights, false, false);
    row("TestUnbalance_SetWeights check", 0, toTestSet, "evCheckWeightPositions", consumedRow,
        TestUnbalance_CustomizeWeightPositions, false, false);
    row("TestUnbalance_SetWeights next", 0, toTestSet, "evNextState", consumedRow, TestUnbalance_RPMStart, false,
        false);
    // Spinning the rotor up to the band skips TestUnbalance_RPMStart, so next is optional here.
    // The row below shows that 300, outside the band, leaves the state alone.
    row("TestUnbalance_SetWeights at speed", 0, toTestSet, "rpm=450", consumedRow, TestUnbalance_Measurement, true,
        false);
    row("TestUnbalance_SetWeights outside the band", 0, toTestSet, "rpm=300", ignoredRow, TestUnbalance_SetWeights,
        false, false);
    // 445 checks the lower side of the band around 450; other rows use 455 for the upper side.
    row("TestUnbalance_RPMStart at speed", 0, toTestSet + " next", "rpm=445", consumedRow, TestUnbalance_Measurement,
        true, false);
    row("TestUnbalance_Customize next", 0, toTestSet + " check", "evNextState", consumedRow, TestUnbalance_RPMStart,
        false, false);
    // While positions are being customized, a turning rotor leads back to waiting for standstill,
    // even at 100 and so far outside the band.
    row("TestUnbalance_Customize running", 0, toTestSet + " check", "rpm=100", consumedRow, TestUnbalance_RPMStop,
        false, false);
    row("TestUnbalance error", 0, toTestSet + " check", "evError", consumedRow, ErrorState, false, false);
    row("TestUnbalance_Measurement unmeasured", 0, toTestMeasure, "evNextState", ignoredRow,
        TestUnbalance_Measurement, true, false);
    row("TestUnbalance_Measurement one plane", 0, toTestMeasure + " fill", "evNextState", consumedRow,
        Compensation_RPMStop, true, false);
    // The plane index counts from 0. With method 1 the first finished plane sends the cycle back
    // to the stop state with index 1, where method 0 goes on to compensation.
    row("TestUnbalance_Measurement plane 1 of two", 1, toTestMeasure + " fill", "evNextState", consumedRow,
        TestUnbalance_RPMStop, true, false, 1);
    // The route runs the stop, set and measure steps a second time for index 1. After that no
    // plane is left, so next enters compensation and the index stays at 1.
    row("TestUnbalance_Measurement plane 2 of two", 1, toTestMeasure + " fill next rpm=0 rpm=450 fill", "evNextState",
        consumedRow, Compensation_RPMStop, true, false, 1);
    row("TestUnbalance exit", 0, toTestMeasure, "evExit", consumedRow, Idle, false, false);

    row("Compensation_RPMStop stopped", 0, toCompStop, "rpm=0", consumedRow, Compensation_SetWeights, false, false);
    row("Compensation_RPMStop next", 0, toCompStop, "evNextState", ignoredRow, Compensation_RPMStop, true, false);
    row("Compensation_SetWeights next", 0, toCompSet, "evNextState", consumedRow, Compensation_RPMStart, false, false);
    row("Compensation_SetWeights at speed", 0, toCompSet, "rpm=450", consumedRow, Compensation_Measurement, true,
        false);
    row("Compensation_RPMStart at speed", 0, toCompSet + " next", "rpm=450", consumedRow, Compensation_Measurement,
        true, false);
    row("Compensation_Measurement save unmeasured", 0, toCompMeasure, "evSaveAndExit", ignoredRow,
        Compensation_Measurement, true, false);
    row("Compensation_Measurement save", 0, toCompMeasure + " fill", "evSaveAndExit", consumedRow, Idle, false, false);
    // The rotor is still at 450, so the idle state of re-balancing is skipped, and the measurement
    // just filled does not count for the new one.
    row("Compensation re-balancing at speed", 0, toCompMeasure + " fill", "evStartReBalancing", consumedRow,
        ReBalancing_Measurement, true, false);
    // An error keeps the speed flag as it was, here true, whereas exit in the next row clears it
    // from the same route.
    row("Compensation error", 0, toCompStop, "evError", consumedRow, ErrorState, true, false);
    row("Compensation exit", 0, toCompStop, "evExit", consumedRow, Idle, false, false);

    row("ReBalancing_Idle next", 0, toReIdle, "evNextState", consumedRow, ReBalancing_RPMStart, false, false);
    row("ReBalancing_Idle at speed", 0, toReIdle, "rpm=455", consumedRow, ReBalancing_Measurement, true, false);
    // The speed is consumed but 300 is outside the band, so the machine stays where it is; 455 in
    // the row above moves on.
    row("ReBalancing_Idle outside the band", 0, toReIdle, "rpm=300", consumedRow, ReBalancing_Idle, false, false);
    row("ReBalancing_RPMStart at speed", 0, toReIdle + " next", "rpm=450", consumedRow, ReBalancing_Measurement, true,
        false);
    row("ReBalancing_Measurement check", 0, toReMeasure, "evCheckWeightPositions", consumedRow,
        ReBalancing_RPMStopCheckWeights, true, false);
    // A finished re-balancing measurement rejoins the normal cycle at the stop state of
    // compensation.
    row("ReBalancing_Measurement next measured", 0, toReMeasure + " fill", "evNextState", consumedRow,
        Compensation_RPMStop, true, false);
    row("ReBalancing_RPMStopCheckWeights stopped", 0, toReMeasure + " check", "rpm=0", consumedRow, ReBalancing_Idle,
        false, false);
    // Slower is not stopped: 300 takes the speed out of the band and clears the flag, but the
    // state waits for 0.
    row("ReBalancing_RPMStopCheckWeights slower", 0, toReMeasure + " check", "rpm=300", ignoredRow,
        ReBalancing_RPMStopCheckWeights, false, false);
    row("ReBalancing error", 0, toReMeasure, "evError", consumedRow, ErrorState, true, false);
    row("ReBalancing exit", 0, toReMeasure, "evExit", consumedRow, Idle, false, false);

    row("ErrorState exit", 0, toTestSet + " error", "evExit", consumedRow, Idle, false, false);
    row("ErrorState next", 0, toTestSet + " error", "evNextState", ignoredRow, ErrorState, false, false);
}

void TestStateMachine::transitions()
{
    QFETCH(int, method);
    QFETCH(QString, route);
    QFETCH(QString, event);
    QFETCH(QString, consumed);
    QFETCH(int, state);
    QFETCH(bool, speedValid);
    QFETCH(bool, measurementValid);
    QFETCH(int, activePlane);

    EngineDriver engine(test::angularSettings(method));
    // A check that fails inside run() returns from run() alone, so the failure has to be asked for
    // here. Otherwise the event would be dispatched from the wrong state.
    engine.run(route);
    if (QTest::currentTestFailed())
        return;

    bool taken = false;
    if (event.startsWith("rpm=")) {
        taken = engine.machine().onRotationSpeed(event.mid(4).toUInt());
    } else {
        // Turns the name in the row into its event number by asking the machine for the name of
        // each number below NO_MSG. The -1 stays if none matches, so a misspelt event fails at the
        // check below instead of being cast to an event.
        int id = -1;
        for (int candidate = 0; candidate < NO_MSG; ++candidate) {
            if (event == StateMachineBase::eventName(candidate))
                id = candidate;
        }
        QVERIFY(id >= 0);
        taken = engine.machine().dispatch(static_cast<StateMachineEvent>(id));
    }

    QCOMPARE(taken ? consumedRow : ignoredRow, consumed);
    QCOMPARE(stateName(engine.app->getState()), stateName(state));
    const ManualBalancingStatus& status = engine.app->getStatus();
    QCOMPARE(status.isRotationSpeedValid(), speedValid);
    QCOMPARE(status.isUnbalanceMeasurementValid(), measurementValid);
    QCOMPARE(status.getActivePlane(), activePlane);
    // The machine and the application status both report this flag, and they have to agree after
    // the event.
    QCOMPARE(engine.machine().isRotationSpeedValid(), speedValid);
}

void TestStateMachine::namesOfStatesAndEvents()
{
    QCOMPARE(StateMachineGenerated::stateNameOf(ReBalancing_RPMStopCheckWeights), "ReBalancing_RPMStopCheckWeights");
    QCOMPARE(StateMachineGenerated::stateNameOf(ReBalancing_Idle), "ReBalancing_Idle");
    QCOMPARE(StateMachineGenerated::stateNameOf(NoState), "");
    // Numbers outside the known states, above or below, have to give a fixed text and not read
    // past the names.
    QCOMPARE(stateName(22), "Unknown state");
    QCOMPARE(stateName(-1), "Unknown state");
    QCOMPARE(StateMachineBase::eventName(evRpmChanged), "evRpmChanged");
    QCOMPARE(StateMachineBase::eventName(NO_MSG), "NO_MSG");
}

void TestStateMachine::repeatedRotationSpeedDispatchesNothing()
{
    EngineDriver engine(test::angularSettings(0));
    engine.run(toTestSet);
    // The route ended with rpm=0, so this 0 is a repeat. The first 450 below is a change and
    // starts the measurement; the second is a repeat again.
    QVERIFY(!engine.machine().onRotationSpeed(0));
    QVERIFY(engine.machine().onRotationSpeed(450));
    QVERIFY(!engine.machine().onRotationSpeed(450));
    QCOMPARE(engine.app->getState(), TestUnbalance_Measurement);
}

// The lock comes back at the speed the route left the rotor at: the speed then counts as valid by
// the same rule as any new speed, the tolerance band included where the state checks it.
void TestStateMachine::regainedLockJudgesTheWholeSpeedRule_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("consumed");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("speedValid");

    // Before a target speed is taken no band applies, but a rotor standing still is never at speed.
    QTest::newRow("InitialPosition_Idle, far from any band")
        << "start lock rpm=900" << ignoredRow << int(InitialPosition_Idle) << true;
    QTest::newRow("InitialPosition_Idle, standing still") << "start lock" << ignoredRow << int(InitialPosition_Idle)
                                                          << false;
    QTest::newRow("TestUnbalance_SetWeights, within the band")
        << toTestSet + " lock rpm=455" << consumedRow << int(TestUnbalance_Measurement) << true;
    QTest::newRow("TestUnbalance_SetWeights, outside the band")
        << toTestSet + " lock rpm=470" << ignoredRow << int(TestUnbalance_SetWeights) << false;
}

void TestStateMachine::regainedLockJudgesTheWholeSpeedRule()
{
    QFETCH(QString, route);
    QFETCH(QString, consumed);
    QFETCH(int, state);
    QFETCH(bool, speedValid);

    EngineDriver engine(test::angularSettings(0));
    engine.run(route);
    if (QTest::currentTestFailed())
        return;
    // These two checks establish the starting point: the lock is lost and the speed does not
    // count, so a valid speed further down can come from the regained lock alone.
    QVERIFY(engine.app->getStatus().isOutOfLockActive());
    QVERIFY(!engine.app->getStatus().isRotationSpeedValid());

    // The call returns whether the machine took a transition: at 455 regaining the lock starts the
    // measurement by itself, without a new speed arriving.
    const bool taken = engine.app->onOutOfLockReceived(OutOfLockIndication{false});
    QCOMPARE(taken ? consumedRow : ignoredRow, consumed);
    QCOMPARE(stateName(engine.app->getState()), stateName(state));
    QVERIFY(!engine.app->getStatus().isOutOfLockActive());
    QCOMPARE(engine.app->getStatus().isRotationSpeedValid(), speedValid);
    QCOMPARE(engine.machine().isRotationSpeedValid(), speedValid);
}

void TestStateMachine::aNewRunKeepsTheTickPeriod_data()
{
    QTest::addColumn<int>("tickPeriod");
    QTest::addColumn<int>("ticksToFill");
    // The settings measure for 1500 ms.
    QTest::newRow("50 ms") << 50 << 30;
    // 1500 / 250 gives 6 ticks, as 1500 / 50 gives 30 in the row above.
    QTest::newRow("250 ms") << 250 << 6;
}

void TestStateMachine::aNewRunKeepsTheTickPeriod()
{
    QFETCH(int, tickPeriod);
    QFETCH(int, ticksToFill);

    EngineDriver engine(test::angularSettings(0));
    // The period has to be set before the run, because the test is about whether the buffers
    // created on exit still carry it.
    engine.app->setTickPeriod(static_cast<uint16_t>(tickPeriod));
    // Leaving the run replaces the averaging with fresh buffers.
    engine.run(toTestStop + " exit");
    QCOMPARE(engine.app->getState(), Idle);
    for (int buffer = 0; buffer < 4; ++buffer)
        QCOMPARE(engine.machine().adapter().buffer(buffer).period(), tickPeriod);

    // The rotor still turns at 450 from the first run, so next leads directly to the measurement.
    engine.run("start next");
    QCOMPARE(engine.app->getState(), InitialPosition_Measurement);
    int ticks = 0;
    // The limit of 100 ends the loop if the measurement never becomes valid; the comparison below
    // then fails with 100 instead of the test hanging.
    while (!engine.app->getStatus().isUnbalanceMeasurementValid() && ticks < 100) {
        engine.feed();
        engine.app->tick();
        ++ticks;
    }
    QCOMPARE(ticks, ticksToFill);
    QCOMPARE(engine.machine().adapter().buffer(0).capacity(), static_cast<uint32_t>(ticksToFill));
}

void TestStateMachine::reBalancingProposesTheStoredCorrection()
{
    // With the correction vectors of an earlier cycle the engine proposes its weights at once.
    EngineDriver engine(test::angularSettings(0));
    engine.run(toReIdle);
    const WeightInfo& plane1 = engine.app->getCompensationResults().plane1();
    const std::complex<double> correction = engine.rotor.correction()[0];
    // Compares lengths of the vectors, not their angles, with a small margin for floating-point
    // rounding.
    QVERIFY(std::abs(plane1.getCompensationVector().magnitude() - std::abs(correction)) < 1e-9);
    QCOMPARE(engine.app->getWeightPositions().plane1(), plane1.weightPositions());
}

// Supplies a main() that creates no application object, so these tests run without an event loop.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestStateMachine)

#include "tst_StateMachine.moc"
