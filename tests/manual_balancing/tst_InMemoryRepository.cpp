/*
 * Tests the in-memory repository through its public calls: screw lists, delta lists, settings,
 * cycle results and the weight positions of the last cycle. Each test creates a repository of its
 * own, so no stored data passes between tests. Inserting keeps the identifier the caller chose,
 * adding picks one and writes it into the caller's list, and saving replaces an existing list.
 * Refusals arrive as exceptions whose type names the rule, so lists that break two rules at once
 * reveal which check comes first.
 */
#include "manual_balancing/storage/DuplicateEntryException.h"
#include "manual_balancing/storage/DuplicateNameException.h"
#include "manual_balancing/storage/EmptyListException.h"
#include "manual_balancing/storage/InMemoryRepository.h"
#include "manual_balancing/storage/NotFoundException.h"
#include "manual_balancing/storage/StorageFullException.h"
#include "manual_balancing/storage/StorageListIdIsNullException.h"

#include <QtTest>

#include <climits>
#include <stdexcept>

using namespace manual_balancing;
using namespace manual_balancing::storage;

namespace {

// Makes a list that passes the checks: it holds one screw because empty lists are refused. An
// identifier of 0 means that none has been given yet, which suits addScrewList but not
// insertScrewList.
ScrewList screwList(int id, const std::string& name)
{
    ScrewList list;
    list.setId(id);
    list.setName(BoundedName(name, 20));
    list.addScrew(0.5);
    return list;
}

// Keeps the order of the metadata, so comparing the result checks the order of storage as well as
// the content.
QList<int> idsOf(const StorageListMetaData& metaData)
{
    QList<int> ids;
    for (unsigned i = 0; i < metaData.size(); ++i)
        ids << metaData.at(i).getId().value();
    return ids;
}

// The name tells two records with the same identifier apart, which shows whether a later save
// replaced an earlier one.
Settings settingsNamed(int id, const char* name)
{
    Settings settings;
    settings.setId(SettingsId(id));
    settings.setName(BoundedName(name, 20));
    return settings;
}

} // namespace

// The slots run in the order declared here, but none relies on an earlier one.
class TestInMemoryRepository : public QObject
{
    Q_OBJECT

private slots:
    void freeIdentifiers_data();
    void freeIdentifiers();
    void capacityIsCheckedBeforeEmptiness();
    void refusalsLeaveTheRepositoryUnchanged();
    void names();
    void saveList();
    void deleteKeepsOrder();
    void identifiersAreNeverGivenTwice();
    void refilledRepositoryGoesOnAboveTheSavedIdentifiers();
    void deltaListsFollowTheSameRules();
    void capacities();
    void settingsPartitions();
    void cycleResults();
    void weightPositionsFromLastCycle();
};

// The new identifier is the largest one plus 1, so after 1 and 5 comes 6 and the gap from 2 to 4
// stays open.
void TestInMemoryRepository::freeIdentifiers_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QList<int>() << 1;
    QTest::newRow("after the largest") << QList<int>{1, 5} << 6;
    QTest::newRow("order does not matter") << QList<int>{7, 2} << 8;
    // Adding 1 to INT_MAX would overflow, so the search turns to the lowest free number: 1 and 2
    // are taken, which gives 3.
    QTest::newRow("largest possible taken: lowest gap") << QList<int>{1, 2, INT_MAX} << 3;
}

void TestInMemoryRepository::freeIdentifiers()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, expected);
    InMemoryRepository repository(10, 10);
    for (int id : stored)
        repository.insertScrewList(screwList(id, "list " + std::to_string(id)));
    // addScrewList writes the chosen identifier back into this object, so it must be a variable
    // and not a temporary.
    ScrewList list = screwList(0, "new");
    repository.addScrewList(list);
    QCOMPARE(list.getId().value(), expected);
    QVERIFY(repository.hasScrewList(StorageListId(expected)));
    // A new list goes to the end even if its number is smaller than those before it: in the last
    // row 3 stands behind INT_MAX.
    QCOMPARE(idsOf(repository.getScrewListMetaData()).last(), expected);
}

