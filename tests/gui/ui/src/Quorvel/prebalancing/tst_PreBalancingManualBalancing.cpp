/*
 * Checks the in-process pre-balancing backend, which stands between the manual balancing engine
 * and Qt: engine notifications come in through the IClient interface and leave as signals, while
 * slots pass commands to the engine. The engine and the store it reads are reached through one
 * process-wide instance, so creating, replacing and deleting backends or stores affects shared
 * state, and several tests check who holds it. Store requests are queued, so their results appear
 * after an event loop pass. Signals and messages are recorded as text and compared as complete,
 * ordered lists in most places, which also catches surplus ones.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "manual_balancing/Application.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingBackendDriver.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingSignalLog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtMessageRecorder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QPointer>
#include <QtTest>

#include <complex>
#include <functional>

using namespace manual_balancing;
using namespace tovren::test;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancing;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorage;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface;

namespace {

using Notification = std::function<void(IClient&)>;

// Finds the timer by its object name among the backend's children, so renaming it in the backend
// makes this return null.
QTimer* engineClock(PreBalancingManualBalancing& backend)
{
    return backend.findChild<QTimer*>(QStringLiteral("engineClockTimer"));
}

// The store the engine reads now.
const Storage* engineStorage()
{
    return Application::instance().getStorage();
}

// A store that counts how often it is asked to initialise, and may claim to be initialised.
class CountingStorage : public PreBalancingManualBalancingStorage
{
public:
    explicit CountingStorage(bool claimsInitialised = false) : m_claimsInitialised(claimsInitialised) {}
    void init() override
    {
        // Counted at the call, not when the queued initialisation completes, which lets a test
        // tell a request from its result.
        ++inits;
        PreBalancingManualBalancingStorage::init();
    }
    bool isInitialized() const override
    {
        // The claim wins over the real state, so a store can look ready although its init() was
        // never called.
        return m_claimsInitialised || PreBalancingManualBalancingStorage::isInitialized();
    }
    int inits = 0;

private:
    bool m_claimsInitialised;
};

// Plane 2 is given empty screws rather than a default value, so both planes are of the screw kind
// and the second reads "no screws" instead of an empty text.
WeightPositions screwPositions(std::initializer_list<std::pair<uint32_t, double>> plane1)
{
    PlaneWeightPositions screws = PlaneWeightPositions::emptyScrews();
    for (const auto& [hole, mass] : plane1)
        screws.add(WeightPosition::setScrew(hole, mass));
    return WeightPositions(screws, PlaneWeightPositions::emptyScrews());
}

} // namespace

// Lets the callable be a test data column: addColumn and QFETCH carry it in a QVariant-like form
// that needs a declared meta-type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Notification)

// Receives by the signatures the signals spell, queued.
class QueuedReceiver : public QObject
{
    Q_OBJECT

public slots:
    // The parameter types are written with their full namespace because the string-based connect
    // compares signatures as text; a shortened name would not match the SLOT() spelling used
    // below.
    void takeStatus(const manual_balancing::ManualBalancingStatus& status)
    {
        values << QString::fromStdString(status.toString());
    }
    void takeState(manual_balancing::ManualBalancingState state) { values << stateName(state); }
    void takePositions(const manual_balancing::WeightPositions& positions)
    {
        values << QString::fromStdString(positions.plane1().toString());
    }
    void takeScrewList(const manual_balancing::storage::ScrewList& list) { values << list.name().c_str(); }
    void takeMetaData(const manual_balancing::storage::StorageListMetaData& metaData)
    {
        values << QString::number(metaData.size());
    }
    void takeSettingsId(const manual_balancing::SettingsId& id) { values << QString::number(id.value()); }

public:
    // One list for all the slots, so it shows the order of arrival across different signals and
    // senders.
    QStringList values;
};

class TestPreBalancingManualBalancing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notificationsAreSignalledWithTheirValue_data();
    void notificationsAreSignalledWithTheirValue();
    void storageInstallation();
    void refusedRebalancingLeavesTheEngineUntouched();
    void clockRunsAtTheEngineTickPeriod();
    void stateNames();
    void commandLinesWithThePlaneTexts_data();
    void commandLinesWithThePlaneTexts();
    void wholeCycleThroughTheSlots();
    void valuesTravelInQueuedConnections();
    void olderBackendLeavesTheEngineToTheNewerOne();
};

// Needed before any test records library values or sends them through queued connections, as Qt
// has to copy such arguments by their registered type.
void TestPreBalancingManualBalancing::initTestCase()
{
    tovren::Quorvel::registerLibraryMetaTypes();
}

// Each row pairs one engine callback with the exact text the signal log should hold. The numbers
// within a row differ from one another, so swapped planes or swapped fields would change the text.
void TestPreBalancingManualBalancing::notificationsAreSignalledWithTheirValue_data()
{
    QTest::addColumn<Notification>("notify");
    QTest::addColumn<QString>("signal");

    ManualBalancingStatus status;
    status.setCanReBalance(true);
    status.setTargetRotationSpeed(450);
    WeightInfo info;
    info.setCompensationVector(PolarVector(1.5, 90));
    // Only plane 1 has a compensation vector, 1.5 at 90 degrees, and that is the one the logged
    // text shows.
    const CompensationResults results(info, WeightInfo());

    QTest::newRow("state") << Notification([](IClient& c) { c.onStateChanged(Compensation_SetWeights); })
                           << "stateChanged(Compensation_SetWeights)";
    QTest::newRow("weight positions")
        << Notification([](IClient& c) { c.onWeightPositionsChanged(WeightPositions(30, 180, 0, 90)); })
        << "weightPositionsChanged(w1=30, w2=180 | w1=0, w2=90)";
    QTest::newRow("compensation results")
        << Notification([results](IClient& c) { c.onCompensationResultsChanged(results); })
        << "compensationResultsChanged(compensation 1.5 at 90)";
    QTest::newRow("status") << Notification([status](IClient& c) { c.onStatusChanged(status); })
                            << "statusChanged(" + QString::fromStdString(status.toString()) + ")";
    QTest::newRow("rotation speed") << Notification([](IClient& c) { c.onRotationSpeedChanged(RotationSpeed(452)); })
                                    << "rotationSpeedChanged(452)";
    QTest::newRow("unbalance") << Notification([](IClient& c) { c.onUnbalanceChanged(Unbalance(2, 90, 5, 45)); })
                               << "unbalanceChanged(2 at 90, 5 at 45)";
    QTest::newRow("xy values") << Notification([](IClient& c) { c.onXYValuesChanged(XYValues(1, 2, 3, 4)); })
                               << "xyValuesChanged((1, 2), (3, 4))";
    // Uses other numbers than the unsmoothed row, so a callback wired to the wrong signal fails by
    // value as well as by name.
    QTest::newRow("smoothed unbalance")
        << Notification([](IClient& c) { c.onSmoothedUnbalanceChanged(Unbalance(3, 10, 4, 20)); })
        << "smoothedUnbalanceChanged(3 at 10, 4 at 20)";
    QTest::newRow("smoothed xy values")
        << Notification([](IClient& c) { c.onSmoothedXYValuesChanged(XYValues(5, 6, 7, 8)); })
        << "smoothedXYValuesChanged((5, 6), (7, 8))";
}

void TestPreBalancingManualBalancing::notificationsAreSignalledWithTheirValue()
{
    QFETCH(Notification, notify);
    QFETCH(QString, signal);
    PreBalancingManualBalancing backend;
    SignalLog log(&backend);
    // Calls the backend directly as the engine's client, without running the engine. Comparing the
    // whole list then proves that one callback yields exactly one signal.
    notify(backend);
    QCOMPARE(log.entries, QStringList({signal}));
}

// Follows the engine's store through four installations: the backend's own, a fresh one, one that
// claims to be initialised, and null. After each, the backend and the engine must agree on the
// store in use.
void TestPreBalancingManualBalancing::storageInstallation()
{
    PreBalancingManualBalancing backend;
    PreBalancingManualBalancingStorageInterface* own = backend.storageInterface();
    QVERIFY(own);
    QCOMPARE(engineStorage(), static_cast<const Storage*>(own));
    // Its initialisation is queued like every request.
    QVERIFY(!own->isInitialized());
    passEventLoop();
    QVERIFY(own->isInitialized());

    CountingStorage fresh;
    backend.setStorageInterface(&fresh);
    QCOMPARE(backend.storageInterface(), &fresh);
    QCOMPARE(engineStorage(), static_cast<const Storage*>(&fresh));
    // The count is 1 at once, although isInitialized() is checked only after the event loop has
    // passed.
    QCOMPARE(fresh.inits, 1);
    // The store in use again, before its initialisation ran: nothing happens.
    backend.setStorageInterface(&fresh);
    QCOMPARE(fresh.inits, 1);
    passEventLoop();
    QVERIFY(fresh.isInitialized());

    CountingStorage initialised(true);
    backend.setStorageInterface(&initialised);
    // A store that reports itself initialised is installed without another init(), so the count
    // stays at 0.
    QCOMPARE(initialised.inits, 0);
    QCOMPARE(engineStorage(), static_cast<const Storage*>(&initialised));

    // Null is the backend's own store, already initialised.
    backend.setStorageInterface(nullptr);
    QCOMPARE(backend.storageInterface(), own);
    QCOMPARE(engineStorage(), static_cast<const Storage*>(own));
    // A stopped request timer shows that going back to the own store queued no second
    // initialisation. It also leaves the engine off the two local stores before they go out of
    // scope, which happens ahead of the backend's destruction.
    QCOMPARE(TimerProbe::schedule(own->findChild<QTimer*>(QStringLiteral("storageRequestTimer"))), QString("stopped"));
}

// A refusal has to be visible in three ways: false is returned, a warning is written, and neither
// the engine log nor the signal log gains an entry.
void TestPreBalancingManualBalancing::refusedRebalancingLeavesTheEngineUntouched()
{
    PreBalancingManualBalancing backend;
    SignalLog log(&backend);
    QtMessageRecorder messages;
    LogCapture engineLog(manual_balancing::test::engineLoggerName);

    QVERIFY(!backend.canReBalance());
    QVERIFY(!backend.startReBalancing());
    QCOMPARE(messages.texts("WARN"),
             QStringList({"rebalancing is not possible. Most probably prebalancing has not been started yet"}));
    // The engine was not asked: it logs every command it is given.
    QCOMPARE(engineLog.textsWithLevel(), QStringList());
    QCOMPARE(log.entries, QStringList());
    QCOMPARE(backend.state(), Idle);
}

void TestPreBalancingManualBalancing::clockRunsAtTheEngineTickPeriod()
{
    PreBalancingManualBalancing backend;
    QCOMPARE(TimerProbe::schedule(engineClock(backend)), QString("repeating 100 ms"));
    // Both sides are cast to int because QCOMPARE wants operands of the same type. The timer is
    // thereby tied to the engine's own period, so changing one of them alone fails here.
    QCOMPARE(int(Application::instance().getTickPeriod()), int(Application::instance().getTickInterval()));
    QCOMPARE(int(Application::instance().getTickPeriod()), 100);
}

void TestPreBalancingManualBalancing::stateNames()
{
    PreBalancingManualBalancing backend;
    // Without an argument the name is that of the backend's current state, which is Idle before
    // anything has started.
    QCOMPARE(backend.stateName(), QString("Idle"));
    QCOMPARE(backend.stateName(ReBalancing_Idle), "ReBalancing_Idle");
    QCOMPARE(backend.stateName(ReBalancing_RPMStopCheckWeights), "ReBalancing_RPMStopCheckWeights");
    // Where the engine's own name is empty.
    QCOMPARE(backend.stateName(NoState), "Unknown state");
    // A number cast to the enum must also give the fallback text instead of an empty one.
    QCOMPARE(backend.stateName(static_cast<ManualBalancingState>(-1)), "Unknown state");
}

void TestPreBalancingManualBalancing::commandLinesWithThePlaneTexts_data()
{
    QTest::addColumn<WeightPositions>("positions");
    QTest::addColumn<QString>("text");

    // The four numbers are read as two weights for plane 1 and then two for plane 2.
    QTest::newRow("angular weights") << WeightPositions(30, 180, 0, 90)
                                     << "plane1: w1=30, w2=180   |   plane2: w1=0, w2=90";
    // Masses are printed with two decimals: 0.456 becomes 0.46 and 1.0 becomes 1.00.
    QTest::newRow("screws") << screwPositions({{3, 0.456}, {7, 1.0}})
                            << "plane1: screw(pos=3, weight=0.46), screw(pos=7, weight=1.00)   |   plane2: no screws";
    // Positions without a kind print nothing after the label, so the four spaces after "plane1:"
    // are the label's own one plus the three that open the separator.
    QTest::newRow("without kind") << WeightPositions() << "plane1:    |   plane2: ";
}

void TestPreBalancingManualBalancing::commandLinesWithThePlaneTexts()
{
    QFETCH(WeightPositions, positions);
    QFETCH(QString, text);
    PreBalancingManualBalancing backend;
    QtMessageRecorder messages;

    // Idle takes neither the step nor the positions.
    QVERIFY(!backend.nextState());
    QVERIFY(!backend.nextStateWithWeightPositions(positions));
    // The whole list is compared, so the announcement must precede the failure warning for each of
    // the two commands.
    QCOMPARE(messages.lines(), QStringList({"DEBUG moving to next state", "WARN next state failed!",
                                            "DEBUG moving to next state with weights:   " + text,
                                            "WARN next state failed!"}));
    messages.clear();
    // Either result is accepted here; what is checked is that the warning appears exactly when
    // false was returned.
    const bool updated = backend.updateWeightPositions(positions);
    QCOMPARE(messages.texts("DEBUG"), QStringList({"updating weight positions:   " + text}));
    QCOMPARE(messages.texts("WARN"), updated ? QStringList() : QStringList({"update failed!"}));
}

void TestPreBalancingManualBalancing::wholeCycleThroughTheSlots()
{
    // The driver brings backend, store and a simulated rotor together, so the cycle can be run as
    // a line of command words and its outcome compared with the rotor's known correction.
    BackendDriver driver(manual_balancing::test::angularSettings(0));
    // One plane, weights mirrored against the measuring direction, as in the engine's own cycle.
    driver.rotor.matrix[1] = 0;
    driver.rotor.mirrored = {true, false};
    SignalLog log(&driver.backend);

    // Eight words line up with the eight states below: start, confirm, next, rpm=0, rpm=450, next,
    // rpm=0 and rpm=450. Feed, the first rpm=450 and the three fills add no state of their own;
    // each fill follows the entry into a measurement state.
    driver.run("feed rpm=450 start confirm fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill");
    QCOMPARE(log.of({"stateChanged"}), QStringList({
                                           "stateChanged(InitialPosition_Idle)",
                                           "stateChanged(InitialPosition_Measurement)",
                                           "stateChanged(TestUnbalance_RPMStop)",
                                           "stateChanged(TestUnbalance_SetWeights)",
                                           "stateChanged(TestUnbalance_Measurement)",
                                           "stateChanged(Compensation_RPMStop)",
                                           "stateChanged(Compensation_SetWeights)",
                                           "stateChanged(Compensation_Measurement)",
                                       }));
    const PolarVector compensation = driver.backend.compensationResults().plane1().getCompensationVector();
    // std::polar takes radians while the engine gives degrees. Comparing complex numbers instead
    // of angles avoids a false mismatch at the wrap, since 0 and 360 degrees are the same point.
    const double radians = compensation.angle() * 3.14159265358979323846 / 180.0;
    const std::complex<double> found = std::polar(compensation.magnitude(), radians);
    QVERIFY(std::abs(found - driver.rotor.correction()[0]) < 1e-9);
    QVERIFY(driver.backend.status().isTargetUnbalanceReached());
    // Three measurements are made, yet the results are signalled once in the whole cycle.
    QCOMPARE(log.of({"compensationResultsChanged"}).size(), 1);

    // Saved: the store holds the cycle and the weights it ended with, and a rebalancing may start.
    const QString placed = QString::fromStdString(driver.backend.weightPositions().plane1().toString());
    driver.run("save");
    QCOMPARE(driver.backend.state(), Idle);
    // Attached after the save, so the log holds just the answers to the two requests below, in the
    // order they were made.
    SignalLog storeLog(driver.storage());
    driver.storage()->requestCurrentCycleResults();
    driver.storage()->requestWeightPositionsFromLastCycle();
    passEventLoop();
    QCOMPARE(storeLog.entries.size(), 2);
    // Only the opening of the text is compared; the rest of it is left unchecked.
    QVERIFY(storeLog.entries.at(0).startsWith("currentCycleResultsReceived(results at "));
    QCOMPARE(storeLog.entries.at(1), "weightPositionsFromLastCycleReceived(" + placed + ")");
    // A backend that has run no cycle refuses this, as the refusal test shows; here the saved
    // cycle makes it possible.
    QVERIFY(driver.backend.canReBalance());
    driver.run("rpm=450 rebalance");
    QCOMPARE(driver.backend.state(), ReBalancing_Measurement);
}

// Sends library types through queued connections, where Qt must copy each argument. An
// unregistered type would be dropped with a Qt warning, so both the received values and the
// message list are checked.
void TestPreBalancingManualBalancing::valuesTravelInQueuedConnections()
{
    PreBalancingManualBalancing backend;
    PreBalancingManualBalancingStorageInterface* storage = backend.storageInterface();
    QueuedReceiver receiver;
    // A string-based connect reports a mismatched signature at run time by returning false, hence
    // the check around each one.
    QVERIFY(connect(&backend, SIGNAL(statusChanged(manual_balancing::ManualBalancingStatus)), &receiver,
                    SLOT(takeStatus(manual_balancing::ManualBalancingStatus)), Qt::QueuedConnection));
    QVERIFY(connect(&backend, SIGNAL(stateChanged(manual_balancing::ManualBalancingState)), &receiver,
                    SLOT(takeState(manual_balancing::ManualBalancingState)), Qt::QueuedConnection));
    QVERIFY(connect(&backend, SIGNAL(weightPositionsChanged(manual_balancing::WeightPositions)), &receiver,
                    SLOT(takePositions(manual_balancing::WeightPositions)), Qt::QueuedConnection));
    QVERIFY(connect(storage, SIGNAL(screwListAdded(manual_balancing::storage::ScrewList)), &receiver,
                    SLOT(takeScrewList(manual_balancing::storage::ScrewList)), Qt::QueuedConnection));
    QVERIFY(connect(storage, SIGNAL(screwListMetaDataReceived(manual_balancing::storage::StorageListMetaData)),
                    &receiver, SLOT(takeMetaData(manual_balancing::storage::StorageListMetaData)),
                    Qt::QueuedConnection));
    QVERIFY(connect(storage, SIGNAL(currentSettingsSwitched(manual_balancing::SettingsId)), &receiver,
                    SLOT(takeSettingsId(manual_balancing::SettingsId)), Qt::QueuedConnection));
    passEventLoop(); // the store's initialisation
    QtMessageRecorder messages;

    // Made in this order: the engine's notifications at once, the store's answers on the next pass.
    backend.updateRotationSpeed(RotationSpeed(450));
    backend.startPreBalancing();
    storage::ScrewList big;
    big.setName(BoundedName("big", 20));
    big.addScrew(2.0);
    storage->addScrewList(big);
    storage->requestScrewListMetaData();
    storage->switchCurrentSettings(SettingsId(4));
    // Still empty although the engine has already notified: queued slots run only when the event
    // loop does.
    QCOMPARE(receiver.values, QStringList());
    // Two passes are needed because there are two queues in a row: the store answers on one pass,
    // and its signals then wait for delivery to the receiver.
    passEventLoop();
    passEventLoop();

    // The first three values come from the engine and the last three from the store: the list's
    // name, the metadata size after the addition, and the settings id 4.
    QCOMPARE(receiver.values, QStringList({QString::fromStdString(backend.status().toString()), "w1=0, w2=180",
                                           "InitialPosition_Idle", "big", "2", "4"}));
    // Qt would have said so had it not known a type.
    QCOMPARE(messages.lines(), QStringList());
}

// The newer backend takes over the shared engine when it is created. Destroying the older one must
// therefore not detach the store or the client that replaced its own.
void TestPreBalancingManualBalancing::olderBackendLeavesTheEngineToTheNewerOne()
{
    QPointer<PreBalancingManualBalancing> older = new PreBalancingManualBalancing;
    PreBalancingManualBalancing newer;
    SignalLog log(&newer);
    const Storage* newerStorage = newer.storageInterface();

    // A page closed later than the next one opened.
    older->deleteLater();
    // Deferred deletions are flushed explicitly, as an ordinary event pass does not carry them out
    // when deleteLater() was called at the same loop level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(older.isNull());

    QCOMPARE(engineStorage(), newerStorage);
    newer.updateRotationSpeed(RotationSpeed(452));
    // The signal proves that the newer backend is still the engine's client, which the store
    // comparison alone would not show.
    QCOMPARE(log.of({"rotationSpeedChanged"}), QStringList({"rotationSpeedChanged(452)"}));
}

QUORVEL_TEST_MAIN(TestPreBalancingManualBalancing)
#include "tst_PreBalancingManualBalancing.moc"
