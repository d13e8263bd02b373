/*
 * Drives the manual balancing calculation of a simulated device together with its store, and
 * checks what they take, when they answer and what they hold. Commands go to the calculation and
 * requests to its storage, but both are answered through the one answer script of the device,
 * whose timer is fired by hand instead of being waited for. A device test therefore sets the
 * script, makes its calls, looks at the timer, has the answers given and only then reads the
 * signal logs. The rotor model is tested by itself, without a device.
 */
#include "platform/sim/SimManualBalancingApplication.h"

#include "manual_balancing/storage/StorageException.h"
#include "platform/application/ManualBalancingStorage.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingSignalLog.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TimerProbe.h"

#include <QtTest>

using common_messages::balancing::CModuleState;
using manual_balancing::storage::StorageListId;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimManualBalancingApplication;
using tovren::test::SignalLog;
using tovren::test::TimerProbe;

class TestSimManualBalancing : public QObject
{
    Q_OBJECT

private slots:
    void deviceRules_data();
    void deviceRules();
    void activationAndMissingBlock();
    void storeHoldsEveryConfiguration();
    void linearRotorFeelsEveryKindOfWeight_data();
    void linearRotorFeelsEveryKindOfWeight();
};

// Module state 0 is idle and 4 is pre-balancing. The calls are words split at spaces and made in
// turn. The taken column is the joined result of the start commands, the schedule is the state of
// the answer timer right after the calls, and the answers are the signals expected once it has
// fired.
void TestSimManualBalancing::deviceRules_data()
{
    QTest::addColumn<int>("moduleState");
    QTest::addColumn<SimAnswerScript::Answer>("answer");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QStringList>("answers");
    const auto A = SimAnswerScript::Accept;
    const auto R = SimAnswerScript::Refuse;
    const auto S = SimAnswerScript::StaySilent;
    const auto F = SimAnswerScript::Fail;
    const QString started = "stateChanged(InitialPosition_Idle)";
    const QString light = "screwListReceived(list 2 \"light\")";
    QTest::newRow("idle takes no command") << 0 << A << 200 << "start" << false << "stopped" << QStringList();
    QTest::newRow("pre-balancing takes it, told after the delay")
        << 4 << A << 350 << "start" << true << "single shot 350 ms" << QStringList({started});
    QTest::newRow("refused") << 4 << R << 200 << "start" << false << "stopped" << QStringList();
    QTest::newRow("failed command counts as refused") << 4 << F << 200 << "start" << false << "stopped" << QStringList();
    QTest::newRow("silent: taken, never told") << 4 << S << 200 << "start" << true << "stopped" << QStringList();
    QTest::newRow("request answered after the delay")
        << 4 << A << 50 << "screwList=2" << true << "single shot 50 ms" << QStringList({light});
    // The module state decides about the start command, not about the store: in state 0 the start
    // of the first row is refused, while this request is answered as usual.
    QTest::newRow("request outside pre-balancing") << 0 << A << 50 << "screwList=2" << true << "single shot 50 ms"
                                                   << QStringList({light});
    QTest::newRow("request failed with the scripted reason")
        << 4 << F << 50 << "screwList=2" << true << "single shot 50 ms" << QStringList({"loadScrewListFailed(2, disk full)"});
    // The script accepts here, so the failure comes from the store, which has no list 99. %store
    // is a placeholder that deviceRules fills with the store's own message.
    QTest::newRow("request the store refuses")
        << 4 << A << 50 << "screwList=99" << true << "single shot 50 ms" << QStringList({"loadScrewListFailed(99, %store)"});
    QTest::newRow("silent request") << 4 << S << 50 << "screwList=2" << true << "stopped" << QStringList();
    // The request is recorded like the others but starts no timer even though the script accepts,
    // so code that makes it must not wait for a signal in return.
    QTest::newRow("current status kept, never answered") << 4 << A << 50 << "status" << true << "stopped" << QStringList();
    QTest::newRow("command and request in the order made")
        << 4 << A << 100 << "screwList=2 start" << true << "single shot 100 ms" << QStringList({light, started});
    // The module goes to idle while the start is still waiting for its answer. The log must
    // nevertheless show the state of the start first and Idle second.
    QTest::newRow("leaving pre-balancing ends the cycle")
        << 4 << A << 100 << "start leave" << true << "single shot 100 ms"
        << QStringList({started, "stateChanged(Idle)"});
}

