/*
 * Checks the two adapters that offer a device's manual balancing calculation and its storage
 * through the interfaces of the pre-balancing library. A bound device fixture supplies the
 * simulated device and both adapters; a test calls an adapter and compares the commands or
 * requests recorded on the device side with the signals logged on the adapter side. The device
 * answers with a delay, so a call's return value is available at once, while states, settings and
 * signals follow after answerAll(). The later tests take the device away under a living adapter
 * and run whole balancing cycles through it.
 */
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingStoragePreBalancingAdapter.h"

#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "tests/gui/ui/src/Quorvel/balancing/PreBalancingBoundDevice.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingBackendDriver.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingSignalLog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TimerProbe.h"

#include <QMetaMethod>
#include <QThread>
#include <QtTest>

#include <functional>

using namespace manual_balancing;
using tovren::test::BoundDevice;
using common_messages::balancing::CModuleState;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageListId;
using tovren::Application::ManualBalancingApplication;
using tovren::Application::Plane;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimDevicePtr;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimManualBalancingApplication;
using tovren::Application::sim::SimManualBalancingStorage;
using tovren::Quorvel::balancing::ManualBalancingAppPreBalancingAdapter;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface;
using tovren::test::LogCapture;
using tovren::test::SignalLog;
using tovren::test::TimerProbe;

namespace {


// Default values of a signal's parameters, for emitting it by its meta-method.
class SignalArguments
{
public:
    // Builds the argument array that Qt's metacall expects: entry 0 is the place for a return
    // value, null here because a signal returns nothing, and the parameters follow from entry 1. A
    // signal with two parameters thus gives three pointers.
    explicit SignalArguments(const QMetaMethod& method)
    {
        m_pointers.append(nullptr);
        for (int i = 0; i < method.parameterCount(); ++i) {
            m_types.append(method.parameterType(i));
            m_pointers.append(QMetaType::create(method.parameterType(i)));
        }
    }
    // The values were made by QMetaType::create and belong to this object, so they are destroyed
    // here with the type they were made with. The offset of one skips the return entry.
    ~SignalArguments()
    {
        for (int i = 0; i < m_types.size(); ++i)
            QMetaType::destroy(m_types.at(i), m_pointers.at(i + 1));
    }
    // The array stays owned by this object and must not be used after it is gone.
    void** data() { return m_pointers.data(); }

private:
    // Parallel to m_pointers but one shorter: the type at i describes the pointer at i + 1.
    QVector<int> m_types;
    QVector<void*> m_pointers;
};

// The signals an interface declares itself, by signature.
QList<QMetaMethod> ownSignals(const QMetaObject& meta)
{
    QList<QMetaMethod> result;
    // Starting at methodOffset() leaves out what the interface inherits, such as QObject's
    // destroyed(), which the adapters do not have to relay.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        if (meta.method(index).methodType() == QMetaMethod::Signal)
            result << meta.method(index);
    }
    return result;
}

QString plane1Text(const WeightPositions& positions)
{
    return QString::fromStdString(positions.plane1().toString());
}

} // namespace

class TestManualBalancingAdapters : public QObject
{
    Q_OBJECT

private slots:
    void everySignalReachesAListenerOnce_data();
    void everySignalReachesAListenerOnce();
    void operationsReachTheDeviceWithTheirArguments();
    void storageOperationsReachTheDeviceStore();
    void storageChangeAndMeasurementInputsChangeNothing();
    void workerThreadNotificationArrivesOnTheGuiThread();
    void goneOrMissingCalculationAnswersFailureValues_data();
    void goneOrMissingCalculationAnswersFailureValues();
    void cycleOfTheDevicesEngine_data();
    void cycleOfTheDevicesEngine();
};

