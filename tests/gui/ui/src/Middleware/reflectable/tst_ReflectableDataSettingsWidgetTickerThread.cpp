#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QtTest>

#include <algorithm>

using tovren::Quorvel::reflectable::ReflectableDataSettingsWidgetTickerThread;
using tovren::test::LogCapture;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Longer than any test may take: a wait of this length that is not ended by the stop hangs the test.
constexpr unsigned long hourMs = 3600UL * 1000UL;
// A stop that ends the thread at once returns far below this even on a loaded machine; a lost wake
// would keep it for the hour.
constexpr qint64 promptMs = 20000;

// What a settings view gives the ticker: the slot by which its heartbeat arrives.
class TickReceiver : public QObject
{
    Q_OBJECT
public:
    QString ids;
    QList<Qt::HANDLE> threads;

public slots:
    void onThreadTick(int tickedId)
    {
        ids += QString::number(tickedId);
        threads.append(QThread::currentThreadId());
    }
};

// The beat without the clock: the first waits end at once, as though their time had run out; the
// wait numbered parkAt (0 being the initial delay) announces itself and sleeps for an hour, so only
// the stop can end it. With holdBeforeWait it lingers after its announcement, between the thread's
// test of the flag and the wait, where a stop that does not take the mutex would wake nobody.
class SteppedTicker : public ReflectableDataSettingsWidgetTickerThread
{
public:
    SteppedTicker(QObject* receiver, const char* slot, unsigned long initialDelay, int parkAt)
        : ReflectableDataSettingsWidgetTickerThread(receiver, slot, initialDelay), m_parkAt(parkAt)
    {
    }
    // Before the wait below goes with this object.
    ~SteppedTicker() override { stop(); }

    QList<unsigned long> waits;
    QSemaphore parked;
    bool holdBeforeWait = false;

protected:
    void waitOnCondition(QWaitCondition& condition, QMutex& mutex, unsigned long ms) override
    {
        waits.append(ms);
        if (waits.size() <= m_parkAt)
            return;
        parked.release();
        if (holdBeforeWait)
            QThread::msleep(20);
        condition.wait(&mutex, hourMs);
    }

private:
    const int m_parkAt;
};

} // namespace

class TestReflectableDataSettingsWidgetTickerThread : public QObject
{
    Q_OBJECT

private slots:
    void beatAndOrderOfIds_data();
    void beatAndOrderOfIds();
    void stopEndsTheThreadAtOnce_data();
    void stopEndsTheThreadAtOnce();
    void deletingARunningTickerDoesNotBlock();
    void stopRightAfterStartNeverWaitsOut();
    void failedConnectionNeverTicks_data();
    void failedConnectionNeverTicks();
};

void TestReflectableDataSettingsWidgetTickerThread::beatAndOrderOfIds_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("ids");
    // One step is 50 ms: id 0 every third step (150 ms), id 1 every twentieth (1000 ms).
    QTest::newRow("initial delay only") << 0 << "";
    QTest::newRow("two steps, nothing due") << 2 << "";
    QTest::newRow("150 ms") << 3 << "0";
    QTest::newRow("1000 ms: six short, then the long") << 20 << "0000001";
    QTest::newRow("3000 ms: both due, short first") << 60 << "0000001" "00000001" "00000001";
}

void TestReflectableDataSettingsWidgetTickerThread::beatAndOrderOfIds()
{
    QFETCH(int, steps);
    QFETCH(QString, ids);
    TickReceiver receiver;
    LogCapture log(assertLogger);
    SteppedTicker ticker(&receiver, SLOT(onThreadTick(int)), 1000, steps + 1);
    QVERIFY(ticker.isConnected());
    ticker.start();
    QVERIFY(ticker.parked.tryAcquire(1, promptMs));
    ticker.stop();
    QVERIFY(ticker.isFinished());

    QList<unsigned long> waits{1000};
    for (int step = 0; step <= steps; ++step)
        waits.append(50);
    QCOMPARE(ticker.waits, waits);
    QVERIFY(receiver.ids.isEmpty()); // queued: nothing arrives before the receiver's thread runs its events
    QCoreApplication::sendPostedEvents(&receiver);
    QCOMPARE(receiver.ids, ids);
    QVERIFY(std::all_of(receiver.threads.cbegin(), receiver.threads.cend(),
                        [](Qt::HANDLE thread) { return thread == QThread::currentThreadId(); }));
    QVERIFY(log.messages().isEmpty());
}

