/*
 * Exercises the storage that keeps several settings records, screw lists and delta lists, with one
 * record being current. Most tests build a Fixture, which registers two recording observers and
 * runs init, then change something and compare three things: the repository, the values cached for
 * the current record, and the recorded events. Rules shared by both kinds of list are written once
 * against ListKind, a table of functions, and run once per kind as data rows. Warnings about
 * records that name a deleted list are checked through a captured log.
 */
#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/storage/DeleteDefaultListException.h"
#include "manual_balancing/storage/DuplicateNameException.h"
#include "manual_balancing/storage/EmptyListException.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "manual_balancing/storage/NotFoundException.h"
#include "tests/manual_balancing/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/manual_balancing/RecordingObservers.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace manual_balancing;
using namespace manual_balancing::storage;
using manual_balancing::test::engineLoggerName;
using tovren::test::LogCapture;
using manual_balancing::test::RecordingSettingsStorageObserver;
using manual_balancing::test::RecordingStorageObserver;

namespace {

// Builds a list without setting an identifier, so that a later add can assign one. Passing no
// masses gives an empty list, which the refusal tests need.
ScrewList screwList(const char* name, std::initializer_list<double> masses)
{
    ScrewList list;
    list.setName(BoundedName(name, 20));
    for (double mass : masses)
        list.addScrew(mass);
    return list;
}

// What a test does with one kind of list; the screw lists and the delta lists behave alike.
struct ListKind
{
    // As the log texts name the kind, and as the recording observer writes its events.
    const char* name;
    // Event texts are built from this prefix: "screwList" with "%1Deleted(%2)" and identifier 3
    // gives "screwListDeleted(3)".
    const char* event;
    // Adds a list of one entry; its identifier.
    std::function<StorageListId(MultipleSettingsStorage&, const char* name, double value)> add;
    std::function<void(MultipleSettingsStorage&, const StorageListId&)> remove;
    // Makes the plane compensate with this kind of list and use the list.
    std::function<void(PlaneSettings&, uint16_t)> setListId;
    // Reads through the plane's compensation settings of this kind without checking that they
    // exist, so the plane must already have them, for instance from setListId.
    std::function<int(const PlaneSettings&)> listId;
    // Whether the values the storage hands out for the plane (0 or 1) are those of the list.
    std::function<bool(const MultipleSettingsStorage&, int plane, const StorageListId&)> planeUses;

    // Plane 0 means getPlane1() and any other number getPlane2(). The latter is a pointer
    // dereferenced unchecked, so the settings must use two planes.
    int listIdOf(const Settings& settings, int plane) const
    {
        return listId(plane == 0 ? settings.getPlane1() : *settings.getPlane2());
    }
};

// The members are initialised by position, so the entries here and in deltaLists must keep the
// order in which ListKind declares them.
const ListKind screwLists = {
    "screw list",
    "screwList",
    [](MultipleSettingsStorage& storage, const char* name, double value) {
        // Adding writes the assigned identifier into the list passed in, so the list must be a
        // named variable and its identifier read after the call.
        ScrewList list = screwList(name, {value});
        storage.addScrewList(list);
        return list.getId();
    },
    [](MultipleSettingsStorage& storage, const StorageListId& id) { storage.deleteScrewList(id); },
    [](PlaneSettings& plane, uint16_t id) { plane.getOrCreateScrewCompensationSettings()->setListId(id); },
    [](const PlaneSettings& plane) { return int(plane.getScrewCompensationSettings()->getListId()); },
    [](const MultipleSettingsStorage& storage, int plane, const StorageListId& id) {
        // Compares masses alone, so two lists with equal masses can't be told apart. Tests using
        // it should give their lists different values, such as 2.0 and 0.5.
        return storage.getFixedWeights(plane) == storage.getScrewListById(id).getMasses();
    },
};

const ListKind deltaLists = {
    "test unbalance delta list",
    "deltaList",
    [](MultipleSettingsStorage& storage, const char* name, double value) {
        TestUnbalanceDeltaList list;
        list.setName(BoundedName(name, 20));
        // The rule takes a whole number, so the value is scaled before the cast: 2.0 becomes 200
        // and 0.5 becomes 50. Without the factor 0.5 would be cut to 0.
        list.addRule({1000, static_cast<uint32_t>(value * 100)});
        storage.addTestUnbalanceDeltaList(list);
        return list.getId();
    },
    [](MultipleSettingsStorage& storage, const StorageListId& id) { storage.deleteTestUnbalanceDeltaList(id); },
    [](PlaneSettings& plane, uint16_t id) { plane.getOrCreateWeightCompensationSettings()->setListId(id); },
    [](const PlaneSettings& plane) { return int(plane.getWeightCompensationSettings()->getListId()); },
    [](const MultipleSettingsStorage& storage, int plane, const StorageListId& id) {
        return storage.getTestUnbalanceDeltaList(plane) == storage.getTestUnbalanceDeltaListById(id);
    },
};

// A storage set up as the service does it: observers registered, then init.
struct Fixture
{
    // Clearing both recordings after init drops whatever init reported, so a test can compare the
    // full event lists with what its own calls caused.
    Fixture()
    {
        storage.observers.add(&observer);
        storage.storageObservers.add(&events);
        storage.init();
        observer.events.clear();
        events.events.clear();
    }
    // The storage holds plain pointers to the observers. As members are destroyed in reverse
    // order, both observers go before the storage, so they are unhooked here while all three still
    // exist.
    ~Fixture()
    {
        storage.observers.remove(&observer);
        storage.storageObservers.remove(&events);
    }