void TestManualBalancingAdapters::everySignalReachesAListenerOnce_data()
{
    QTest::addColumn<bool>("storageSide");
    QTest::addColumn<QByteArray>("signature");
    const QList<QMetaMethod> application = ownSignals(PreBalancingManualBalancingApplicationInterface::staticMetaObject);
    const QList<QMetaMethod> storage = ownSignals(PreBalancingManualBalancingStorageInterface::staticMetaObject);
    // The counts are fixed so that a signal added to or removed from an interface fails here and
    // gets looked at, instead of quietly changing the number of rows.
    QCOMPARE(application.size(), 10);
    QCOMPARE(storage.size(), 44);
    for (const QMetaMethod& method : application)
        QTest::newRow(("application " + method.methodSignature()).constData()) << false << method.methodSignature();
    for (const QMetaMethod& method : storage)
        QTest::newRow(("storage " + method.methodSignature()).constData()) << true << method.methodSignature();
}

void TestManualBalancingAdapters::everySignalReachesAListenerOnce()
{
    QFETCH(bool, storageSide);
    QFETCH(QByteArray, signature);
    BoundDevice bound;
    // The cast gives both branches of the conditional a common type; the store and the calculation
    // are different classes.
    QObject* source = storageSide ? static_cast<QObject*>(bound.store()) : bound.calculation();
    QObject* relay = storageSide ? static_cast<QObject*>(bound.storage()) : bound.adapter.data();
    // The index is looked up in the source's own meta-object, because the same signature can have
    // another index in the interface that the rows were made from.
    const int sourceIndex = source->metaObject()->indexOfSignal(signature.constData());
    QVERIFY2(sourceIndex >= 0, "the device object lacks the signal");
    // The log has to listen before the signal is emitted, or the entry would be missed.
    SignalLog log(relay);

    SignalArguments arguments(source->metaObject()->method(sourceIndex));
    // Invoking a signal through the meta-object emits it, which lets one test body serve signals
    // of any signature without naming them.
    QMetaObject::metacall(source, QMetaObject::InvokeMetaMethod, sourceIndex, arguments.data());

    // Once, by the relay's signal of the same signature with the same values.
    const QMetaMethod method = source->metaObject()->method(sourceIndex);
    QStringList values;
    for (int i = 0; i < method.parameterCount(); ++i)
        values << tovren::test::describeValue(method.parameterType(i), arguments.data()[i + 1]);
    // Comparing the whole list proves three things together: the signal came through, it came
    // once, and no other signal of the relay came with it.
    QCOMPARE(log.entries, QStringList({QString("%1(%2)").arg(QString::fromLatin1(method.name()), values.join(", "))}));
    // The log holds names and values but not parameter types, so the exact signature is checked
    // separately.
    QVERIFY(relay->metaObject()->indexOfSignal(signature.constData()) >= 0);
}

