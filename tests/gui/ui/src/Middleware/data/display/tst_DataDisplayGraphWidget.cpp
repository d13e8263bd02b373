/*
 * Drives a graph widget through its recording modes with small blocks of samples and checks its
 * state, signals, cursor and buffers. Helpers set up colours, bring a new graph into a mode and
 * feed it blocks, while the tables give each starting point and the expected outcome. Most checks
 * read the result back through the paint processor and its value processor, which hold the sample
 * and time buffers. The last test writes from a second thread while the GUI thread paints and
 * changes settings, then compares the whole recording.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/LogCapture.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;
using Graph = DataDisplayGraphWidget;

namespace {

// A block is 4 rows of 2 channels, so it adds 4 rows to the sample buffer but only one row to the
// time buffer.
constexpr int kChannels = 2;
constexpr int kBlockRows = 4;

QVector<DataDisplayColorAdvice> colours(int count)
{
    QVector<DataDisplayColorAdvice> list(count);
    // Hues run 0, 60, 120 and so on. QColor takes hues up to 359, so this serves at most six
    // channels; a seventh would ask for 360.
    for (int i = 0; i < count; ++i)
        list[i].setColor(QColor::fromHsv(60 * i, 255, 255));
    return list;
}

// A graph that records what the quick-info hook was asked.
class ProbeGraph : public Graph
{
public:
    ProbeGraph() : Graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE) {}

    bool showQuickInfo(const QPoint& position) override
    {
        ++quickInfoCalls;
        quickInfoPosition = position;
        return quickInfoAnswer;
    }

    int quickInfoCalls = 0;
    QPoint quickInfoPosition;
    // Passed back as the hook's answer. False differs from the true that a tool tip event yields
    // when the hook is not asked, so the test can tell the two apart.
    bool quickInfoAnswer = false;
};

StandardDataDisplayGraphValueProcessor* values(Graph& graph)
{
    return graph.paintProcessor()->valueProcessor();
}

// Counts the recorded blocks, since each accepted block adds one time. Zero means that nothing is
// recorded.
quint32 timeRows(Graph& graph)
{
    return values(graph)->timeBuffer().rowCount();
}

// One block of `rows` rows in which every sample holds `value`.
class Block
{
public:
    Block(int channels, int rows, short value) : m_samples(channels * rows, value) {}
    // The pointer refers to the samples held here and is valid only while this Block lives.
    Fixed2DConstantShortColumnsPointer pointer() const { return Fixed2DConstantShortColumnsPointer{m_samples.data()}; }

private:
    QVector<short> m_samples;
};

// The block is a local that dies on return, so the graph has to have taken its samples by then.
// The layout is fixed at kChannels by kBlockRows, whatever the graph was set up with.
void feed(Graph& graph, quint64 time, short value = 100)
{
    const Block block(kChannels, kBlockRows, value);
    graph.receiveDataBlock(block.pointer(), time);
}

// Brings a fresh graph into a mode by the road an owner takes: stopped means a recording exists.
void enterMode(Graph& graph, int mode)
{
    // Inactive is the mode a new graph starts in, so it falls to the default branch and needs no
    // call. The other cases expect a graph that has its channels but no recording yet.
    switch (mode) {
    case Graph::STAND_BY:
        graph.setRecordingMode(Graph::STAND_BY);
        break;
    case Graph::RECORDING:
        graph.setRecordingMode(Graph::RECORDING);
        feed(graph, 1000);
        break;
    case Graph::STOPPED:
        graph.setRecordingMode(Graph::RECORDING);
        // Without this block the graph would be stopped with nothing recorded, and isStarted()
        // would be false, as in the row that goes from inactive straight to stopped.
        feed(graph, 1000);
        graph.setRecordingMode(Graph::STOPPED);
        break;
    default:
        break;
    }
}

// What a row of the channel table calls on the graph.
using ChannelCall = std::function<void(Graph&, int)>;

} // namespace

// QTest keeps column values as meta-types, so the function type has to be declared as one before
// addColumn and QFETCH use it. The macro specialises a global template and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ChannelCall)

class TestDataDisplayGraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void recordingModes_data();
    void recordingModes();
    void idleSlots_data();
    void idleSlots();
    void droppedBlocks_data();
    void droppedBlocks();
    void firstBlockReservesRecording_data();
    void firstBlockReservesRecording();
    void maxRecordingSize_data();
    void maxRecordingSize();
    void setupWithoutChannels();
    void channelsBeyondSetup_data();
    void channelsBeyondSetup();
    void fuzzyEqualLimit_data();
    void fuzzyEqualLimit();
    void serviceOutBox_data();
    void serviceOutBox();
    void quickInfoEvents_data();
    void quickInfoEvents();
    void cursorOverValueRange_data();
    void cursorOverValueRange();
    void graphSymbols();
    void noWidthNoScale();
    void writerThreadWhilePainting();
};

void TestDataDisplayGraphWidget::recordingModes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("mode");
    // Tells whether a recording still exists after the change, not whether the graph is recording:
    // stopping keeps it, while going on to stand-by, inactive or a new recording drops it.
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("fullRepaint");
    QTest::addColumn<int>("modeSignals");
    QTest::addColumn<int>("sizeSignals");
    QTest::addColumn<bool>("graphCursor");

    QTest::newRow("inactive, same")         << 0 << 0 << 0 << false << false << 0 << 0 << false;
    QTest::newRow("inactive to stand-by")   << 0 << 1 << 1 << false << true << 1 << 0 << false;
    QTest::newRow("inactive to recording")  << 0 << 2 << 2 << false << true << 1 << 0 << false;
    QTest::newRow("inactive to stopped")    << 0 << 3 << 3 << false << true << 1 << 0 << true;
    // A value outside the enumeration leaves the mode as it was and asks for no full repaint, yet
    // the mode signal is still emitted once. Setting the current mode again emits nothing.
    QTest::newRow("inactive to negative")   << 0 << -1 << 0 << false << false << 1 << 0 << false;
    QTest::newRow("stand-by to inactive")   << 1 << 0 << 0 << false << true << 1 << 0 << false;
    QTest::newRow("stand-by to stopped")    << 1 << 3 << 3 << false << true << 1 << 0 << true;
    QTest::newRow("recording to stopped")   << 2 << 3 << 3 << true << true << 1 << 1 << true;
    QTest::newRow("recording to stand-by")  << 2 << 1 << 1 << false << true << 1 << 1 << false;
    QTest::newRow("recording to inactive")  << 2 << 0 << 0 << false << true << 1 << 1 << false;
    QTest::newRow("recording to unknown")   << 2 << 4 << 2 << true << false << 1 << 0 << false;
    // Starting again from stopped discards the old recording, hence the size signal and a graph
    // that is not started until its next block arrives.
    QTest::newRow("stopped to recording")   << 3 << 2 << 2 << false << true << 1 << 1 << false;
    QTest::newRow("stopped to stand-by")    << 3 << 1 << 1 << false << true << 1 << 1 << false;
}

void TestDataDisplayGraphWidget::recordingModes()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, mode);
    QFETCH(bool, started);
    QFETCH(bool, fullRepaint);
    QFETCH(int, modeSignals);
    QFETCH(int, sizeSignals);
    QFETCH(bool, graphCursor);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setGraphCursor(QCursor(Qt::CrossCursor));
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    enterMode(graph, from);
    // Getting into the starting mode may itself have asked for a full repaint. The flag is
    // cleared, and the spies are attached only afterwards, so that the checks see the one change
    // under test.
    graph.paintProcessor()->setFullRepaint(false);
    QSignalSpy modeSpy(&graph, &Graph::recordingModeChanged);
    QSignalSpy sizeSpy(&graph, &Graph::recordingSizeChanged);

    // The cast lets the table pass -1 and 4, which name no mode.
    graph.setRecordingMode(Graph::RecordingMode(to));

    QCOMPARE(int(graph.recordingMode()), mode);
    QCOMPARE(graph.isStarted(), started);
    QCOMPARE(timeRows(graph) > 0, started);
    QCOMPARE(graph.paintProcessor()->isFullRepaint(), fullRepaint);
    QCOMPARE(modeSpy.count(), modeSignals);
    QCOMPARE(sizeSpy.count(), sizeSignals);
    QCOMPARE(graph.cursor().shape(), graphCursor ? Qt::CrossCursor : Qt::ArrowCursor);
    // Without mouse tracking Qt sends move events only while a button is held. The graph needs
    // them to choose its cursor, and it does so only when stopped.
    QCOMPARE(graph.hasMouseTracking(), mode == Graph::STOPPED);
}

void TestDataDisplayGraphWidget::idleSlots_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("standBy");
    QTest::addColumn<int>("modeSignals");
    // The slots emit one size signal more than setRecordingMode does for the same change:
    // recording to stand-by gives 2 here and 1 there, and inactive to stand-by gives 1 here and 0
    // there.
    QTest::addColumn<int>("sizeSignals");
    QTest::addColumn<bool>("fullRepaint");

    QTest::newRow("inactive, go inactive")   << 0 << false << 0 << 0 << false;
    QTest::newRow("stand-by, go inactive")   << 1 << false << 1 << 1 << true;
    QTest::newRow("stopped, go inactive")    << 3 << false << 1 << 2 << true;
    QTest::newRow("stand-by, go stand-by")   << 1 << true << 0 << 0 << false;
    QTest::newRow("inactive, go stand-by")   << 0 << true << 1 << 1 << true;
    QTest::newRow("recording, go stand-by")  << 2 << true << 1 << 2 << true;
}

void TestDataDisplayGraphWidget::idleSlots()
{
    QFETCH(int, from);
    QFETCH(bool, standBy);
    QFETCH(int, modeSignals);
    QFETCH(int, sizeSignals);
    QFETCH(bool, fullRepaint);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    enterMode(graph, from);
    // Any style other than 0 would do: it marks the state before the call, so that a reset to 0
    // can be seen.
    graph.paintProcessor()->setPaintStyle(2);
    graph.paintProcessor()->setFullRepaint(false);
    QSignalSpy modeSpy(&graph, &Graph::recordingModeChanged);
    QSignalSpy sizeSpy(&graph, &Graph::recordingSizeChanged);

    if (standBy)
        graph.goStandBy();
    else
        graph.goInactive();

    QCOMPARE(int(graph.recordingMode()), standBy ? 1 : 0);
    QVERIFY(!graph.isStarted());
    QCOMPARE(timeRows(graph), 0u);
    QCOMPARE(modeSpy.count(), modeSignals);
    QCOMPARE(sizeSpy.count(), sizeSignals);
    QCOMPARE(graph.paintProcessor()->isFullRepaint(), fullRepaint);
    QCOMPARE(graph.hasMouseTracking(), false);
    // Stand-by restores the channel colours; a slot that changes nothing leaves them.
    QCOMPARE(graph.paintProcessor()->paintStyle(), standBy && modeSignals > 0 ? 0 : 2);
}

void TestDataDisplayGraphWidget::droppedBlocks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shutDown");

    QTest::newRow("inactive")               << 0 << false;
    QTest::newRow("stand-by")               << 1 << false;
    // Here one block is already recorded, so the test shows that a stopped graph keeps its
    // recording unchanged, not merely that it stays empty.
    QTest::newRow("stopped")                << 3 << false;
    QTest::newRow("recording, shut down")   << 2 << true;
}

void TestDataDisplayGraphWidget::droppedBlocks()
{
    QFETCH(int, mode);
    QFETCH(bool, shutDown);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    enterMode(graph, mode);
    if (shutDown)
        graph.shutDown();
    // Taken after the shutdown, which empties the recording itself. Row count and signals
    // therefore tell only of the block fed next.
    const quint32 rowsBefore = timeRows(graph);
    QSignalSpy sizeSpy(&graph, &Graph::recordingSizeChanged);

    feed(graph, 5000);

    QCOMPARE(timeRows(graph), rowsBefore);
    QCOMPARE(sizeSpy.count(), 0);
    if (shutDown) {
        QVERIFY(graph.isShutDown());
        QCOMPARE(int(graph.recordingMode()), 0);
        QCOMPARE(timeRows(graph), 0u);
    }
}

void TestDataDisplayGraphWidget::firstBlockReservesRecording_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<quint32>("capacity");

    // The span is in seconds and the capacity in rows: the milliseconds are rounded up to whole
    // steps of 4096. Ten seconds are 10000 ms, or 2.44 steps, so 3 * 4096 = 12288.
    QTest::newRow("ten seconds")        << 10.0 << 12288u;
    QTest::newRow("exactly one step")   << 4.096 << 4096u;
    QTest::newRow("just over one step") << 4.097 << 8192u;
    // At least one step is reserved, even when the view shows no time at all.
    QTest::newRow("no span")            << 0.0 << 4096u;
}

void TestDataDisplayGraphWidget::firstBlockReservesRecording()
{
    QFETCH(double, span);
    QFETCH(quint32, capacity);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    // The span has to be stored before the first block arrives, as that block fixes the capacity.
    graph.storeViewTimeSpan(span);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    graph.setRecordingMode(Graph::RECORDING);
    QSignalSpy sizeSpy(&graph, &Graph::recordingSizeChanged);

    feed(graph, 70000, 7);

    auto* samples = values(graph)->sampleBuffer();
    auto& times = values(graph)->timeBuffer();
    QVERIFY(graph.isStarted());
    // The first block's time becomes the origin and times are kept relative to it: 70000 is stored
    // as 0.0, and the next block's 70032 as 32.0.
    QCOMPARE(graph.timeOrigin(), quint64(70000));
    QCOMPARE(samples->capacity(), capacity);
    QCOMPARE(times.capacity(), capacity);
    QCOMPARE(samples->rowCount(), quint32(kBlockRows));
    // The last row and last channel, so a block copied only in part would show.
    QCOMPARE(*samples->at(kBlockRows - 1, kChannels - 1), short(7));
    QCOMPARE(times.rowCount(), 1u);
    QCOMPARE(*times.at(0, 0), 0.0);
    QCOMPARE(sizeSpy.count(), 2);

    feed(graph, 70032, 8);
    QCOMPARE(times.rowCount(), 2u);
    QCOMPARE(*times.at(1, 0), 32.0);
    QCOMPARE(*samples->at(2 * kBlockRows - 1, 0), short(8));
    // The second block fits into what was reserved, so the buffer does not grow.
    QCOMPARE(samples->capacity(), capacity);
}

void TestDataDisplayGraphWidget::maxRecordingSize_data()
{
    QTest::addColumn<quint32>("maxSize");
    QTest::addColumn<quint64>("firstTime");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("firstReachingBlock");

    // The limit is compared with the time since the first block, not with the number of rows or
    // the absolute time. Block 28124 lies 28124 * 32 = 899968 after the first, which is exactly
    // the limit, so reaching it is enough.
    QTest::newRow("AE graph's limit")       << 899968u << quint64(123456) << 32 << 28124;
    // Block 3 lies at 96, still under 100, and block 4 at 128, so block 4 is the first to report.
    QTest::newRow("between two blocks")     << 100u << quint64(0) << 32 << 4;
    // The first block has the relative time 0, which already reaches a limit of 0.
    QTest::newRow("no room at all")         << 0u << quint64(5) << 32 << 0;
}

void TestDataDisplayGraphWidget::maxRecordingSize()
{
    QFETCH(quint32, maxSize);
    QFETCH(quint64, firstTime);
    QFETCH(int, step);
    QFETCH(int, firstReachingBlock);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), maxSize);
    graph.setRecordingMode(Graph::RECORDING);
    int block = 0;
    int firstEmitted = -1;
    int emitted = 0;
    // The signal arrives while feed() is still running, as sender and receiver share this thread,
    // so block is the number of the block that caused it.
    connect(&graph, &Graph::maxRecordingSizeReached, this, [&] {
        if (firstEmitted < 0)
            firstEmitted = block;
        ++emitted;
    });
    // One block more than the reaching one is fed, because the signal comes again with every block
    // past the limit: two in all.
    for (; block <= firstReachingBlock + 1; ++block)
        feed(graph, firstTime + quint64(block) * quint64(step));
    QCOMPARE(firstEmitted, firstReachingBlock);
    QCOMPARE(emitted, 2);

    // Once the graph loops, its end is no longer a limit.
    graph.startLooping();
    feed(graph, firstTime + quint64(block) * quint64(step));
    QCOMPARE(emitted, 2);
}

void TestDataDisplayGraphWidget::setupWithoutChannels()
{
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    graph.setRecordingMode(Graph::STOPPED);
    graph.setSingleLimit(1, 1, 0.5);
    graph.setCrashLimit(0, 2, 0.7);
    QCOMPARE(graph.singleLimitCount() + graph.crashLimitCount(), 2);

    graph.setupChannels(0, kBlockRows, QVector<DataDisplayColorAdvice>(), 1000u);

    QCOMPARE(graph.singleLimitCount(), 0);
    QCOMPARE(graph.crashLimitCount(), 0);
    QVERIFY(graph.paintProcessor()->colours().isEmpty());
    QVERIFY(values(graph)->sampleBuffer() == nullptr);
    // Without channels the limit passed in, 1000, is not taken; the graph reports the largest
    // quint32 value instead.
    QCOMPARE(graph.maxRecordingSize(), 0xFFFFFFFFu);

    // A first block without a sample buffer is a failed check and is dropped.
    graph.setRecordingMode(Graph::RECORDING);
    // Captured only from here on, so the single warning counted below belongs to the block and not
    // to the setup.
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    feed(graph, 10);
    QVERIFY(!graph.isStarted());
    QCOMPARE(timeRows(graph), 0u);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);

    // Painting a graph without channels in every mode is harmless.
    graph.resize(50, 40);
    for (int mode : {0, 1, 2, 3}) {
        graph.setRecordingMode(Graph::RecordingMode(mode));
        QVERIFY(!graph.grab().isNull());
    }
}

void TestDataDisplayGraphWidget::channelsBeyondSetup_data()
{
    using Call = ChannelCall;
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("limits");

    // The calls share one signature, so that one test body can run them with whatever mode and
    // channel the row gives.
    const Call single = [](Graph& g, int c) { g.setSingleLimit(c, 1, 0.25); };
    const Call crash = [](Graph& g, int c) { g.setCrashLimit(c, 1, 0.25); };
    const Call show = [](Graph& g, int c) { g.setShowChannel(c, false); };
    QTest::newRow("single limit, stopped, beyond")  << single << 3 << kChannels << 1 << 0;
    QTest::newRow("crash limit, recording, beyond") << crash << 2 << kChannels + 5 << 1 << 0;
    QTest::newRow("single limit, negative")         << single << 1 << -1 << 1 << 0;
    // In stand-by a limit may name a channel beyond the setup, and the channel lists grow to hold
    // it: channel 4 makes 5 entries. While recording or stopped the same call is refused with a
    // warning.
    QTest::newRow("single limit, stand-by, grows")  << single << 1 << kChannels + 2 << 0 << 1;
    QTest::newRow("crash limit, stopped, inside")   << crash << 3 << kChannels - 1 << 0 << 1;
    QTest::newRow("shown flag, stopped, beyond")    << show << 3 << kChannels << 1 << 0;
}

void TestDataDisplayGraphWidget::channelsBeyondSetup()
{
    QFETCH(ChannelCall, call);
    QFETCH(int, mode);
    QFETCH(int, channel);
    QFETCH(int, warnings);
    QFETCH(int, limits);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    enterMode(graph, mode);
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));

    call(graph, channel);

    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    QCOMPARE(graph.singleLimitCount() + graph.crashLimitCount(), limits);
    const QVector<bool>& shown = graph.paintProcessor()->channelShown();
    // A refused call leaves the list at the size of the setup. Only a limit that was accepted may
    // lengthen it, to channel + 1.
    QCOMPARE(shown.size(), qMax(kChannels, limits > 0 ? channel + 1 : 0));
    // Holds for refused and accepted calls alike: the refused setShowChannel hides nothing, and
    // channels added by growing start out shown.
    QVERIFY(!shown.contains(false));
}

void TestDataDisplayGraphWidget::fuzzyEqualLimit_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("changes");

    QTest::newRow("same")               << 0.5 << 0.5 << false;
    // The two differ by 1e-15, far below the relative precision of about 1e-12 at which Qt's fuzzy
    // comparison takes doubles as equal.
    QTest::newRow("within precision")   << 0.5 << 0.5 + 1e-15 << false;
    QTest::newRow("zero")               << 0.0 << 0.0 << false;
    QTest::newRow("different")          << 0.5 << 0.6 << true;
}

void TestDataDisplayGraphWidget::fuzzyEqualLimit()
{
    QFETCH(double, stored);
    QFETCH(double, value);
    QFETCH(bool, changes);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    graph.setRecordingMode(Graph::STAND_BY);
    graph.resize(60, 40);
    graph.show();
    // A window that is not exposed gets no paint events, and the count below would stay at zero
    // whatever the setters did.
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    graph.setSingleLimit(1, 3, stored);
    graph.setCrashLimit(0, 3, stored);
    // Delivers the paints still due from showing the graph and from the first limits, so that the
    // counter sees only those caused by the second pair of calls.
    QCoreApplication::processEvents();

    tovren::test::EventTypeCounter paints(&graph, QEvent::Paint);
    // The lock is held here: a setter that took it would never return, so only a call that
    // changes nothing may run while it is held.
    if (!changes)
        graph.paintProcessor()->lock();
    graph.setSingleLimit(1, 3, value);
    graph.setCrashLimit(0, 3, value);
    if (!changes)
        graph.paintProcessor()->unlock();
    QCoreApplication::processEvents();

    QCOMPARE(paints.count > 0, changes);
    // QCOMPARE is itself fuzzy for doubles, so in the row within precision the held lock and the
    // paint count are what show that the setters did nothing.
    QCOMPARE(graph.singleLimits().at(1).value(3), changes ? value : stored);
    QCOMPARE(graph.crashLimits().at(0).value(3), changes ? value : stored);
}

void TestDataDisplayGraphWidget::serviceOutBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("measured");
    QTest::addColumn<QString>("format");

    QTest::newRow("nothing")         << QString() << QString("0") << QStringList() << QString();
    QTest::newRow("one line")        << QString("Rate %1 Hz") << QString("00000")
                                     << QStringList{"Rate 00000 Hz "} << QString("Rate %1 Hz ");
    // Each line gets a trailing space, so an empty line becomes a single space and still counts
    // with its height. Only %1 is replaced by the sample for measuring; %2 is measured as it
    // stands.
    QTest::newRow("lines, one empty") << QString("Lost %1\n\nWidest line %1 %2") << QString("WWWW")
                                     << QStringList{"Lost WWWW ", " ", "Widest line WWWW %2 "}
                                     << QString("Lost %1 \n \nWidest line %1 %2 ");
}

void TestDataDisplayGraphWidget::serviceOutBox()
{
    QFETCH(QString, text);
    QFETCH(QString, sample);
    QFETCH(QStringList, measured);
    QFETCH(QString, format);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    // A shown widget takes its size at once.
    graph.show();
    graph.resize(301, 200);
    graph.setServiceOutTemplate(text, sample);

    QCOMPARE(graph.serviceOutFormat(), format);
    QCOMPARE(graph.serviceOutValues().size(), measured.size());
    if (measured.isEmpty()) {
        // Without a template there is no box at all: a null size and an invalid rectangle, not an
        // empty box in the middle.
        QVERIFY(graph.serviceOutContentSize().isNull());
        QVERIFY(!graph.serviceOutRect().isValid());
        return;
    }
    const QFontMetrics metrics(graph.font());
    int width = 0;
    int height = 0;
    // The box is as wide as its widest line and as high as all lines together.
    for (const QString& line : measured) {
        width = qMax(width, metrics.size(Qt::TextSingleLine, line).width());
        height += metrics.size(Qt::TextSingleLine, line).height();
    }
    QCOMPARE(graph.serviceOutContentSize().size(), QSize(width, height));
    // The frame adds one pixel on each side. For a content width of 99 the box starts at (301 -
    // 99) / 2 - 1 = 100 and is 101 wide, which leaves 100 pixels on either side.
    const QRect expected(int((301 - width) / 2.0 - 1.0), int((200 - height) / 2.0 - 1.0), width + 2, height + 2);
    QCOMPARE(graph.serviceOutRect(), expected);

    // A resize centres the box again.
    graph.resize(401, 300);
    // The graph grew by 100 pixels in width, so the centre moves by half of that.
    QCOMPARE(graph.serviceOutRect().center().x() - expected.center().x(), 50);
}

void TestDataDisplayGraphWidget::quickInfoEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<int>("hookCalls");
    QTest::addColumn<bool>("result");

    QTest::newRow("tool tip, recording")        << int(QEvent::ToolTip) << 2 << true << true << 0 << true;
    // The old tip is cleared even when the hook is asked for a new one, and the event's result is
    // the hook's own answer, here false.
    QTest::newRow("tool tip, stopped")          << int(QEvent::ToolTip) << 3 << true << true << 1 << false;
    QTest::newRow("tool tip, stopped, no info") << int(QEvent::ToolTip) << 3 << false << true << 0 << true;
    QTest::newRow("leave")                      << int(QEvent::Leave) << 3 << true << true << 0 << true;
    QTest::newRow("press")                      << int(QEvent::MouseButtonPress) << 3 << true << true << 0 << true;
    QTest::newRow("double click")               << int(QEvent::MouseButtonDblClick) << 3 << true << true << 0 << true;
    QTest::newRow("other event")                << int(QEvent::FocusIn) << 3 << true << false << 0 << true;
}

void TestDataDisplayGraphWidget::quickInfoEvents()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, output);
    QFETCH(bool, cleared);
    QFETCH(int, hookCalls);
    QFETCH(bool, result);

    ProbeGraph graph;
    graph.resize(100, 80);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    enterMode(graph, mode);
    graph.setQuickInfoOutput(output);
    graph.setQuickInfoText(QStringLiteral("info"));
    graph.setQuickInfoRect(QRect(10, 10, 30, 12));
    // Giving the tip its text and place has started the timer that ends it. If it were not
    // running, the checks for a cleared tip below would prove nothing.
    QVERIFY(graph.quickInfoTimer()->isActive());

    const QPoint position(17, 23);
    // Only the tool tip event overwrites this; for the others the result column is true and checks
    // nothing more.
    bool answer = true;
    if (type == QEvent::ToolTip) {
        QHelpEvent event(QEvent::ToolTip, position, graph.mapToGlobal(position));
        answer = QApplication::sendEvent(&graph, &event);
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        QMouseEvent event(QEvent::Type(type), position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&graph, &event);
    } else if (type == QEvent::FocusIn) {
        QFocusEvent event(QEvent::FocusIn);
        QApplication::sendEvent(&graph, &event);
    } else {
        QEvent event{QEvent::Type(type)};
        QApplication::sendEvent(&graph, &event);
    }

    QCOMPARE(answer, result);
    QCOMPARE(graph.quickInfoCalls, hookCalls);
    if (hookCalls > 0)
        QCOMPARE(graph.quickInfoPosition, position);
    QCOMPARE(graph.quickInfoTimer()->isActive(), !cleared);
    QCOMPARE(graph.quickInfoText().isEmpty(), cleared);
    QCOMPARE(graph.quickInfoRect().isValid(), !cleared);

    // The timer's end clears the tip too: fired here rather than waited for.
    if (!cleared) {
        // QTimer::timeout is a private signal that other code cannot emit directly, so it is
        // raised by name through the meta-object.
        QMetaObject::invokeMethod(graph.quickInfoTimer(), "timeout");
        QVERIFY(graph.quickInfoText().isEmpty());
        QVERIFY(!graph.quickInfoRect().isValid());
    }
}

void TestDataDisplayGraphWidget::cursorOverValueRange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("graphCursor");

    // Height 200, margin 8: the value 0 lies on y = 191; 100 values per pixel: 6554 just below y = 126.
    QTest::newRow("on the base line")      << 3 << 191 << true;
    QTest::newRow("below the base line")   << 3 << 192 << false;
    // 6554 at 100 values per pixel is 65.54 pixels above the base line, at 191 - 65.54 = 125.46.
    // Pixel 126 is therefore still in range and pixel 125 no longer is.
    QTest::newRow("just below the top")    << 3 << 126 << true;
    QTest::newRow("above the top")         << 3 << 125 << false;
    // The position would be in range, but the graph cursor appears only when the graph is stopped.
    QTest::newRow("recording, in range")   << 2 << 150 << false;
}

void TestDataDisplayGraphWidget::cursorOverValueRange()
{
    QFETCH(int, mode);
    QFETCH(int, y);
    QFETCH(bool, graphCursor);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.resize(100, 200);
    graph.setGraphCursor(QCursor(Qt::CrossCursor));
    graph.setZoomInY(100.0);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    enterMode(graph, mode);
    // Leave the graph cursor first, so that each row shows the change it makes.
    QMouseEvent away(QEvent::MouseMove, QPoint(5, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&graph, &away);
    QCOMPARE(graph.cursor().shape(), Qt::ArrowCursor);

    QMouseEvent move(QEvent::MouseMove, QPoint(5, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&graph, &move);
    QCOMPARE(graph.cursor().shape(), graphCursor ? Qt::CrossCursor : Qt::ArrowCursor);

    // Hiding the graph has to give the arrow back, also when the pointer was last over the value
    // range.
    QHideEvent hide;
    QApplication::sendEvent(&graph, &hide);
    QCOMPARE(graph.cursor().shape(), Qt::ArrowCursor);
}

void TestDataDisplayGraphWidget::graphSymbols()
{
    // Indices 0 to 9 give the subscript digits, 10 a diamond, and 11 and 12 the left and right
    // pointers. An index outside the table, on either side, gives the null character.
    const QVector<QPair<int, ushort>> table{{0, 0x2080}, {5, 0x2085}, {9, 0x2089}, {10, 0x2666},
                                            {11, 0x25C4}, {12, 0x25BA}, {13, 0}, {-1, 0}};
    for (const auto& [index, code] : table)
        QCOMPARE(Graph::graphSymbol(index).unicode(), code);
}

void TestDataDisplayGraphWidget::noWidthNoScale()
{
    // Before its first resize the graph has no width: recording and painting must not divide by it.
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    graph.updateScale();
    QCOMPARE(values(graph)->xScale(), 0.0);
    graph.setRecordingMode(Graph::RECORDING);
    for (int block = 0; block < 5; ++block)
        feed(graph, quint64(block) * kBlockRows);
    // A division by the missing width would show here as infinity or as not a number.
    QVERIFY(std::isfinite(graph.rightEdgeTime(0)));
    QCOMPARE(graph.paintProcessor()->pixelsToMilliseconds(80.0), 0.0);
}

void TestDataDisplayGraphWidget::writerThreadWhilePainting()
{
    constexpr int kBlocks = 3000;
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.resize(200, 120);
    graph.setupChannels(kChannels, kBlockRows, colours(kChannels), 0xFFFFFFFFu);
    graph.setValueDisplay(DataDisplayGraphProcessor::MEDIAN);
    graph.setRecordingMode(Graph::RECORDING);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));

    // Both flags cross between the threads, so they are atomic: rounds lets the writer go on, and
    // done ends the GUI loop.
    std::atomic<bool> done{false};
    std::atomic<int> rounds{0};
    std::thread writer([&] {
        QVector<short> samples(kChannels * kBlockRows);
        for (int block = 0; block < kBlocks; ++block) {
            // Paced by the GUI thread's rounds, not by a clock, so that writing and painting overlap.
            while (rounds.load() < block / 20)
                std::this_thread::yield();
            // Every sample of a block says which block it belongs to: a torn block shows.
            samples.fill(short(block % 30000));
            graph.receiveDataBlock(Fixed2DConstantShortColumnsPointer{samples.data()},
                                   quint64(block) * kBlockRows);
        }
        done = true;
    });
    int round = 0;
    while (!done) {
        // Published before the round's work, so the writer can add the next 20 blocks while this
        // round paints. Blocks 0 to 19 need no round at all, and block 2999 waits for round 149.
        rounds = round;
        graph.repaint();
        graph.storeZoomInX((round % 3) + 1.0);
        graph.updateScale();
        graph.preparePainting(true);
        // The values change from round to round, because a setter given the value already stored
        // returns without taking the lock and would not compete with the writer.
        graph.setSingleLimit(round % kChannels, 1, (round % 10) / 10.0);
        graph.setCrashLimit(round % kChannels, 2, (round % 7) / 7.0);
        if (round % 5 == 0)
            graph.clearCrashLimits();
        ++round;
        QCoreApplication::processEvents();
    }
    // The loop above makes no checks, since a failed one would return and destroy a thread not yet
    // joined, which ends the program. After the join the buffers can be read without the lock.
    writer.join();
    // The pacing guarantees this: the last block could not be written before round (3000 - 1) / 20
    // = 149 had begun.
    QVERIFY(round >= (kBlocks - 1) / 20);

    auto* samples = values(graph)->sampleBuffer();
    auto& times = values(graph)->timeBuffer();
    QCOMPARE(times.rowCount(), quint32(kBlocks));
    QCOMPARE(samples->rowCount(), quint32(kBlocks * kBlockRows));
    for (int block = 0; block < kBlocks; ++block) {
        // The first block has time 0, so relative and absolute times agree, and block 2999 lies at
        // 2999 * 4 = 11996.
        QCOMPARE(*times.at(block, 0), double(block * kBlockRows));
        for (int row = 0; row < kBlockRows; ++row)
            for (int column = 0; column < kChannels; ++column)
                QCOMPARE(*samples->at(block * kBlockRows + row, column), short(block % 30000));
    }
}

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(TestDataDisplayGraphWidget)
#include "tst_DataDisplayGraphWidget.moc"
