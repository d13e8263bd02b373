/*
 * Feeds reception states by hand to a statistics object and to a relay, and checks what each makes
 * of them. A state is five numbers in a fixed order: time behind, under-runs, packets lost,
 * packets duplicated and time loss. The statistics tests call update() directly and read back the
 * extremes, the latest counters and the four display texts. The relay tests post states, from a
 * worker or from the test's own thread, and then run the event loop, because stateArrived is
 * expected there and not inside post().
 */
#include "gui/ui/src/Quorvel/monitoring/ReceptionStateRelay.h"
#include "gui/ui/src/Quorvel/monitoring/ReceptionStatistics.h"

#include <QThread>
#include <QtTest>

#include <limits>
#include <memory>

using tovren::Quorvel::monitoring::ReceptionState;
using tovren::Quorvel::monitoring::ReceptionStateRelay;
using tovren::Quorvel::monitoring::ReceptionStatistics;

Q_DECLARE_METATYPE(QVector<qint32>)

namespace {

// Start values of the two extremes, crossed over on purpose: the least begins at the largest int
// and the greatest at the smallest, so the first state replaces both.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();
constexpr qint32 kMin = std::numeric_limits<qint32>::min();

// What a receiver in the GUI thread saw of the relay's states.
struct Arrival
{
    QThread* thread = nullptr;
    ReceptionState state;
};

} // namespace

class TestReceptionStatistics : public QObject
{
    Q_OBJECT

private slots:
    void beforeAnyState();
    void timeDifference_data();
    void timeDifference();
    void extremesAndLatest();
    void resetForgetsTheRecording();

    void relayDeliversInTheReceiversThreadInOrder();
    void relayIsQueuedEvenFromItsOwnThread();
    void relayDropsWhatIsQueuedWhenDeleted();
};

void TestReceptionStatistics::beforeAnyState()
{
    const ReceptionStatistics statistics;
    QVERIFY(!statistics.hasState());
    QCOMPARE(statistics.leastTimeBehind(), kMax);
    QCOMPARE(statistics.greatestTimeBehind(), kMin);
    // The greatest time behind is still its start value: no difference to show, and none computed
    // from it (time loss 0 less the least int would not fit 32 bits).
    QCOMPARE(statistics.timeDifferenceText(), QString());
    QCOMPARE(statistics.serviceOutputValues(), (QStringList{QString(), "0", "0", "0"}));
}

// The text shows the time loss less the greatest time behind: 500 - 2000 = -1500 ms gives
// "-0:00:01.500 ". The first character is a minus or a space, hours are not padded, and a space
// ends the text.
void TestReceptionStatistics::timeDifference_data()
{
    QTest::addColumn<QVector<qint32>>("timesBehind");
    QTest::addColumn<qint32>("timeLoss");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1500 ms below") << QVector<qint32>{2000} << 500 << "-0:00:01.500 ";
    QTest::newRow("equal") << QVector<qint32>{700} << 700 << " 0:00:00.000 ";
    QTest::newRow("above, hours") << QVector<qint32>{0} << (3 * 3600 + 25 * 60 + 7) * 1000 + 42 << " 3:25:07.042 ";
    // The peak 9000 is neither first nor last, so using the latest time behind (300) would give
    // +700 ms instead of 1000 - 9000 = -8000 ms.
    QTest::newRow("the greatest of several counts") << QVector<qint32>{100, 9000, 300} << 1000 << "-0:00:08.000 ";
    // 2^32 - 1 ms does not fit 32 bits; the clock time wraps after 49 whole days to 17:02:47.295.
    QTest::newRow("full range, positive") << QVector<qint32>{kMin} << kMax << " 17:02:47.295 ";
    QTest::newRow("full range, negative") << QVector<qint32>{kMax} << kMin << "-17:02:47.295 ";
}

void TestReceptionStatistics::timeDifference()
{
    QFETCH(QVector<qint32>, timesBehind);
    QFETCH(qint32, timeLoss);
    QFETCH(QString, expected);
    ReceptionStatistics statistics;
    // The time loss is repeated in each update because the latest state supplies it, while the
    // time behind is accumulated into an extreme.
    for (qint32 timeBehind : timesBehind)
        statistics.update({timeBehind, 0, 0, 0, timeLoss});
    QCOMPARE(statistics.timeDifferenceText(), expected);
    QCOMPARE(statistics.serviceOutputValues().value(0), expected);
}