void TestManualBalancingAdapters::operationsReachTheDeviceWithTheirArguments()
{
    BoundDevice bound;
    ManualBalancingAppPreBalancingAdapter& adapter = *bound.adapter;
    SignalLog log(&adapter);
    bound.step(450);
    bound.answerAll();
    // The speed step has caused notifications of its own; clearing the log leaves those of the
    // operations below.
    log.entries.clear();

    // True means that the device accepted the command, not that it has acted on it: the state is
    // still Idle and turns to InitialPosition_Idle with answerAll().
    QVERIFY(adapter.startPreBalancing());
    // The answer is the device's; its notification follows after the device's delay.
    QCOMPARE(adapter.state(), Idle);
    QCOMPARE(log.of({"stateChanged"}), QStringList());
    bound.answerAll();
    QCOMPARE(log.of({"stateChanged"}), QStringList({"stateChanged(InitialPosition_Idle)"}));
    QCOMPARE(adapter.state(), InitialPosition_Idle);
    QCOMPARE(adapter.stateName(), QString("InitialPosition_Idle"));
    QCOMPARE(adapter.stateName(Compensation), "Compensation");

    const WeightPositions proposal = adapter.weightPositions();
    QCOMPARE(plane1Text(proposal), QString("w1=0, w2=180"));
    QVERIFY(adapter.weightPositionsCheckResult(proposal).isOk());
    QVERIFY(adapter.updateWeightPositions(proposal));
    // Accepted and refused commands are mixed on purpose. The adapter must pass on the device's
    // false as it passes on its true, and must not filter out a command that the device will
    // refuse.
    QVERIFY(!adapter.startReBalancing());
    QVERIFY(adapter.nextStateWithWeightPositions(proposal));
    QVERIFY(!adapter.checkWeightPositions());
    QVERIFY(adapter.changeState(mbsevExit));
    QVERIFY(!adapter.saveAndExit());
    QVERIFY(adapter.cancel());
    QVERIFY(!adapter.nextState());
    bound.answerAll();
    // Refused commands are recorded too: startReBalancing returned false and still stands third.
    // The check of the weight positions is missing from the list because it is a query and not a
    // command. Both planes carry the proposal w1=0, w2=180.
    QCOMPARE(bound.calculation()->commands(),
             QStringList({"startPreBalancing", "updateWeightPositions(w1=0, w2=180 | w1=0, w2=180)", "startReBalancing",
                          "nextStateWithWeightPositions(w1=0, w2=180 | w1=0, w2=180)", "checkWeightPositions",
                          "changeState(" + QString::number(int(mbsevExit)) + ")", "saveAndExit", "cancel", "nextState"}));
    QCOMPARE(adapter.state(), Idle);
    // Every query answers what the device reported last.
    const ManualBalancingApplication& device = *bound.calculation();
    QCOMPARE(adapter.status(), device.status());
    // A literal is expected here, since comparing two speeds that are both zero would also
    // succeed; 450 shows that the device's last step has come through.
    QCOMPARE(adapter.rotationSpeed().rpm(), 450u);
    QCOMPARE(adapter.weightPositions(), device.weightPositions());
    QCOMPARE(adapter.canReBalance(), device.canReBalance());
    QCOMPARE(adapter.xyValues().plane1().x(), device.xyValues().plane1().x());
    QCOMPARE(adapter.unbalance().plane1().magnitude(), device.unbalance().plane1().magnitude());
    QCOMPARE(adapter.smoothedUnbalance().plane1().magnitude(), device.smoothedUnbalance().plane1().magnitude());
    QCOMPARE(adapter.smoothedXYValues().plane1().x(), device.smoothedXYValues().plane1().x());
    QCOMPARE(adapter.compensationResults().plane1().getCompensationVector().magnitude(),
             device.compensationResults().plane1().getCompensationVector().magnitude());
}