void TestSimManualBalancing::deviceRules()
{
    QFETCH(int, moduleState);
    QFETCH(SimAnswerScript::Answer, answer);
    QFETCH(int, delay);
    QFETCH(QString, calls);
    QFETCH(bool, taken);
    QFETCH(QString, schedule);
    QFETCH(QStringList, answers);
    const auto device = tovren::test::connectedSimDevice();
    SimBalancingApplication* block = device->simBalancing();
    SimManualBalancingApplication* calculation = block->simManualBalancing();
    QVERIFY(calculation);
    QCOMPARE(block->manualBalancing(), calculation);
    block->rotor()->setRampRate(0.0);
    block->rotor()->setTargetRotationSpeed(450);
    block->holdModuleState(CModuleState(CModuleState::State(moduleState)));
    // One report interval passes with the new module state, and what is pending is answered,
    // before the logs are attached. Signals of this preparation would otherwise be counted as
    // answers to the calls below.
    block->advance(SimBalancingApplication::DefaultReportIntervalMs);
    tovren::test::answerAll(device);
    SignalLog log(calculation);
    SignalLog storeLog(calculation->storage());
    SimAnswerScript* script = device->answerScript();
    // The script is changed only after the preparation, so that a row's Refuse, Fail or StaySilent
    // meets the calls under test and not the steps before them.
    script->setAnswer(answer);
    script->setDelay(delay);
    script->setFailureReason("disk full");

    QStringList recorded;
    // Rows without a start command leave this true, which is why a request that later fails still
    // has true in its taken column.
    bool result = true;
    for (const QString& call : calls.split(' ')) {
        if (call == "start") {
            // The command stands to the left of the && so that it is sent even when an earlier one
            // was refused.
            result = calculation->startPreBalancing() && result;
            recorded << "startPreBalancing";
        } else if (call.startsWith("screwList=")) {
            calculation->storage()->requestScrewList(StorageListId(call.section('=', 1).toInt()));
            recorded << "requestScrewList(" + call.section('=', 1) + ")";
        } else if (call == "status") {
            calculation->storage()->requestCurrentStatus();
            recorded << "requestCurrentStatus";
        } else if (call == "leave") {
            // This is a change of the module and not a call to the calculation, so nothing is
            // added to the recorded calls.
            block->holdModuleState(CModuleState(CModuleState::STATE_IDLE));
        }
    }
    QCOMPARE(result, taken);
    QCOMPARE(TimerProbe::schedule(script->answerTimer()), schedule);
    // The simulation keeps commands and requests in two lists, so the recorded calls are sorted
    // the same way. For "screwList=2 start" the request was recorded first, yet the comparison
    // puts startPreBalancing before requestScrewList(2).
    QCOMPARE(calculation->commands() + calculation->simStorage()->requests(),
             recorded.filter("start") + recorded.filter("request"));
    // Nothing is told before the device's answer is due.
    QCOMPARE(log.of({"stateChanged"}) + storeLog.entries, QStringList());
    tovren::test::answerAll(device);

    // The message is taken from the same store by a direct lookup of list 99, so the expected text
    // follows the store when its wording changes. Without an exception it stays empty and the row
    // for list 99 would expect a failure with no reason.
    QString storeReason;
    try {
        calculation->simStorage()->store().getScrewListById(StorageListId(99));
    } catch (const manual_balancing::storage::StorageException& exception) {
        storeReason = QString::fromUtf8(exception.what());
    }
    answers.replaceInStrings("%store", storeReason);
    QStringList told = log.of({"stateChanged"}) + storeLog.entries;
    // The two logs are kept apart; a command's and a request's answer come in the order made.
    if (calls == "screwList=2 start")
        told = storeLog.entries + log.of({"stateChanged"});
    QCOMPARE(told, answers);
}

void TestSimManualBalancing::activationAndMissingBlock()
{
    const auto device = tovren::test::connectedSimDevice();
    SimBalancingApplication* block = device->simBalancing();
    SimManualBalancingApplication* calculation = block->simManualBalancing();
    QVERIFY(calculation->activate());
    device->disconnectDevice(false);
    QVERIFY(!calculation->activate());
    // The attempt on the disconnected device counts too, although it returned false.
    QCOMPARE(calculation->activateCount(), 2);
    // QPointer becomes null when its object is destroyed, so this shows that taking the
    // calculation away really deletes its storage. The plain pointer to the calculation must not
    // be used after that step.
    QPointer<QObject> store(calculation->storage());
    block->setManualBalancingPresent(false);
    QVERIFY(!block->manualBalancing());
    QVERIFY(!store);
    // A bare block of the core has none either.
    tovren::Application::BalancingApplication bare;
    QVERIFY(!bare.manualBalancing());
    tovren::Application::ManualBalancingApplication bareCalculation;
    QVERIFY(!bareCalculation.storage());
    QVERIFY(!bareCalculation.startPreBalancing());
}

