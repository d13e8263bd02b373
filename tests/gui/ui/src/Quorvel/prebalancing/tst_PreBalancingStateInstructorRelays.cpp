/*
 * Binds a state instructor to a recording backend and checks what it passes between the engine,
 * the store and the supplier. Most tests follow one path: a signal or report goes in at the
 * backend, its storage or a balancing block, and the result is read from the supplier's static
 * getters, from the backend's list of commands or from a captured log. Because the supplier is
 * reached through static calls, its values do not belong to a single rig, and several tests set or
 * empty them before the step under test. Work the store does later is delivered with
 * passEventLoop, so the place of that call decides what the code under test has seen.
 */
#include "platform/application/BalancingApplication.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/support/LogCapture.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace tovren::test;
using namespace tovren::test::prebalancing_rig;
using State = manual_balancing::ManualBalancingState;

namespace {

// Captures are tied to this logger, so the exact warning counts below are not upset by what other
// loggers write.
const QString kInstructorLogger = QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingStateInstructor");

// A balancing block whose active set the test reports.
class ReportingBalancing : public tovren::Application::BalancingApplication
{
public:
    // Gives the tests a public way to the inherited reportSet, so that a set can be reported
    // without a device.
    void reportActiveSet(const common_messages::balancing::CSet& set) { reportSet(set, true); }
};

// The limits of a sensor that is not present are ignored. With sensor2 false, the values 30 and 60
// go nowhere and the set carries no second sensor.
common_messages::balancing::CSet setWithLimits(bool sensor1, uint lower1, uint upper1, bool sensor2, uint lower2,
                                               uint upper2)
{
    common_messages::balancing::CSet set;
    // Presence is set before the sensors are fetched below, and a sensor that was not declared
    // present is not dereferenced.
    set.setUnbalanceSensor1Present(sensor1);
    set.setUnbalanceSensor2Present(sensor2);
    if (sensor1) {
        set.getUnbalanceSensor1()->setLimit1(lower1);
        set.getUnbalanceSensor1()->setLimit2(upper1);
    }
    if (sensor2) {
        set.getUnbalanceSensor2()->setLimit1(lower2);
        set.getUnbalanceSensor2()->setLimit2(upper2);
    }
    return set;
}

// Flattens both planes into lower 1, upper 1, lower 2, upper 2, so that one comparison covers the
// four gauge limits and a failure shows where they differ.
QList<int> limits()
{
    return {Supplier::unbalance(0).lowerLimit, Supplier::unbalance(0).upperLimit, Supplier::unbalance(1).lowerLimit,
            Supplier::unbalance(1).upperLimit};
}

// A store whose settings record the test writes, as a device's record may come, and which writes
// down the lists asked of it.
class ScriptedStorage : public tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorage
{
public:
    // Hands out the member itself, so a test can assign new settings between two reads and the
    // next read sees them.
    const manual_balancing::Settings& getSettings() const override { return settings; }
    // Writes the id down and answers nothing. The order of the entries is the order of the
    // requests, which settingsFromTheStore relies on.
    void requestScrewList(const manual_balancing::storage::StorageListId& id) override { requested << id.value(); }

    manual_balancing::Settings settings;
    QList<int> requested;
};

// Installs a scripted store in the backend, in place of its own.
ScriptedStorage* installScriptedStorage(RecordingBackend& backend)
{
    auto* storage = new ScriptedStorage;
    // The backend becomes the owner and deletes the store with itself. The returned pointer is
    // borrowed and must not be used after the backend is gone.
    storage->setParent(&backend);
    // Has to happen before rig.bind, since the tests expect the binding itself to read this
    // store's settings.
    backend.setStorageInterface(storage);
    return storage;
}

// Gives null when no modal widget is open and also when the open one is not a message box, so
// callers check the result before using it.
QMessageBox* openBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

using Storage = tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface;
// A refusal the store reports for the list with id 3.
using Refusal = std::function<void(Storage*, const QString&)>;

// Carries the id 3 that listRefusalsReachTheSupplier expects back; the delta list below uses the
// same number, so the kind is what tells the two apart.
manual_balancing::storage::ScrewList screwListThree()
{
    manual_balancing::storage::ScrewList list;
    list.setId(3);
    return list;
}

manual_balancing::TestUnbalanceDeltaList deltaListThree()
{
    manual_balancing::TestUnbalanceDeltaList list;
    list.setId(3);
    return list;
}

} // namespace

