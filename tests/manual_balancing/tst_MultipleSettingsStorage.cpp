#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/storage/DeleteDefaultListException.h"
#include "manual_balancing/storage/DuplicateNameException.h"
#include "manual_balancing/storage/EmptyListException.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "manual_balancing/storage/NotFoundException.h"
#include "tests/manual_balancing/RecordingObservers.h"

#include <QtTest>

#include <memory>

using namespace manual_balancing;
using namespace manual_balancing::storage;
using manual_balancing::test::RecordingSettingsStorageObserver;
using manual_balancing::test::RecordingStorageObserver;

namespace {

ScrewList screwList(const char* name, std::initializer_list<double> masses)
{
    ScrewList list;
    list.setName(BoundedName(name, 20));
    for (double mass : masses)
        list.addScrew(mass);
    return list;
}

// A storage set up as the service does it: observers registered, then init.
struct Fixture
{
    Fixture()
    {
        storage.observers.add(&observer);
        storage.storageObservers.add(&events);
        storage.init();
        observer.events.clear();
        events.events.clear();
    }
    ~Fixture()
    {
        storage.observers.remove(&observer);
        storage.storageObservers.remove(&events);
    }

    // Makes the current settings compensate plane 1 with screws from the given list.
    void useScrewList(int listId)
    {
        Settings settings = storage.getCurrentSettings();
        settings.getPlane1().getOrCreateScrewCompensationSettings()->setListId(static_cast<uint16_t>(listId));
        storage.saveCurrentSettings(settings);
    }

    MultipleSettingsStorage storage;
    RecordingSettingsStorageObserver observer;
    RecordingStorageObserver events;
};

} // namespace

class TestMultipleSettingsStorage : public QObject
{
    Q_OBJECT

private slots:
    void freshStorageAnswersDefaults();
    void initMakesRecordOneCurrent();
    void defaultListRulesAndEventOrder();
    void defaultDeltaListRules();
    void refusedAddOrSaveLeavesTheStorageUnchanged();
    void deletedListInUseIsReleased();
    void deletedDefaultListInUseComesBackAsDefault();
    void missingListFallsBackToDefaultMasses();
    void savingCurrentSettings();
    void switchingSettings();
    void cycleResults();
    void weightPositionsFromLastCycle();
    void planeListsFollowTheSettings();
};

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

void TestMultipleSettingsStorage::defaultListRulesAndEventOrder()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    QVERIFY_EXCEPTION_THROWN(storage.deleteScrewList(StorageListId(1)), DeleteDefaultListException);

    ScrewList added = screwList("big", {2.0, 3.0});
    storage.addScrewList(added);
    QCOMPARE(added.getId().value(), 2);
    QCOMPARE(storage.getRepository().getScrewListCount(), 2); // the default list was stored first
    QCOMPARE(fixture.observer.events, QStringList({"screwListAdded(2)", "screwListMetaDataChanged"}));

    fixture.observer.events.clear();
    storage.deleteScrewList(StorageListId(2));
    QCOMPARE(fixture.observer.events, QStringList({"screwListDeleted(2)", "screwListMetaDataChanged"}));
    QVERIFY_EXCEPTION_THROWN(storage.deleteScrewList(StorageListId(1)), DeleteDefaultListException);
    QVERIFY(storage.getScrewListById(StorageListId(1)).isDefault());

    ScrewList edited = storage.getScrewListById(StorageListId(1));
    edited.addScrew(1.2);
    fixture.observer.events.clear();
    storage.saveScrewList(edited);
    storage.saveScrewList(edited); // unchanged: nothing stored or reported
    QCOMPARE(fixture.observer.events, QStringList({"screwListChanged(1)", "screwListMetaDataChanged"}));

    fixture.observer.events.clear();
    storage.deleteScrewList(StorageListId(1));
    QCOMPARE(fixture.observer.events,
             QStringList({"screwListDeleted(1)", "screwListAdded(1)", "screwListMetaDataChanged"}));
    QCOMPARE(storage.getRepository().getScrewListCount(), 0);
    QVERIFY(storage.getScrewListById(StorageListId(1)).isDefault());
}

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
    ScrewList sameName = screwList("default", {1.0});
    QVERIFY_EXCEPTION_THROWN(storage.addScrewList(sameName), DuplicateNameException);
    ScrewList emptied = storage.getScrewListById(StorageListId(1));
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
    QCOMPARE(storage.getRepository().getScrewListCount(), 2);
}

void TestMultipleSettingsStorage::deletedListInUseIsReleased()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    ScrewList big = screwList("big", {2.0, 3.0});
    storage.addScrewList(big);
    fixture.useScrewList(big.getId().value());
    QCOMPARE(storage.getFixedWeights(0), (std::vector<double>{2.0, 3.0}));

    // Another stored record uses the list as well.
    storage.switchCurrentSettings(SettingsId(3));
    fixture.useScrewList(big.getId().value());
    CycleResults results;
    results.setTime(1700000000);
    storage.saveCycleResults(results);
    storage.switchCurrentSettings(SettingsId(1));
    storage.saveCycleResults(results);
    QVERIFY(storage.getCycleResults().isPresent());

    fixture.observer.events.clear();
    fixture.events.events.clear();
    storage.deleteScrewList(big.getId());

    QCOMPARE(storage.getCurrentSettings().getPlane1().getScrewCompensationSettings()->getListId(), uint16_t(1));
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());
    QCOMPARE(storage.getRepository().getSettings(SettingsId(1)).getPlane1().getScrewCompensationSettings()->getListId(),
             uint16_t(1));
    QCOMPARE(storage.getRepository().getSettings(SettingsId(3)).getPlane1().getScrewCompensationSettings()->getListId(),
             uint16_t(1));
    // The records changed, so their cycle results went with them.
    QVERIFY(!storage.getCycleResults().isPresent());
    QVERIFY(!storage.getRepository().hasCycleResults(SettingsId(3)));
    QCOMPARE(fixture.observer.events,
             QStringList({"screwListDeleted(2)", "screwListMetaDataChanged", "currentSettingsChanged",
                          "currentCycleResultsChanged"}));
    QVERIFY(fixture.events.events.contains("StorageEvent_FixedWeightsListChanged"));

    // The next list gets the freed identifier; the settings do not pick it up.
    ScrewList next = screwList("next", {5.0});
    storage.addScrewList(next);
    QCOMPARE(next.getId().value(), 2);
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());
}

