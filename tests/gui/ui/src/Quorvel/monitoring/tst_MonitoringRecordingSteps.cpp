/*
 * Checks the start rule as a truth table over three flags, recording, playing and waiting,
 * together with what the supplied stop function does to them. A row gives the flags, the effect of
 * the stop, and the expected answer, number of stops and failed checks. The checks are counted
 * through the captured warnings.
 */
#include "gui/ui/src/Quorvel/monitoring/MonitoringRecordingSteps.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

using tovren::Quorvel::monitoring::MonitoringRecordingSteps;
using tovren::test::LogCapture;

// The rule both AE recordings start by: when a new recording may begin, when a running one is
// stopped first, and which inconsistent states fail a check.
class TestMonitoringRecordingSteps : public QObject
{
    Q_OBJECT

private slots:
    void mayBeginRecording_data();
    void mayBeginRecording();
};

void TestMonitoringRecordingSteps::mayBeginRecording_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("waiting");
    // What the view's stop does to its flags: whether it clears playing, whether it ends the wait.
    QTest::addColumn<bool>("stopClearsPlaying");
    QTest::addColumn<bool>("stopEndsWait");
    QTest::addColumn<bool>("begins");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("failedChecks");

    QTest::newRow("idle") << false << false << false << true << true << true << 0 << 0;
    QTest::newRow("recording while playing") << true << true << false << true << true << false << 0 << 0;
    // A running recording is refused without a stop, and its other flags are still checked: this
    // row fails one check, and the row that is also waiting fails two.
    QTest::newRow("recording, not playing") << true << false << false << true << true << false << 0 << 1;
    QTest::newRow("recording and waiting") << true << true << true << true << true << false << 0 << 1;
    QTest::newRow("recording, not playing, waiting") << true << false << true << true << true << false << 0 << 2;
    QTest::newRow("stopped recording still playing") << false << true << false << true << true << true << 1 << 0;
    QTest::newRow("stop that ends the wait") << false << true << true << true << true << true << 1 << 0;
    QTest::newRow("stop that leaves the wait") << false << true << true << true << false << false << 1 << 1;
    // A stop that leaves playing set fails a check but does not prevent the start, whereas a wait
    // that goes on does prevent it.
    QTest::newRow("stop that keeps playing") << false << true << false << false << true << true << 1 << 1;
    QTest::newRow("waiting for the first packet") << false << false << true << true << true << false << 0 << 1;
}

void TestMonitoringRecordingSteps::mayBeginRecording()
{
    QFETCH(bool, recording);
    QFETCH(bool, playing);
    QFETCH(bool, waiting);
    QFETCH(bool, stopClearsPlaying);
    QFETCH(bool, stopEndsWait);
    QFETCH(bool, begins);
    QFETCH(int, stops);
    QFETCH(int, failedChecks);

    LogCapture capture(QStringLiteral("tovren.QtAssert"));
    int stopped = 0;
    // The stop changes the same variables that are passed to the rule. The row "stop that ends the
    // wait" can begin only if waiting is read after the stop has run.
    const auto stop = [&] {
        ++stopped;
        if (stopClearsPlaying)
            playing = false;
        if (stopEndsWait)
            waiting = false;
    };
    QCOMPARE(MonitoringRecordingSteps::mayBeginRecording(recording, playing, waiting, stop), begins);
    QCOMPARE(stopped, stops);
    QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), failedChecks);
}

// No window is involved, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestMonitoringRecordingSteps)
#include "tst_MonitoringRecordingSteps.moc"