// Lets a std::function travel through a test data column and QFETCH. The macro has to stand
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Refusal)

class TestPreBalancingStateInstructorRelays : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, also after a failed one, so a box
    // left open cannot be taken for the box of the next test.
    void cleanup()
    {
        while (QMessageBox* box = openBox()) {
            box->close();
            // A widget that deletes itself on closing does so through a deferred delete event.
            // Sending these events here removes the closed box before the loop looks for the next
            // one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void statusIsStoredOncePerChange();
    void stateIsAnnouncedAlsoWhenUnchanged();
    void unbalanceKeepsTheGaugeLimits();
    void positionsDeltaListsAndTicks();
    // By Qt Test's naming rule the slot ending in _data supplies the rows, and the slot of the
    // same name without the ending runs once per row.
    void gaugeLimitsFollowTheBinding_data();
    void gaugeLimitsFollowTheBinding();
    void lastCyclePositionsOnlyWhenAsked();
    void lastCyclePositionsFailingCheckShowTheBox();
    void aFailedLoadOfLastCyclePositionsClearsTheRequest();
    void settingsFromTheStore();
    void invalidIdsAskAndWriteNothing();
    void namesTravelAsUtf8();
    void aBindingReadsTheListCataloguesAlreadyStored();
    void aQueuedSettingsChangeSurvivesACycleStart();
    void editedMassesGoBackToTheStore();
    void aWaitingEditSurvivesTheEnginesChanges();
    void listRefusalsReachTheSupplier_data();
    void listRefusalsReachTheSupplier();
};

void TestPreBalancingStateInstructorRelays::statusIsStoredOncePerChange()
{
    // The rig stands before the backend in these tests, so at the end of the scope the backend is
    // destroyed first, while the rig still exists.
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    QObject* supplier = nullptr;
    const char* signal = nullptr;
    // The supplier hands out the sender and the signal through its two arguments. The spy is made
    // after the binding, so notifications caused by binding are not counted.
    QVERIFY(Supplier::manualBalancingStatusChangedSignal(supplier, signal));
    QSignalSpy stored(supplier, signal);
    backend.report(statusOf(true));
    // Equal to the status just stored, so the count must stay at 1. The differing status further
    // down raises it to 2.
    backend.report(statusOf(true));
    QCOMPARE(stored.count(), 1);
    QVERIFY(Supplier::manualBalancingStatus().isRotationSpeedValid());
    backend.report(statusOf(false));
    QCOMPARE(stored.count(), 2);
}

void TestPreBalancingStateInstructorRelays::stateIsAnnouncedAlsoWhenUnchanged()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    backend.hold(manual_balancing::TestUnbalance_RPMStart, statusOf(false));
    QSignalSpy announced(rig.instructor.data(), &Instructor::appStateSet);
    // Called by name through the meta-object. In the same thread the call runs at once, so the spy
    // can be read directly afterwards.
    QMetaObject::invokeMethod(rig.instructor, "updateState");
    QMetaObject::invokeMethod(rig.instructor, "updateState");
    // Neither the state nor the status changed between the two calls, yet both are announced. This
    // is the opposite of the status rule above, where an equal value is dropped.
    QCOMPARE(announced.count(), 2);
    QCOMPARE(Supplier::appState(), int(manual_balancing::TestUnbalance_RPMStart));
}

