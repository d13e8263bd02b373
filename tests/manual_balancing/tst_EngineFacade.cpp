/*
 * Drives the balancing engine through its public calls and checks what the client is told, what is
 * logged and what reaches the storage. Most tests build an EngineDriver, run a short script of
 * speeds, measurements and commands against a simulated linear rotor, and compare the recorded
 * calls with an exact list. Expected weights are worked out from the rotor itself, so the engine's
 * result is checked against independent arithmetic. Scripts depend on order: a speed must be
 * present before a start, and the averages must be filled before the next step. Lists are cleared
 * between steps so that a comparison covers a single command.
 */
#include "manual_balancing/Application.h"

#include "EngineTestSupport.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>

using namespace manual_balancing;
using manual_balancing::test::EngineDriver;
using manual_balancing::test::engineLoggerName;
using tovren::test::LogCapture;
using manual_balancing::test::RecordingClient;
using Complex = std::complex<double>;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The two angular weights that give the correction, as the plane's list writes them.
QString weightsFor(Complex correction)
{
    // Two unit vectors at phase + delta and phase - delta add up to 2 cos(delta) along phase,
    // hence delta = acos(|correction| / 2). A correction of length 1 at 0 degrees gives delta = 60
    // and the text "w1=60, w2=300". The length must not exceed 2, the most that two unit weights
    // can reach; beyond that acos has no real result.
    const double phase = std::arg(correction);
    const double delta = std::acos(std::abs(correction) / 2.0);
    auto position = [](double radians) {
        // The phase is at least -180 and delta at most 90, so the angle can go down to -270;
        // adding 720 keeps fmod's input positive. For -60 degrees this gives 660, then 300.
        double degrees = std::fmod(radians * 180.0 / kPi + 720.0, 360.0);
        // Rounds to whole degrees; the final modulo turns 359.7, which rounds up to 360, into 0.
        return static_cast<int>(degrees + 0.5) % 360;
    };
    int first = position(phase + delta);
    int second = position(phase - delta);
    // The smaller angle is written first, matching the order in which the expected position lists
    // name w1 and w2.
    if (first > second)
        std::swap(first, second);
    return QString("w1=%1, w2=%2").arg(first).arg(second);
}

Complex weightVector(const PlaneWeightPositions& positions)
{
    // Uses the simulated rotor's own helper, so the test and the rotor sum placed weights in the
    // same way.
    return test::LinearRotor::weightVector(positions);
}

Complex asComplex(const PolarVector& vector)
{
    // The vector's angle is in degrees while std::polar takes radians; magnitude 2 at 90 degrees
    // becomes roughly 2i.
    return std::polar(vector.magnitude(), vector.angle() * kPi / 180.0);
}

