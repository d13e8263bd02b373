/*
 * Checks the manual balancing store as its callers see it: requests go into a queue, a zero-delay
 * timer empties that queue on the next pass of the event loop, and the outcome comes back as
 * signals. Most tests build a fixture holding a store and a signal log, make calls, run one pass
 * and compare the log, the recorded warnings and the timer state with exact texts. Table-driven
 * tests carry their calls as functions, so that one body serves many request kinds. The last two
 * tests put a whole backend on top and check that its status follows what the store holds.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorage.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingBackendDriver.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingSignalLog.h"
#include "tests/support/QtMessageRecorder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QTimer>
#include <QtTest>

#include <functional>

using namespace manual_balancing;
using namespace manual_balancing::storage;
using namespace tovren::test;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorage;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface;
using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;

namespace {

using Action = std::function<void(PreBalancingManualBalancingStorage&)>;

// Finds the timer by its object name among the storage's children, as the class offers no
// accessor. The string has to match the name the storage gives its timer: findChild returns null
// when no child of that type and name exists, and the schedule checks would then have no timer to
// look at.
QTimer* requestTimer(PreBalancingManualBalancingStorage& storage)
{
    return storage.findChild<QTimer*>(QStringLiteral("storageRequestTimer"));
}

// The facade on its own store, initialised unless asked not to, with every signal written down.
struct StoreFixture
{
    // With the default argument a test starts from a completed init: state synchronized, record 1
    // current, one default list of each kind and an empty log. Passing false keeps the store
    // untouched, for tests that watch init or synchronization itself.
    explicit StoreFixture(bool initialised = true)
    {
        // The order matters: init() only queues its work, so the loop has to run before the log is
        // cleared. Clearing first would leave initDone() and its companions at the head of every
        // expected list.
        if (initialised) {
            storage.init();
            passEventLoop();
            log.entries.clear();
        }
    }

    // Declared before the log because members are built in declaration order and the log takes
    // this object's address. Destruction runs the other way round, so the log goes while the
    // storage still exists.
    PreBalancingManualBalancingStorage storage;
    // Built before the constructor body runs, so the signals of init are written down too and have
    // to be cleared there.
    SignalLog log{&storage};
};

// Callers pass id 0 for a list that is still to be added, and the store then gives it a number:
// next to default list 1, the first added list becomes 2. For saving, the id names the list to
// replace.
ScrewList screwList(int id, const char* name, std::initializer_list<double> masses)
{
    ScrewList list;
    list.setId(id);
    list.setName(BoundedName(name, 20));
    for (double mass : masses)
        list.addScrew(mass);
    return list;
}

// Builds a list with a single rule whose second value is the given delta. Tests vary that delta to
// make two lists differ in content while their names stay equal.
TestUnbalanceDeltaList deltaList(int id, const char* name, uint32_t delta)
{
    TestUnbalanceDeltaList list;
    list.setId(id);
    list.setName(BoundedName(name, 20));
    list.addRule({1000, delta});
    return list;
}

// The store's current settings, renamed.
Settings named(const PreBalancingManualBalancingStorage& storage, const char* name)
{
    // This is a copy, so renaming it leaves the store alone until it is passed to
    // changeCurrentSettings(). It shows the record as it is now, not as queued requests will leave
    // it: after a queued switch to record 2 it still carries id 1.
    Settings settings = storage.getSettings();
    settings.setName(BoundedName(name, Settings::nameMaxLength));
    return settings;
}

// The store's current settings with screws on plane 1 (and on plane 2 when asked, which makes the
// record a two-plane one).
Settings screwSettings(const PreBalancingManualBalancingStorage& storage, int positions, int screws,
                       bool plane2 = false)
{
    // The fixed name "screws" makes the result differ from the current record even where the
    // counts would not, and it is the name that the expected signal texts contain.
    Settings settings = named(storage, "screws");
    // The comma operator guarantees that method 1 is set before plane 2 is fetched and
    // dereferenced. The reference points into the local copy, so the edits below end up in the
    // returned settings.
    PlaneSettings& plane = plane2 ? (settings.setBalancingMethod(1), *settings.getPlane2()) : settings.getPlane1();
    ScrewCompensationSettings* compensation = plane.getOrCreateScrewCompensationSettings();
    // Parameter 1 carries the positions and parameter 2 the screws, as the refusal texts confirm.
    // Counts have to fit 16 bits to arrive unchanged: 65535 does, while 65536 would wrap to 0.
    compensation->setParameter1(static_cast<uint16_t>(positions));
    compensation->setParameter2(static_cast<uint16_t>(screws));
    return settings;
}

// Gives the same wording that the signal log uses for settings, for example settings 1 "fast", so
// a record read back can be compared with text from a table.
QString describe(const Settings& settings)
{
    return describeValue(qMetaTypeId<Settings>(), &settings);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry an Action inside a QVariant. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and before the
// first use of such a column.
Q_DECLARE_METATYPE(Action)

class TestPreBalancingManualBalancingStorage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls private slots in the order declared here, with initTestCase() once before the
    // others. A slot ending in _data is not a test of its own: it fills the table for the slot of
    // the same name, which then runs once per row.
    void initTestCase();
    void answersAfterTheNextPassInCallOrder();
    void requestOfAnAnswerIsTakenInTheSameRun();
    void initIsQueuedOnceWhileOneWaits();
    void synchronizationStates();
    void everyRequestKind_data();
    void everyRequestKind();
    void storeEventsComeFirstAndReachTheEngineFirst();
    void planeListsFallBackToTheDefaults_data();
    void planeListsFallBackToTheDefaults();
    void settingsComparedWithWhatTheQueueLeaves_data();
    void settingsComparedWithWhatTheQueueLeaves();
    void screwPlaneLimits_data();
    void screwPlaneLimits();
    void engineRebalancingFollowsTheRecordInUse();
    void engineOffersLastCyclePositionsOnceWritten();
};

void TestPreBalancingManualBalancingStorage::initTestCase()
{
    // Done once before any test, since values such as settings and lists are turned into text
    // through their meta type ids.
    tovren::Quorvel::registerLibraryMetaTypes();
}

// Queues ten requests of different kinds in one go and expects ten log entries in call order. The
// numbers match by chance: the status request adds no entry, while the switch adds two, the
// changed record first and then the completed switch.
void TestPreBalancingManualBalancingStorage::answersAfterTheNextPassInCallOrder()
{
    StoreFixture f;
    QtMessageRecorder messages;
    f.storage.requestCurrentSettings();
    f.storage.requestScrewListMetaData();
    f.storage.requestScrewList(StorageListId(1));
    f.storage.requestTestUnbalanceDeltaListMetaData();
    f.storage.requestTestUnbalanceDeltaList(StorageListId(1));
    f.storage.requestCurrentCycleResults();
    f.storage.requestWeightPositionsFromLastCycle();
    f.storage.requestCurrentStatus();
    f.storage.switchCurrentSettings(SettingsId(2));
    f.storage.requestScrewList(StorageListId(9));

    // Nothing is answered before the event loop runs; one pass answers everything.
    QCOMPARE(f.log.entries, QStringList());
    // Ten calls share one timer, armed as a single shot with no delay, which is why one pass of
    // the loop is enough for the whole queue.
    QCOMPARE(TimerProbe::schedule(requestTimer(f.storage)), QString("single shot 0 ms"));
    passEventLoop();
    QCOMPARE(f.log.entries, QStringList({
                                "currentSettingsReceived(settings 1 \"\")",
                                "screwListMetaDataReceived(1 default)",
                                "screwListReceived(list 1 \"default\")",
                                "testUnbalanceDeltaListMetaDataReceived(1 default)",
                                "testUnbalanceDeltaListReceived(list 1 \"default\")",
                                "currentCycleResultsReceived(no results)",
                                "weightPositionsFromLastCycleReceived(none)",
                                "currentSettingsChanged(settings 2 \"\")",
                                "currentSettingsSwitched(2)",
                                "loadScrewListFailed(9, there is no screw list with id=9)",
                            }));
    // The failed request is the one that warns, with the same reason as its signal. The recorded
    // text includes the trailing line break.
    QCOMPARE(messages.texts("WARN"),
             QStringList({"could not load screw list ... (reason: there is no screw list with id=9)\n"}));
    // An empty queue leaves the timer stopped; it is armed again by the next request.
    QCOMPARE(TimerProbe::schedule(requestTimer(f.storage)), QString("stopped"));
}

// Covers a slot that makes a new request while the queue is being worked off. The new request goes
// behind those already waiting, but is still answered before the run ends.
void TestPreBalancingManualBalancingStorage::requestOfAnAnswerIsTakenInTheSameRun()
{
    StoreFixture f;
    int asked = 0;
    connect(&f.storage, &PreBalancingManualBalancingStorageInterface::currentSettingsReceived, &f.storage, [&] {
        // The count restricts the extra request to the first settings answer, so a further
        // settings answer would not add entries of its own.
        if (asked++ == 0)
            f.storage.requestScrewListMetaData();
    });
    f.storage.requestCurrentSettings();
    f.storage.requestCurrentCycleResults();
    // Fires the timer once instead of passing the event loop. A nested request put off until a
    // second run would therefore be missing from the log below.
    QVERIFY(TimerProbe::fire(requestTimer(f.storage)));

    // The list metadata comes last although it was requested during the first answer, because the
    // cycle results were already in the queue by then.
    QCOMPARE(f.log.entries, QStringList({"currentSettingsReceived(settings 1 \"\")",
                                         "currentCycleResultsReceived(no results)",
                                         "screwListMetaDataReceived(1 default)"}));
    // Taken in that run, so nothing is left for another.
    QCOMPARE(TimerProbe::schedule(requestTimer(f.storage)), QString("stopped"));
    // After a run that took a nested request, the next call still has to arm the timer; otherwise
    // that request would wait without an answer.
    f.storage.requestCurrentSettings();
    QCOMPARE(TimerProbe::schedule(requestTimer(f.storage)), QString("single shot 0 ms"));
}

void TestPreBalancingManualBalancingStorage::initIsQueuedOnceWhileOneWaits()
{
    // Starts without the fixture's own init, which would already have moved the state to
    // synchronized and hidden the first entry expected here.
    StoreFixture f(false);
    QVERIFY(!f.storage.isInitialized());
    f.storage.init();
    f.storage.init();
    passEventLoop();
    // Two calls lead to one set of answers. The state change is reported before initDone(), and
    // the two metadata signals follow, so a receiver of initDone() already finds the store
    // synchronized.
    const QStringList firstInit = {"synchronizationStateChanged()", "initDone()", "screwListMetaDataChanged()",
                                   "testUnbalanceDeltaListMetaDataChanged()"};
    QCOMPARE(f.log.entries, firstInit);
    QVERIFY(f.storage.isInitialized());

    // After the completed one, another is queued; the state is already synchronized.
    f.log.entries.clear();
    f.storage.init();
    passEventLoop();
    // mid(1) drops the leading state change from the expected list: the second init finds the
    // store synchronized and leaves that state as it is, but reports everything else again.
    QCOMPARE(f.log.entries, firstInit.mid(1));
}

// Unlike the answers to requests, the move to Synchronizing happens inside the call itself; the
// move to Synchronized waits for the event loop.
void TestPreBalancingManualBalancingStorage::synchronizationStates()
{
    StoreFixture f(false);
    QCOMPARE(f.storage.synchronizationState(), int(PreBalancingManualBalancingStorageInterface::NotSynchronized));
    QVERIFY(!f.storage.isSynchronized());

    f.storage.synchronize();
    QCOMPARE(f.storage.synchronizationState(), int(PreBalancingManualBalancingStorageInterface::Synchronizing));
    QCOMPARE(f.log.entries, QStringList({"synchronizationStateChanged()"}));
    passEventLoop();
    QVERIFY(f.storage.isSynchronized());
    // One entry came from the call and the second from the pass that completed it.
    QCOMPARE(f.log.entries.size(), 2);

    // From synchronized, back through both states at once.
    f.log.entries.clear();
    f.storage.synchronize();
    // The call goes from Synchronized to NotSynchronized and on to Synchronizing, with a signal
    // for both steps. The pass afterwards brings the third entry counted below.
    QCOMPARE(f.log.entries, QStringList({"synchronizationStateChanged()", "synchronizationStateChanged()"}));
    QVERIFY(!f.storage.isSynchronized());
    passEventLoop();
    QCOMPARE(f.storage.synchronizationState(), int(PreBalancingManualBalancingStorageInterface::Synchronized));
    QCOMPARE(f.log.entries.size(), 3);
    // Synchronizing is no initialisation.
    QVERIFY(!f.storage.isInitialized());
}

// Each row gives a preparation, the request under test, the signals it should cause and its
// warning text. The answers leave out the cycle results entry, which the test body appends to
// every row.
void TestPreBalancingManualBalancingStorage::everyRequestKind_data()
{
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("request");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("warning");

    const Action nothing = [](PreBalancingManualBalancingStorage&) {};
    // Used as a preparation in some rows and as the request itself in "add screw list". The list
    // is passed with id 0 and is stored as list 2, the id that the later rows rely on.
    const Action addBig = [](PreBalancingManualBalancingStorage& s) { s.addScrewList(screwList(0, "big", {2.0})); };
    const Action addSlow = [](PreBalancingManualBalancingStorage& s) {
        s.addTestUnbalanceDeltaList(deltaList(0, "slow", 45));
    };

    QTest::newRow("init again") << nothing << Action([](auto& s) { s.init(); })
                                << QStringList({"initDone()", "screwListMetaDataChanged()",
                                                "testUnbalanceDeltaListMetaDataChanged()"})
                                << QString();
    // From synchronized to 0 and 1 at once, to 2 on the next pass.
    const QString changed = "synchronizationStateChanged()";
    QTest::newRow("synchronize") << nothing << Action([](auto& s) { s.synchronize(); })
                                 << QStringList({changed, changed, changed}) << QString();
    // The store in process has nothing to refresh: no answer and no warning.
    QTest::newRow("current status") << nothing << Action([](auto& s) { s.requestCurrentStatus(); }) << QStringList()
                                    << QString();
    QTest::newRow("current settings") << nothing << Action([](auto& s) { s.requestCurrentSettings(); })
                                      << QStringList({"currentSettingsReceived(settings 1 \"\")"}) << QString();
    QTest::newRow("change settings") << nothing
                                     << Action([](auto& s) { s.changeCurrentSettings(named(s, "fast")); })
                                     << QStringList({"currentSettingsChanged(settings 1 \"fast\")"}) << QString();
    // Zero positions lie outside 1 to 60, so the change is refused. The failure signal carries the
    // settings that were asked for, recognisable by the name "screws", not those still in use.
    QTest::newRow("change settings, refused")
        << nothing << Action([](auto& s) { s.changeCurrentSettings(screwSettings(s, 0, 3)); })
        << QStringList({"changeCurrentSettingsFailed(settings 1 \"screws\", plane 1 has 0 screw positions "
                        "(allowed are 1 to 60))"})
        << QString("could not change current settings ... (reason: plane 1 has 0 screw positions (allowed are 1 to "
                   "60))\n");
    // The changed record is announced before the switch is confirmed, so a receiver of
    // currentSettingsSwitched has already been told the new settings.
    QTest::newRow("switch settings")
        << nothing << Action([](auto& s) { s.switchCurrentSettings(SettingsId(2)); })
        << QStringList({"currentSettingsChanged(settings 2 \"\")", "currentSettingsSwitched(2)"}) << QString();
    QTest::newRow("cycle results") << nothing << Action([](auto& s) { s.requestCurrentCycleResults(); })
                                   << QStringList({"currentCycleResultsReceived(no results)"}) << QString();
    QTest::newRow("weight positions from last cycle")
        << nothing << Action([](auto& s) { s.requestWeightPositionsFromLastCycle(); })
        << QStringList({"weightPositionsFromLastCycleReceived(none)"}) << QString();

    QTest::newRow("screw list metadata") << addBig << Action([](auto& s) { s.requestScrewListMetaData(); })
                                         << QStringList({"screwListMetaDataReceived(1 default, 2 big)"}) << QString();
    QTest::newRow("screw list") << addBig << Action([](auto& s) { s.requestScrewList(StorageListId(2)); })
                                << QStringList({"screwListReceived(list 2 \"big\")"}) << QString();
    QTest::newRow("screw list, unknown id")
        << addBig << Action([](auto& s) { s.requestScrewList(StorageListId(5)); })
        << QStringList({"loadScrewListFailed(5, there is no screw list with id=5)"})
        << QString("could not load screw list ... (reason: there is no screw list with id=5)\n");
    QTest::newRow("add screw list") << nothing << addBig
                                    << QStringList({"screwListAdded(list 2 \"big\")", "screwListMetaDataChanged()"})
                                    << QString();
    // The limit of 10 includes the default list: the loop adds nine lists, for i from 2 to 10, and
    // the store is full. The next one is refused and is reported with id 0, as it never received a
    // number.
    QTest::newRow("add screw list, store full")
        << Action([](auto& s) {
               // The temporary string behind qPrintable lives until the end of the whole
               // expression, so it outlasts the building of the list. Storing the pointer in a
               // variable first would leave it dangling.
               for (int i = 2; i <= 10; ++i)
                   s.addScrewList(screwList(0, qPrintable(QString("list %1").arg(i)), {double(i)}));
           })
        << Action([](auto& s) { s.addScrewList(screwList(0, "eleventh", {11.0})); })
        << QStringList({"addScrewListFailed(list 0 \"eleventh\", storage is full (screw list limit of 10 list(s) has "
                        "already been reached))"})
        << QString("could not add screw list ... (reason: storage is full (screw list limit of 10 list(s) has "
                   "already been reached))\n");
    // Saving replaces the list found under the id, so both its name and its masses may change
    // while it remains list 2.
    QTest::newRow("save screw list")
        << addBig << Action([](auto& s) { s.saveScrewList(screwList(2, "bigger", {2.0, 3.0})); })
        << QStringList({"screwListChanged(list 2 \"bigger\")", "screwListMetaDataChanged()"}) << QString();
    QTest::newRow("save screw list, unknown id")
        << addBig << Action([](auto& s) { s.saveScrewList(screwList(7, "ghost", {1.0})); })
        << QStringList({"saveScrewListFailed(list 7 \"ghost\", there is no screw list with id=7)"})
        << QString("could not save screw list ... (reason: there is no screw list with id=7)\n");
    QTest::newRow("delete screw list") << addBig << Action([](auto& s) { s.deleteScrewList(StorageListId(2)); })
                                       << QStringList({"screwListDeleted(2)", "screwListMetaDataChanged()"})
                                       << QString();
    // List 1 is the only screw list here, and the store refuses to end up without one. No metadata
    // signal follows a refusal.
    QTest::newRow("delete screw list, the default")
        << nothing << Action([](auto& s) { s.deleteScrewList(StorageListId(1)); })
        << QStringList({"deleteScrewListFailed(1, it is not allowed to delete the last remaining default screw list)"})
        << QString("could not delete screw list ... (reason: it is not allowed to delete the last remaining default "
                   "screw list)\n");

    QTest::newRow("delta list metadata")
        << addSlow << Action([](auto& s) { s.requestTestUnbalanceDeltaListMetaData(); })
        << QStringList({"testUnbalanceDeltaListMetaDataReceived(1 default, 2 slow)"}) << QString();
    QTest::newRow("delta list") << addSlow << Action([](auto& s) { s.requestTestUnbalanceDeltaList(StorageListId(2)); })
                                << QStringList({"testUnbalanceDeltaListReceived(list 2 \"slow\")"}) << QString();
    QTest::newRow("delta list, unknown id")
        << addSlow << Action([](auto& s) { s.requestTestUnbalanceDeltaList(StorageListId(4)); })
        << QStringList({"loadTestUnbalanceDeltaListFailed(4, there is no test unbalance delta list with id=4)"})
        << QString("could not load test unbalance delta list ... (reason: there is no test unbalance delta list with "
                   "id=4)\n");
    QTest::newRow("add delta list") << nothing << addSlow
                                    << QStringList({"testUnbalanceDeltaListAdded(list 2 \"slow\")",
                                                    "testUnbalanceDeltaListMetaDataChanged()"})
                                    << QString();
    // The second list has the delta 60 instead of 45, so it is the name alone that causes the
    // refusal. The new list is again reported with id 0.
    QTest::newRow("add delta list, name taken")
        << addSlow << Action([](auto& s) { s.addTestUnbalanceDeltaList(deltaList(0, "slow", 60)); })
        << QStringList({"addTestUnbalanceDeltaListFailed(list 0 \"slow\", test unbalance delta list name \"slow\" "
                        "already exists)"})
        << QString("could not add test unbalance delta list ... (reason: test unbalance delta list name \"slow\" "
                   "already exists)\n");
    QTest::newRow("save delta list")
        << addSlow << Action([](auto& s) { s.saveTestUnbalanceDeltaList(deltaList(2, "slower", 50)); })
        << QStringList({"testUnbalanceDeltaListChanged(list 2 \"slower\")", "testUnbalanceDeltaListMetaDataChanged()"})
        << QString();
    QTest::newRow("save delta list, unknown id")
        << addSlow << Action([](auto& s) { s.saveTestUnbalanceDeltaList(deltaList(8, "ghost", 50)); })
        << QStringList({"saveTestUnbalanceDeltaListFailed(list 8 \"ghost\", there is no test unbalance delta list "
                        "with id=8)"})
        << QString("could not save test unbalance delta list ... (reason: there is no test unbalance delta list with "
                   "id=8)\n");
    QTest::newRow("delete delta list")
        << addSlow << Action([](auto& s) { s.deleteTestUnbalanceDeltaList(StorageListId(2)); })
        << QStringList({"testUnbalanceDeltaListDeleted(2)", "testUnbalanceDeltaListMetaDataChanged()"}) << QString();
    QTest::newRow("delete delta list, the default")
        << nothing << Action([](auto& s) { s.deleteTestUnbalanceDeltaList(StorageListId(1)); })
        << QStringList({"deleteTestUnbalanceDeltaListFailed(1, it is not allowed to delete the last remaining default "
                        "test unbalance delta list)"})
        << QString("could not delete test unbalance delta list ... (reason: it is not allowed to delete the last "
                   "remaining default test unbalance delta list)\n");
}

// Runs one row on a fresh store, so ids and limits do not depend on the rows before it.
void TestPreBalancingManualBalancingStorage::everyRequestKind()
{
    QFETCH(Action, prepare);
    QFETCH(Action, request);
    QFETCH(QStringList, answers);
    QFETCH(QString, warning);
    StoreFixture f;
    // The preparation is only queued here as well. The pass lets it take effect, and clearing the
    // log then removes its signals so that they are not taken for answers to the request.
    prepare(f.storage);
    passEventLoop();
    f.log.entries.clear();
    // Created after the preparation, so the warnings compared below come from the request and the
    // cycle results call alone.
    QtMessageRecorder messages;

    request(f.storage);
    // A later request is answered after it, whatever became of it.
    f.storage.requestCurrentCycleResults();
    passEventLoop();

    // The added entry proves that the queue went on after the request, even where that request
    // failed or, like the status request, had no answer at all.
    QCOMPARE(f.log.entries, answers + QStringList({"currentCycleResultsReceived(no results)"}));
    QCOMPARE(messages.texts("WARN"), warning.isEmpty() ? QStringList() : QStringList({warning}));
}

// Registers an observer as the engine would and checks the order between it and the signals. For
// the same change the observer hears first, so the engine is up to date when a slot reacts.
void TestPreBalancingManualBalancingStorage::storeEventsComeFirstAndReachTheEngineFirst()
{
    StoreFixture f;
    // Writes into the same log as the signals; with two separate logs the order between events and
    // signals would be lost.
    StorageEventLog engine(f.log);
    f.storage.storageObservers.add(&engine);

    // The engine saves a cycle through the Storage face.
    CycleResults results;
    results.setTime(1700000000);
    // Storing results works inside the call, with no pass of the event loop before the comparison,
    // unlike the requests made through the queue.
    QVERIFY(f.storage.storeCycleResults(results));
    QCOMPARE(f.log.entries, QStringList({"storageEvent(StorageEvent_CycleResultsChanged)",
                                         "currentCycleResultsChanged(results at 1700000000)"}));

    // A switch tells of the new record and its (missing) results before answering.
    f.log.entries.clear();
    // The results were saved on record 1 and record 2 has none. The switch therefore also changes
    // the results, and this is reported between the new settings and the confirmation.
    f.storage.switchCurrentSettings(SettingsId(2));
    passEventLoop();
    QCOMPARE(f.log.entries, QStringList({"storageEvent(StorageEvent_SettingsChanged)",
                                         "currentSettingsChanged(settings 2 \"\")",
                                         "storageEvent(StorageEvent_CycleResultsChanged)",
                                         "currentCycleResultsChanged(no results)",
                                         "currentSettingsSwitched(2)"}));

    // Plane 1 takes screws from list 2: the masses the engine reads change with the settings.
    f.storage.addScrewList(screwList(0, "big", {2.0}));
    // Read while the added list is still waiting in the queue. That works because the add does not
    // touch the settings, and because it is answered before the change that refers to list 2.
    Settings settings = f.storage.getSettings();
    settings.getPlane1().getOrCreateScrewCompensationSettings()->setListId(2);
    f.storage.changeCurrentSettings(settings);
    passEventLoop();
    // Checks for this event alone and leaves its position open, as the same pass also logs the
    // added list and the changed settings.
    QVERIFY(f.log.entries.contains("storageEvent(StorageEvent_FixedWeightsListChanged)"));
    // Index 0 stands for plane 1, and the single mass of 2.0 is the content of list 2.
    QCOMPARE(f.storage.getFixedWeights(0), std::vector<double>({2.0}));
    // The observer is declared after the fixture and so is destroyed before the storage. Removing
    // it keeps the storage from holding a pointer to an object that no longer exists.
    f.storage.storageObservers.remove(&engine);
}

// Each row sets up the current record, picks a plane and names the two lists its getters should
// return. The warnings column covers both getters together.
void TestPreBalancingManualBalancingStorage::planeListsFallBackToTheDefaults_data()
{
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<int>("plane");
    QTest::addColumn<QString>("screwList");
    QTest::addColumn<QString>("deltaList");
    QTest::addColumn<QStringList>("warnings");

    const Action nothing = [](PreBalancingManualBalancingStorage&) {};
    // Plane 1 of a fresh record does not use fixed positions, so the default screw list is
    // returned with a warning that gives the reason. The delta list adds no warning.
    QTest::newRow("plane 1 with weights")
        << nothing << 1 << "list 1 \"default\"" << "list 1 \"default\""
        << QStringList({"could not load screw list - falling back to default list (reason: no fixed position "
                        "compensation method is used on plane 1)\n"});
    // Method 0 leaves plane 2 out of use. That reason is reported in place of the missing fixed
    // position method.
    QTest::newRow("plane 2 not used")
        << Action([](auto& s) {
               Settings settings = s.getSettings();
               settings.setBalancingMethod(0);
               s.changeCurrentSettings(settings);
           })
        << 2 << "list 1 \"default\"" << "list 1 \"default\""
        << QStringList({"could not load screw list - falling back to default list (reason: plane 2 is not used in "
                        "current settings)\n"});
    // Screw lists and delta lists are numbered separately, so both added lists become number 2.
    // Plane 2 gets the screws of list 2 but the default delta list: the delta list chosen for
    // plane 1 has no effect on the other plane.
    QTest::newRow("plane 2 with screws of list 2, weights with delta list 2")
        << Action([](auto& s) {
               s.addScrewList(screwList(0, "big", {2.0}));
               s.addTestUnbalanceDeltaList(deltaList(0, "slow", 45));
               Settings settings = s.getSettings();
               settings.getPlane2()->getOrCreateScrewCompensationSettings()->setListId(2);
               settings.getPlane1().getOrCreateWeightCompensationSettings()->setListId(2);
               s.changeCurrentSettings(settings);
           })
        << 2 << "list 2 \"big\"" << "list 1 \"default\"" << QStringList();
    // The reverse case on plane 1: the chosen delta list is returned, while the screw list still
    // falls back with its warning.
    QTest::newRow("plane 1 with delta list 2")
        << Action([](auto& s) {
               s.addTestUnbalanceDeltaList(deltaList(0, "slow", 45));
               Settings settings = s.getSettings();
               settings.getPlane1().getOrCreateWeightCompensationSettings()->setListId(2);
               s.changeCurrentSettings(settings);
           })
        << 1 << "list 1 \"default\"" << "list 2 \"slow\""
        << QStringList({"could not load screw list - falling back to default list (reason: no fixed position "
                        "compensation method is used on plane 1)\n"});
}

void TestPreBalancingManualBalancingStorage::planeListsFallBackToTheDefaults()
{
    QFETCH(Action, prepare);
    QFETCH(int, plane);
    QFETCH(QString, screwList);
    QFETCH(QString, deltaList);
    QFETCH(QStringList, warnings);
    StoreFixture f;
    prepare(f.storage);
    passEventLoop();
    // Starts after the preparation has been answered, so what it records comes from the getters
    // called next.
    QtMessageRecorder messages;

    // The getters answer at once, without a pass of the event loop, and write their fallback
    // warning during the call.
    const ScrewList screws = plane == 1 ? f.storage.getPlane1ScrewList() : f.storage.getPlane2ScrewList();
    const TestUnbalanceDeltaList deltas =
        plane == 1 ? f.storage.getPlane1TestUnbalanceDeltaList() : f.storage.getPlane2TestUnbalanceDeltaList();

    QCOMPARE(describeValue(qMetaTypeId<ScrewList>(), &screws), screwList);
    QCOMPARE(describeValue(qMetaTypeId<TestUnbalanceDeltaList>(), &deltas), deltaList);
    // An expected text with "default" has to be matched by the list's own default flag too, not
    // just by its name.
    if (screwList.contains("default"))
        QVERIFY(screws.isDefault());
    // The whole list is compared, so a warning from the delta list getter would also fail the row.
    QCOMPARE(messages.texts("WARN"), warnings);
}

// A change or switch that would alter nothing is dropped, but "nothing" is measured against the
// state after the requests already queued, not against the store's present state. The rows cover
// both sides of that difference.
void TestPreBalancingManualBalancingStorage::settingsComparedWithWhatTheQueueLeaves_data()
{
    QTest::addColumn<Action>("calls");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("current");

    QTest::newRow("equal settings") << Action([](auto& s) { s.changeCurrentSettings(s.getSettings()); })
                                    << QStringList() << "settings 1 \"\"";
    // The id is not part of the comparison: equal settings under id 3 cause no signal, and record
    // 1 stays current. Changing settings is thus no way to switch records.
    QTest::newRow("equal settings of another record") << Action([](auto& s) {
        Settings settings = s.getSettings();
        settings.setId(SettingsId(3));
        s.changeCurrentSettings(settings);
    }) << QStringList() << "settings 1 \"\"";
    QTest::newRow("the current record") << Action([](auto& s) { s.switchCurrentSettings(SettingsId(1)); })
                                        << QStringList() << "settings 1 \"\"";
    // Both calls read the same current record, since the first change is not yet carried out. The
    // second equals what the first will leave and is dropped, so one signal appears.
    QTest::newRow("one change twice") << Action([](auto& s) {
        s.changeCurrentSettings(named(s, "fast"));
        s.changeCurrentSettings(named(s, "fast"));
    }) << QStringList({"currentSettingsChanged(settings 1 \"fast\")"}) << "settings 1 \"fast\"";
    // The second call equals the store's present settings, yet it has to be queued. Compared with
    // the present state it would be dropped, and the record would end up named "fast".
    QTest::newRow("a change and its undoing") << Action([](auto& s) {
        const Settings before = s.getSettings();
        s.changeCurrentSettings(named(s, "fast"));
        s.changeCurrentSettings(before);
    }) << QStringList({"currentSettingsChanged(settings 1 \"fast\")", "currentSettingsChanged(settings 1 \"\")"})
       << "settings 1 \"\"";
    QTest::newRow("a switch and its undoing")
        << Action([](auto& s) {
               s.switchCurrentSettings(SettingsId(2));
               s.switchCurrentSettings(SettingsId(1));
           })
        << QStringList({"currentSettingsChanged(settings 2 \"\")", "currentSettingsSwitched(2)",
                        "currentSettingsChanged(settings 1 \"\")", "currentSettingsSwitched(1)"})
        << "settings 1 \"\"";
    // getSettings() still returns record 1 here, so the id is set to 2 by hand. The content equals
    // what the queued switch will bring, and the change adds no signal.
    QTest::newRow("a switch, then the switched record's settings")
        << Action([](auto& s) {
               s.switchCurrentSettings(SettingsId(2));
               Settings settings = s.getSettings();
               settings.setId(SettingsId(2));
               s.changeCurrentSettings(settings);
           })
        << QStringList({"currentSettingsChanged(settings 2 \"\")", "currentSettingsSwitched(2)"})
        << "settings 2 \"\"";
    // The first change fails on its 0 positions, so the settings never leave their earlier value
    // and putting them back reports no change.
    QTest::newRow("a refused change leaves the store's settings") << Action([](auto& s) {
        const Settings before = s.getSettings();
        s.changeCurrentSettings(screwSettings(s, 0, 2));
        s.changeCurrentSettings(before);
    }) << QStringList({"changeCurrentSettingsFailed(settings 1 \"screws\", plane 1 has 0 screw positions (allowed are "
                       "1 to 60))"})
       << "settings 1 \"\"";
}

void TestPreBalancingManualBalancingStorage::settingsComparedWithWhatTheQueueLeaves()
{
    QFETCH(Action, calls);
    QFETCH(QStringList, answers);
    QFETCH(QString, current);
    StoreFixture f;
    calls(f.storage);
    // Rows without answers also require that the timer was never armed: the call was dropped when
    // made, rather than queued and then ignored.
    if (answers.isEmpty())
        QCOMPARE(TimerProbe::schedule(requestTimer(f.storage)), QString("stopped"));
    passEventLoop();
    // Picks out the three signals about settings, so other entries in the log do not affect the
    // comparison.
    QCOMPARE(f.log.of({"currentSettingsChanged", "currentSettingsSwitched", "changeCurrentSettingsFailed"}), answers);
    QCOMPARE(describe(f.storage.getSettings()), current);
}

// Tests both ends of the allowed ranges and the values just outside them. A row with a null
// refusal expects the change to be accepted.
void TestPreBalancingManualBalancingStorage::screwPlaneLimits_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("screws");
    QTest::addColumn<bool>("onPlane2");
    QTest::addColumn<QString>("refusal");

    // The rows take the limit from the constant, but the refusal texts spell out 60 and 61. If the
    // constant changes, those texts have to change with it.
    const int most = PreBalancingScrewLimits::kMaxScrewPositions;
    QTest::newRow("no positions") << 0 << 2 << false << "plane 1 has 0 screw positions (allowed are 1 to 60)";
    QTest::newRow("one position") << 1 << 2 << false << QString();
    QTest::newRow("the most positions, three screws") << most << 3 << false << QString();
    QTest::newRow("one position too many") << most + 1 << 3 << false
                                           << "plane 1 has 61 screw positions (allowed are 1 to 60)";
    // The largest count that passes the 16-bit cast in screwSettings() unchanged, so the refusal
    // names the same number that the row gives.
    QTest::newRow("the largest 16-bit count") << 65535 << 2 << false
                                              << "plane 1 has 65535 screw positions (allowed are 1 to 60)";
    // Twelve positions are within the range, which leaves the screw count as the sole reason for
    // the refusal.
    QTest::newRow("one screw") << 12 << 1 << false << "plane 1 has 1 screws (allowed are 2 or 3)";
    QTest::newRow("four screws") << 12 << 4 << false << "plane 1 has 4 screws (allowed are 2 or 3)";
    // The text has to name plane 2, which shows that the second plane is checked by itself and
    // reported under its own number.
    QTest::newRow("plane 2, no positions") << 0 << 2 << true << "plane 2 has 0 screw positions (allowed are 1 to 60)";
    QTest::newRow("plane 2, four screws") << 36 << 4 << true << "plane 2 has 4 screws (allowed are 2 or 3)";
}

// Accepted settings have to arrive whole, and refused ones must leave the record exactly as it
// was, with one failure signal and one matching warning.
void TestPreBalancingManualBalancingStorage::screwPlaneLimits()
{
    QFETCH(int, positions);
    QFETCH(int, screws);
    QFETCH(bool, onPlane2);
    QFETCH(QString, refusal);
    StoreFixture f;
    // Taken before the request, for the comparison in the refused case.
    const Settings before = f.storage.getSettings();
    const Settings settings = screwSettings(f.storage, positions, screws, onPlane2);
    QtMessageRecorder messages;

    f.storage.changeCurrentSettings(settings);
    QCOMPARE(f.log.entries, QStringList()); // answered later, like every request
    passEventLoop();

    if (refusal.isEmpty()) {
        QCOMPARE(f.log.entries, QStringList({"currentSettingsChanged(settings 1 \"screws\")"}));
        // Compares the complete record, so a value lost or altered on the way in would be noticed
        // even though the signal text shows just the id and the name.
        QVERIFY(f.storage.getSettings() == settings);
        QCOMPARE(messages.texts("WARN"), QStringList());
    } else {
        QCOMPARE(f.log.entries, QStringList({"changeCurrentSettingsFailed(settings 1 \"screws\", " + refusal + ")"}));
        QVERIFY(f.storage.getSettings() == before);
        QCOMPARE(messages.texts("WARN"),
                 QStringList({"could not change current settings ... (reason: " + refusal + ")\n"}));
    }
}

// Uses a whole backend to show that permission to rebalance belongs to the record in use: it is
// there when that record has a saved cycle and goes away when it has none.
void TestPreBalancingManualBalancingStorage::engineRebalancingFollowsTheRecordInUse()
{
    BackendDriver driver(manual_balancing::test::angularSettings(0));
    driver.rotor.matrix[1] = 0;
    driver.rotor.mirrored = {true, false};
    PreBalancingManualBalancingStorageInterface* storage = driver.storage();

    // A cycle saved on record 1 allows a rebalancing.
    driver.run("feed rpm=450 start confirm fill next rpm=0 rpm=450 fill next rpm=0 rpm=450 fill save");
    QCOMPARE(driver.backend.state(), Idle);
    QVERIFY(driver.backend.canReBalance());

    // Record 2 has no cycle of its own: no rebalancing there; back on record 1 there is again.
    SignalLog log(&driver.backend);
    storage->switchCurrentSettings(SettingsId(2));
    passEventLoop();
    QVERIFY(!driver.backend.canReBalance());
    // One switch gives exactly one status change. The log is not cleared in between, so the second
    // switch brings the count to 2.
    QCOMPARE(log.of({"statusChanged"}).size(), 1);
    storage->switchCurrentSettings(SettingsId(1));
    passEventLoop();
    QVERIFY(driver.backend.canReBalance());
    QCOMPARE(log.of({"statusChanged"}).size(), 2);
}

void TestPreBalancingManualBalancingStorage::engineOffersLastCyclePositionsOnceWritten()
{
    // Before the initial run, the positions of a last cycle may be applied as soon as they are written.
    BackendDriver driver(manual_balancing::test::angularSettings(0));
    PreBalancingManualBalancingStorageInterface* storage = driver.storage();
    // Goes just far enough to reach the idle state before the initial run, where positions from a
    // last cycle can be offered.
    driver.run("feed rpm=450 start");
    QCOMPARE(driver.backend.state(), InitialPosition_Idle);
    // The negative check comes first; without it, the later check could pass on a status that had
    // been true all along.
    QVERIFY(!driver.backend.status().canApplyPositionsFromLastCycle());
    SignalLog log(&driver.backend);
    // The positions are stored together with the current settings. The call works at once, so the
    // backend's status is checked without passing the event loop.
    QVERIFY(storage->storeWeightPositionsFromLastCycle(
        WeightPositionsFromLastCycle(WeightPositions(40, 200, 40, 200), storage->getSettings())));
    QVERIFY(driver.backend.status().canApplyPositionsFromLastCycle());
    // Writing the positions is reported as a single status change, so a listener learns of the new
    // option without asking for it.
    QCOMPARE(log.of({"statusChanged"}).size(), 1);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class definition; otherwise its meta-object code would be missing at link time.
QUORVEL_TEST_MAIN(TestPreBalancingManualBalancingStorage)
#include "tst_PreBalancingManualBalancingStorage.moc"