void TestInMemoryRepository::capacityIsCheckedBeforeEmptiness()
{
    InMemoryRepository repository(10, 10);
    for (int id = 1; id <= 10; ++id)
        repository.insertScrewList(screwList(id, "list " + std::to_string(id)));
    // Breaks two rules at once, since the repository is full and the list has no screws. The type
    // of the exception shows that the capacity is looked at first.
    ScrewList empty;
    // A try block instead of the macro, because the message matters too: it must name the limit.
    // QFAIL leaves the test if nothing is thrown.
    try {
        repository.addScrewList(empty);
        QFAIL("not refused");
    } catch (const StorageFullException& exception) {
        QCOMPARE(QString(exception.what()),
                 QString("storage is full (screw list limit of 10 list(s) has already been reached)"));
    }
    try {
        // This list is also empty and has identifier 0, yet a full storage is reported here as
        // well.
        repository.insertScrewList(ScrewList());
        QFAIL("not refused");
    } catch (const StorageFullException&) {
    }
    // Still 0: when the storage is full, the list is refused before an identifier is written into
    // it.
    QCOMPARE(empty.getId().value(), 0);
    QCOMPARE(repository.getScrewListCount(), 10);
}

void TestInMemoryRepository::refusalsLeaveTheRepositoryUnchanged()
{
    InMemoryRepository repository(10, 10);
    repository.insertScrewList(screwList(1, "A"));
    repository.insertScrewList(screwList(2, "B"));
    // An inserted list must bring its identifier; 0 is refused instead of being replaced by a free
    // one.
    QVERIFY_EXCEPTION_THROWN(repository.insertScrewList(screwList(0, "C")), StorageListIdIsNullException);
    // The name C is free, so the taken identifier 2 alone causes the refusal.
    QVERIFY_EXCEPTION_THROWN(repository.insertScrewList(screwList(2, "C")), DuplicateEntryException);
    ScrewList duplicateName = screwList(0, "A");
    QVERIFY_EXCEPTION_THROWN(repository.addScrewList(duplicateName), DuplicateNameException);
    // The free identifier was written into the caller's list before the name was refused.
    QCOMPARE(duplicateName.getId().value(), 3);
    ScrewList empty;
    QVERIFY_EXCEPTION_THROWN(repository.addScrewList(empty), EmptyListException);
    // After four refusals the two lists are there in their old order, and the first still has its
    // old content.
    QCOMPARE(idsOf(repository.getScrewListMetaData()), (QList<int>{1, 2}));
    QVERIFY(repository.getScrewListById(StorageListId(1)) == screwList(1, "A"));
}

void TestInMemoryRepository::names()
{
    InMemoryRepository repository(10, 10);
    repository.insertScrewList(screwList(1, "Flange"));
    ScrewList sameText = screwList(0, "Flange");
    // The same text with a limit of 6 instead of 20. The limit takes no part in the comparison of
    // names, so this is still a duplicate.
    sameText.setName(BoundedName("Flange", 6));
    QVERIFY_EXCEPTION_THROWN(repository.addScrewList(sameText), DuplicateNameException);
    // Upper and lower case count as different, so this list is accepted beside the first, and a
    // search for a third spelling finds neither.
    ScrewList otherCase = screwList(0, "flange");
    repository.addScrewList(otherCase);
    QCOMPARE(repository.getScrewListCount(), 2);
    QVERIFY(repository.hasScrewListName(BoundedName("flange", 20)));
    QVERIFY(!repository.hasScrewListName(BoundedName("FLANGE", 20)));
}

