/*
 * Checks which exception class and which exact text the identifiers, the in-memory repository and
 * the settings storage give for each kind of misuse. A row holds a deferred action with the
 * expected class name and message; catalogue() runs the action, catches the exception by its base
 * class and compares both. The helpers build the smallest objects that get past the earlier
 * checks, so that a row fails for the one reason it names.
 */
#include "manual_balancing/SettingsId.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/storage/CompensationMethodDoesNotMatchException.h"
#include "manual_balancing/storage/DeleteDefaultListException.h"
#include "manual_balancing/storage/DuplicateEntryException.h"
#include "manual_balancing/storage/DuplicateNameException.h"
#include "manual_balancing/storage/EmptyListException.h"
#include "manual_balancing/storage/InMemoryRepository.h"
#include "manual_balancing/storage/InvalidArgumentException.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "manual_balancing/storage/NotFoundException.h"
#include "manual_balancing/storage/PlaneNotUsedException.h"
#include "manual_balancing/storage/StorageFullException.h"
#include "manual_balancing/storage/StorageListIdIsNullException.h"

#include <QtTest>

#include <functional>

using namespace manual_balancing;
using namespace manual_balancing::storage;

using Action = std::function<void()>;
// A type used in a test data column has to be known to Qt's meta-type system. The macro has to
// stand outside any namespace, which is why it comes before the anonymous one.
Q_DECLARE_METATYPE(Action)

namespace {

// Names the dynamic type of the exception, which is why it takes a reference: a copy would be cut
// down to the base class. A cast also matches derived classes, so if one class here ever derives
// from another, the derived one has to be asked first. A new exception class without a branch
// shows up as "StorageException".
QString classOf(const StorageException& exception)
{
    if (dynamic_cast<const InvalidArgumentException*>(&exception))
        return "InvalidArgumentException";
    if (dynamic_cast<const NotFoundException*>(&exception))
        return "NotFoundException";
    if (dynamic_cast<const DuplicateEntryException*>(&exception))
        return "DuplicateEntryException";
    if (dynamic_cast<const DuplicateNameException*>(&exception))
        return "DuplicateNameException";
    if (dynamic_cast<const StorageFullException*>(&exception))
        return "StorageFullException";
    if (dynamic_cast<const StorageListIdIsNullException*>(&exception))
        return "StorageListIdIsNullException";
    if (dynamic_cast<const EmptyListException*>(&exception))
        return "EmptyListException";
    if (dynamic_cast<const DeleteDefaultListException*>(&exception))
        return "DeleteDefaultListException";
    if (dynamic_cast<const CompensationMethodDoesNotMatchException*>(&exception))
        return "CompensationMethodDoesNotMatchException";
    if (dynamic_cast<const PlaneNotUsedException*>(&exception))
        return "PlaneNotUsedException";
    return "StorageException";
}

// The single screw is needed because the repository refuses a list without screws. An id of 0 is
// accepted here, and the rows use that to reach the repository's own check.
ScrewList screwList(int id, const char* name)
{
    ScrewList list;
    list.setId(id);
    list.setName(BoundedName(name, 20));
    list.addScrew(0.5);
    return list;
}

// Unlike a screw list, a delta list may be stored without entries, so none are added.
TestUnbalanceDeltaList deltaList(int id, const char* name)
{
    TestUnbalanceDeltaList list;
    list.setId(id);
    list.setName(BoundedName(name, 20));
    return list;
}

Settings settingsWithIdZero()
{
    Settings settings;
    // The constructor refuses 0 and set() does not, so a null id has to be made in two steps,
    // starting from a valid one.
    SettingsId id(1);
    id.set(0);
    settings.setId(id);
    return settings;
}

SettingsId nullSettingsId()
{
    SettingsId id(1);
    id.set(0);
    return id;
}

// An initialised storage whose current settings use the given balancing method.
void withStorage(int balancingMethod, const std::function<void(MultipleSettingsStorage&)>& body)
{
    MultipleSettingsStorage storage;
    storage.init();
    // The settings are changed in a local copy, so they have to be saved before the storage works
    // with the new method. The storage lives until body returns, and body must not keep the
    // reference.
    Settings settings = storage.getCurrentSettings();
    settings.setBalancingMethod(balancingMethod);
    storage.saveCurrentSettings(settings);
    body(storage);
}

} // namespace

class TestStorageExceptions : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
};

