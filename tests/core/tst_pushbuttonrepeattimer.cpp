/*
 * Checks PushButtonRepeatTimer, a QTimer that changes its own interval as it runs: a long first
 * delay, then short repeats, or the rows of an acceleration table. Most tests end an interval with
 * tick() and read the next one as a number, so they do not depend on the clock. Without an
 * acceleration the hits arrive as pressTimeOut; with one, steps arrive through the acceleration's
 * advanced signal instead. start() stores a button hint, which restart() needs in order to begin
 * again.
 */
#include "core/PushButtonRepeatTimer.h"
#include "core/ValueSpinTypeAcceleration.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace tovren::Quorvel::core;
using tovren::test::TimerProbe;

namespace {

using Step = ValueSpinTypeAcceleration::Step;

// Ends the running interval at once, as the event loop would, so the tests follow the schedule
// without waiting for it.
void tick(PushButtonRepeatTimer& timer)
{
    // A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test runs
    // on.
    QVERIFY(TimerProbe::fire(&timer));
}

// Records the steps an acceleration hands out and can ask for a restart at a chosen advance.
class StepRecorder : public QObject
{
    Q_OBJECT
public:
    QList<int> steps;
    // Counts from 1, as it is compared after the step is appended. The default -1 never matches a
    // list size.
    int restartAtAdvance = -1;

public slots:
    // The request goes back through the reference, so the slot must be called directly. It only
    // ever sets the flag and leaves it alone otherwise.
    void onAdvanced(int step, bool& restart)
    {
        steps.append(step);
        if (steps.size() == restartAtAdvance)
            restart = true;
    }
};

} // namespace

class TestPushButtonRepeatTimer : public QObject
{
    Q_OBJECT

private slots:
    void repetitionTiming_data();
    void repetitionTiming();
    void repeatsInRealTime();
    void stopSignalsOnlyWhenAsked();
    void restartWithoutButtonStops();
    void spinSwitchWhileRepeatingKeepsTheRhythm();
    void spinSwitchDuringInitialDelayStartsOver();
    void receiverStoppingTheRepetitionWins_data();
    void receiverStoppingTheRepetitionWins();
    void accelerationFollowsItsTable();
    void accelerationRestartRequest_data();
    void accelerationRestartRequest();
    void ownsItsAcceleration();
    void singleShotNeverSticks();
};

void TestPushButtonRepeatTimer::repetitionTiming_data()
{
    QTest::addColumn<bool>("spin");
    QTest::addColumn<int>("initialDelay");
    QTest::addColumn<int>("interval");
    QTest::newRow("normal") << false << 300 << 100;
    QTest::newRow("spin") << true << 500 << 50;
}

void TestPushButtonRepeatTimer::repetitionTiming()
{
    QFETCH(bool, spin);
    QFETCH(int, initialDelay);
    QFETCH(int, interval);

    PushButtonRepeatTimer timer;
    if (spin)
        timer.useSpinTiming();
    QSignalSpy hits(&timer, &PushButtonRepeatTimer::pressTimeOut);

    timer.start(7);
    QVERIFY(timer.isActive());
    // The qualified call reads the interval the base QTimer is running now, here the first delay
    // (300 or 500) and not the repeat interval.
    QCOMPARE(timer.QTimer::interval(), initialDelay);
    QCOMPARE(timer.state(), PushButtonRepeatTimer::INITIAL_DELAY);

    tick(timer);
    QCOMPARE(hits.size(), 1);
    // The second argument marks the first hit of a press: true here, false by the third hit. The
    // button hint 7 comes along with both.
    QCOMPARE(hits.at(0), (QVariantList{7u, true, 0u}));
    QCOMPARE(timer.QTimer::interval(), interval);
    QCOMPARE(timer.state(), PushButtonRepeatTimer::REPEATED_DELAY);

    tick(timer);
    tick(timer);
    QCOMPARE(hits.size(), 3);
    QCOMPARE(hits.at(2), (QVariantList{7u, false, 0u}));
    QCOMPARE(timer.QTimer::interval(), interval);
    QCOMPARE(timer.hits(), 3);
}

// Runs on the real event loop. The lower bound of 250 ms lies between the repeat interval of 100
// and the first delay of 300, so it tells the two apart even if the timer fires a little early.
// The timeouts are generous so that a busy machine does not fail the test.
void TestPushButtonRepeatTimer::repeatsInRealTime()
{
    PushButtonRepeatTimer timer;
    QSignalSpy hits(&timer, &PushButtonRepeatTimer::pressTimeOut);
    QElapsedTimer clock;
    clock.start();
    timer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(hits.size() >= 1, 10000);
    // Coarse timers may fire a few percent early, never at the repeat interval.
    QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(hits.size() >= 4, 10000);
    QCOMPARE(hits.at(0).at(1).toBool(), true);
    QCOMPARE(hits.at(3).at(1).toBool(), false);
}