void TestManualBalancingAdapters::storageOperationsReachTheDeviceStore()
{
    BoundDevice bound;
    PreBalancingManualBalancingStorageInterface& storage = *bound.storage();
    SignalLog log(&storage);
    // Neither list gets an id, so both stand as list 0 in the requests. That is what makes adding
    // them succeed with a new id and saving them fail below.
    ScrewList list;
    list.setName(BoundedName("big", ScrewList::nameMaxLength));
    list.addScrew(3.0);
    TestUnbalanceDeltaList deltas;
    deltas.setName(BoundedName("slow", TestUnbalanceDeltaList::nameMaxLength));
    Settings settings = SimManualBalancingStorage::configurationSettings(1);
    settings.setMeasurementTime(2000);

    // The requests are made in one go without letting the device answer, so that the order of
    // recording and later the order of the answers can be checked as a whole.
    storage.init();
    storage.synchronize();
    storage.requestCurrentStatus();
    storage.requestCurrentSettings();
    // The requests the configuration pages send, by the store's names.
    storage.changeCurrentSettings(settings);
    storage.switchCurrentSettings(SettingsId(3));
    storage.requestScrewList(StorageListId(2));
    storage.addScrewList(list);
    storage.saveScrewList(list);
    storage.deleteScrewList(StorageListId(3));
    storage.requestTestUnbalanceDeltaList(StorageListId(2));
    storage.addTestUnbalanceDeltaList(deltas);
    storage.saveTestUnbalanceDeltaList(deltas);
    storage.deleteTestUnbalanceDeltaList(StorageListId(2));
    storage.requestCurrentCycleResults();
    storage.requestScrewListMetaData();
    storage.requestTestUnbalanceDeltaListMetaData();
    storage.requestWeightPositionsFromLastCycle();
    QCOMPARE(bound.store()->requests(),
             QStringList({"init", "synchronize", "requestCurrentStatus", "requestCurrentSettings",
                          "changeCurrentSettings(settings 1 \"single angle\")", "switchCurrentSettings(3)",
                          "requestScrewList(2)", "addScrewList(list 0 \"big\")", "saveScrewList(list 0 \"big\")",
                          "deleteScrewList(3)", "requestTestUnbalanceDeltaList(2)",
                          "addTestUnbalanceDeltaList(list 0 \"slow\")", "saveTestUnbalanceDeltaList(list 0 \"slow\")",
                          "deleteTestUnbalanceDeltaList(2)", "requestCurrentCycleResults", "requestScrewListMetaData",
                          "requestTestUnbalanceDeltaListMetaData", "requestWeightPositionsFromLastCycle"}));
    // Nothing may be reported before the device has answered, although the requests have already
    // arrived there.
    QCOMPARE(log.of({"initDone", "currentSettingsReceived"}), QStringList());
    bound.answerAll();
    // Each request's answer in the order made, failures with the device's reason.
    QCOMPARE(log.of({"initDone", "currentSettingsReceived", "currentSettingsSwitched", "screwListReceived",
                     "screwListAdded", "saveScrewListFailed", "screwListDeleted", "testUnbalanceDeltaListReceived",
                     "testUnbalanceDeltaListAdded", "saveTestUnbalanceDeltaListFailed", "testUnbalanceDeltaListDeleted",
                     "currentCycleResultsReceived", "screwListMetaDataReceived",
                     "testUnbalanceDeltaListMetaDataReceived", "weightPositionsFromLastCycleReceived"}),
             QStringList({"initDone()", "currentSettingsReceived(settings 1 \"single angle\")", "currentSettingsSwitched(3)",
                          "screwListReceived(list 2 \"light\")", "screwListAdded(list 4 \"big\")",
                          "saveScrewListFailed(list 0 \"big\", there is no screw list with id=0)", "screwListDeleted(3)",
                          "testUnbalanceDeltaListReceived(list 2 \"fast\")", "testUnbalanceDeltaListAdded(list 3 \"slow\")",
                          "saveTestUnbalanceDeltaListFailed(list 0 \"slow\", there is no test unbalance delta list with id=0)",
                          "testUnbalanceDeltaListDeleted(2)", "currentCycleResultsReceived(no results)",
                          "screwListMetaDataReceived(1 default, 2 light, 4 big)",
                          "testUnbalanceDeltaListMetaDataReceived(1 default, 3 slow)",
                          "weightPositionsFromLastCycleReceived(none)"}));
    // The store's events reach the library too, with data and without.
    QCOMPARE(log.of({"synchronizationStateChanged"}).size(), 2);
    // The switch to record 3 came after the change of record 1, so record 3 is the current one
    // from here on, and the queries below answer with its settings.
    QVERIFY(log.of({"currentSettingsChanged"}).contains("currentSettingsChanged(settings 3 \"double angle\")"));
    QVERIFY(log.entries.contains("settingsChanged()"));
    QVERIFY(log.entries.contains("usedScrewListsChanged()"));
    QVERIFY(log.entries.contains("usedTestUnbalanceDeltaListsChanged()"));
    // The queries and the Storage face answer what the device reported with its answers.
    QVERIFY(storage.isInitialized());
    QVERIFY(storage.isSynchronized());
    QCOMPARE(storage.synchronizationState(), int(PreBalancingManualBalancingStorageInterface::Synchronized));
    // This is the device's own store, read directly and not through the adapter, so that each
    // query is compared with its source.
    auto& store = bound.store()->store();
    QCOMPARE(storage.getScrewListMetaData().size(), store.getScrewListMetaData().size());
    QCOMPARE(storage.getTestUnbalanceDeltaListMetaData().size(), store.getTestUnbalanceDeltaListMetaData().size());
    QCOMPARE(storage.getSettings(), store.getSettings());
    QCOMPARE(storage.getSettings().getId().value(), 3);
    QCOMPARE(storage.getPlane1TestUnbalanceDeltaList(), store.getPlane1TestUnbalanceDeltaList());
    QCOMPARE(storage.getPlane2TestUnbalanceDeltaList(), store.getPlane2TestUnbalanceDeltaList());
    QCOMPARE(storage.getPlane1ScrewList(), ScrewList::defaultScrewList());
    QCOMPARE(storage.getTestUnbalanceDeltaList(1), store.getTestUnbalanceDeltaList(1));
    // Record 3 weighs both planes with angular weights: no screw list, the default one stands in.
    QCOMPARE(storage.getPlane2ScrewList(), ScrewList::defaultScrewList());
    QCOMPARE(storage.getFixedWeights(0), store.getFixedWeights(0));
    CycleResults results;
    results.setTime(42);
    // Storing works without answerAll(): the result is in the device's store when the call
    // returns, and the adapter reads it back from there. The time 42 merely marks the record.
    QVERIFY(storage.storeCycleResults(results));
    QCOMPARE(store.getCycleResults().getTime(), int64_t(42));
    QCOMPARE(storage.getCycleResults().getTime(), int64_t(42));
    // The positions are stored together with the settings they were found with, and the comparison
    // covers both.
    const WeightPositionsFromLastCycle last(WeightPositions(10, 190, 20, 200), store.getSettings());
    QVERIFY(storage.storeWeightPositionsFromLastCycle(last));
    QCOMPARE(store.getWeightPositionsFromLastCycle(), last);
    QCOMPARE(storage.getWeightPositionsFromLastCycle(), last);
}

