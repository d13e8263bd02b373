/*
 * Lines are written through the logging adapter and read back through a LogCapture created
 * beforehand. Block depth is counted per thread; the adapter turns it into leading spaces, and the
 * tests raise and lower it around their writes. init() demands depth 0 before each test, so a
 * block left open by one test is caught at the next. The two-thread helpers take turns by means of
 * two promises, which fixes the order of their lines.
 */
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <future>
#include <thread>

using tovren::test::LogCapture;

namespace {

const char* const kLoggerName = "tovren.test.LogAdapter";

// getLogger() returns the same logger for the same name, so a capture opened on kLoggerName sees
// what is written here.
log4cxx::LoggerPtr testLogger()
{
    return log4cxx::Logger::getLogger(kLoggerName);
}

// Writes one line at the given depth and leaves the depth as it found it.
void writeAtDepth(int depth, const char* text)
{
    for (int i = 0; i < depth; ++i)
        log4cxx::helpers::blockIndentation().incrementBlockDepth();
    log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getInfo(), "%s", text);
    for (int i = 0; i < depth; ++i)
        log4cxx::helpers::blockIndentation().decrementBlockDepth();
}

// Both ways out leave the lowering to BlockScope: its destructor runs on the early return as well
// as at the normal end.
int leaveEarly(bool early)
{
    log4cxx::helpers::BlockScope scope;
    if (early)
        return 1;
    log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getInfo(), "inside");
    return 2;
}

// Counts leading spaces and nothing else; a line indented with tabs gives an empty string.
QString indentationOf(const QString& line)
{
    int i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    return line.left(i);
}

// Runs inside a block until told to leave, writing one line before and one after the other
// thread's line.
void holdBlock(std::promise<void>& entered, std::shared_future<void> leave)
{
    log4cxx::helpers::BlockScope scope;
    log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getInfo(), "held");
    // Signalled after the first line is out, so that "held" stands before "free" in the capture.
    // The block then stays open until the other thread has written.
    entered.set_value();
    leave.wait();
    log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getInfo(), "still held");
}

// Writes one line once the other thread is inside its block and reports the depth it saw.
int writeBesideBlock(std::future<void> entered, std::promise<void>& written)
{
    // Waiting first makes sure that the depth is read while the other thread's block is open. A
    // counter shared between threads would give 1 here and not 0.
    entered.wait();
    const int depth = log4cxx::helpers::blockIndentation().depth();
    log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getInfo(), "free");
    written.set_value();
    return depth;
}

} // namespace