void TestPreBalancingStateInstructorRelays::unbalanceKeepsTheGaugeLimits()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    tovren::Quorvel::prebalancing::supplier::UnbalanceRecord record;
    record.lowerLimit = 5;
    record.upperLimit = 9;
    // Limits are set for the second plane alone. An update that replaced the whole record would
    // turn 5 and 9 into the defaults.
    Supplier::setUnbalance(record, 1);
    // The arguments are magnitude and angle of the first plane, then of the second. The differing
    // numbers reveal swapped planes or swapped values.
    backend.reportSmoothedUnbalance(manual_balancing::Unbalance(3.0, 45.0, 4.0, 90.0));
    QCOMPARE(Supplier::unbalance(0).magnitude, 3.0);
    QCOMPARE(Supplier::unbalance(0).angle, 45.0);
    QCOMPARE(Supplier::unbalance(1).magnitude, 4.0);
    QCOMPARE(Supplier::unbalance(1).angle, 90.0);
    QCOMPARE(Supplier::unbalance(1).lowerLimit, 5);
    QCOMPARE(Supplier::unbalance(1).upperLimit, 9);
    QCOMPARE(Supplier::unbalanceActive(), int(Supplier::UNBALANCE_2));
}

void TestPreBalancingStateInstructorRelays::positionsDeltaListsAndTicks()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    const manual_balancing::WeightPositions positions(10, 190, 20, 200);
    backend.reportWeightPositions(positions);
    // The positions are compared as text, plane by plane, so a mix-up of the planes shows as well
    // as a wrong angle.
    QCOMPARE(Supplier::weightPositions().plane1().toString(), positions.plane1().toString());
    QCOMPARE(Supplier::weightPositions().plane2().toString(), positions.plane2().toString());

    manual_balancing::TestUnbalanceDeltaList list;
    list.addRule({300, 40});
    list.addRule({600, 25});
    emit backend.storageInterface()->testUnbalanceDeltaListReceived(list);
    QCOMPARE(Supplier::loadedDeltaListId(), list.getId().value());
    Supplier::DeltaListEntries expected;
    for (const manual_balancing::TestUnbalanceDeltaList::Rule& rule : list.getRules())
        expected << rule;
    // Guards the comparison that follows: if the list had lost its rules, an empty expectation
    // would match an empty supplier list and prove nothing.
    QVERIFY(expected.contains(std::make_pair(300u, 40u)));
    QCOMPARE(Supplier::loadedDeltaList(), expected);

    QObject* supplier = nullptr;
    const char* signal = nullptr;
    QVERIFY(Supplier::tickReceivedSignal(supplier, signal));
    QSignalSpy ticks(supplier, signal);
    // The tick's number has to arrive unchanged as the first argument of the supplier's signal.
    QMetaObject::invokeMethod(rig.instructor, "onThreadTick", Q_ARG(int, 1));
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(ticks.at(0).at(0).toInt(), 1);
}

void TestPreBalancingStateInstructorRelays::gaugeLimitsFollowTheBinding_data()
{
    QTest::addColumn<bool>("sensor2");
    QTest::addColumn<uint>("upper1");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("both planes") << true << 900u << QList<int>{100, 900, 30, 60};
    // Limits are cut to their low 16 bits: 70000 - 65536 = 4464. A limit that fits, such as 900,
    // comes through unchanged.
    QTest::newRow("cut to 16 bits") << true << 70000u << QList<int>{100, 4464, 30, 60};
    // A plane without a sensor shows 0 and 0, although the row's set was asked for with 30 and 60.
    QTest::newRow("no sensor for plane 2") << false << 900u << QList<int>{100, 900, 0, 0};
}