    // Makes the current settings compensate plane 1 with screws from the given list.
    void useScrewList(int listId)
    {
        // Edits a copy; nothing takes effect until it is saved. The identifier isn't checked here,
        // which lets a test name a list that doesn't exist, such as 5.
        Settings settings = storage.getCurrentSettings();
        settings.getPlane1().getOrCreateScrewCompensationSettings()->setListId(static_cast<uint16_t>(listId));
        storage.saveCurrentSettings(settings);
    }

    // Makes the current settings take the list on a plane (0 or 1) with the compensation of its kind.
    void useList(const ListKind& kind, int plane, const StorageListId& id)
    {
        // The reference below points into this local copy, so the storage learns of the new list
        // through saveCurrentSettings alone. Plane 1 here means getPlane2(), which must exist.
        Settings settings = storage.getCurrentSettings();
        PlaneSettings& planeSettings = plane == 0 ? settings.getPlane1() : *settings.getPlane2();
        kind.setListId(planeSettings, static_cast<uint16_t>(id.value()));
        storage.saveCurrentSettings(settings);
    }

    MultipleSettingsStorage storage;
    RecordingSettingsStorageObserver observer;
    RecordingStorageObserver events;
};

} // namespace

// Lets the pointer type travel through a QTest data column and QFETCH. The macro specialises a Qt
// template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(const ListKind*)

class TestMultipleSettingsStorage : public QObject
{
    Q_OBJECT

private slots:
    void freshStorageAnswersDefaults();
    void initMakesRecordOneCurrent();
    void defaultListRulesAndEventOrder();
    void defaultDeltaListRules();
    void refusedAddOrSaveLeavesTheStorageUnchanged();
    // Qt Test pairs a slot with the one of the same name plus "_data", runs that first, and
    // repeats the test for each row it adds.
    void deletingAListKeepsEverythingElse_data();
    void deletingAListKeepsEverythingElse();
    void deletedDefaultListInUseComesBackAsDefault();
    // Reuses the rows of the deletion test, so a kind added there is covered here as well.
    void recordNamingADeletedListFindsNoNewListUnderItsId_data() { deletingAListKeepsEverythingElse_data(); }
    void recordNamingADeletedListFindsNoNewListUnderItsId();
    void missingListFallsBackToDefaultMasses();
    void savingCurrentSettings();
    void switchingSettings();
    void cycleResults();
    void weightPositionsFromLastCycle();
    void planeListsFollowTheSettings();
};

// Before init the getters must answer with defaults instead of throwing. Even list 2 yields the
// default list here, whereas after init the same request is refused.
void TestMultipleSettingsStorage::freshStorageAnswersDefaults()
{
    MultipleSettingsStorage storage;
    const StorageListMetaData metaData = storage.getScrewListMetaData();
    QCOMPARE(metaData.size(), 1u);
    QCOMPARE(metaData.first().getId().value(), 1);
    QCOMPARE(QString(metaData.first().name().c_str()), QString("default"));
    QVERIFY(storage.getScrewListById(StorageListId(2)).isDefault()); // whatever is asked before init
    QVERIFY(storage.getSettings() == makeSettings(1));
    QCOMPARE(storage.getFixedWeights(1), defaultScrewMasses());
    QVERIFY(storage.getTestUnbalanceDeltaList(0).isDefault());
    QVERIFY(!storage.getCycleResults().isPresent());
}