void TestInMemoryRepository::saveList()
{
    InMemoryRepository repository(10, 10);
    repository.insertScrewList(screwList(3, "three"));
    repository.insertScrewList(screwList(4, "four"));

    // Built anew with the identifier of a stored list, which is how saving finds its target. One
    // screw from the helper and one added here make the size of 2 checked below.
    ScrewList edited = screwList(3, "three");
    edited.addScrew(1.5);
    repository.saveScrewList(edited); // unchanged name: no conflict with itself
    QCOMPARE(repository.getScrewListById(StorageListId(3)).size(), 2u);

    ScrewList renamed = edited;
    // This name belongs to list 4. Saving tests names against the other lists, so a list may keep
    // its own name but not take that of a neighbour.
    renamed.setName(BoundedName("four", 20));
    QVERIFY_EXCEPTION_THROWN(repository.saveScrewList(renamed), DuplicateNameException);
    QVERIFY_EXCEPTION_THROWN(repository.saveScrewList(screwList(9, "nine")), NotFoundException);
    // The list is empty and its identifier is unknown as well; emptiness is reported, so it is
    // checked before the search.
    QVERIFY_EXCEPTION_THROWN(repository.saveScrewList(ScrewList()), EmptyListException);
    renamed.setName(BoundedName("drei", 20));
    repository.saveScrewList(renamed);
    QCOMPARE(QString(repository.getScrewListMetaData().first().name().c_str()), QString("drei"));
    // Saving under a new name leaves the list in its place; it is not removed and appended again.
    QCOMPARE(idsOf(repository.getScrewListMetaData()), (QList<int>{3, 4}));
}

void TestInMemoryRepository::deleteKeepsOrder()
{
    InMemoryRepository repository(10, 10);
    for (int id : {1, 2, 3})
        repository.insertScrewList(screwList(id, std::to_string(id)));
    repository.deleteScrewList(StorageListId(2));
    QCOMPARE(idsOf(repository.getScrewListMetaData()), (QList<int>{1, 3}));
    QVERIFY_EXCEPTION_THROWN(repository.deleteScrewList(StorageListId(2)), NotFoundException);
    repository.deleteScrewList(StorageListId(3));
    repository.deleteScrewList(StorageListId(1));
    // Emptied, the repository still gives no identifier it gave before.
    ScrewList list = screwList(0, "again");
    repository.addScrewList(list);
    // 3 was the largest identifier stored so far, so 4 follows. Working from the present content
    // alone would give 1 again, and old references to list 1 would then point to a different list.
    QCOMPARE(list.getId().value(), 4);
}

void TestInMemoryRepository::identifiersAreNeverGivenTwice()
{
    InMemoryRepository repository(10, 10);
    ScrewList first = screwList(0, "first");
    repository.addScrewList(first);
    ScrewList newest = screwList(0, "newest");
    repository.addScrewList(newest);
    QCOMPARE(newest.getId().value(), 2);
    // Deletes the list with the largest number. The next one gets 3 although 1 is the largest
    // still stored.
    repository.deleteScrewList(newest.getId());
    ScrewList next = screwList(0, "next");
    repository.addScrewList(next);
    QCOMPARE(next.getId().value(), 3);

    // An identifier the caller chose counts as given too.
    repository.insertScrewList(screwList(7, "chosen"));
    repository.deleteScrewList(StorageListId(7));
    ScrewList after = screwList(0, "after");
    repository.addScrewList(after);
    QCOMPARE(after.getId().value(), 8);

    // Delta lists keep their own count.
    TestUnbalanceDeltaList deltas;
    deltas.setName(BoundedName("slow", 20));
    repository.addTestUnbalanceDeltaList(deltas);
    repository.deleteTestUnbalanceDeltaList(deltas.getId());
    // The first add wrote 1 into this object; it is set back to 0 so that it goes in as a list
    // without an identifier.
    deltas.setId(0);
    repository.addTestUnbalanceDeltaList(deltas);
    // 2 and not 9: the screw lists have reached 8 by now, but that count does not affect the delta
    // lists.
    QCOMPARE(deltas.getId().value(), 2);
}

void TestInMemoryRepository::refilledRepositoryGoesOnAboveTheSavedIdentifiers()
{
    // Saved with list 2 left, after list 5 had been deleted; delta lists up to 3 had been given.
    InMemoryRepository repository(10, 10);
    repository.insertScrewList(screwList(2, "kept"));
    // The first number is for screw lists, the second for delta lists. They must be restored
    // separately, since the stored lists cannot tell which larger numbers were given and deleted.
    repository.raiseLargestListIds(5, 3);
    QCOMPARE(repository.getLargestScrewListId(), 5);
    QCOMPARE(repository.getLargestTestUnbalanceDeltaListId(), 3);
    // Never lowered.
    repository.raiseLargestListIds(1, 0);
    QCOMPARE(repository.getLargestScrewListId(), 5);
    QCOMPARE(repository.getLargestTestUnbalanceDeltaListId(), 3);

    ScrewList next = screwList(0, "next");
    repository.addScrewList(next);
    // One above the restored 5. From the stored list 2 alone it would have been 3, a number that
    // may have been used before.
    QCOMPARE(next.getId().value(), 6);
    TestUnbalanceDeltaList deltas;
    deltas.setName(BoundedName("slow", 20));
    repository.addTestUnbalanceDeltaList(deltas);
    QCOMPARE(deltas.getId().value(), 4);
}