void TestMultipleSettingsStorage::deletedDefaultListInUseComesBackAsDefault()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    fixture.useScrewList(1);
    ScrewList edited = storage.getScrewListById(StorageListId(1));
    edited.addScrew(7.0);
    storage.saveScrewList(edited);
    QCOMPARE(storage.getFixedWeights(0).back(), 7.0); // the list in use refreshed the cache

    storage.deleteScrewList(StorageListId(1));
    QCOMPARE(storage.getCurrentSettings().getPlane1().getScrewCompensationSettings()->getListId(), uint16_t(1));
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());
}

void TestMultipleSettingsStorage::missingListFallsBackToDefaultMasses()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    fixture.useScrewList(5);
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());

    ScrewList five = screwList("five", {4.0});
    five.setId(5);
    storage.addScrewList(five);
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses()); // adding does not refresh the cache
    five.addScrew(6.0);
    storage.saveScrewList(five);
    QCOMPARE(storage.getFixedWeights(0), (std::vector<double>{4.0, 6.0}));
}

void TestMultipleSettingsStorage::savingCurrentSettings()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    storage.saveCurrentSettings(storage.getCurrentSettings());
    QCOMPARE(storage.getRepository().getSettingsCount(), 0);
    QVERIFY(fixture.observer.events.isEmpty());
    QVERIFY(fixture.events.events.isEmpty());

    CycleResults results;
    results.setTime(1700000000);
    storage.saveCycleResults(results);
    fixture.observer.events.clear();
    fixture.events.events.clear();

    Settings changed = storage.getCurrentSettings();
    changed.setId(SettingsId(9));
    changed.setMeasurementTime(3000);
    storage.saveCurrentSettings(changed);
    QCOMPARE(storage.getCurrentSettings().getId().value(), 1);
    QCOMPARE(storage.getRepository().getSettings(SettingsId(1)).getMeasurementTime(), 3000);
    QVERIFY(!storage.getRepository().hasSettings(SettingsId(9)));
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
    storage.switchCurrentSettings(SettingsId(7));
    QCOMPARE(storage.getSettings().getId().value(), 7);
    QVERIFY(storage.getSettings().usesPlane2());
    QVERIFY(!storage.getRepository().hasSettings(SettingsId(7)));
    QCOMPARE(fixture.observer.events, QStringList{"currentSettingsChanged"});

    fixture.observer.events.clear();
    storage.switchCurrentSettings(SettingsId(7));
    QVERIFY(fixture.observer.events.isEmpty());
    QVERIFY(storage.getSettingsById(SettingsId(2)) == storage.getSettingsById(SettingsId(2)));
}

void TestMultipleSettingsStorage::cycleResults()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    storage.saveCycleResults(CycleResults());
    QVERIFY(storage.storeCycleResults(CycleResults()));
    QVERIFY(fixture.observer.events.isEmpty());

    CycleResults results;
    results.setTime(1700000000);
    results.setTargetRotationSpeed(850);
    QVERIFY(storage.storeCycleResults(results));
    QCOMPARE(storage.getRepository().getCycleResults(SettingsId(1)).getTargetRotationSpeed(), 850);
    QCOMPARE(fixture.observer.events, QStringList{"currentCycleResultsChanged"});
    QCOMPARE(fixture.events.events, QStringList{"StorageEvent_CycleResultsChanged"});

    storage.switchCurrentSettings(SettingsId(2));
    QVERIFY(!storage.getCycleResults().isPresent());
    storage.switchCurrentSettings(SettingsId(1));
    QCOMPARE(storage.getCurrentCycleResults().getTargetRotationSpeed(), 850);

    storage.setCycleResults(CycleResults()); // the cache only
    QVERIFY(!storage.getCycleResults().isPresent());
    QVERIFY(storage.getRepository().hasCycleResults(SettingsId(1)));
}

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

void TestMultipleSettingsStorage::planeListsFollowTheSettings()
{
    Fixture fixture;
    MultipleSettingsStorage& storage = fixture.storage;
    TestUnbalanceDeltaList fast;
    fast.setName(BoundedName("fast", 20));
    fast.addRule({3000, 60});
    storage.addTestUnbalanceDeltaList(fast);

    Settings settings = storage.getCurrentSettings();
    settings.getPlane2()->getWeightCompensationSettings()->setListId(static_cast<uint16_t>(fast.getId().value()));
    ScrewCompensationSettings* screws = settings.getPlane1().getOrCreateScrewCompensationSettings();
    screws->setListId(1);
    storage.saveCurrentSettings(settings);

    QVERIFY(storage.getPlane1ScrewList().isDefault());
    QVERIFY(storage.getPlane1TestUnbalanceDeltaList().isDefault());
    QVERIFY(storage.getPlane2TestUnbalanceDeltaList() == storage.getTestUnbalanceDeltaListById(fast.getId()));
    QCOMPARE(storage.getTestUnbalanceDeltaList(1).getDelta(3500), 60u);
}

QTEST_APPLESS_MAIN(TestMultipleSettingsStorage)

#include "tst_MultipleSettingsStorage.moc"