// One plane, weights mirrored against the measuring direction (rotation direction 0 and plane
// direction 0), a rotor whose plane 1 does not react to what is copied onto plane 2.
void makeOnePlane(EngineDriver& engine)
{
    // Call this before reading rotor.correction() or feeding a measurement, because both start
    // from the rotor as it is set up here.
    engine.rotor.matrix[1] = 0;
    engine.rotor.mirrored = {true, false};
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared; the slot ending in _data
// is not a test itself but fills the table for its namesake. A new test needs a declaration here
// as well as a body.
class TestEngineFacade : public QObject
{
    Q_OBJECT

private slots:
    void onePlaneCycle();
    void twoPlaneCycle();
    void exitWhileCustomizingTwoPlaneWeightsProposesTheInitialPositions();
    void reBalancing();
    void testUnbalanceTooLightEndsInTheErrorState();
    void proposalsForEveryCompensationKind_data();
    void proposalsForEveryCompensationKind();
    void commandsInIdleLogWhatTheyDid();
    void refusedPositionsAreLoggedAndKept();
    void measurementInputChangesOnlyWhatDiffers();
    void regainedLockThatMovesTheMachineIsAnnounced();
    void methodTwoRefusesPreBalancing();
    void destroyApplicationReleasesWhatTheCallerLent();
    void changingTheStorageMovesTheObserver();
    void independentEngineSharesNothingWithTheProcesssOne();
};

// Takes a one-plane cycle through its three measurements: the untouched rotor, the rotor with a
// test weight, and the rotor with the proposed compensation. The cycle is then saved, and the
// stored results are compared with the rotor's known reaction.
void TestEngineFacade::onePlaneCycle()
{
    EngineDriver engine(test::angularSettings(0));
    makeOnePlane(engine);
    RecordingClient& client = engine.client;
    // Worked out before the cycle starts, so the expected angles owe nothing to the engine.
    const QString compensation = weightsFor(engine.rotor.correction()[0]);

    engine.run("feed rpm=450 start");
    // Hands the proposed positions back unchanged, so this takes the step that a plain "next"
    // would take, through the call that also accepts positions.
    QVERIFY(engine.app->nextStateWithWeightPositions(engine.app->getWeightPositions()));
    engine.run("fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill");
    // Commands and speeds share the work of moving the machine. "next" leaves a measurement for
    // the RPMStop state, rpm=0 moves on to SetWeights, and rpm=450 starts the following
    // measurement. Leaving a measurement also drops its validity, which is why "fill" has to run
    // again before another "next" can calculate from fresh averages.
    QCOMPARE(client.cycleCalls(), QStringList({
                                      "status(m_rotationSpeedValid=1)",
                                      "positions(w1=0, w2=180)",
                                      "state(InitialPosition_Idle)",
                                      "state(InitialPosition_Measurement)",
                                      "status(m_targetRotationSpeed=450)",
                                      "status(m_unbalanceMeasurementValid=1)",
                                      "positions(w1=30, w2=180)",
                                      "state(TestUnbalance_RPMStop)",
                                      "status(m_unbalanceMeasurementValid=0)",
                                      "state(TestUnbalance_SetWeights)",
                                      "status(m_rotationSpeedValid=0)",
                                      "state(TestUnbalance_Measurement)",
                                      "status(m_rotationSpeedValid=1)",
                                      "status(m_unbalanceMeasurementValid=1)",
                                      "positions(" + compensation + ")",
                                      "results",
                                      "state(Compensation_RPMStop)",
                                      "status(m_unbalanceMeasurementValid=0)",
                                      "state(Compensation_SetWeights)",
                                      "status(m_rotationSpeedValid=0)",
                                      "state(Compensation_Measurement)",
                                      "status(m_rotationSpeedValid=1)",
                                      "status(m_targetUnbalanceReached=1)",
                                      "status(m_unbalanceMeasurementValid=1, m_canReBalance=1)",
                                  }));
    const WeightInfo& plane1 = client.lastResults.plane1();
    // Compares the vector as calculated, before the angles are rounded to whole degrees, so a
    // tight tolerance is possible here while the positions are compared as rounded text.
    QVERIFY(std::abs(asComplex(plane1.getCompensationVector()) - engine.rotor.correction()[0]) < 1e-9);
    // With one plane in use, plane 2's result repeats that of plane 1.
    QCOMPARE(client.lastResults.plane2(), plane1);

    client.clear();
    // The clock is moved on just before saving, so the stored time shows that it is read when
    // saving and not when the cycle began.
    engine.clock.seconds = 1700001234;
    QVERIFY(engine.app->saveAndExit());
    QCOMPARE(client.cycleCalls(),
             QStringList({"positions(w1=0, w2=180)", "state(Idle)",
                          "status(m_unbalanceMeasurementValid=0, m_rotationSpeedValid=0, m_targetUnbalanceReached=0)"}));
    const CycleResults& saved = engine.storage.getCycleResults();
    QCOMPARE(saved.getTime(), int64_t(1700001234));
    QCOMPARE(saved.getTargetRotationSpeed(), 450);
    // One plane: a11 carries the rotor's reaction, nothing couples the planes.
    QVERIFY(std::abs(saved.getInfluenceMatrix().entry(0) - engine.rotor.matrix[0]) < 1e-9);
    // Entries 1 and 2 are the coupling between the planes; a one-plane cycle has to store them as
    // zero.
    QVERIFY(std::abs(saved.getInfluenceMatrix().entry(1)) < 1e-12);
    QVERIFY(std::abs(saved.getInfluenceMatrix().entry(2)) < 1e-12);
    const Vector2D savedCorrection = saved.getPlane1CorrectionVector();
    QVERIFY(std::abs(Complex(savedCorrection.x(), savedCorrection.y()) - engine.rotor.correction()[0]) < 1e-9);
    QCOMPARE(QString::fromStdString(engine.storage.getWeightPositionsFromLastCycle().getPositions().plane1().toString()),
             compensation);
    // Saving keeps the results usable: a re-balancing is possible and the target speed stays at
    // 450. Leaving without saving, as the two-plane test does, resets both.
    QVERIFY(engine.app->getStatus().canReBalance());
    QCOMPARE(engine.app->getStatus().getTargetRotationSpeed(), 450);
}

// A two-plane cycle needs a test run for each plane, so it measures three times before it can
// calculate: without test weights, with plane 1's, then with plane 2's added. The correction then
// has to solve both planes together, because the rotor's matrix couples them.
void TestEngineFacade::twoPlaneCycle()
{
    // Rotation direction 1 with plane directions 1 and 0: the weights of both planes are mirrored.
    EngineDriver engine(test::angularSettings(1, 1, 1, 0));
    // The rotor's mirroring has to agree with the directions in the settings above; otherwise the
    // simulated weights would turn the other way from those the engine calculates with.
    engine.rotor.mirrored = {true, true};
    RecordingClient& client = engine.client;
    const std::array<Complex, 2> correction = engine.rotor.correction();

    engine.run("feed rpm=450 start");
    QVERIFY(engine.app->nextStateWithWeightPositions(engine.app->getWeightPositions()));
    engine.run("fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill next");
    // The client writes a single list when both planes carry the same positions. "w1=30, w2=180 |
    // w1=0, w2=180" therefore means a test weight on plane 1 alone, and the later "w1=30, w2=180"
    // means that both planes have it: plane 1 keeps its test weight while plane 2 is tested. The
    // change of m_activePlane to 1 marks the move to the second test run, and "results" comes
    // after that run, not after the first.
    QCOMPARE(client.cycleCalls(), QStringList({
                                      "status(m_rotationSpeedValid=1)",
                                      "positions(w1=0, w2=180)",
                                      "state(InitialPosition_Idle)",
                                      "state(InitialPosition_Measurement)",
                                      "status(m_targetRotationSpeed=450)",
                                      "status(m_unbalanceMeasurementValid=1)",
                                      "positions(w1=30, w2=180 | w1=0, w2=180)",
                                      "state(TestUnbalance_RPMStop)",
                                      "status(m_unbalanceMeasurementValid=0)",
                                      "state(TestUnbalance_SetWeights)",
                                      "status(m_rotationSpeedValid=0)",
                                      "state(TestUnbalance_Measurement)",
                                      "status(m_rotationSpeedValid=1)",
                                      "status(m_unbalanceMeasurementValid=1)",
                                      "positions(w1=30, w2=180)",
                                      "state(TestUnbalance_RPMStop)",
                                      "status(m_unbalanceMeasurementValid=0, m_activePlane=1)",
                                      "state(TestUnbalance_SetWeights)",
                                      "status(m_rotationSpeedValid=0)",
                                      "state(TestUnbalance_Measurement)",
                                      "status(m_rotationSpeedValid=1)",
                                      "status(m_unbalanceMeasurementValid=1)",
                                      "positions(" + weightsFor(correction[0]) + " | " + weightsFor(correction[1]) + ")",
                                      "results",
                                      "state(Compensation_RPMStop)",
                                      "status(m_unbalanceMeasurementValid=0)",
                                  }));
    QVERIFY(std::abs(asComplex(client.lastResults.plane1().getCompensationVector()) - correction[0]) < 1e-9);
    QVERIFY(std::abs(asComplex(client.lastResults.plane2().getCompensationVector()) - correction[1]) < 1e-9);

    // With the proposed weights in place the rotor runs within its target.
    client.clear();
    // The cycle stands in Compensation_RPMStop here, so the rotor has to stop for the weights to
    // be set and then regain its speed before a measurement can fill.
    engine.run("rpm=0 rpm=450 fill");
    QVERIFY(engine.app->getStatus().isTargetUnbalanceReached());

    client.clear();
    QVERIFY(engine.app->exit());
    // Leaving a finished but unsaved cycle also clears the target speed and the possibility of
    // re-balancing, since no stored results back them.
    QCOMPARE(client.cycleCalls(),
             QStringList({"positions(w1=0, w2=180)", "state(Idle)",
                          "status(m_unbalanceMeasurementValid=0, m_rotationSpeedValid=0, m_targetUnbalanceReached=0, "
                          "m_activePlane=0, m_targetRotationSpeed=0, m_canReBalance=0)"}));
    // Leaving without saving keeps no results.
    QVERIFY(!engine.storage.getCycleResults().isPresent());
}

void TestEngineFacade::exitWhileCustomizingTwoPlaneWeightsProposesTheInitialPositions()
{
    // Plane 1 carries the test weight while the operator customizes the positions; plane 2 may not
    // change there, but leaving the run must still bring both planes back to the initial positions.
    EngineDriver engine(test::angularSettings(1));
    // The script stops at the first test run's SetWeights state, and "check" then opens the
    // customizing state from there.
    engine.run("rpm=450 start next fill next rpm=0 check");
    QCOMPARE(engine.app->getState(), TestUnbalance_CustomizeWeightPositions);
    // The arguments are w1 and w2 of plane 1, followed by w1 and w2 of plane 2. The planes differ
    // at this point, so a reset that touched plane 1 alone, or copied it to plane 2, would fail
    // the comparison after the exit.
    QCOMPARE(engine.app->getWeightPositions(), WeightPositions(30, 180, 0, 180));
    engine.client.clear();
    LogCapture log(engineLoggerName);

    QVERIFY(engine.app->exit());
    QCOMPARE(engine.app->getState(), Idle);
    QCOMPARE(engine.app->getWeightPositions(), WeightPositions(0, 180, 0, 180));
    // The target speed is the one status field left to change: the stop had already cleared the
    // speed, leaving the measurement had cleared its validity, and the active plane was still 0.
    QCOMPARE(engine.client.cycleCalls(), QStringList({"positions(w1=0, w2=180)", "state(Idle)",
                                                      "status(m_targetRotationSpeed=0)"}));
    // A reset that ran into the customizing state's rule about plane 2 would be reported as a
    // warning, so the list has to be empty.
    QCOMPARE(log.texts("WARN"), QStringList());
    QVERIFY(log.texts("INFO").contains(
        "  new weight positions proposal (initial position): plane1=(w1=0, w2=180), plane2=(w1=0, w2=180)"));
}

// Saves a full one-plane cycle, alters the rotor's unbalance and re-balances from the stored
// matrix. One measurement is then enough to calculate a new compensation.
void TestEngineFacade::reBalancing()
{
    EngineDriver engine(test::angularSettings(0));
    makeOnePlane(engine);
    engine.run("feed rpm=450 start next fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill save");
    // Must be read before the initial unbalance is changed below, because the rotor derives its
    // correction from its present values.
    const Complex previous = engine.rotor.correction()[0];
    const Complex placedBefore = weightVector(engine.storage.getWeightPositionsFromLastCycle().getPositions().plane1());

    // The part has changed since; the stored matrix is used and no test weights are placed.
    engine.rotor.initial[0] = Complex(-40, 75);
    RecordingClient& client = engine.client;
    client.clear();
    QVERIFY(engine.app->startReBalancing());
    // The stored compensation is proposed at once. The rotor still turns at the stored target of
    // 450, so the speed is valid immediately and measuring starts without a stop. The target
    // counts as reached until the first measurements of the changed rotor say otherwise.
    QCOMPARE(client.cycleCalls(),
             QStringList({"positions(" + weightsFor(previous) + ")", "results", "state(ReBalancing_Measurement)",
                          "status(m_rotationSpeedValid=1, m_targetUnbalanceReached=1, m_canReBalance=0)"}));
    // A re-balancing that is under way cannot be started a second time.
    QVERIFY(!engine.app->canReBalance());

    client.clear();
    engine.run("fill next");
    // u = -a^-1 C + F in the measuring direction, C measured with the weights placed before and
    // F the correction of the saved cycle.
    const Complex a = engine.rotor.matrix[0];
    // The weights are mirrored against the measuring direction, so their vector enters the rotor's
    // reaction conjugated, and the result below is conjugated back. Inserting this line into the
    // next gives conj(-initial / a) - placedBefore + previous. The last two terms differ by no
    // more than the rounding of the angles, so the result lies close to conj((40 - 75i) / (80 +
    // 30i)), about 0.13 + 0.99i.
    const Complex measured = engine.rotor.initial[0] + a * std::conj(placedBefore);
    const Complex expected = std::conj(-measured / a + std::conj(previous));
    QCOMPARE(client.cycleCalls(),
             QStringList({"status(m_targetUnbalanceReached=0)", "status(m_unbalanceMeasurementValid=1)",
                          "positions(" + weightsFor(expected) + ")", "results", "state(Compensation_RPMStop)",
                          "status(m_unbalanceMeasurementValid=0)"}));
    QVERIFY(std::abs(asComplex(client.lastResults.plane1().getCompensationVector()) - expected) < 1e-9);
}

// Checks that a test weight without effect leads to the error state, and that leaving this state
// clears the errors.
void TestEngineFacade::testUnbalanceTooLightEndsInTheErrorState()
{
    EngineDriver engine(test::angularSettings(0));
    makeOnePlane(engine);
    // "frozen" has to stand after the first "fill", to capture a valid measurement, and before the
    // test weight is placed. The second measurement then equals the first, the difference made by
    // the test weight is zero, and no influence can be calculated from it.
    engine.run("feed rpm=450 start next fill frozen next rpm=0 rpm=450 fill");
    engine.client.clear();
    LogCapture log(engineLoggerName);

    // The command was taken; the calculation error then moves the machine on to the error state.
    QVERIFY(engine.app->nextState());
    QCOMPARE(engine.app->getState(), ErrorState);
    // Both planes report a test weight that is too light although one is in use, because plane 2
    // repeats the values of plane 1.
    QCOMPARE(engine.client.of({"state", "status"}),
             QStringList({"state(ErrorState)",
                          "status(hasErrors=1, m_unbalanceMeasurementValid=0, m_plane1TestUnbalanceTooLight=1, "
                          "m_plane2TestUnbalanceTooLight=1)"}));
    QVERIFY(log.texts("INFO").contains(
        "  state changed:  TestUnbalance_Measurement(13) ---evNextState(4)---> ErrorState(17)"));
    // The flag for weights that are too light is separate from the one for the test unbalance and
    // must stay clear here.
    QVERIFY(!engine.app->getStatus().isPlane1WeightsTooLight());

    engine.client.clear();
    QVERIFY(engine.app->exit());
    QCOMPARE(engine.app->getState(), Idle);
    QVERIFY(!engine.app->getStatus().hasErrors());
}

// A row holds a compensation kind and the complete list of position notifications up to the end of
// the test run: first the initial proposal, then the test weight. The row without compensation
// expects a single entry, because its positions do not change after the first proposal.
void TestEngineFacade::proposalsForEveryCompensationKind_data()
{
    QTest::addColumn<int>("compensation");
    QTest::addColumn<QStringList>("proposals");

    QTest::newRow("weights") << int(CompensationMethod::Angular)
                             << QStringList({"positions(w1=0, w2=180)", "positions(w1=30, w2=180)"});
    // The initial list of a screw plane is empty; the test run adds the median screw of the plane's
    // masses in the first free hole.
    QTest::newRow("screws") << int(CompensationMethod::FixedPosition)
                            << QStringList({"positions()", "positions(Screw(pos=1, weight=0.61))"});
    // A plane without compensation settings keeps its empty list through the test run.
    QTest::newRow("none") << int(CompensationMethod::None) << QStringList({"positions(?\?\?)"});
}

// Runs the same script for each row, up to the step that evaluates the initial measurement and
// proposes a test weight.
void TestEngineFacade::proposalsForEveryCompensationKind()
{
    QFETCH(int, compensation);
    QFETCH(QStringList, proposals);

    // Starts from free-angle weights and then switches plane 1 to the row's kind; the weights row
    // needs no change. For no compensation the whole plane is replaced by a default one. This has
    // to be finished before the driver is built, because its constructor puts the settings into
    // the storage.
    Settings settings = test::angularSettings(0);
    if (compensation == int(CompensationMethod::FixedPosition))
        settings.getPlane1().getOrCreateScrewCompensationSettings();
    else if (compensation == int(CompensationMethod::None))
        settings.setPlane1(PlaneSettings());
    EngineDriver engine(settings);

    // The initial proposal is announced whatever the plane's kind, and the engine accepts its own
    // proposals against the plane's settings and masses.
    engine.run("feed rpm=450 start next fill next");
    // Reaching this state shows that the engine accepted the proposed positions; a refusal would
    // have left it in the measurement.
    QCOMPARE(engine.app->getState(), TestUnbalance_RPMStop);
    QCOMPARE(engine.client.of({"positions"}), proposals);
}

// Fixes the exact log text and level of commands given in Idle, where most are refused. The two
// leading spaces in a message mark lines that belong to the call logged above them, so they are
// part of the comparison.
void TestEngineFacade::commandsInIdleLogWhatTheyDid()
{
    EngineDriver engine(test::angularSettings(0));
    // Created after the driver, so that the lines logged while the engine is set up are not
    // captured.
    LogCapture log(engineLoggerName);

    // Value 6 has no name among the events, so the log shows a placeholder with the number, and
    // the command returns false without reaching the state machine.
    QVERIFY(!engine.app->changeState(static_cast<ManualBalancingStateEvent>(6)));
    QCOMPARE(log.textsWithLevel(), QStringList({"INFO manual_balancing::Application::changeState(event=mbsev?\?\?(6)) called",
                                       "DEBUG   done [result=false]"}));

    log.clear();
    // Without stored cycle results there is nothing to start from, so the call ends after its
    // first log line.
    QVERIFY(!engine.app->startReBalancing());
    QCOMPARE(log.textsWithLevel(), QStringList({"DEBUG manual_balancing::Application::startReBalancing() called ..."}));

    log.clear();
    QVERIFY(!engine.app->nextState());
    QCOMPARE(log.textsWithLevel(),
             QStringList({"INFO manual_balancing::Application::nextState() called ...",
                          "DEBUG   manual_balancing::Application::processEvent(event=evNextState(4)) called ... "
                          "[currentState=Idle(5)]",
                          "WARN   event processing failed (oldState=Idle(5), newState=Idle(5))",
                          "DEBUG   done [result=false]"}));

    log.clear();
    engine.client.clear();
    // Exit is accepted in Idle too and runs the full reset, which is why the log shows a
    // transition from Idle to Idle with result=true.
    QVERIFY(engine.app->exit());
    QCOMPARE(log.textsWithLevel(),
             QStringList({"INFO manual_balancing::Application::exit() called ...",
                          "DEBUG   manual_balancing::Application::processEvent(event=evExit(3)) called ... "
                          "[currentState=Idle(5)]",
                          "TRACE   manual_balancing::Application::resetToIdle() called ...",
                          "INFO   new weight positions proposal (initial position): w1=0, w2=180",
                          "DEBUG   weight positions changed to (w1=0, w2=180)",
                          "INFO   state changed:  Idle(5) ---evExit(3)---> Idle(5)",
                          "DEBUG   done [result=true]"}));
    // The state is announced although it is Idle before and after: a completed transition is
    // reported, not just a different state.
    QCOMPARE(engine.client.cycleCalls(), QStringList({"positions(w1=0, w2=180)", "state(Idle)"}));

    log.clear();
    engine.client.clear();
    // No target speed is set in Idle (m_targetRotationSpeed=0), so 452 counts as valid without
    // being compared with one.
    engine.app->onRotationSpeedReceived(RotationSpeed(452));
    QCOMPARE(log.texts("INFO"),
             QStringList({"manual_balancing::Application::onRotationSpeedReceived(rotationSpeed=452) called ...",
                          "  status changed: delta=(m_rotationSpeedValid=1, m_targetUnbalanceReached=1), "
                          "status=(hasErrors=0, m_unbalanceMeasurementValid=0, m_outOfLockActive=0, "
                          "m_rotationSpeedValid=1, m_plane1TestUnbalanceTooLight=0, m_plane2TestUnbalanceTooLight=0, "
                          "m_plane1WeightsTooLight=0, m_plane2WeightsTooLight=0, m_targetUnbalanceReached=1, "
                          "m_activePlane=0, m_targetRotationSpeed=0, m_canReBalance=0, "
                          "m_canApplyPositionsFromLastCycle=0)"}));
    // The same speed again: nothing to tell, nothing to log.
    log.clear();
    engine.app->onRotationSpeedReceived(RotationSpeed(452));
    QCOMPARE(log.textsWithLevel(), QStringList());
    // One entry for two identical inputs: the repeated speed reached neither the log nor the
    // client.
    QCOMPARE(engine.client.of({"rpm"}), QStringList({"rpm(452)"}));

    // sqrt(8.7² + 8.4²) is 12.09 and atan2(8.4, 8.7) is 43.99 degrees, printed as 12.1 and 44. The
    // values for plane 2 do not show up in the text, because with one plane it repeats plane 1.
    engine.app->onXYValuesReceived(XYValues(8.7, 8.4, 1, 1));
    QCOMPARE(QString::fromStdString(engine.app->measurementValuesText()),
             QString("rotationSpeed=452, unbalance=(12.1 um/s, 44 deg), xy=(8.7, 8.4), "
                     "unfilteredUnbalance=(12.1 um/s, 44 deg), unfilteredXY=(8.7, 8.4)"));
    QCOMPARE(engine.app->getStateName(NoState), "");
    QCOMPARE(engine.app->getStateName(ReBalancing_Idle), "ReBalancing_Idle");
}

void TestEngineFacade::refusedPositionsAreLoggedAndKept()
{
    EngineDriver engine(test::angularSettings(0));
    engine.run("rpm=450 start");
    const WeightPositions before = engine.app->getWeightPositions();
    engine.client.clear();
    LogCapture log(engineLoggerName);

    // The weights at 350 and 5 degrees lie 15 degrees apart across zero, so the overlap check has
    // to wrap around the circle; their plain difference of 345 would pass. The log names them in
    // ascending order, as w1=5 and w2=350.
    QVERIFY(!engine.app->nextStateWithWeightPositions(WeightPositions(350, 5, 350, 5)));
    QCOMPARE(log.textsWithLevel(),
             QStringList({"INFO manual_balancing::Application::nextStateWithWeightPositions() called ...",
                          "WARN   invalid weight positions (w1=5, w2=350): (plane1\"weights do overlap\", "
                          "plane2=\"no error\")"}));
    QCOMPARE(engine.app->getWeightPositions(), before);
    QCOMPARE(engine.app->getState(), InitialPosition_Idle);

    // The current positions again: accepted, nothing changed, nothing told.
    log.clear();
    QVERIFY(engine.app->updateWeightPositions(before));
    QCOMPARE(log.textsWithLevel(), QStringList({"INFO manual_balancing::Application::updateWeightPositions(positions=(w1=0, "
                                       "w2=180)) called ..."}));
    QCOMPARE(engine.client.of({"positions"}), QStringList());

    log.clear();
    // No cycle has been saved in this storage, so there are no earlier positions to apply; the
    // refusal is logged as a warning.
    QVERIFY(!engine.app->applyWeightPositionsFromLastCycle());
    QVERIFY(log.texts("WARN").contains("  can not apply compensation weight positions from last cycle"));
}

// Checks which measurement inputs lead to notifications: new values do, a difference within the
// comparison's tolerance does not, and polar input is treated like its x/y form.
void TestEngineFacade::measurementInputChangesOnlyWhatDiffers()
{
    EngineDriver engine(test::angularSettings(0));
    RecordingClient& client = engine.client;
    engine.app->onXYValuesReceived(XYValues(1, 2, 7, 7));
    // One plane: plane 2 repeats plane 1.
    QCOMPARE(engine.app->getXYValues(), XYValues(1, 2, 1, 2));
    // The order matters too: the raw values are announced before the smoothed ones, and the polar
    // form before x/y.
    QCOMPARE(client.of({"unbalance", "xy", "smoothedUnbalance", "smoothedXY"}),
             QStringList({"unbalance", "xy", "smoothedUnbalance", "smoothedXY"}));

    client.clear();
    // A change of 5e-12 counts as equal, so numerical noise does not produce notifications.
    engine.app->onXYValuesReceived(XYValues(1 + 5e-12, 2, 1, 2));
    QCOMPARE(client.calls, QStringList());

    // The unbalance input is the same measurement in polar form.
    engine.app->onUnbalanceReceived(Unbalance(2, 90, 5, 5));
    QCOMPARE(client.of({"unbalance", "xy"}), QStringList({"unbalance", "xy"}));
    // Magnitude 2 at 90 degrees is x = 0, y = 2. Plane 2 is checked because it must repeat this
    // and drop its own input of 5 at 5 degrees. The tolerance covers the conversion from polar
    // form.
    QVERIFY(std::abs(engine.app->getXYValues().plane2().y() - 2.0) < 1e-12);

    // Outside the measurement states a tick changes nothing.
    client.clear();
    LogCapture log(engineLoggerName);
    // The driver's "fill" relies on ticks during a measurement; in Idle the same call must stay
    // silent, in the log as well.
    engine.app->tick();
    QCOMPARE(client.calls, QStringList());
    QCOMPARE(log.textsWithLevel(), QStringList());
}

// Losing the lock makes the speed invalid, and regaining it can move the machine by itself. The
// script first brings the cycle to the state that waits for the rotor to reach its speed.
void TestEngineFacade::regainedLockThatMovesTheMachineIsAnnounced()
{
    EngineDriver engine(test::angularSettings(0));
    engine.run("rpm=450 start next fill next rpm=0");
    RecordingClient& client = engine.client;
    client.clear();

    // The return value follows the indication and not whether something changed: false while out
    // of lock, and true for "in lock" even when that is repeated below.
    QVERIFY(engine.app->onOutOfLockReceived(OutOfLockIndication{true}) == false);
    QCOMPARE(client.cycleCalls(), QStringList({"status(hasErrors=1, m_outOfLockActive=1)"}));
    // At speed, but out of lock: the speed does not count.
    engine.rpm(450);
    QCOMPARE(engine.app->getState(), TestUnbalance_SetWeights);

    client.clear();
    // No new speed is sent here. The 450 received while out of lock becomes valid with the lock,
    // and that alone starts the measurement.
    QVERIFY(engine.app->onOutOfLockReceived(OutOfLockIndication{false}));
    QCOMPARE(engine.app->getState(), TestUnbalance_Measurement);
    // The state is announced before the status, so a client that hears of the new state still
    // holds the old status at that moment.
    QCOMPARE(client.cycleCalls(), QStringList({"state(TestUnbalance_Measurement)",
                                               "status(hasErrors=0, m_outOfLockActive=0, m_rotationSpeedValid=1)"}));
    // The same indication again changes nothing.
    client.clear();
    QVERIFY(engine.app->onOutOfLockReceived(OutOfLockIndication{false}));
    QCOMPARE(client.calls, QStringList());
}

void TestEngineFacade::methodTwoRefusesPreBalancing()
{
    // Balancing method 2 tests plane 1 only but calculates through both planes: the second test run
    // the calculation needs would never be taken.
    EngineDriver engine(test::angularSettings(2));
    LogCapture log(engineLoggerName);
    // Gives the engine a valid speed first, so that a missing speed cannot be the reason for the
    // refusal. The client and the log are cleared afterwards, leaving just what the start command
    // itself produces.
    engine.rpm(450);
    engine.client.clear();
    log.clear();

    QVERIFY(!engine.app->startPreBalancing());
    QCOMPARE(engine.app->getState(), Idle);
    QCOMPARE(engine.client.cycleCalls(), QStringList());
    QCOMPARE(log.texts("WARN"), QStringList({"  pre-balancing refused: balancing method 2 gives no test run for the "
                                             "second plane (use 0 for one plane, 1 for two planes)"}));
    // The same command sent as an event has to be refused as well; otherwise the check could be
    // bypassed through changeState.
    QVERIFY(!engine.app->changeState(mbsevStartPreBalancing));
}

// After destroyApplication the engine must have let go of the client, storage and clock it was
// lent, because their owner may delete them right away.
void TestEngineFacade::destroyApplicationReleasesWhatTheCallerLent()
{
    RecordingClient client;
    MemoryStorageAdapter storage;
    test::FakeClock clock;
    IApplication* app = createApplication();
    app->setClient(&client);
    app->setStorage(&storage);
    app->setDateTimeProvider(&clock);
    destroyApplication(app);

    // The process-wide engine lives on after destroyApplication, so it can still be asked which
    // storage and clock it uses, and the calls through app below still reach it.
    Application& engine = Application::instance();
    QVERIFY(engine.getStorage() != &storage);
    QVERIFY(engine.getDateTimeProvider() != &clock);
    // Neither the client nor the storage hears from the engine any more.
    app->onRotationSpeedReceived(RotationSpeed(300));
    QCOMPARE(client.calls, QStringList());
    CycleResults results;
    results.setTime(5);
    // New results in an observed storage make re-balancing possible, as the next test shows. Here
    // they must have no such effect, which proves that the observer was removed as well as the
    // storage pointer.
    storage.setCycleResults(results);
    QVERIFY(!app->canReBalance());
}

// The engine observes the storage it has been given; replacing that storage has to end the
// observation of the old one.
void TestEngineFacade::changingTheStorageMovesTheObserver()
{
    EngineDriver engine(test::angularSettings(0));
    // Writes straight into the storage without calling the engine, so the status below can only
    // come from the storage's notification.
    engine.storeResults(450);
    // The client storage's new results make a re-balancing possible at once.
    QCOMPARE(engine.client.of({"status"}), QStringList({"status(m_canReBalance=1)"}));

    // Passing null takes the lent storage away; the last check confirms that the engine no longer
    // refers to it.
    engine.app->setStorage(nullptr);
    engine.client.clear();
    CycleResults other;
    // A time that differs from the results stored above makes this a real change, so the silence
    // below cannot come from equal data.
    other.setTime(99);
    engine.storage.setCycleResults(other);
    QCOMPARE(engine.client.calls, QStringList());
    QVERIFY(engine.app->getStorage() != &engine.storage);
}

// Runs the process-wide engine and an independent one side by side, with different settings,
// speeds and clients, and checks in both directions that nothing crosses over.
void TestEngineFacade::independentEngineSharesNothingWithTheProcesssOne()
{
    EngineDriver process(test::angularSettings(0));
    // An independent engine is owned by its unique_ptr, while the process-wide one is handed back
    // through destroyApplication in the driver's destructor.
    const std::unique_ptr<IApplication> own = createIndependentApplication();
    QVERIFY(own);
    QVERIFY(own.get() != process.app);
    RecordingClient ownClient;
    MemoryStorageAdapter ownStorage;
    ownStorage.setSettings(test::angularSettings(1));
    own->setClient(&ownClient);
    own->setStorage(&ownStorage);

    // A cycle of the process's engine reaches neither the other engine nor its client.
    process.run("feed rpm=450 start");
    QCOMPARE(own->getState(), Idle);
    QCOMPARE(own->getRotationSpeed().rpm(), 0u);
    QCOMPARE(ownClient.calls, QStringList());

    // A speed other than the 450 of the first engine lets the checks below tell whose value they
    // see.
    own->onRotationSpeedReceived(RotationSpeed(300));
    QVERIFY(own->startPreBalancing());
    // Remembered mid-cycle, so that a reset of the other engine that also hit this one would show
    // as a changed state.
    const ManualBalancingState ownState = own->getState();
    QVERIFY(ownState != Idle);
    QCOMPARE(process.app->getRotationSpeed().rpm(), 450u);
    QVERIFY(!process.client.calls.filter("rpm(300)").size());

    // Resetting and handing back the process's engine leaves the other one as it was, with its client
    // and storage; a second independent engine is yet another.
    destroyApplication(createApplication());
    QCOMPARE(own->getState(), ownState);
    QCOMPARE(own->getRotationSpeed().rpm(), 300u);
    // The storage is read through the concrete Application type, and the expected pointer is cast
    // to Storage* because QCOMPARE needs both sides to have the same type.
    QCOMPARE(dynamic_cast<Application*>(own.get())->getStorage(), static_cast<Storage*>(&ownStorage));
    ownClient.clear();
    // Shows that the client is still connected and not merely that the stored values survived.
    own->onRotationSpeedReceived(RotationSpeed(350));
    QCOMPARE(ownClient.of({"rpm"}), QStringList({"rpm(350)"}));
    const std::unique_ptr<IApplication> second = createIndependentApplication();
    QVERIFY(second.get() != own.get());
    // The new engine starts in Idle although the first independent one is in the middle of a
    // cycle, so their states are separate.
    QCOMPARE(second->getState(), Idle);
}

// This main creates no application object and no event loop. The tests do not need one, since they
// advance time and measurements by calling the engine directly. The moc file is included below
// because a class with Q_OBJECT is declared in this source file.
QTEST_APPLESS_MAIN(TestEngineFacade)

#include "tst_EngineFacade.moc"