void TestReceptionStatistics::extremesAndLatest()
{
    ReceptionStatistics statistics;
    statistics.update({40, 1, 2, 3, 4});
    statistics.update({-5, 6, 7, 8, 9});
    statistics.update({90, 10, 11, 12, 95});
    QVERIFY(statistics.hasState());
    QCOMPARE(statistics.leastTimeBehind(), -5);
    QCOMPARE(statistics.greatestTimeBehind(), 90);
    // The counters are the collector's running totals: the latest state holds them.
    QCOMPARE(statistics.underRuns(), 10);
    QCOMPARE(statistics.packetsLost(), 11);
    QCOMPARE(statistics.packetsDuplicated(), 12);
    QCOMPARE(statistics.timeLoss(), 95);
    // The first text is built from the latest time loss and the greatest time behind: 95 - 90 = 5
    // ms. The other three are the latest counters.
    QCOMPARE(statistics.serviceOutputValues(), (QStringList{" 0:00:00.005 ", "10", "11", "12"}));
}

void TestReceptionStatistics::resetForgetsTheRecording()
{
    ReceptionStatistics statistics;
    statistics.update({40, 1, 2, 3, 4});
    statistics.reset();
    QVERIFY(!statistics.hasState());
    QCOMPARE(statistics.leastTimeBehind(), kMax);
    QCOMPARE(statistics.greatestTimeBehind(), kMin);
    QCOMPARE(statistics.serviceOutputValues(), (QStringList{QString(), "0", "0", "0"}));
    // A smaller time behind after the reset is not hidden by the earlier recording's extremes.
    statistics.update({60, 0, 0, 0, 0});
    // A least value left over from the first recording would still be 40 here.
    QCOMPARE(statistics.leastTimeBehind(), 60);
}

// Posts 200 states from a worker thread and expects each one in the test's thread, in posting
// order. The values i to i + 4 differ within a state, so swapped arguments show up as well as lost
// or reordered states.
void TestReceptionStatistics::relayDeliversInTheReceiversThreadInOrder()
{
    constexpr int kStates = 200;
    ReceptionStateRelay relay;
    QVector<Arrival> arrivals;
    // Passing this as context ties the lambda to the test object's thread. That is why arrivals
    // can be filled without a lock.
    connect(&relay, &ReceptionStateRelay::stateArrived, this,
            [&arrivals](qint32 behind, qint32 underRuns, qint32 lost, qint32 duplicated, qint32 loss) {
                arrivals.append({QThread::currentThread(), {behind, underRuns, lost, duplicated, loss}});
            });
    QCoreApplication::processEvents();
    QVERIFY(arrivals.isEmpty());

    std::unique_ptr<QThread> worker(QThread::create([&relay]() {
        for (int i = 0; i < kStates; ++i)
            relay.post({i, i + 1, i + 2, i + 3, i + 4});
    }));
    worker->start();
    // The worker finishes before the event loop runs again, so the states must wait in the queue
    // until the next line processes events.
    QVERIFY(worker->wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(arrivals.size(), kStates, 30000);
    for (int i = 0; i < kStates; ++i) {
        QCOMPARE(arrivals[i].thread, QThread::currentThread());
        QCOMPARE(arrivals[i].state.timeBehind, i);
        QCOMPARE(arrivals[i].state.underRuns, i + 1);
        QCOMPARE(arrivals[i].state.packetsLost, i + 2);
        QCOMPARE(arrivals[i].state.packetsDuplicated, i + 3);
        QCOMPARE(arrivals[i].state.timeLoss, i + 4);
    }
}

// A signal spy records at the moment of emission, so a count of 0 right after post() shows that
// the relay puts off the emission itself, even when no thread is crossed.
void TestReceptionStatistics::relayIsQueuedEvenFromItsOwnThread()
{
    ReceptionStateRelay relay;
    QSignalSpy arrived(&relay, &ReceptionStateRelay::stateArrived);
    relay.post({1, 2, 3, 4, 5});
    QCOMPARE(arrived.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.at(0).value(4).toInt(), 5);
}

// The receiver outlives the relay, so a call already queued to the receiver would still be
// counted. The count stays 0 only if the waiting state goes away with the relay.
void TestReceptionStatistics::relayDropsWhatIsQueuedWhenDeleted()
{
    int arrivals = 0;
    auto relay = std::make_unique<ReceptionStateRelay>();
    connect(relay.get(), &ReceptionStateRelay::stateArrived, this, [&arrivals]() { ++arrivals; });
    relay->post({1, 2, 3, 4, 5});
    relay.reset();
    QCoreApplication::processEvents();
    QCOMPARE(arrivals, 0);
}

QTEST_MAIN(TestReceptionStatistics)
#include "tst_ReceptionStatistics.moc"