void TestMultipleSettingsStorage::initMakesRecordOneCurrent()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    QCOMPARE(storage.getCurrentSettings().getId().value(), 1);
    QCOMPARE(storage.getCurrentSettings().getBalancingMethod(), 1);
    QCOMPARE(storage.getCurrentSettings().getPlane2()->getWeightCompensationSettings()->getListId(), uint16_t(1));
    QCOMPARE(storage.getRepository().getSettingsCount(), 0); // not stored until saved with a change
    QVERIFY(storage.getScrewListById(StorageListId(1)).isDefault());
    // A try block instead of the QVERIFY_EXCEPTION_THROWN macro, because the message is checked
    // too. QFAIL leaves the test if nothing is thrown.
    try {
        storage.getScrewListById(StorageListId(2));
        QFAIL("not refused");
    } catch (const NotFoundException& exception) {
        QCOMPARE(QString(exception.what()), QString("there is no screw list with id=2"));
    }
    QCOMPARE(storage.getScrewListMetaData().size(), 1u);
    QVERIFY(storage.getPlane1TestUnbalanceDeltaList().isDefault());
    QVERIFY(storage.getPlane2TestUnbalanceDeltaList().isDefault());
}

// Follows the default list through its states: implicit and absent from the repository, stored
// along with the first added list, edited, and finally implicit again.
void TestMultipleSettingsStorage::defaultListRulesAndEventOrder()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    QVERIFY_EXCEPTION_THROWN(storage.deleteScrewList(StorageListId(1)), DeleteDefaultListException);

    ScrewList added = screwList("big", {2.0, 3.0});
    storage.addScrewList(added);
    // The default list holds identifier 1 even while it is implicit, so the first added list gets
    // 2.
    QCOMPARE(added.getId().value(), 2);
    QCOMPARE(storage.getRepository().getScrewListCount(), 2); // the default list was stored first
    QCOMPARE(fixture.observer.events, QStringList({"screwListAdded(2)", "screwListMetaDataChanged"}));

    fixture.observer.events.clear();
    storage.deleteScrewList(StorageListId(2));
    QCOMPARE(fixture.observer.events, QStringList({"screwListDeleted(2)", "screwListMetaDataChanged"}));
    // List 1 is once more the sole list and has its default content, so deleting it is refused. In
    // deletingAListKeepsEverythingElse the same list can be deleted because others remain.
    QVERIFY_EXCEPTION_THROWN(storage.deleteScrewList(StorageListId(1)), DeleteDefaultListException);
    QVERIFY(storage.getScrewListById(StorageListId(1)).isDefault());

    ScrewList edited = storage.getScrewListById(StorageListId(1));
    edited.addScrew(1.2);
    fixture.observer.events.clear();
    storage.saveScrewList(edited);
    storage.saveScrewList(edited); // unchanged: nothing stored or reported
    QCOMPARE(fixture.observer.events, QStringList({"screwListChanged(1)", "screwListMetaDataChanged"}));

    fixture.observer.events.clear();
    // Once edited, the sole default list can be deleted, which amounts to a reset: it is reported
    // as deleted and added again under identifier 1, with a single metadata event at the end.
    storage.deleteScrewList(StorageListId(1));
    QCOMPARE(fixture.observer.events,
             QStringList({"screwListDeleted(1)", "screwListAdded(1)", "screwListMetaDataChanged"}));
    // A count of 0 shows that the returned list is the implicit one, not a stored copy of the
    // defaults.
    QCOMPARE(storage.getRepository().getScrewListCount(), 0);
    QVERIFY(storage.getScrewListById(StorageListId(1)).isDefault());
}

// The delta lists follow the same rules. The event list is compared after the refused deletion, so
// it also proves that the refusal reported nothing.
void TestMultipleSettingsStorage::defaultDeltaListRules()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    TestUnbalanceDeltaList fast;
    fast.setName(BoundedName("fast", 20));
    fast.addRule({3000, 60});
    storage.addTestUnbalanceDeltaList(fast);
    QCOMPARE(fast.getId().value(), 2);
    QCOMPARE(storage.getTestUnbalanceDeltaListMetaData().size(), 2u);
    storage.deleteTestUnbalanceDeltaList(StorageListId(2));
    QVERIFY_EXCEPTION_THROWN(storage.deleteTestUnbalanceDeltaList(StorageListId(1)), DeleteDefaultListException);
    QCOMPARE(fixture.observer.events,
             QStringList({"deltaListAdded(2)", "deltaListMetaDataChanged", "deltaListDeleted(2)",
                          "deltaListMetaDataChanged"}));
}