// The second constructor argument is the limit for delta lists, here 2. The first list goes in
// without a rule being added, whereas a screw list without screws is refused.
void TestInMemoryRepository::deltaListsFollowTheSameRules()
{
    InMemoryRepository repository(10, 2);
    TestUnbalanceDeltaList first;
    first.setName(BoundedName("slow", 20));
    repository.addTestUnbalanceDeltaList(first);
    QCOMPARE(first.getId().value(), 1);
    TestUnbalanceDeltaList second = first;
    second.setId(0);
    second.setName(BoundedName("fast", 20));
    second.addRule({3000, 45});
    repository.addTestUnbalanceDeltaList(second);
    QCOMPARE(second.getId().value(), 2);
    // Carries the name of a stored list as well, so the exception shows that here too the capacity
    // is checked before the name.
    TestUnbalanceDeltaList third = second;
    third.setId(0);
    QVERIFY_EXCEPTION_THROWN(repository.addTestUnbalanceDeltaList(third), StorageFullException);
    // Changes the caller's object; saving then passes the new rule on to the repository.
    second.addRule({5000, 60});
    repository.saveTestUnbalanceDeltaList(second);
    // 6000 lies above both rules, 3000 and 5000, and the higher one decides: 60 and not 45.
    QCOMPARE(repository.getTestUnbalanceDeltaListById(StorageListId(2)).getDelta(6000), 60u);
    repository.deleteTestUnbalanceDeltaList(StorageListId(1));
    QCOMPARE(idsOf(repository.getTestUnbalanceDeltaListMetaData()), QList<int>{2});
    QVERIFY(!repository.hasTestUnbalanceDeltaList(StorageListId(1)));
    QVERIFY(repository.hasTestUnbalanceDeltaListName(BoundedName("fast", 20)));
}