void TestManualBalancingAdapters::storageChangeAndMeasurementInputsChangeNothing()
{
    BoundDevice bound;
    ManualBalancingAppPreBalancingAdapter& adapter = *bound.adapter;
    SignalLog log(&adapter);
    PreBalancingManualBalancingStorageInterface* before = adapter.storageInterface();
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // A second storage adapter over no store serves as the foreign interface. The log is cleared
    // afterwards so that a warning from constructing it does not count.
    tovren::Quorvel::balancing::ManualBalancingStoragePreBalancingAdapter other(nullptr);
    assertions.clear();

    // Both attempts must be refused with one warning each, also the one with null, and the adapter
    // keeps the storage it was built with.
    adapter.setStorageInterface(&other);
    adapter.setStorageInterface(nullptr);
    // Measurements come from the device alone, so values handed in from outside are dropped
    // without a warning, a signal or a command. The speed therefore still reads 0 and not 900.
    adapter.updateRotationSpeed(RotationSpeed(900));
    adapter.updateUnbalance(Unbalance(10, 20, 30, 40));
    bound.answerAll();

    QCOMPARE(adapter.storageInterface(), before);
    QCOMPARE(assertions.texts("WARN").size(), 2);
    QVERIFY(assertions.texts("WARN").first().contains(
        "ManualBalancingAppPreBalancingAdapter: curently it is not supported to change the storage interface"));
    QCOMPARE(log.entries, QStringList());
    QCOMPARE(bound.calculation()->commands(), QStringList());
    QCOMPARE(adapter.rotationSpeed().rpm(), 0u);
}

void TestManualBalancingAdapters::workerThreadNotificationArrivesOnTheGuiThread()
{
    BoundDevice bound;
    bound.step(450);
    bound.device->answerScript()->setAnswerFromWorkerThread(true);
    QThread* gui = QThread::currentThread();
    QList<QThread*> threads;
    QList<ManualBalancingState> states;
    connect(bound.adapter.data(), &PreBalancingManualBalancingApplicationInterface::stateChanged, this,
            [&](ManualBalancingState state) {
                threads << QThread::currentThread();
                states << state;
            });

    // The worker thread is switched on after the step and before the start, so the start is the
    // command whose answer comes from it.
    QVERIFY(bound.adapter->startPreBalancing());
    // The worker has emitted and is joined when the timer's slot returns; the call is queued.
    QVERIFY(TimerProbe::fire(bound.device->answerScript()->answerTimer()));
    // The macro runs the event loop until the queued call has been delivered. Exactly one state is
    // expected, so a notification delivered twice fails as well.
    QTRY_COMPARE(states, QList<ManualBalancingState>({InitialPosition_Idle}));
    QCOMPARE(threads, QList<QThread*>({gui}));
}