void TestPreBalancingStateInstructorRelays::gaugeLimitsFollowTheBinding()
{
    QFETCH(bool, sensor2);
    QFETCH(uint, upper1);
    QFETCH(QList<int>, expected);
    InstructorRig rig;
    ReportingBalancing balancing;
    // Reported before the block is bound. The supplier must still show zeros, and the binding must
    // then fetch this set without a new report.
    balancing.reportActiveSet(setWithLimits(true, 100, upper1, sensor2, 30, 60));
    QCOMPARE(limits(), (QList<int>{0, 0, 0, 0}));
    rig.instructor->setBalancingApplication(&balancing);
    QCOMPARE(limits(), expected);
    // The device runs another set.
    balancing.reportActiveSet(setWithLimits(true, 200, 800, sensor2, 30, 60));
    // Just the first plane is compared, because the expectation for the second depends on the row.
    // The new 200 and 800 must replace the limits taken at binding.
    QCOMPARE(limits().mid(0, 2), (QList<int>{200, 800}));
    // Unbinding resets the four limits to 0 instead of leaving those of the last set on the gauge.
    rig.instructor->setBalancingApplication(nullptr);
    QCOMPARE(limits(), (QList<int>{0, 0, 0, 0}));
    // Unbound, the block's reports change nothing.
    balancing.reportActiveSet(setWithLimits(true, 100, upper1, sensor2, 30, 60));
    QCOMPARE(limits(), (QList<int>{0, 0, 0, 0}));
}

void TestPreBalancingStateInstructorRelays::lastCyclePositionsOnlyWhenAsked()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    // Forgets what binding sent, so the lists compared below hold just what the last-cycle signals
    // caused.
    backend.commands.clear();
    const manual_balancing::WeightPositionsFromLastCycle last(manual_balancing::WeightPositions(40, 220, 0, 180),
                                                               settingsFor(Instructor::eSingleAngle));
    // The positions can come from the store or from the engine. Without a request by the operator,
    // neither source may lead to a check or a write.
    emit backend.storageInterface()->weightPositionsFromLastCycleReceived(last);
    emit backend.weightPositionsFromLastCycleChanged(last);
    QCOMPARE(backend.commands, QStringList{});

    // Asked in InitialPosition_Idle: the store's own answer applies them.
    backend.hold(manual_balancing::InitialPosition_Idle, statusOf(false));
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle));
    emit backend.storageInterface()->weightPositionsFromLastCycleReceived(last);
    // The check comes first and the write follows because it passed. The exact comparison also
    // shows that the click itself added no command.
    QCOMPARE(backend.commands, (QStringList{"check", "updateWeightPositions"}));
    QCOMPARE(backend.weightPositions().plane1().toString(), last.getPositions().plane1().toString());
    // Once only.
    emit backend.weightPositionsFromLastCycleChanged(last);
    // The first answer used up the request, so the same positions arriving by the second route
    // leave the count at 2.
    QCOMPARE(backend.commands.count(), 2);
}

void TestPreBalancingStateInstructorRelays::lastCyclePositionsFailingCheckShowTheBox()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    InstructorRig::store(backend, settingsFor(Instructor::eDoubleAngle));
    // Makes the second plane fail while the first keeps its default result, so the box has to name
    // both planes with different codes, 1 and 0.
    backend.checkResult.plane2() = manual_balancing::PlaneWeightPositionsCheckResult(1);
    backend.commands.clear();
    backend.hold(manual_balancing::InitialPosition_Idle, statusOf(false));
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle));
    emit backend.weightPositionsFromLastCycleChanged(manual_balancing::WeightPositionsFromLastCycle(
        manual_balancing::WeightPositions(40, 220, 10, 30), settingsFor(Instructor::eDoubleAngle)));
    // A failed check ends the sequence: updateWeightPositions must not follow.
    QCOMPARE(backend.commands, QStringList{"check"});
    // The emit above has already returned, so the box must be one that stays open without blocking
    // its caller. A box with its own event loop would stop the test there.
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Invalid Weight Positions From Last Cycle"));
    // Passing both texts in one arg call fills the two places in a single pass, so a percent sign
    // within the first text is not taken for a place.
    QCOMPARE(box->text(), QStringLiteral("plane1: %1\nplane2: %2")
                              .arg(QString::fromUtf8(manual_balancing::PlaneWeightPositionsCheckResult(0).getText()),
                                   QString::fromUtf8(manual_balancing::PlaneWeightPositionsCheckResult(1).getText())));
    QCOMPARE(box->icon(), QMessageBox::Warning);
}