void TestMultipleSettingsStorage::refusedAddOrSaveLeavesTheStorageUnchanged()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;

    ScrewList empty = screwList("empty", {});
    QVERIFY_EXCEPTION_THROWN(storage.addScrewList(empty), EmptyListException);
    // The name "default" is taken although no list is stored yet: the duplicate check must include
    // the implicit list.
    ScrewList sameName = screwList("default", {1.0});
    QVERIFY_EXCEPTION_THROWN(storage.addScrewList(sameName), DuplicateNameException);
    ScrewList emptied = storage.getScrewListById(StorageListId(1));
    // The assignment replaces the whole fetched list, identifier included, so 1 has to be set
    // again for the save to aim at the default list.
    emptied = screwList("default", {});
    emptied.setId(1);
    QVERIFY_EXCEPTION_THROWN(storage.saveScrewList(emptied), EmptyListException);
    TestUnbalanceDeltaList sameDeltaName;
    sameDeltaName.setName(BoundedName("default", 20));
    QVERIFY_EXCEPTION_THROWN(storage.addTestUnbalanceDeltaList(sameDeltaName), DuplicateNameException);

    // The implicit default lists stayed implicit and nobody was told of a change.
    QCOMPARE(storage.getRepository().getScrewListCount(), 0);
    QCOMPARE(storage.getRepository().getTestUnbalanceDeltaListCount(), 0);
    QVERIFY(fixture.observer.events.isEmpty());
    QVERIFY(fixture.events.events.isEmpty());
    QVERIFY(storage.getScrewListById(StorageListId(1)).isDefault());

    // With lists stored, a refusal leaves them as they were too.
    ScrewList big = screwList("big", {2.0});
    storage.addScrewList(big);
    ScrewList clash = screwList("big", {4.0});
    QVERIFY_EXCEPTION_THROWN(storage.addScrewList(clash), DuplicateNameException);
    // Two lists are the default one, stored when "big" was added, and "big" itself; the refused
    // list left no trace.
    QCOMPARE(storage.getRepository().getScrewListCount(), 2);
}

void TestMultipleSettingsStorage::deletingAListKeepsEverythingElse_data()
{
    // The column carries pointers to the constants above, which live as long as the program, so
    // the rows own nothing.
    QTest::addColumn<const ListKind*>("kind");
    QTest::newRow("screw list") << &screwLists;
    QTest::newRow("delta list") << &deltaLists;
}