// stop(false) is silent, while stop() emits releaseStop. The signal carries the hint that was
// held, 6, although buttonHint() reads 0 afterwards.
void TestPushButtonRepeatTimer::stopSignalsOnlyWhenAsked()
{
    PushButtonRepeatTimer timer;
    QSignalSpy stops(&timer, &PushButtonRepeatTimer::releaseStop);

    timer.start(5);
    timer.stop(false);
    QVERIFY(!timer.isActive());
    QCOMPARE(stops.size(), 0);

    timer.start(6);
    timer.stop();
    QCOMPARE(stops.size(), 1);
    QCOMPARE(stops.at(0).at(0).toUInt(), 6u);
    QCOMPARE(timer.buttonHint(), 0u);
    QCOMPARE(timer.state(), PushButtonRepeatTimer::NOT_STARTED);
}

// restart() repeats the press it remembers. With noButtonHint there is none, so the timer stops;
// with hint 9 it goes back to the 300 ms first delay and counts hits from 0.
void TestPushButtonRepeatTimer::restartWithoutButtonStops()
{
    PushButtonRepeatTimer timer;
    timer.start(PushButtonRepeatTimer::noButtonHint);
    timer.restart();
    QVERIFY(!timer.isActive());

    timer.start(9);
    tick(timer);
    timer.restart();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.state(), PushButtonRepeatTimer::INITIAL_DELAY);
    QCOMPARE(timer.QTimer::interval(), 300);
    QCOMPARE(timer.hits(), 0);
}

// Once repeating, a change of timing swaps only the interval, 100 to 50 and back. The state and
// the hit count stay, so a held button does not pause.
void TestPushButtonRepeatTimer::spinSwitchWhileRepeatingKeepsTheRhythm()
{
    PushButtonRepeatTimer timer;
    QSignalSpy hits(&timer, &PushButtonRepeatTimer::pressTimeOut);
    timer.start(3);
    tick(timer);
    tick(timer);
    QCOMPARE(timer.QTimer::interval(), 100);

    timer.useSpinTiming();
    QVERIFY(timer.isSpinTiming());
    QCOMPARE(timer.state(), PushButtonRepeatTimer::REPEATED_DELAY);
    QCOMPARE(timer.QTimer::interval(), 50);
    QCOMPARE(timer.hits(), 2); // no new initial delay
    tick(timer);
    QCOMPARE(hits.last().at(1).toBool(), false);

    timer.useNormalTiming();
    QCOMPARE(timer.QTimer::interval(), 100);
    QCOMPARE(timer.state(), PushButtonRepeatTimer::REPEATED_DELAY);
}

// Before the first hit the new timing's own first delay applies, so the interval goes from 300 to
// 500 while the button hint is kept.
void TestPushButtonRepeatTimer::spinSwitchDuringInitialDelayStartsOver()
{
    PushButtonRepeatTimer timer;
    timer.start(4);
    timer.useSpinTiming();
    QCOMPARE(timer.state(), PushButtonRepeatTimer::INITIAL_DELAY);
    QCOMPARE(timer.QTimer::interval(), 500);
    QCOMPARE(timer.buttonHint(), 4u);
}

void TestPushButtonRepeatTimer::receiverStoppingTheRepetitionWins_data()
{
    QTest::addColumn<bool>("restart");
    QTest::newRow("stopped") << false;
    QTest::newRow("started again") << true;
}

void TestPushButtonRepeatTimer::receiverStoppingTheRepetitionWins()
{
    QFETCH(bool, restart);
    PushButtonRepeatTimer timer;
    // The lambda runs inside the timer's emit. Whatever it does to the timer must stand
    // afterwards: if the timer then went on to set its repeat interval, the state would be
    // REPEATED_DELAY and the checks below would fail.
    connect(&timer, &PushButtonRepeatTimer::pressTimeOut, &timer, [&timer, restart] {
        if (restart)
            timer.restart();
        else
            timer.stop(false);
    });
    timer.start(2);
    tick(timer);
    QCOMPARE(timer.isActive(), restart);
    QCOMPARE(timer.state(), restart ? PushButtonRepeatTimer::INITIAL_DELAY : PushButtonRepeatTimer::NOT_STARTED);
    if (restart)
        QCOMPARE(timer.QTimer::interval(), 300);
}