void TestPreBalancingStateInstructorRelays::aFailedLoadOfLastCyclePositionsClearsTheRequest()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    backend.hold(manual_balancing::InitialPosition_Idle, statusOf(false));
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle));
    // Started after the click, so the single warning counted below belongs to the failed load.
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    emit backend.storageInterface()->loadWeightPositionsFromLastCycleFailed(QStringLiteral("nothing stored"));
    QCOMPARE(log.messages(QStringLiteral("WARN")).count(), 1);
    backend.commands.clear();
    // The failure has cleared the request, so positions that arrive later count as unasked and
    // reach no command.
    emit backend.storageInterface()->weightPositionsFromLastCycleReceived(manual_balancing::WeightPositionsFromLastCycle(
        manual_balancing::WeightPositions(40, 220, 0, 180), settingsFor(Instructor::eSingleAngle)));
    QCOMPARE(backend.commands, QStringList{});
}

void TestPreBalancingStateInstructorRelays::settingsFromTheStore()
{
    InstructorRig rig;
    RecordingBackend backend;
    ScriptedStorage* storage = installScriptedStorage(backend);
    // Both planes use the screw method here, which gives them the compensation settings filled in
    // below, and the record has id 4.
    manual_balancing::Settings settings = settingsWith(true, 2, 2, 4);
    settings.setRotationSpeedTolerance(33);
    settings.setMeasurementTime(2500);
    settings.getPlane1().getScrewCompensationSettings()->setListId(3);
    settings.getPlane2()->getScrewCompensationSettings()->setListId(5);
    settings.getPlane2()->getScrewCompensationSettings()->setParameter1(16);
    storage->settings = settings;
    rig.bind(&backend);
    // One request per plane, the first plane's list before the second's. Both lists are asked for
    // during binding, without a click.
    QCOMPARE(storage->requested, (QList<int>{3, 5}));
    QCOMPARE(Supplier::settingsId(), 4);
    QCOMPARE(Supplier::measurementTime(), 2500);
    QCOMPARE(Supplier::balancingMethod(), 1);
    QCOMPARE(Supplier::planeMasses(1).positionCount, 16);
    QCOMPARE(Supplier::currentSettings().getRotationSpeedTolerance(), 33);

    // One plane: the second plane's settings are the defaults, without compensation settings.
    storage->settings = settingsWith(false, 1, 0, 4);
    storage->requested.clear();
    // Reads the store again without a new binding. The id is still 4, so the reload must not be
    // skipped because of an equal id.
    QMetaObject::invokeMethod(rig.instructor, "applyConfigurationFromModel");
    QCOMPARE(storage->requested, QList<int>{});
    QCOMPARE(Supplier::planeSettings(true).getCompensationMethod(), manual_balancing::CompensationMethod::None);

    // A failed load passes the failure on with the unchanged settings.
    QObject* supplier = nullptr;
    const char* signal = nullptr;
    QVERIFY(Supplier::settingsChangedSignal(supplier, signal));
    QSignalSpy announced(supplier, signal);
    emit storage->loadCurrentSettingsFailed(QStringLiteral("gone"));
    // The one announcement carries the failure flag and the reason, so a listener can tell it from
    // an ordinary change of settings.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toBool(), true);
    QCOMPARE(announced.at(0).at(1).toString(), QStringLiteral("gone"));
}