void TestStorageExceptions::catalogue_data()
{
    // The lambdas are stored, not run, while the table is built. What they throw therefore arrives
    // inside the try block of catalogue().
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");

    QTest::newRow("list id 0") << Action([] { StorageListId id(0); }) << "InvalidArgumentException"
                               << "StorageListId needs to be > 0";
    // 16 is the first value above the range.
    QTest::newRow("settings id 16") << Action([] { SettingsId id(16); }) << "InvalidArgumentException"
                                    << "SettingsId needs to be >= 1 and <= 15";
    // The limits of 10 leave room, so that a full storage cannot be the reason for the exception
    // in these rows.
    QTest::newRow("settings id 0 saved") << Action([] { InMemoryRepository(10, 10).saveSettings(settingsWithIdZero()); })
                                         << "StorageListIdIsNullException" << "the settings id must not be 0";
    QTest::newRow("cycle results id 0 saved")
        << Action([] { InMemoryRepository(10, 10).saveCycleResults(nullSettingsId(), CycleResults()); })
        << "StorageListIdIsNullException" << "the settings id must not be 0";
    QTest::newRow("cycle results id 0 deleted")
        << Action([] { InMemoryRepository(10, 10).deleteCycleResults(nullSettingsId()); })
        << "StorageListIdIsNullException" << "the settings id must not be 0";
    // insert expects a list that already has its id and refuses 0, whereas add accepts 0, as the
    // row "duplicate delta list name" shows.
    QTest::newRow("screw list id 0 inserted")
        << Action([] { InMemoryRepository(10, 10).insertScrewList(screwList(0, "A")); })
        << "StorageListIdIsNullException" << "the screw list id must not be 0";
    QTest::newRow("delta list id 0 inserted")
        << Action([] { InMemoryRepository(10, 10).insertTestUnbalanceDeltaList(deltaList(0, "A")); })
        << "StorageListIdIsNullException" << "the test unbalance delta list id must not be 0";
    QTest::newRow("empty screw list") << Action([] {
        ScrewList empty;
        InMemoryRepository(10, 10).addScrewList(empty);
    }) << "EmptyListException"
       << "empty screw list (at least one screw is required before adding the list to the repository)";
    // 3 is a valid id, so the lookup in the empty repository is what fails, and the message has to
    // repeat the id asked for.
    QTest::newRow("settings not found") << Action([] { InMemoryRepository(10, 10).getSettings(SettingsId(3)); })
                                        << "NotFoundException" << "there are no settings with id=3";
    QTest::newRow("cycle results not found")
        << Action([] { InMemoryRepository(10, 10).getCycleResults(SettingsId(2)); }) << "NotFoundException"
        << "there are no cycle results with id=2";
    QTest::newRow("screw list not found")
        << Action([] { InMemoryRepository(10, 10).getScrewListById(StorageListId(4)); }) << "NotFoundException"
        << "there is no screw list with id=4";
    // Deleting a list that does not exist is an error too and is not silently accepted.
    QTest::newRow("delta list not found")
        << Action([] { InMemoryRepository(10, 10).deleteTestUnbalanceDeltaList(StorageListId(12)); })
        << "NotFoundException" << "there is no test unbalance delta list with id=12";
    QTest::newRow("no last-cycle positions")
        << Action([] { InMemoryRepository(10, 10).getWeightPositionsFromLastCycle(); }) << "NotFoundException"
        << "there are no weight positions from last cycle";
    QTest::newRow("duplicate screw list id") << Action([] {
        InMemoryRepository repository(10, 10);
        ScrewList list = screwList(3, "A");
        repository.addScrewList(list);
        // With a new name the id 3 is the one thing that collides. Keeping "A" would leave open
        // which of the two checks fired.
        list.setName(BoundedName("B", 20));
        repository.addScrewList(list);
    }) << "DuplicateEntryException"
       << "duplicate entry (there is already a screw list with id=3)";
    QTest::newRow("duplicate delta list id") << Action([] {
        InMemoryRepository repository(10, 10);
        repository.insertTestUnbalanceDeltaList(deltaList(2, "A"));
        repository.insertTestUnbalanceDeltaList(deltaList(2, "B"));
    }) << "DuplicateEntryException"
       << "duplicate entry (there is already a test unbalance delta list with id=2)";
    // The mirror image of the rows above: the ids differ and the names are equal.
    QTest::newRow("duplicate screw list name") << Action([] {
        InMemoryRepository repository(10, 10);
        repository.insertScrewList(screwList(1, "Flange A"));
        repository.insertScrewList(screwList(2, "Flange A"));
    }) << "DuplicateNameException"
       << "screw list name \"Flange A\" already exists";
    QTest::newRow("duplicate delta list name") << Action([] {
        InMemoryRepository repository(10, 10);
        // Both lists carry the id 0, yet the name is reported, so two zeros must not count as a
        // duplicate id.
        TestUnbalanceDeltaList first = deltaList(0, "slow");
        TestUnbalanceDeltaList second = deltaList(0, "slow");
        repository.addTestUnbalanceDeltaList(first);
        repository.addTestUnbalanceDeltaList(second);
    }) << "DuplicateNameException"
       << "test unbalance delta list name \"slow\" already exists";
    QTest::newRow("screw lists full") << Action([] {
        // With a limit of 1 the first list fills the repository. The second has its own id and
        // name, so nothing but the limit can stop it.
        InMemoryRepository repository(1, 1);
        repository.insertScrewList(screwList(1, "A"));
        repository.insertScrewList(screwList(2, "B"));
    }) << "StorageFullException"
       << "storage is full (screw list limit of 1 list(s) has already been reached)";
    QTest::newRow("delta lists full") << Action([] {
        InMemoryRepository repository(2, 2);
        repository.insertTestUnbalanceDeltaList(deltaList(1, "A"));
        repository.insertTestUnbalanceDeltaList(deltaList(2, "B"));
        // The limit is checked for add as well as for insert: two lists are stored, and the third
        // is refused.
        TestUnbalanceDeltaList third = deltaList(0, "C");
        repository.addTestUnbalanceDeltaList(third);
    }) << "StorageFullException"
       << "storage is full (test unbalance delta list limit of 2 list(s) has already been reached)";
    QTest::newRow("last default screw list") << Action([] {
        MultipleSettingsStorage storage;
        storage.init();
        // After init() the list with id 1 is the last default one. The storage has to find it and
        // still refuse, otherwise the row would see a NotFoundException.
        storage.deleteScrewList(StorageListId(1));
    }) << "DeleteDefaultListException"
       << "it is not allowed to delete the last remaining default screw list";
    QTest::newRow("last default delta list") << Action([] {
        MultipleSettingsStorage storage;
        storage.init();
        storage.deleteTestUnbalanceDeltaList(StorageListId(1));
    }) << "DeleteDefaultListException"
       << "it is not allowed to delete the last remaining default test unbalance delta list";
    // Method 1 uses both planes, but neither has been given screw settings here.
    QTest::newRow("plane 1 without screws")
        << Action([] { withStorage(1, [](MultipleSettingsStorage& storage) { storage.getPlane1ScrewList(); }); })
        << "CompensationMethodDoesNotMatchException" << "no fixed position compensation method is used on plane 1";
    QTest::newRow("plane 2 without screws") << Action([] {
        withStorage(1, [](MultipleSettingsStorage& storage) {
            Settings settings = storage.getCurrentSettings();
            // Plane 1 gets screw settings so that its lookup succeeds. If it still threw, the
            // message would name plane 1 and the row would fail, so the expected text proves that
            // the second lookup was reached.
            settings.getPlane1().getOrCreateScrewCompensationSettings();
            storage.saveCurrentSettings(settings);
            storage.getPlane1ScrewList(); // plane 1 now has screws
            storage.getPlane2ScrewList();
        });
    }) << "CompensationMethodDoesNotMatchException"
       << "no fixed position compensation method is used on plane 2";
    // Method 0 works with one plane, so asking for plane 2 is reported as an unused plane and not
    // as a wrong compensation method.
    QTest::newRow("plane 2 not used")
        << Action([] { withStorage(0, [](MultipleSettingsStorage& storage) { storage.getPlane2ScrewList(); }); })
        << "PlaneNotUsedException" << "plane 2 is not used in current settings";
}

void TestStorageExceptions::catalogue()
{
    QFETCH(Action, action);
    QFETCH(QString, className);
    QFETCH(QString, message);
    try {
        action();
        // Reached when the action returns normally. An exception from outside the StorageException
        // family is not caught below, so it cannot pass for a match.
        QFAIL("nothing was thrown");
    } catch (const StorageException& exception) {
        QCOMPARE(classOf(exception), className);
        QCOMPARE(QString(exception.what()), message);
        // Copyable, thrown by value: a copy carries the same text.
        const StorageException copy = exception;
        // The copy is a plain StorageException whatever class was thrown, so the text has to be
        // held by the base part to survive.
        QCOMPARE(QString(copy.what()), message);
    }
}

QTEST_APPLESS_MAIN(TestStorageExceptions)

#include "tst_StorageExceptions.moc"