// Deletes a list that two records use, the current one and one that is merely stored. The
// repository must keep both records untouched, while the settings handed out name a list that
// still exists.
void TestMultipleSettingsStorage::deletingAListKeepsEverythingElse()
{
    QFETCH(const ListKind*, kind);
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    // With the default list stored first as 1, "big" gets 2 and "small" gets 3; the examples below
    // use these numbers.
    const StorageListId big = kind->add(storage, "big", 2.0);
    const StorageListId small = kind->add(storage, "small", 0.5);
    // With the default list gone, the first list left is not the default one.
    kind->remove(storage, StorageListId(1));

    // Record 1 uses the list on plane 1, record 3 on plane 2; both have cycle results.
    CycleResults results;
    // The time makes these results differ from empty ones. Saving empty results over empty ones
    // stores nothing, so the checks for stored results would have nothing to find.
    results.setTime(1700000000);
    // Record 3 is prepared first so that record 1 is current when the list is deleted. In both,
    // the list is set before the results are saved, because saving changed settings discards the
    // record's cycle results.
    storage.switchCurrentSettings(SettingsId(3));
    fixture.useList(*kind, 1, small);
    storage.saveCycleResults(results);
    storage.switchCurrentSettings(SettingsId(1));
    fixture.useList(*kind, 0, small);
    storage.saveCycleResults(results);
    // Snapshots of both records while they still name "small", to be compared with the repository
    // after the deletion.
    const Settings stored1 = storage.getRepository().getSettings(SettingsId(1));
    const Settings stored3 = storage.getRepository().getSettings(SettingsId(3));

    fixture.observer.events.clear();
    fixture.events.events.clear();
    // Capturing starts after the preparation, so the warnings compared below stem from the
    // deletion.
    LogCapture log(engineLoggerName);
    kind->remove(storage, small);

    // The store lost the list and nothing else.
    const IRepository& repository = storage.getRepository();
    QCOMPARE(repository.getSettingsCount(), 2);
    // The stored record still names "small" although the current settings in memory have moved on
    // to "big"; the replacement must not be written back.
    QVERIFY(repository.getSettings(SettingsId(1)) == stored1);
    QVERIFY(repository.getSettings(SettingsId(3)) == stored3);
    QVERIFY(repository.hasCycleResults(SettingsId(1)));
    QVERIFY(repository.hasCycleResults(SettingsId(3)));
    QVERIFY(storage.getCycleResults().isPresent());

    // The current settings in memory use the first list left, at once.
    QCOMPARE(kind->listIdOf(storage.getCurrentSettings(), 0), big.value());
    QVERIFY(kind->planeUses(storage, 0, big));
    const QString name = kind->name;
    // Each arg call fills the lowest marker left, wherever it occurs, so the name lands in both %1
    // places. For screw lists this gives "settings (id=1) name screw list 3 on plane 1, which does
    // not exist - using screw list 2".
    QCOMPARE(log.texts("WARN"), QStringList({QString("settings (id=1) name %1 %2 on plane 1, which does not exist - "
                                                     "using %1 %3")
                                                 .arg(name)
                                                 .arg(small.value())
                                                 .arg(big.value())}));
    // The list events come first and the settings event last, so an observer told of new current
    // settings has already heard of the deletion.
    QCOMPARE(fixture.observer.events, QStringList({QString("%1Deleted(%2)").arg(kind->event).arg(small.value()),
                                                   QString("%1MetaDataChanged").arg(kind->event),
                                                   "currentSettingsChanged"}));
    // Just the first event is fixed here, and later ones are left open, except that the cycle
    // results must not be reported as changed: replacing a missing list keeps them, unlike a saved
    // change of settings.
    QCOMPARE(fixture.events.events.first(), QString("StorageEvent_SettingsChanged"));
    QVERIFY(!fixture.events.events.contains("StorageEvent_CycleResultsChanged"));

    // A stored record naming the list is resolved the same way when it is read, and is not rewritten.
    log.clear();
    // Index 1 is reported as plane 2 in the log. Reading the record is enough to trigger the
    // replacement and the warning; it need not become current.
    QCOMPARE(kind->listIdOf(storage.getSettingsById(SettingsId(3)), 1), big.value());
    QCOMPARE(log.texts("WARN"), QStringList({QString("settings (id=3) name %1 %2 on plane 2, which does not exist - "
                                                     "using %1 %3")
                                                 .arg(name)
                                                 .arg(small.value())
                                                 .arg(big.value())}));
    storage.switchCurrentSettings(SettingsId(3));
    QVERIFY(kind->planeUses(storage, 1, big));
    QVERIFY(storage.getCycleResults().isPresent());
    // Checked again after reading the record and switching to it, since either step could have
    // written the replaced list back.
    QVERIFY(repository.getSettings(SettingsId(3)) == stored3);
}

// An identifier must not be handed out again after its list is deleted. Otherwise a stored record
// that still names it would silently take up an unrelated list.
void TestMultipleSettingsStorage::recordNamingADeletedListFindsNoNewListUnderItsId()
{
    QFETCH(const ListKind*, kind);
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    const StorageListId newest = kind->add(storage, "newest", 2.0);
    QCOMPARE(newest.value(), 2); // after the default list, stored first
    // Record 2 names the newest list; record 1 is current when it is deleted.
    storage.switchCurrentSettings(SettingsId(2));
    fixture.useList(*kind, 0, newest);
    // Leaving record 2 before the deletion means its stored form, naming list 2, is what gets
    // resolved later.
    storage.switchCurrentSettings(SettingsId(1));
    kind->remove(storage, newest);

    // Identifier 2 is free again, yet the new list must get 3. With 2 reused, record 2 would find
    // this list and no warning would appear.
    const StorageListId added = kind->add(storage, "unrelated", 3.0);
    QCOMPARE(added.value(), 3);

    // The record still names the deleted list, finds none under its identifier and takes the first list.
    LogCapture log(engineLoggerName);
    storage.switchCurrentSettings(SettingsId(2));
    QCOMPARE(log.texts("WARN"), QStringList({QString("settings (id=2) name %1 2 on plane 1, which does not exist - "
                                                     "using %1 1")
                                                 .arg(kind->name)}));
    // List 1 is the first list left, so it is chosen over the newer list 3.
    QCOMPARE(kind->listIdOf(storage.getCurrentSettings(), 0), 1);
    QVERIFY(kind->planeUses(storage, 0, StorageListId(1)));
    QVERIFY(!kind->planeUses(storage, 0, added));
}