// The logging adapter as the library relies on it: formatting, block indentation, source positions
// and failed checks.
class TestLogAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, on the thread that runs the tests; the depth of
    // a worker thread is out of its reach.
    void init() { QCOMPARE(log4cxx::helpers::blockIndentation().depth(), 0); }

    void printfStyleLines()
    {
        LogCapture capture(QString::fromLatin1(kLoggerName));
        log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getDebug(), "%s=%d, %u", "a", -3, 7u);
        log4cxx::Log4CxxPrintWrapper::print(testLogger(), log4cxx::Level::getWarn(), QStringLiteral("plain text"));
        QCOMPARE(capture.messages(), QStringList({"a=-3, 7", "plain text"}));
        QCOMPARE(capture.entries().at(0).level, QStringLiteral("DEBUG"));
        QCOMPARE(capture.entries().at(1).level, QStringLiteral("WARN"));
    }

    void nestedBlocksIndentDeeper_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("one level") << 1;
        QTest::newRow("two levels") << 2;
        QTest::newRow("three levels") << 3;
    }

    void nestedBlocksIndentDeeper()
    {
        QFETCH(int, depth);
        LogCapture capture(QString::fromLatin1(kLoggerName));
        writeAtDepth(0, "outer");
        writeAtDepth(1, "unit");
        writeAtDepth(depth, "nested");
        writeAtDepth(0, "after");

        const QStringList lines = capture.messages();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("outer"));
        // The width of one step is measured, not assumed: the line at depth 1 gives the unit, and
        // at depth 3 the nested line has to start with three of them. An empty unit would let
        // unindented lines pass, so it is ruled out first.
        const QString unit = indentationOf(lines.at(1));
        QVERIFY(!unit.isEmpty());
        QCOMPARE(lines.at(2), unit.repeated(depth) + QStringLiteral("nested"));
        QCOMPARE(lines.at(3), QStringLiteral("after"));
    }

    void blockScopeLowersOnEveryWayOut_data()
    {
        QTest::addColumn<bool>("early");
        QTest::addColumn<int>("linesInside");
        QTest::newRow("early return") << true << 0;
        QTest::newRow("normal end") << false << 1;
    }

    void blockScopeLowersOnEveryWayOut()
    {
        QFETCH(bool, early);
        QFETCH(int, linesInside);
        LogCapture capture(QString::fromLatin1(kLoggerName));
        leaveEarly(early);
        // The early way writes no line, so the depth is the evidence there. The normal way also
        // shows that the block was open while its line was written.
        QCOMPARE(log4cxx::helpers::blockIndentation().depth(), 0);
        QCOMPARE(capture.messages().size(), linesInside);
        if (linesInside)
            QVERIFY(capture.messages().first().startsWith(QLatin1Char(' ')));
    }

    void unbalancedDecrementDoesNotGoBelowZero()
    {
        // With nothing to lower, the depth stays at 0. A counter at -1 would cancel out the next
        // real block.
        log4cxx::helpers::blockIndentation().decrementBlockDepth();
        QCOMPARE(log4cxx::helpers::blockIndentation().depth(), 0);
        LogCapture capture(QString::fromLatin1(kLoggerName));
        writeAtDepth(0, "flush left");
        QCOMPARE(capture.messages(), QStringList{"flush left"});
    }

    void blocksOfOneThreadDoNotIndentAnother_data()
    {
        QTest::addColumn<bool>("blockInWorker");
        QTest::newRow("worker in a block, test thread writes") << true;
        QTest::newRow("test thread in a block, worker writes") << false;
    }

    void blocksOfOneThreadDoNotIndentAnother()
    {
        QFETCH(bool, blockInWorker);
        LogCapture capture(QString::fromLatin1(kLoggerName));
        std::promise<void> entered;
        std::promise<void> written;
        std::future<void> enteredFuture = entered.get_future();
        // holdBlock() takes this future by value. A shared_future can be copied into it, while
        // enteredFuture can only be moved.
        const std::shared_future<void> writtenFuture = written.get_future().share();
        // No depth is negative, so the comparison with 0 fails if the helper did not store its
        // result.
        int depthBeside = -1;
        if (blockInWorker) {
            std::thread worker([&] { holdBlock(entered, writtenFuture); });
            depthBeside = writeBesideBlock(std::move(enteredFuture), written);
            // Joining comes before the comparisons: a failed QCOMPARE returns at once, and
            // destroying a std::thread that is still joinable ends the program. In the other
            // branch join() also makes the worker's write to depthBeside visible here.
            worker.join();
        } else {
            std::thread worker([&] { depthBeside = writeBesideBlock(std::move(enteredFuture), written); });
            holdBlock(entered, writtenFuture);
            worker.join();
        }

        QCOMPARE(depthBeside, 0);
        const QStringList lines = capture.messages();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), QStringLiteral("free"));
        const QString unit = indentationOf(lines.at(0));
        QVERIFY(!unit.isEmpty());
        QCOMPARE(lines.at(0), unit + QStringLiteral("held"));
        QCOMPARE(lines.at(2), unit + QStringLiteral("still held"));
        QCOMPARE(log4cxx::helpers::blockIndentation().depth(), 0);
    }

    void locatedMessageCarriesFileAndLine()
    {
        LogCapture capture(QString::fromLatin1(kLoggerName));
        // The macro call has to stay on the line right after this one, or the expected number is
        // off.
        const int line = __LINE__ + 1;
        QUORVEL_INFO(testLogger(), "value %d of %s", 5, "five");

        QCOMPARE(capture.entries().size(), 1);
        const LogCapture::Entry entry = capture.entries().first();
        QCOMPARE(entry.file, QStringLiteral("tst_LogAdapter.cpp"));
        QCOMPARE(entry.line, line);
        QCOMPARE(entry.message, QStringLiteral("value 5 of five [tst_LogAdapter.cpp:%1]").arg(line));
        QCOMPARE(capture.texts(), QStringList{"value 5 of five"});
    }

    void locatedMessageIsIndentedToo()
    {
        LogCapture capture(QString::fromLatin1(kLoggerName));
        {
            log4cxx::helpers::BlockScope scope;
            QUORVEL_DEBUG(testLogger(), QStringLiteral("%1er").arg(QStringLiteral("deep")));
        }
        QCOMPARE(capture.texts().size(), 1);
        QVERIFY(capture.texts().first().startsWith(QLatin1Char(' ')));
        QCOMPARE(capture.texts().first().trimmed(), QStringLiteral("deeper"));
    }

    void disabledLevelWritesNothing()
    {
        LogCapture capture(QString::fromLatin1(kLoggerName), log4cxx::Level::getInfo());
        int evaluated = 0;
        // The level is tested before the arguments are evaluated, so ++evaluated does not run.
        // Code must not rely on side effects in the arguments of a log macro.
        QUORVEL_DEBUG(testLogger(), "%d", ++evaluated);
        QUORVEL_INFO(testLogger(), "shown");
        QCOMPARE(capture.texts(), QStringList{"shown"});
        QCOMPARE(evaluated, 0);
    }

    void failedCheckWarnsOnAssertionLogger()
    {
        const QString assertLogger = QString::fromStdString(log4cxx::getQtAssertLogger()->getName());
        LogCapture capture(assertLogger);
        // A second capture on the test logger shows that the warning does not turn up there as
        // well.
        LogCapture elsewhere(QString::fromLatin1(kLoggerName));
        const int line = __LINE__ + 1;
        QUORVEL_WARN_FAILED_CHECK();

        QCOMPARE(capture.entries().size(), 1);
        const LogCapture::Entry entry = capture.entries().first();
        QCOMPARE(entry.logger, assertLogger);
        QCOMPARE(entry.level, QStringLiteral("WARN"));
        QCOMPARE(entry.file, QStringLiteral("tst_LogAdapter.cpp"));
        QCOMPARE(entry.line, line);
        QVERIFY(entry.message.endsWith(QStringLiteral("[tst_LogAdapter.cpp:%1]").arg(line)));
        QVERIFY(elsewhere.entries().isEmpty());
    }
};

QUORVEL_TEST_MAIN(TestLogAdapter)
#include "tst_LogAdapter.moc"