void TestReflectableDataSettingsWidgetTickerThread::stopEndsTheThreadAtOnce_data()
{
    QTest::addColumn<int>("parkAt");
    QTest::addColumn<bool>("holdBeforeWait");
    QTest::addColumn<QString>("ids");
    QTest::newRow("during the initial delay") << 0 << false << "";
    QTest::newRow("before the initial delay's wait") << 0 << true << "";
    QTest::newRow("during the fourth step") << 4 << false << "0";
    QTest::newRow("before the fourth step's wait") << 4 << true << "0";
}

void TestReflectableDataSettingsWidgetTickerThread::stopEndsTheThreadAtOnce()
{
    QFETCH(int, parkAt);
    QFETCH(bool, holdBeforeWait);
    QFETCH(QString, ids);
    TickReceiver receiver;
    // The initial delay is real here: should the stop be lost, the thread sleeps it out.
    SteppedTicker ticker(&receiver, SLOT(onThreadTick(int)), hourMs, parkAt);
    ticker.holdBeforeWait = holdBeforeWait;
    ticker.start();
    QVERIFY(ticker.parked.tryAcquire(1, promptMs));

    QElapsedTimer clock;
    clock.start();
    ticker.stop();
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QStringLiteral("blocked %1 ms").arg(clock.elapsed())));
    QVERIFY(ticker.isFinished());
    QCoreApplication::sendPostedEvents(&receiver);
    QCOMPARE(receiver.ids, ids);
}

void TestReflectableDataSettingsWidgetTickerThread::deletingARunningTickerDoesNotBlock()
{
    // An owner that deletes its ticker without stopping it first neither waits for the initial
    // delay nor takes the process down with a thread still running.
    TickReceiver receiver;
    auto* ticker = new ReflectableDataSettingsWidgetTickerThread(&receiver, SLOT(onThreadTick(int)), hourMs);
    ticker->start();
    QTRY_VERIFY(ticker->isRunning());
    QElapsedTimer clock;
    clock.start();
    delete ticker;
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QStringLiteral("blocked %1 ms").arg(clock.elapsed())));
    QCoreApplication::sendPostedEvents(&receiver);
    QCOMPARE(receiver.ids, QString());
}

void TestReflectableDataSettingsWidgetTickerThread::stopRightAfterStartNeverWaitsOut()
{
    // The stop lands wherever the new thread happens to be: before its first test of the flag,
    // between the test and the wait, or in the wait. None of these may keep it for the hour.
    TickReceiver receiver;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 200; ++round) {
        ReflectableDataSettingsWidgetTickerThread ticker(&receiver, SLOT(onThreadTick(int)), hourMs);
        ticker.start();
        ticker.stop();
        QVERIFY(ticker.isFinished());
    }
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
    QCoreApplication::sendPostedEvents(&receiver);
    QCOMPARE(receiver.ids, QString());
}

void TestReflectableDataSettingsWidgetTickerThread::failedConnectionNeverTicks_data()
{
    QTest::addColumn<bool>("withReceiver");
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("no such slot") << true << QByteArray(SLOT(onThreadTock(int)));
    QTest::newRow("slot of other arguments") << true << QByteArray(SLOT(onThreadTick(QString)));
    QTest::newRow("no receiver") << false << QByteArray(SLOT(onThreadTick(int)));
}

void TestReflectableDataSettingsWidgetTickerThread::failedConnectionNeverTicks()
{
    QFETCH(bool, withReceiver);
    QFETCH(QByteArray, slot);
    TickReceiver receiver;
    LogCapture log(assertLogger);
    // Every wait would end at once, so a ticker that ran would tick at once.
    SteppedTicker ticker(withReceiver ? &receiver : nullptr, slot.constData(), 0, 1000);
    QVERIFY(!ticker.isConnected());
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);

    ticker.start();
    QVERIFY(ticker.wait(promptMs));
    QVERIFY(ticker.waits.isEmpty());
    QCoreApplication::sendPostedEvents(&receiver);
    QCOMPARE(receiver.ids, QString());
}

QUORVEL_TEST_MAIN(TestReflectableDataSettingsWidgetTickerThread)
#include "tst_ReflectableDataSettingsWidgetTickerThread.moc"