void TestManualBalancingAdapters::goneOrMissingCalculationAnswersFailureValues_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("device's calculation gone under a bound adapter") << "block gone";
    QTest::newRow("device gone under a bound adapter") << "device gone";
    QTest::newRow("adapter over no calculation") << "none";
}

void TestManualBalancingAdapters::goneOrMissingCalculationAnswersFailureValues()
{
    QFETCH(QString, how);
    const bool gone = how != "none";
    BoundDevice bound;
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    QScopedPointer<ManualBalancingAppPreBalancingAdapter> adapter;
    PreBalancingManualBalancingStorageInterface* storage = nullptr;
    // The calculation is first brought to 450 rpm and InitialPosition_Idle. Once it is gone the
    // adapter must answer 0 and Idle, so values kept from before would be noticed.
    if (gone) {
        bound.step(450);
        QVERIFY(bound.adapter->startPreBalancing());
        bound.answerAll();
        storage = bound.storage();
        QVERIFY(storage);
        // The QPointer turns null when the calculation is destroyed, which the check after both
        // branches uses to prove that it is really gone and not just detached.
        const QPointer<QObject> calculation(bound.calculation());
        if (how == "block gone") {
            bound.block->setManualBalancingPresent(false);
            QVERIFY(!bound.block->manualBalancing());
        } else {
            // Taking the device out of the manager is not enough while the fixture still refers to
            // it, so that reference is cleared too. The block belonged to the device, and its
            // pointer must not be used after this.
            QVERIFY(bound.manager.removeDevice(7));
            bound.device.clear();
            bound.block = nullptr;
        }
        QVERIFY(!calculation);
        // The swap moves the living adapter under the name that the lambdas below use, so the same
        // list serves the adapter over no calculation too.
        adapter.swap(bound.adapter);
    } else {
        bound.block->setManualBalancingPresent(false);
        adapter.reset(new ManualBalancingAppPreBalancingAdapter(bound.block->manualBalancing()));
        QCOMPARE(assertions.texts("WARN").size(), 1);
        QVERIFY(!adapter->storageInterface());
    }
    assertions.clear();

    // Each entry makes exactly one adapter call and returns true when the answer is the failure
    // value. A second call in one entry would log a second warning and upset the count below. For
    // the check of weight positions the failure value is a result that is ok, unlike the false of
    // the commands.
    const QList<std::function<bool()>> failing = {
        [&] { return !adapter->canReBalance(); },
        [&] { return adapter->state() == Idle; },
        [&] { return adapter->stateName().isEmpty(); },
        [&] { return QByteArray(adapter->stateName(Compensation)).isEmpty(); },
        [&] { return adapter->status() == ManualBalancingStatus(); },
        [&] { return adapter->weightPositions() == WeightPositions(); },
        [&] { return adapter->weightPositionsCheckResult(WeightPositions()).isOk(); },
        [&] { return adapter->compensationResults().plane1().getCompensationVector().magnitude() == 0.0; },
        [&] { return adapter->rotationSpeed().rpm() == 0u; },
        [&] { return adapter->unbalance().plane1().magnitude() == 0.0; },
        [&] { return adapter->xyValues().plane1().x() == 0.0; },
        [&] { return adapter->smoothedUnbalance().plane1().magnitude() == 0.0; },
        [&] { return adapter->smoothedXYValues().plane1().x() == 0.0; },
        [&] { return !adapter->changeState(mbsevExit); },
        [&] { return !adapter->startPreBalancing(); },
        [&] { return !adapter->startReBalancing(); },
        [&] { return !adapter->nextState(); },
        [&] { return !adapter->nextStateWithWeightPositions(WeightPositions()); },
        [&] { return !adapter->checkWeightPositions(); },
        [&] { return !adapter->cancel(); },
        [&] { return !adapter->saveAndExit(); },
        [&] { return !adapter->updateWeightPositions(WeightPositions()); },
    };
    for (int i = 0; i < failing.size(); ++i) {
        QVERIFY2(failing.at(i)(), qPrintable(QString("call %1 gave no failure value").arg(i)));
        // One warning per call: after call 0 there is one, after call 21 there are 22. Checking
        // inside the loop names the first call that warns twice or not at all.
        QCOMPARE(assertions.texts("WARN").size(), i + 1);
    }
    // An adapter built over no calculation has no storage interface, so that row ends here.
    if (!storage)
        return;
    // The storage adapter lives on with its application adapter; its device store went too.
    assertions.clear();
    SignalLog log(storage);
    // The first three calls return nothing, so their entries report true and are tested by the
    // warning alone.
    const QList<std::function<bool()>> storageFailing = {
        [&] { storage->init(); return true; },
        [&] { storage->requestScrewList(StorageListId(1)); return true; },
        [&] { storage->addScrewList(ScrewList()); return true; },
        [&] { return !storage->isInitialized(); },
        [&] { return storage->synchronizationState() == 0; },
        [&] { return storage->getScrewListMetaData().size() == 0; },
        [&] { return storage->getPlane1ScrewList().size() == 0; },
        [&] { return storage->getPlane2TestUnbalanceDeltaList().name().str().empty(); },
        [&] { return storage->getSettings() == Settings(); },
        [&] { return storage->getFixedWeights(0).empty(); },
        [&] { return !storage->getCycleResults().isPresent(); },
        [&] { return !storage->storeCycleResults(CycleResults()); },
    };
    for (int i = 0; i < storageFailing.size(); ++i) {
        QVERIFY2(storageFailing.at(i)(), qPrintable(QString("storage call %1 gave no failure value").arg(i)));
        QCOMPARE(assertions.texts("WARN").size(), i + 1);
    }
    bound.answerAll();
    // No request may be answered later either: with the store gone, the storage adapter stays
    // silent.
    QCOMPARE(log.entries, QStringList());
}