void TestInMemoryRepository::capacities()
{
    InMemoryRepository repository(10, 10);
    for (int id = 1; id <= 5; ++id)
        repository.insertScrewList(screwList(id, std::to_string(id)));
    try {
        // 0 is also below the five stored lists, but the message names the lower limit of 1, so
        // that check comes first.
        repository.setMaxScrewLists(0);
        QFAIL("not refused");
    } catch (const std::out_of_range& exception) {
        QCOMPARE(QString(exception.what()), QString("maxScrewLists(0) must be >= 1"));
    }
    try {
        repository.setMaxScrewLists(3);
        QFAIL("not refused");
    } catch (const std::out_of_range& exception) {
        QCOMPARE(QString(exception.what()), QString("maxScrewLists(3) must be >= numberOfScrewLists(5)"));
    }
    // A limit equal to the present count is allowed. It leaves no room, which the refused sixth
    // list confirms.
    repository.setMaxScrewLists(5);
    QCOMPARE(repository.getMaxScrewLists(), 5);
    QVERIFY_EXCEPTION_THROWN(repository.insertScrewList(screwList(6, "6")), StorageFullException);
    try {
        repository.setMaxTestUnbalanceDeltaLists(-2);
        QFAIL("not refused");
    } catch (const std::out_of_range& exception) {
        QCOMPARE(QString(exception.what()), QString("maxTestUnbalanceDeltaLists(-2) must be >= 1"));
    }
    // The constructor applies the same lower limit to both capacities.
    QVERIFY_EXCEPTION_THROWN(InMemoryRepository(0, 10), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(InMemoryRepository(10, 0), std::out_of_range);
}

void TestInMemoryRepository::settingsPartitions()
{
    InMemoryRepository repository(10, 10);
    QVERIFY(!repository.isInitialized());
    repository.init();
    QVERIFY(repository.isInitialized());
    repository.saveSettings(settingsNamed(2, "first"));
    repository.saveSettings(settingsNamed(1, "other"));
    // Has the same identifier as the first save and replaces that record: three saves leave two
    // settings.
    repository.saveSettings(settingsNamed(2, "second"));
    QCOMPARE(repository.getSettingsCount(), 2);
    QCOMPARE(QString(repository.getSettings(SettingsId(2)).getName().c_str()), QString("second"));

    // The key selects a partition. Under a new key the settings saved before can be neither
    // counted nor found.
    repository.setStorageKey("machine B");
    QCOMPARE(QString::fromStdString(repository.getStorageKey()), QString("machine B"));
    QCOMPARE(repository.getSettingsCount(), 0);
    QVERIFY(!repository.hasSettings(SettingsId(2)));
    QVERIFY_EXCEPTION_THROWN(repository.getSettings(SettingsId(2)), NotFoundException);
    repository.setStorageKey("");
    // The earlier settings are visible again, so a change of key hides records and does not delete
    // them.
    QVERIFY(repository.hasSettings(SettingsId(2)));
}

// Cycle results are filed under the identifier of their settings and belong to a partition like
// the settings themselves.
void TestInMemoryRepository::cycleResults()
{
    InMemoryRepository repository(10, 10);
    CycleResults results;
    results.setTime(1700000000);
    repository.saveCycleResults(SettingsId(4), results);
    // Saved again under identifier 4: the count stays 1 and the new speed is read back, so the
    // earlier results were replaced.
    results.setTargetRotationSpeed(900);
    repository.saveCycleResults(SettingsId(4), results);
    QCOMPARE(repository.getCycleResultsCount(), 1);
    QCOMPARE(repository.getCycleResults(SettingsId(4)).getTargetRotationSpeed(), 900);
    repository.setStorageKey("other");
    QVERIFY(!repository.hasCycleResults(SettingsId(4)));
    repository.setStorageKey("");
    repository.deleteCycleResults(SettingsId(4));
    QVERIFY(!repository.hasCycleResults(SettingsId(4)));
    QVERIFY_EXCEPTION_THROWN(repository.deleteCycleResults(SettingsId(4)), NotFoundException);
    // Created with 1 and then set to 0, which gives the identifier that means none. It is refused
    // with an exception of its own, not with the one for a missing record.
    SettingsId zero(1);
    zero.set(0);
    QVERIFY_EXCEPTION_THROWN(repository.deleteCycleResults(zero), StorageListIdIsNullException);
}

// There is a single record here, reached without an identifier. While none is present, reading and
// deleting both throw, so callers should ask has first.
void TestInMemoryRepository::weightPositionsFromLastCycle()
{
    InMemoryRepository repository(10, 10);
    QVERIFY(!repository.hasWeightPositionsFromLastCycle());
    QVERIFY_EXCEPTION_THROWN(repository.getWeightPositionsFromLastCycle(), NotFoundException);
    QVERIFY_EXCEPTION_THROWN(repository.deleteWeightPositionsFromLastCycle(), NotFoundException);

    repository.saveWeightPositionsFromLastCycle(WeightPositionsFromLastCycle(WeightPositions(), makeSettings(1)));
    // False here does not prove that nothing was saved; the answer also depends on the validity of
    // the record.
    QVERIFY(!repository.hasWeightPositionsFromLastCycle()); // stored, but not valid

    // Two angles per plane fit settings that use weights on both planes, which makes this record
    // valid and therefore visible.
    const WeightPositionsFromLastCycle valid(WeightPositions(0, 180, 90, 270), makeSettings(1));
    repository.saveWeightPositionsFromLastCycle(valid);
    QVERIFY(repository.getWeightPositionsFromLastCycle() == valid);
    repository.deleteWeightPositionsFromLastCycle();
    QVERIFY(!repository.hasWeightPositionsFromLastCycle());
}

QTEST_APPLESS_MAIN(TestInMemoryRepository)

#include "tst_InMemoryRepository.moc"