// A device's record may name screw list 0, and the supplier's id is 0 before any settings came: the
// engine's id types would throw out of the slot.
void TestPreBalancingStateInstructorRelays::invalidIdsAskAndWriteNothing()
{
    InstructorRig rig;
    RecordingBackend backend;
    ScriptedStorage* storage = installScriptedStorage(backend);
    storage->settings = settingsWith(false, 2, 0, 4);
    storage->settings.getPlane1().getScrewCompensationSettings()->setListId(0);
    // Must be listening before the binding, since that is when list id 0 is met and the first
    // warning is written.
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    rig.bind(&backend);
    QCOMPARE(storage->requested, QList<int>{});
    QCOMPARE(log.messages(QStringLiteral("WARN")).count(), 1);

    // Placed after the binding because binding takes over the record's id 4, which would hide the
    // case under test.
    Supplier::setSettingsId(0);
    backend.commands.clear();
    for (const Actions::MenuAction action : {Actions::eMenuPreBalancing_Enter_PreBalancing,
                                             Actions::eMenuPreBalancing_Rebalancing,
                                             Actions::eMenuPreBalancing_Enter_Rebalancing}) {
        // The click still counts as handled although nothing is started. With the warning from the
        // binding, the three actions bring the total to 1 + 3 = 4.
        QVERIFY(rig.click(action));
    }
    QCOMPARE(backend.commands, QStringList{});
    QCOMPARE(log.messages(QStringLiteral("WARN")).count(), 4);
}

void TestPreBalancingStateInstructorRelays::namesTravelAsUtf8()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    // The three umlauts take two bytes each in UTF-8, so these 12 characters become 15 bytes.
    // Decoding them byte by byte would give a longer, different name.
    const QString name = QStringLiteral("Wuchtung \u00e4\u00f6\u00fc");
    manual_balancing::Settings settings = settingsWith(false, 1);
    settings.setName(manual_balancing::BoundedName(name.toUtf8().toStdString(), manual_balancing::Settings::nameMaxLength));
    InstructorRig::store(backend, settings);
    QCOMPARE(Supplier::settingsName(), name);

    const QString listName = QStringLiteral("Schrauben \u00df");
    manual_balancing::storage::ScrewList list;
    list.setName(manual_balancing::BoundedName(listName.toUtf8().toStdString(), 20));
    list.addScrew(2.5);
    backend.storageInterface()->addScrewList(list);
    // The supplier's catalogue is read after a pass of the event loop, so that queued storage work
    // has been delivered.
    passEventLoop();
    bool found = false;
    for (const auto& entry : Supplier::screwListsMetaData())
        found = found || entry.second == listName;
    QVERIFY(found);

    // A cycle start keeps the stored bytes.
    backend.hold(manual_balancing::Idle, statusOf(false));
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Enter_PreBalancing));
    passEventLoop();
    // Read from the store and not from the supplier, because the cycle start writes settings back
    // and could re-encode the name on the way.
    QCOMPARE(QString::fromUtf8(backend.storageInterface()->getSettings().getName().c_str()), name);
}

// The store announced its catalogues at its initialisation, before the screen opened: the binding
// itself has to bring the stored lists into the supplier, screw lists and delta lists alike.
void TestPreBalancingStateInstructorRelays::aBindingReadsTheListCataloguesAlreadyStored()
{
    InstructorRig rig;
    RecordingBackend backend;
    // Turns the store's catalogue into the supplier's form, pairs of id and decoded name in the
    // store's order, so both can be compared directly.
    const auto entries = [](const manual_balancing::storage::StorageListMetaData& metaData) {
        Supplier::ListMetaData result;
        for (unsigned index = 0; index < metaData.size(); ++index)
            result << qMakePair(metaData.at(index).getId().value(),
                                QString::fromUtf8(metaData.at(index).name().c_str()));
        return result;
    };
    const Supplier::ListMetaData screwLists = entries(backend.storageInterface()->getScrewListMetaData());
    const Supplier::ListMetaData deltaLists = entries(backend.storageInterface()->getTestUnbalanceDeltaListMetaData());
    // With an empty catalogue the final comparison would hold even if the binding brought nothing.
    QVERIFY(!screwLists.isEmpty());
    QVERIFY(!deltaLists.isEmpty());
    // Emptied so that what is found after the binding must have come from the binding and not from
    // an earlier test.
    Supplier::setScrewListsMetaData({});
    Supplier::setDeltaListsMetaData({});

    rig.bind(&backend);
    QCOMPARE(Supplier::screwListsMetaData(), screwLists);
    QCOMPARE(Supplier::deltaListsMetaData(), deltaLists);
}