void TestManualBalancingAdapters::cycleOfTheDevicesEngine_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("plane1Direction");
    QTest::addColumn<int>("plane2Direction");
    QTest::addColumn<bool>("withInProcessCycle");
    // The device's records 1 to 6, each plane's angles counted both ways; the device's rotor is the
    // machine the running record describes.
    const char* const names[] = {"single angle",  "single masses",  "double angle",
                                 "double masses", "masses + angle", "angle + masses"};
    for (int configuration = 1; configuration <= 6; ++configuration) {
        // From record 3 on both planes are used. Records 1 and 2 run through the inner loop once
        // with direction 0, which gives 2 x 2 + 4 x 4 = 20 rows before the two added below.
        const bool twoPlanes = configuration >= 3;
        for (int plane1 = 0; plane1 < 2; ++plane1) {
            for (int plane2 = 0; plane2 < (twoPlanes ? 2 : 1); ++plane2) {
                QTest::addRow("%s, plane directions %d %d", names[configuration - 1], plane1, plane2)
                    << configuration << plane1 << plane2 << false;
            }
        }
    }
    // These rows run an engine inside the test process in alternation with the device's, to show
    // that neither cycle disturbs the other.
    QTest::newRow("single angle beside an in-process cycle") << 1 << 0 << 0 << true;
    QTest::newRow("double angle beside an in-process cycle") << 3 << 0 << 0 << true;
}