void TestSimManualBalancing::storeHoldsEveryConfiguration()
{
    const auto device = tovren::test::connectedSimDevice();
    auto& store = device->simBalancing()->simManualBalancing()->simStorage()->store();
    using manual_balancing::CompensationMethod;
    // Methods of plane 1 and plane 2 for the records 1 to 6, in this order. None in second place
    // means a record with one plane.
    const QList<QPair<CompensationMethod, CompensationMethod>> kinds = {
        {CompensationMethod::Angular, CompensationMethod::None},
        {CompensationMethod::FixedPosition, CompensationMethod::None},
        {CompensationMethod::Angular, CompensationMethod::Angular},
        {CompensationMethod::FixedPosition, CompensationMethod::FixedPosition},
        {CompensationMethod::FixedPosition, CompensationMethod::Angular},
        {CompensationMethod::Angular, CompensationMethod::FixedPosition},
    };
    for (int number = 1; number <= kinds.size(); ++number) {
        const manual_balancing::Settings settings = store.getSettingsById(manual_balancing::SettingsId(number));
        QCOMPARE(settings.getPlane1().getCompensationMethod(), kinds.at(number - 1).first);
        // A record with one plane returns null here, which the next line turns into None to match
        // the table.
        const manual_balancing::PlaneSettings* right = settings.getPlane2();
        QCOMPARE(right ? right->getCompensationMethod() : CompensationMethod::None, kinds.at(number - 1).second);
    }
    QCOMPARE(store.getCurrentSettings().getId().value(), 1);
    // Lower bounds, so that further lists can be added to the seeded ones without touching this
    // test.
    QVERIFY(store.getScrewListMetaData().size() >= 3);
    QVERIFY(store.getTestUnbalanceDeltaListMetaData().size() >= 2);
}

void TestSimManualBalancing::linearRotorFeelsEveryKindOfWeight_data()
{
    using manual_balancing::PlaneWeightPositions;
    using manual_balancing::WeightPosition;
    // The expected x and y are the sum of the weights' vectors. An angular weight counts 1 at its
    // angle: 0 and 90 degrees give (1, 0) + (0, 1) = (1, 1). A screw counts its mass at its hole:
    // hole 4 of 12 is at (4 - 1) * 30 = 90 degrees and gives (0, 2) for mass 2, hole 7 is at 180
    // and gives (-0.5, 0) for mass 0.5.
    QTest::addColumn<manual_balancing::WeightPositions>("positions");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    const auto plane = [](std::initializer_list<WeightPosition> entries) {
        PlaneWeightPositions list;
        for (const WeightPosition& entry : entries)
            list.add(entry);
        return list;
    };
    const PlaneWeightPositions none;
    QTest::newRow("no weights") << manual_balancing::WeightPositions() << false << 0.0 << 0.0;
    QTest::newRow("angular weights at 0 and 90")
        << manual_balancing::WeightPositions(plane({WeightPosition::setAngular(0), WeightPosition::setAngular(90)}), none)
        << false << 1.0 << 1.0;
    // Mirroring turns the sense of the angles: 90 counts as -90 and gives (0, -1), while 0 stays
    // at (1, 0), so only the sign of y differs from the row above.
    QTest::newRow("angular weight seen mirrored")
        << manual_balancing::WeightPositions(plane({WeightPosition::setAngular(90), WeightPosition::setAngular(0)}), none)
        << true << 1.0 << -1.0;
    // 12 holes: hole 4 sits at 90 degrees, hole 7 at 180.
    QTest::newRow("screws at their holes with their masses")
        << manual_balancing::WeightPositions(plane({WeightPosition::setScrew(4, 2.0), WeightPosition::setScrew(7, 0.5)}), none)
        << false << -0.5 << 2.0;
}

// With the identity as influence and no initial unbalance, plane 1 measures the weights' vector.
void TestSimManualBalancing::linearRotorFeelsEveryKindOfWeight()
{
    QFETCH(manual_balancing::WeightPositions, positions);
    QFETCH(bool, mirrored);
    QFETCH(double, x);
    QFETCH(double, y);
    tovren::Application::sim::LinearRotor rotor;
    rotor.matrix = {1.0, 0.0, 0.0, 1.0};
    rotor.mirrored = {mirrored, false};
    const manual_balancing::XYValues values = rotor.measure(positions);
    // An absolute tolerance is needed because sine and cosine leave tiny remainders where 0 is
    // expected, and the relative comparison of QCOMPARE allows none around 0.
    QVERIFY2(std::abs(values.plane1().x() - x) < 1e-9, qPrintable(QString::number(values.plane1().x())));
    QVERIFY2(std::abs(values.plane1().y() - y) < 1e-9, qPrintable(QString::number(values.plane1().y())));
    // Plane 2 carries no weights and the identity lets nothing through from plane 1, so an exact 0
    // can be expected.
    QCOMPARE(values.plane2().x(), 0.0);
}

QTEST_MAIN(TestSimManualBalancing)

#include "tst_SimManualBalancing.moc"