void TestPushButtonRepeatTimer::accelerationFollowsItsTable()
{
    PushButtonRepeatTimer timer;
    auto* acceleration = new ValueSpinTypeAcceleration(ValueSpinTypeAcceleration::stepsForRange(100));
    StepRecorder recorder;
    connect(acceleration, &AbstractSpinTypeAcceleration::advanced, &recorder, &StepRecorder::onAdvanced);
    // The timer takes ownership here, so the test never deletes the acceleration.
    timer.setAcceleration(acceleration);
    QSignalSpy plainHits(&timer, &PushButtonRepeatTimer::pressTimeOut);

    timer.start(1);
    QCOMPARE(timer.state(), PushButtonRepeatTimer::INITIAL_SPIN_DELAY);
    // Starts with the interval before the first tick, so the list ends up with 33 entries for 32
    // ticks: 350 once, then 150.
    QList<int> intervals{timer.QTimer::interval()};
    for (int i = 0; i < 32; ++i) {
        tick(timer);
        intervals.append(timer.QTimer::interval());
    }
    // Rows of the range 100: {1,350,1} {4,150,1} {5,150,1} {5,150,5} {5,150,5} {5,150,10}, the last
    // repeating.
    QList<int> expectedSteps;
    // The bounds are sums of the row counts: 1 + 4 + 5 = 10 advances by 1, then 5 + 5 = 10 by 5,
    // then 10 from n = 20. The last row's own five end at n = 24, so n = 25 to 31 show that it
    // repeats.
    for (int n = 0; n < 32; ++n)
        expectedSteps << (n < 10 ? 1 : n < 20 ? 5 : 10);
    QCOMPARE(recorder.steps, expectedSteps);
    QCOMPARE(intervals.first(), 350);
    QVERIFY(std::all_of(intervals.begin() + 1, intervals.end(), [](int t) { return t == 150; }));
    QCOMPARE(plainHits.size(), 0); // the value moves only through the acceleration
}

void TestPushButtonRepeatTimer::accelerationRestartRequest_data()
{
    QTest::addColumn<quint32>("hint");
    QTest::addColumn<bool>("expectedRunning");
    QTest::newRow("button restarts at the first row") << 8u << true;
    QTest::newRow("no button stops") << PushButtonRepeatTimer::noButtonHint << false;
}

void TestPushButtonRepeatTimer::accelerationRestartRequest()
{
    QFETCH(quint32, hint);
    QFETCH(bool, expectedRunning);

    PushButtonRepeatTimer timer;
    auto* acceleration = new ValueSpinTypeAcceleration(ValueSpinTypeAcceleration::stepsForRange(1000));
    StepRecorder recorder;
    // Equal to the number of ticks below, so the request is made during the last one and nothing
    // runs after it.
    recorder.restartAtAdvance = 12;
    connect(acceleration, &AbstractSpinTypeAcceleration::advanced, &recorder, &StepRecorder::onAdvanced);
    timer.setAcceleration(acceleration);
    timer.start(hint);
    for (int i = 0; i < 12; ++i)
        tick(timer);
    // A step of 5 shows that the table had moved on, so the step of 1 after the restart proves a
    // return to the first row.
    QCOMPARE(recorder.steps.last(), 5);
    QCOMPARE(timer.isActive(), expectedRunning);
    // The remaining checks need a running timer.
    if (!expectedRunning)
        return;
    QCOMPARE(timer.QTimer::interval(), 350);
    QCOMPARE(timer.state(), PushButtonRepeatTimer::INITIAL_SPIN_DELAY);
    tick(timer);
    QCOMPARE(recorder.steps.last(), 1);
}

// A QPointer turns null when its object is deleted, which lets the test watch the timer delete an
// acceleration when it is replaced, when normal timing is chosen and when the timer itself is
// destroyed.
void TestPushButtonRepeatTimer::ownsItsAcceleration()
{
    QPointer<ValueSpinTypeAcceleration> first;
    QPointer<ValueSpinTypeAcceleration> second;
    {
        PushButtonRepeatTimer timer;
        first = new ValueSpinTypeAcceleration(ValueSpinTypeAcceleration::stepsForRange(10));
        timer.setAcceleration(first);
        timer.start(1);
        tick(timer);

        // A running repetition continues under the new acceleration.
        second = new ValueSpinTypeAcceleration(ValueSpinTypeAcceleration::stepsForRange(10));
        timer.setAcceleration(second);
        // No event loop runs in between, so the old acceleration must be deleted at once and not
        // by deleteLater.
        QVERIFY(!first);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.state(), PushButtonRepeatTimer::INITIAL_SPIN_DELAY);
        QCOMPARE(timer.buttonHint(), 1u);

        timer.useNormalTiming(); // leaves acceleration
        QVERIFY(!second);
        QVERIFY(!timer.isInAcceleration());

        second = new ValueSpinTypeAcceleration(ValueSpinTypeAcceleration::stepsForRange(10));
        timer.setAcceleration(second);
    }
    QVERIFY(!second);
}

// Writing singleShot is accepted but has no effect; if it took hold, the repetition would end
// after one hit. The "interval" property sets the repeat interval and "delay" the first one, which
// is why start() runs 200 and not 70.
void TestPushButtonRepeatTimer::singleShotNeverSticks()
{
    PushButtonRepeatTimer timer;
    QVERIFY(timer.setProperty("singleShot", true));
    QCOMPARE(timer.property("singleShot").toBool(), false);
    QVERIFY(!timer.isSingleShot());
    QVERIFY(timer.setProperty("interval", 70));
    QCOMPARE(timer.repeatInterval(), 70);
    QVERIFY(timer.setProperty("delay", 200));
    timer.start(1);
    QCOMPARE(timer.QTimer::interval(), 200);
}

QUORVEL_TEST_MAIN(TestPushButtonRepeatTimer)
#include "tst_pushbuttonrepeattimer.moc"
