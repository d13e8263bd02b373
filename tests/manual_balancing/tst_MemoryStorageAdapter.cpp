/*
 * Checks the in-memory storage by calling a setter and reading the value back, while a recording
 * observer hooked into storageObservers shows which events the call raised. Events are compared as
 * exact ordered lists, so a missing notification fails a test just as a surplus one does. The last
 * two tests leave the adapter aside and exercise the observer list and the event names on their
 * own.
 */
#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/MemoryStorageAdapter.h"
#include "tests/manual_balancing/RecordingObservers.h"

#include <QtTest>

using namespace manual_balancing;
using manual_balancing::test::RecordingStorageObserver;

class TestMemoryStorageAdapter : public QObject
{
    Q_OBJECT

private slots:
    void startsWithDefaults();
    void settersRaiseEventsOnlyForChanges();
    void planeArguments();
    void storeOperations();
    void observerList();
    void eventNames();
};

void TestMemoryStorageAdapter::startsWithDefaults()
{
    const MemoryStorageAdapter storage;
    QVERIFY(storage.getSettings() == makeSettings(1));
    QCOMPARE(storage.getFixedWeights(0), defaultScrewMasses());
    QCOMPARE(storage.getFixedWeights(1), defaultScrewMasses());
    // The starting delta list is an empty TestUnbalanceDeltaList, not defaultList(); the setter
    // test relies on the two being different.
    QVERIFY(storage.getTestUnbalanceDeltaList(1) == TestUnbalanceDeltaList());
    QVERIFY(!storage.getCycleResults().isPresent());
    QVERIFY(!storage.getWeightPositionsFromLastCycle().isValid());
}

// First writes the values a new adapter already holds and expects silence, then writes different
// ones and expects one event per call, in call order.
void TestMemoryStorageAdapter::settersRaiseEventsOnlyForChanges()
{
    MemoryStorageAdapter storage;
    RecordingStorageObserver observer;
    storage.storageObservers.add(&observer);

    storage.setFixedWeights(0, defaultScrewMasses());
    storage.setSettings(makeSettings(1));
    storage.setTestUnbalanceDeltaList(0, TestUnbalanceDeltaList());
    storage.setCycleResults(CycleResults());
    storage.setWeightPositionsFromLastCycle(WeightPositionsFromLastCycle());
    QVERIFY(observer.events.isEmpty());

    // Reversing keeps the same masses but gives an unequal vector, so a mere change of order must
    // count as a change.
    std::vector<double> reversed(defaultScrewMasses().rbegin(), defaultScrewMasses().rend());
    storage.setFixedWeights(1, reversed);
    QCOMPARE(storage.getFixedWeights(1), reversed);
    storage.setSettings(makeSettings(0));
    storage.setTestUnbalanceDeltaList(1, TestUnbalanceDeltaList::defaultList());
    CycleResults results;
    results.setTime(1700000000);
    storage.setCycleResults(results);
    storage.setWeightPositionsFromLastCycle(WeightPositionsFromLastCycle(WeightPositions(0, 180, 0, 180), makeSettings(1)));
    QCOMPARE(observer.events,
             QStringList({"StorageEvent_FixedWeightsListChanged", "StorageEvent_SettingsChanged",
                          "StorageEvent_TestUnbalanceDeltaListChanged", "StorageEvent_CycleResultsChanged",
                          "StorageEvent_WeightPositionsFromLastCycleChanged"}));
    QCOMPARE(storage.getTestUnbalanceDeltaList(1).getId().value(), 1);
    storage.storageObservers.remove(&observer);
}

// Setters and getters treat a bad plane differently: a write to plane 2 or -1 is dropped without
// an event, while a read falls back to plane 0.
void TestMemoryStorageAdapter::planeArguments()
{
    MemoryStorageAdapter storage;
    RecordingStorageObserver observer;
    storage.storageObservers.add(&observer);
    storage.setFixedWeights(2, {1.0});
    storage.setTestUnbalanceDeltaList(-1, TestUnbalanceDeltaList::defaultList());
    QVERIFY(observer.events.isEmpty());
    storage.setFixedWeights(0, {0.5});
    // Plane 0 now holds 0.5 and plane 1 still the defaults, so reading 0.5 for planes 2 and -7
    // proves that the fallback is plane 0.
    QCOMPARE(storage.getFixedWeights(2), std::vector<double>{0.5});
    QCOMPARE(storage.getFixedWeights(-7), std::vector<double>{0.5});
    QCOMPARE(storage.getFixedWeights(1), defaultScrewMasses());
    storage.storageObservers.remove(&observer);
}

void TestMemoryStorageAdapter::storeOperations()
{
    MemoryStorageAdapter storage;
    RecordingStorageObserver observer;
    storage.storageObservers.add(&observer);
    // The result means success, not change: storing a value equal to the held one returns true and
    // raises nothing.
    QVERIFY(storage.storeCycleResults(CycleResults()));
    QVERIFY(storage.storeWeightPositionsFromLastCycle(WeightPositionsFromLastCycle()));
    QVERIFY(observer.events.isEmpty());

    CycleResults results;
    results.setTime(42);
    QVERIFY(storage.storeCycleResults(results));
    QVERIFY(storage.getCycleResults().isPresent());
    QCOMPARE(observer.events, QStringList{"StorageEvent_CycleResultsChanged"});
    storage.storageObservers.remove(&observer);
}

void TestMemoryStorageAdapter::observerList()
{
    StorageObserverList list;
    RecordingStorageObserver first;
    RecordingStorageObserver second;
    list.onStorageEvent(StorageEvent_SettingsChanged); // nobody listening
    // Adding an observer twice must not deliver an event twice, and the second remove below must
    // do no harm. Of the two later events, first therefore sees one and second sees both.
    list.add(&first);
    list.add(&first);
    list.add(&second);
    list.onStorageEvent(StorageEvent_CycleResultsChanged);
    QCOMPARE(first.events.size(), 1);
    QCOMPARE(second.events.size(), 1);
    list.remove(&first);
    list.remove(&first);
    list.onStorageEvent(StorageEvent_CycleResultsChanged);
    QCOMPARE(first.events.size(), 1);
    QCOMPARE(second.events.size(), 2);
}

void TestMemoryStorageAdapter::eventNames()
{
    QCOMPARE(QString(storageEventName(StorageEvent_FixedWeightsListChanged)),
             QString("StorageEvent_FixedWeightsListChanged"));
    // Numbers without a name, here 5 and -1, must give the placeholder text, so a bad value can
    // still be logged.
    QCOMPARE(QString(storageEventName(static_cast<StorageEvent>(5))), QString("StorageEvent_???"));
    QCOMPARE(QString(storageEventName(static_cast<StorageEvent>(-1))), QString("StorageEvent_???"));
}

// Generates a main without an application object, so tests added here can't count on one. The moc
// include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestMemoryStorageAdapter)

#include "tst_MemoryStorageAdapter.moc"