// Deleting the edited default list must also refresh the masses cached for the current settings,
// not just the stored list.
void TestMultipleSettingsStorage::deletedDefaultListInUseComesBackAsDefault()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    fixture.useScrewList(1);
    ScrewList edited = storage.getScrewListById(StorageListId(1));
    // The extra screw of 7.0 goes to the end of the list, so back() tells the edited masses from
    // the default ones.
    edited.addScrew(7.0);
    storage.saveScrewList(edited);
    QCOMPARE(storage.getFixedWeights(0).back(), 7.0); // the list in use refreshed the cache

    storage.deleteScrewList(StorageListId(1));
    // The default list returns under the same identifier, so the settings go on naming 1 and need
    // no replacement.
    QCOMPARE(storage.getCurrentSettings().getPlane1().getScrewCompensationSettings()->getListId(), uint16_t(1));
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());
}

// Settings may name a list that doesn't exist. The plane then gets the default masses until
// something refreshes the cache.
void TestMultipleSettingsStorage::missingListFallsBackToDefaultMasses()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    fixture.useScrewList(5);
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());

    ScrewList five = screwList("five", {4.0});
    // The identifier is chosen beforehand so that the new list matches what the settings already
    // name.
    five.setId(5);
    storage.addScrewList(five);
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses()); // adding does not refresh the cache
    five.addScrew(6.0);
    // Saving a list that the current settings use reloads the plane's masses, so the added 4.0 and
    // the new 6.0 show up together.
    storage.saveScrewList(five);
    QCOMPARE(storage.getFixedWeights(0), (std::vector<double>{4.0, 6.0}));
}

void TestMultipleSettingsStorage::savingCurrentSettings()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    // Saving the settings as they are must do nothing: no record appears in the repository and
    // neither observer is told.
    storage.saveCurrentSettings(storage.getCurrentSettings());
    QCOMPARE(storage.getRepository().getSettingsCount(), 0);
    QVERIFY(fixture.observer.events.isEmpty());
    QVERIFY(fixture.events.events.isEmpty());

    CycleResults results;
    results.setTime(1700000000);
    // Results are stored first so that the change of settings below has something to discard; the
    // recordings are then cleared to keep this step out of the comparison.
    storage.saveCycleResults(results);
    fixture.observer.events.clear();
    fixture.events.events.clear();

    Settings changed = storage.getCurrentSettings();
    // The identifier in the argument is ignored: the change goes to the current record 1, and no
    // record 9 appears.
    changed.setId(SettingsId(9));
    changed.setMeasurementTime(3000);
    storage.saveCurrentSettings(changed);
    QCOMPARE(storage.getCurrentSettings().getId().value(), 1);
    QCOMPARE(storage.getRepository().getSettings(SettingsId(1)).getMeasurementTime(), 3000);
    QVERIFY(!storage.getRepository().hasSettings(SettingsId(9)));
    // Changed settings take the record's cycle results with them, in the repository as well as in
    // the cache. Both observers hear of the settings first and of the results second.
    QVERIFY(!storage.getRepository().hasCycleResults(SettingsId(1)));
    QVERIFY(!storage.getCycleResults().isPresent());
    QCOMPARE(fixture.observer.events, QStringList({"currentSettingsChanged", "currentCycleResultsChanged"}));
    QCOMPARE(fixture.events.events,
             QStringList({"StorageEvent_SettingsChanged", "StorageEvent_CycleResultsChanged"}));
}

