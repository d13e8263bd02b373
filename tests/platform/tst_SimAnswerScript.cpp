/*
 * Drives the scripted answers of a simulated device without waiting for real time: the tests post
 * commands, then fire the script's timer by hand through TimerProbe and compare the log the
 * callbacks wrote. An answer is set before the post it applies to, and one firing of the timer
 * delivers one waiting answer. The tests also cover posting from inside an answer, reports that
 * queue with the answers, and answers run on a worker thread.
 */
#include "platform/sim/SimAnswerScript.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QThread>
#include <QtTest>

using tovren::Application::sim::SimAnswerScript;
using tovren::test::TimerProbe;

// QTest columns and QFETCH handle values through Qt's metatype system, so this must stand before
// the list is used as a column.
Q_DECLARE_METATYPE(QList<SimAnswerScript::Answer>)

// The simulated device's answers: one per command, in order, each after its own delay, as scripted
// when the command came in.
class TestSimAnswerScript : public QObject
{
    Q_OBJECT

private slots:
    void answersInOrderAsScripted_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QList<SimAnswerScript::Answer>>("answers");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("firstSchedule");
        const auto A = SimAnswerScript::Accept;
        const auto R = SimAnswerScript::Refuse;
        const auto S = SimAnswerScript::StaySilent;
        const auto F = SimAnswerScript::Fail;
        QTest::newRow("one taken") << 350 << QList<SimAnswerScript::Answer>{A} << QStringList{"take 0"}
                                   << "single shot 350 ms";
        QTest::newRow("one refused") << 10 << QList<SimAnswerScript::Answer>{R} << QStringList{"refuse 0"}
                                     << "single shot 10 ms";
        // A silent command never enters the queue, so with nothing else posted the timer is not
        // even started.
        QTest::newRow("silent runs no timer") << 10 << QList<SimAnswerScript::Answer>{S} << QStringList{}
                                              << "stopped";
        // The numbers are positions in the list of commands: command 1 is silent and leaves no gap
        // in time, only in the numbering.
        QTest::newRow("mixed, silent skipped")
            << 0 << QList<SimAnswerScript::Answer>{A, S, R, A} << QStringList{"take 0", "refuse 2", "take 3"}
            << "single shot 0 ms";
        QTest::newRow("failed answers as refused") << 20 << QList<SimAnswerScript::Answer>{F, A}
                                                   << QStringList{"refuse 0", "take 1"} << "single shot 20 ms";
        QTest::newRow("negative delay is none") << -5 << QList<SimAnswerScript::Answer>{R, A}
                                                << QStringList{"refuse 0", "take 1"} << "single shot 0 ms";
    }

    void answersInOrderAsScripted()
    {
        QFETCH(int, delay);
        QFETCH(QList<SimAnswerScript::Answer>, answers);
        QFETCH(QStringList, heard);
        QFETCH(QString, firstSchedule);
        SimAnswerScript script;
        script.setDelay(delay);
        QStringList log;
        for (int i = 0; i < answers.size(); ++i) {
            // The answer is fixed at the post that follows. If it were looked up when the timer
            // fires, the last Accept of the mixed row would turn "refuse 2" into "take 2".
            script.setAnswer(answers.at(i));
            script.post([&log, i] { log << QStringLiteral("take %1").arg(i); return true; },
                        [&log, i] { log << QStringLiteral("refuse %1").arg(i); });
        }
        // Nothing is answered from inside the sending call.
        QVERIFY(log.isEmpty());
        QCOMPARE(script.pendingCount(), heard.size());
        QCOMPARE(TimerProbe::schedule(script.answerTimer()), firstSchedule);

        // Counts firings against log entries, so an answer that came together with another, or a
        // firing that delivered nothing, fails at once. The loop ends when the timer has nothing
        // left to fire.
        int fired = 0;
        while (TimerProbe::fire(script.answerTimer())) {
            ++fired;
            QCOMPARE(log.size(), fired);
        }
        QCOMPARE(log, heard);
        QCOMPARE(script.pendingCount(), 0);
    }

    void commandSentFromAnAnswerQueuesBehind()
    {
        SimAnswerScript script;
        QStringList log;
        script.post(
            [&] {
                log << "first";
                // Joins the queue while "first" is still being answered, and so comes after
                // "second", which was already waiting.
                script.post([&] { log << "from the answer"; return true; }, {});
                return true;
            },
            {});
        // Returning false from the first callback turns an accepted command into a refused one, so
        // both callbacks run, in this order.
        script.post([&] { log << "second"; return false; }, [&] { log << "second refused"; });
        while (TimerProbe::fire(script.answerTimer())) {
        }
        QCOMPARE(log, QStringList({"first", "second", "second refused", "from the answer"}));
    }

    // What the device says by itself keeps its place behind waiting answers, whatever the script
    // does with commands; from a worker thread, every answer has run when the timer's slot returns.
    void reportsKeepTheirPlaceAndWorkerAnswersAreJoined()
    {
        SimAnswerScript script;
        script.setAnswer(SimAnswerScript::Refuse);
        QStringList log;
        QList<QThread*> threads;
        // Writes to both lists without a lock, also from the worker thread. That works because the
        // answer has finished before fire returns and the test reads them.
        const auto note = [&](const QString& text) {
            log << text;
            threads << QThread::currentThread();
        };
        // With nothing waiting, a report runs inside the call itself, and the Refuse set above
        // does not touch it.
        script.postInOrder([&] { note("at once"); });
        QCOMPARE(log, QStringList({"at once"}));
        script.setAnswer(SimAnswerScript::Accept);
        script.post([&] { note("answer"); return true; }, {});
        script.setAnswer(SimAnswerScript::StaySilent);
        // One answer is waiting now, so this report queues behind it; StaySilent would drop a
        // command but not a report.
        script.postInOrder([&] { note("after the answer"); });
        QCOMPARE(log.size(), 1);

        // Set after the posts, yet it holds for the entries already waiting: the thread is chosen
        // when they are delivered.
        script.setAnswerFromWorkerThread(true);
        int fired = 0;
        while (TimerProbe::fire(script.answerTimer()))
            QCOMPARE(log.size(), 1 + ++fired);
        QCOMPARE(log, QStringList({"at once", "answer", "after the answer"}));
        // The report that ran at once stayed on the calling thread; the two delivered by the timer
        // did not.
        QCOMPARE(threads.first(), QThread::currentThread());
        QVERIFY(threads.at(1) != QThread::currentThread());
        QVERIFY(threads.at(2) != QThread::currentThread());
    }
};

QUORVEL_TEST_MAIN(TestSimAnswerScript)
#include "tst_SimAnswerScript.moc"