// The settings tree's change is still queued when the operator starts the cycle.
void TestPreBalancingStateInstructorRelays::aQueuedSettingsChangeSurvivesACycleStart()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    InstructorRig::store(backend, settingsWith(false, 1));
    // Starts from a copy of the stored settings, so the two values set next are the whole
    // difference.
    manual_balancing::Settings changed = backend.storageInterface()->getSettings();
    changed.setMeasurementTime(4200);
    changed.setRotationSpeedTolerance(44);
    // No event loop pass follows before the click. That keeps the change pending at the start,
    // when the supplier still has the old values and could write them over the new ones.
    backend.storageInterface()->changeCurrentSettings(changed);
    backend.hold(manual_balancing::Idle, statusOf(false));
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Enter_PreBalancing));
    QCOMPARE(backend.commands.last(), QStringLiteral("startPreBalancing"));
    // Two passes, so that work queued during the first one is delivered too before the store is
    // read.
    passEventLoop();
    passEventLoop();
    QCOMPARE(backend.storageInterface()->getSettings().getMeasurementTime(), 4200);
    QCOMPARE(backend.storageInterface()->getSettings().getRotationSpeedTolerance(), 44);
    QCOMPARE(Supplier::measurementTime(), 4200);
}

void TestPreBalancingStateInstructorRelays::editedMassesGoBackToTheStore()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    InstructorRig::store(backend, settingsWith(false, 2));
    // The edit is made in the supplier's record alone. The cycle start has to carry it to the
    // store, where positionCount 9 becomes parameter 1 of the first plane's screw compensation.
    Supplier::planeMassesRecords()[0].positionCount = 9;
    backend.hold(manual_balancing::Idle, statusOf(false));
    QVERIFY(rig.click(Actions::eMenuPreBalancing_Enter_PreBalancing));
    passEventLoop();
    QCOMPARE(int(backend.storageInterface()->getSettings().getPlane1().getScrewCompensationSettings()->getParameter1()),
             9);
}

void TestPreBalancingStateInstructorRelays::listRefusalsReachTheSupplier_data()
{
    using manual_balancing::storage::StorageListId;
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<int>("kind");
    // Adding and saving report a whole list, deleting reports a bare id. The six rows pin that the
    // supplier gets the same id 3, kind and reason from both forms.
    QTest::newRow("add screw list")
        << Refusal([](Storage* s, const QString& r) { emit s->addScrewListFailed(screwListThree(), r); })
        << int(Supplier::SCREW_LIST);
    QTest::newRow("save screw list")
        << Refusal([](Storage* s, const QString& r) { emit s->saveScrewListFailed(screwListThree(), r); })
        << int(Supplier::SCREW_LIST);
    QTest::newRow("delete screw list")
        << Refusal([](Storage* s, const QString& r) { emit s->deleteScrewListFailed(StorageListId(3), r); })
        << int(Supplier::SCREW_LIST);
    QTest::newRow("add delta list")
        << Refusal([](Storage* s, const QString& r) { emit s->addTestUnbalanceDeltaListFailed(deltaListThree(), r); })
        << int(Supplier::DELTA_LIST);
    QTest::newRow("save delta list")
        << Refusal([](Storage* s, const QString& r) { emit s->saveTestUnbalanceDeltaListFailed(deltaListThree(), r); })
        << int(Supplier::DELTA_LIST);
    QTest::newRow("delete delta list")
        << Refusal([](Storage* s, const QString& r) { emit s->deleteTestUnbalanceDeltaListFailed(StorageListId(3), r); })
        << int(Supplier::DELTA_LIST);
}