void TestManualBalancingAdapters::cycleOfTheDevicesEngine()
{
    QFETCH(int, configuration);
    QFETCH(int, plane1Direction);
    QFETCH(int, plane2Direction);
    QFETCH(bool, withInProcessCycle);
    BoundDevice bound;
    // The switch takes effect with the device's answer, so the settings are read only after
    // answerAll().
    bound.storage()->switchCurrentSettings(SettingsId(configuration));
    bound.answerAll();
    Settings record = bound.storage()->getSettings();
    QCOMPARE(record.getId().value(), configuration);
    // A plane is compensated either with weights or with screws, and the getter of the other kind
    // yields null. A plane with neither makes the lambda return false, and so the test fail.
    const auto setPlaneDirection = [](PlaneSettings* plane, int direction) {
        if (WeightCompensationSettings* weights = plane->getWeightCompensationSettings())
            weights->setPlaneDirection(direction);
        else if (ScrewCompensationSettings* screws = plane->getScrewCompensationSettings())
            screws->setPlaneDirection(direction);
        else
            return false;
        return true;
    };
    QVERIFY(setPlaneDirection(&record.getPlane1(), plane1Direction));
    // Plane 2 is reached through a pointer and not a reference, so it is touched only when the
    // record uses it.
    if (record.usesPlane2())
        QVERIFY(setPlaneDirection(record.getPlane2(), plane2Direction));
    // The record is a copy, so the changed directions reach the device only by sending it back.
    // The comparison after the answer makes sure that the cycle runs with them.
    bound.storage()->changeCurrentSettings(record);
    bound.answerAll();
    QVERIFY(bound.storage()->getSettings() == record);

    QScopedPointer<tovren::test::BackendDriver> inProcess;
    if (withInProcessCycle) {
        // This cycle gets settings and a rotor of its own and is already under way before the
        // device's cycle starts.
        inProcess.reset(new tovren::test::BackendDriver(manual_balancing::test::angularSettings(0)));
        inProcess->rotor.matrix[1] = 0;
        inProcess->rotor.mirrored = {true, false};
        inProcess->run("feed rpm=450 start confirm fill");
    }

    bound.step(450);
    QVERIFY(bound.adapter->startPreBalancing());
    QCOMPARE(bound.adapter->state(), Idle);
    bound.answerAll();
    // The device's own proposal is confirmed unchanged, which moves the cycle on from the initial
    // position.
    QVERIFY(bound.adapter->nextStateWithWeightPositions(bound.adapter->weightPositions()));
    bound.answerAll();
    // The in-process cycle is moved on between two steps of the device's cycle, so both are in
    // progress at the same time.
    if (inProcess)
        inProcess->run("next rpm=0 rpm=450 fill");
    // After the first fill each round goes to the next step, stops the rotor, brings it back to
    // 450 rpm and fills again. One plane takes two such rounds, two planes take three.
    bound.run(record.usesPlane2()
                  ? "fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill"
                  : "fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill");
    if (inProcess)
        inProcess->run("next rpm=0 rpm=450 fill");

    QVERIFY(bound.adapter->status().isTargetUnbalanceReached());
    const Unbalance residual = bound.adapter->smoothedUnbalance();
    QVERIFY2(residual.plane1().magnitude() < record.getPlane1().getTargetUnbalance(),
             qPrintable(QString::number(residual.plane1().magnitude())));
    // The balancing block's rotor shows what the weights left.
    QVERIFY(bound.block->rotor()->unbalanceMagnitude(Plane::Plane1) < record.getPlane1().getTargetUnbalance());
    // As for plane 1, the smoothed reading and the simulated rotor are both checked: the first is
    // what the adapter reports, the second what is physically left in the simulation.
    if (record.usesPlane2()) {
        QVERIFY2(residual.plane2().magnitude() < record.getPlane2()->getTargetUnbalance(),
                 qPrintable(QString::number(residual.plane2().magnitude())));
        QVERIFY(bound.block->rotor()->unbalanceMagnitude(Plane::Plane2) < record.getPlane2()->getTargetUnbalance());
    }
    // The other engine must reach its target too, which it would miss if the device's cycle had
    // changed its state.
    if (inProcess)
        QVERIFY(inProcess->backend.status().isTargetUnbalanceReached());
}

QTEST_MAIN(TestManualBalancingAdapters)

#include "tst_ManualBalancingAdapters.moc"