void TestMultipleSettingsStorage::switchingSettings()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    // Record 7 was never saved. Switching to it gives usable settings for two planes under that
    // identifier, without creating a record in the repository.
    storage.switchCurrentSettings(SettingsId(7));
    QCOMPARE(storage.getSettings().getId().value(), 7);
    QVERIFY(storage.getSettings().usesPlane2());
    QVERIFY(!storage.getRepository().hasSettings(SettingsId(7)));
    QCOMPARE(fixture.observer.events, QStringList{"currentSettingsChanged"});

    fixture.observer.events.clear();
    // Switching to the record that is already current must not notify anyone.
    storage.switchCurrentSettings(SettingsId(7));
    QVERIFY(fixture.observer.events.isEmpty());
    QVERIFY(storage.getSettingsById(SettingsId(2)) == storage.getSettingsById(SettingsId(2)));
}

void TestMultipleSettingsStorage::cycleResults()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    // Empty results equal what record 1 already has, so both ways of saving them stay silent, and
    // the store call still returns true.
    storage.saveCycleResults(CycleResults());
    QVERIFY(storage.storeCycleResults(CycleResults()));
    QVERIFY(fixture.observer.events.isEmpty());

    CycleResults results;
    results.setTime(1700000000);
    results.setTargetRotationSpeed(850);
    // The interface call must reach the repository under the current record, here 1, and tell both
    // observers.
    QVERIFY(storage.storeCycleResults(results));
    QCOMPARE(storage.getRepository().getCycleResults(SettingsId(1)).getTargetRotationSpeed(), 850);
    QCOMPARE(fixture.observer.events, QStringList{"currentCycleResultsChanged"});
    QCOMPARE(fixture.events.events, QStringList{"StorageEvent_CycleResultsChanged"});

    // Cycle results belong to a record: record 2 has none, and going back to record 1 loads the
    // stored ones with their speed of 850.
    storage.switchCurrentSettings(SettingsId(2));
    QVERIFY(!storage.getCycleResults().isPresent());
    storage.switchCurrentSettings(SettingsId(1));
    QCOMPARE(storage.getCurrentCycleResults().getTargetRotationSpeed(), 850);

    storage.setCycleResults(CycleResults()); // the cache only
    QVERIFY(!storage.getCycleResults().isPresent());
    QVERIFY(storage.getRepository().hasCycleResults(SettingsId(1)));
}

// Stores the same record twice. Both calls succeed, but the event lists hold a single entry
// because the second call changes nothing.
void TestMultipleSettingsStorage::weightPositionsFromLastCycle()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    const WeightPositionsFromLastCycle record(WeightPositions(0, 180, 90, 270), storage.getCurrentSettings());
    QVERIFY(storage.storeWeightPositionsFromLastCycle(record));
    QVERIFY(storage.storeWeightPositionsFromLastCycle(record));
    QVERIFY(storage.getWeightPositionsFromLastCycle() == record);
    QVERIFY(storage.getRepository().hasWeightPositionsFromLastCycle());
    QCOMPARE(fixture.observer.events, QStringList{"weightPositionsFromLastCycleChanged"});
    QCOMPARE(fixture.events.events, QStringList{"StorageEvent_WeightPositionsFromLastCycleChanged"});
}

// The lists handed out per plane must follow the identifiers in the current settings, with planes
// 1 and 2 resolved separately.
void TestMultipleSettingsStorage::planeListsFollowTheSettings()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    TestUnbalanceDeltaList fast;
    fast.setName(BoundedName("fast", 20));
    fast.addRule({3000, 60});
    storage.addTestUnbalanceDeltaList(fast);

    Settings settings = storage.getCurrentSettings();
    // Plane 2 has weight compensation settings from the start, so they are dereferenced directly.
    // Plane 1 has its screw settings created on demand below.
    settings.getPlane2()->getWeightCompensationSettings()->setListId(static_cast<uint16_t>(fast.getId().value()));
    ScrewCompensationSettings* screws = settings.getPlane1().getOrCreateScrewCompensationSettings();
    screws->setListId(1);
    storage.saveCurrentSettings(settings);

    QVERIFY(storage.getPlane1ScrewList().isDefault());
    QVERIFY(storage.getPlane1TestUnbalanceDeltaList().isDefault());
    QVERIFY(storage.getPlane2TestUnbalanceDeltaList() == storage.getTestUnbalanceDeltaListById(fast.getId()));
    // Plane index 1 is plane 2 here. The sole rule is {3000, 60}, and asking for 3500 still gives
    // 60, so a rule also applies above its own first number.
    QCOMPARE(storage.getTestUnbalanceDeltaList(1).getDelta(3500), 60u);
}

QTEST_APPLESS_MAIN(TestMultipleSettingsStorage)

#include "tst_MultipleSettingsStorage.moc"