void TestPreBalancingStateInstructorRelays::listRefusalsReachTheSupplier()
{
    QFETCH(Refusal, refusal);
    QFETCH(int, kind);
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    QObject* supplier = nullptr;
    const char* signal = nullptr;
    QVERIFY(Supplier::listRequestFailedSignal(supplier, signal));
    QSignalSpy failed(supplier, signal);
    refusal(backend.storageInterface(), QStringLiteral("storage is full"));
    QCOMPARE(failed.count(), 1);
    // The order of the arguments is part of what is checked: kind, list id, then the store's
    // reason unchanged.
    QCOMPARE(failed.at(0), (QList<QVariant>{kind, 3, QStringLiteral("storage is full")}));
    // A store no longer bound reaches nobody.
    RecordingBackend next;
    rig.bind(&next);
    // The old backend is still alive and its store still emits, so the count stays at 1 just
    // because the new binding cut the connection.
    refusal(backend.storageInterface(), QStringLiteral("late"));
    QCOMPARE(failed.count(), 1);
}

// The class is declared in a source file, so its generated meta-object code is included right
// after this line.
QTEST_MAIN(TestPreBalancingStateInstructorRelays)
#include "tst_PreBalancingStateInstructorRelays.moc"

// An edit the weights updater still holds back for its idle time lives only in the supplier. The
// engine's changes that arrive meanwhile (the rotation speed of a stopping rotor, a status) must not
// put the engine's old positions back, or the push that follows sends those and the edit is lost.
void TestPreBalancingStateInstructorRelays::aWaitingEditSurvivesTheEnginesChanges()
{
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    rig.updater->setApp(&backend);
    InstructorRig::store(backend, settingsWith(false, 1));
    backend.reportWeightPositions(manual_balancing::WeightPositions(10, 190, 0, 0));
    backend.enter(manual_balancing::InitialPosition_Idle);
    rig.show(step("SA_MOVE_FIRST_WEIGHT_ONE_DEGREE"));
    backend.enter(manual_balancing::TestUnbalance_CustomizeWeightPositions);
    // A precondition of the rest: entering the state must leave the chosen edit step in place,
    // since the edit is made on this step.
    QCOMPARE(InstructorRig::shown(), step("SA_MOVE_FIRST_WEIGHT_ONE_DEGREE"));

    const manual_balancing::WeightPositions edited(25, 190, 0, 0);
    Supplier::setWeightPositions(edited);
    // Starts the updater's idle time and sends nothing yet. From here the supplier holds 25 while
    // the engine still holds 10.
    rig.updater->update();
    // Two different kinds of engine change arrive during the wait. Each could refresh the
    // positions, and afterwards the supplier must still hold 25 and not 10.
    backend.reportRotationSpeed(3);
    backend.report(statusOf(false, true));
    QCOMPARE(Supplier::weightPositions().plane1().toString(), edited.plane1().toString());

    // Found by its object name, so renaming the timer in the updater makes this lookup fail.
    QTimer* idle = rig.updater->findChild<QTimer*>(QStringLiteral("weightsUpdateIdleTimer"));
    QVERIFY(idle && idle->isActive());
    // Emits the timer's signal by name instead of waiting, which keeps the test independent of the
    // length of the idle time.
    QMetaObject::invokeMethod(idle, "timeout");
    QCOMPARE(backend.commands.count(QStringLiteral("updateWeightPositions")), 1);
    QCOMPARE(backend.weightPositions().plane1().toString(), edited.plane1().toString());

    // Without a waiting edit the engine's positions are shown again.
    backend.report(statusOf(false, false));
    // Engine and supplier both hold 25 by now, so this shows no jump. The value 40 below is what
    // proves that the engine's positions are taken over again.
    QCOMPARE(Supplier::weightPositions().plane1().toString(), edited.plane1().toString());
    backend.hold(manual_balancing::TestUnbalance_CustomizeWeightPositions, statusOf(true, false));
    backend.reportWeightPositions(manual_balancing::WeightPositions(40, 190, 0, 0));
    QCOMPARE(Supplier::weightPositions().plane1().toString(),
             manual_balancing::WeightPositions(40, 190, 0, 0).plane1().toString());
}
