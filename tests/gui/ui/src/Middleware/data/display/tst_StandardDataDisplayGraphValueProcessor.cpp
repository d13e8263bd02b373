/*
 * Checks which points a graph's walks append, how a block is found by time, and how settings reach
 * the data processor. Most tests build a Graph, whose paint processor supplies the value processor
 * under test and the rings it fills, then let that processor walk into a ring. The points found
 * there are compared with points asked directly from the same data processor at hand-listed
 * offsets, so the tables fix the choice and order of windows and not the arithmetic inside one.
 * Block lookup is held against a plain scan over the same times. The table-driven tests take their
 * rows from the matching _data slot.
 */
#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphShortDataProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphWordDataProcessor.h"
#include "tests/support/LogCapture.h"

#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;

namespace {

using Display = DataDisplayGraphProcessor::ValueDisplay;

// The kinds of point a walk appends, each for the window at a sample offset.
enum class Expect { Median, Minimum, Maximum, Original, Gap, GapHalfBefore, OriginalGaps };
// Offsets count samples from the first block of the walk, not from row 0 of the buffer, and they
// include any start offset. With blocks of 4 and first block 2, offset 4 means row 12.
struct Expected
{
    Expect kind;
    quint32 offset;
    quint32 samples = 0; // a shortened window of that many samples; 0 for a whole one
};
using ExpectedPoints = QVector<Expected>;

// A graph whose sample buffer holds `rows` rows of one channel (row r holds 3r − 20, with a missing
// sample every 7 rows so the gap markers differ) in blocks of blockSize rows, and one time row per block.
struct Graph
{
    // With rows 0 the graph has neither samples nor time rows, which the lookup and alignment
    // tests use to enter their own times through appendTime().
    Graph(quint32 rows, quint32 blockSize, quint32 samplesPerPoint)
        : widget(nullptr, DataDisplayGraphProcessor::SHORT_VALUE)
        , paint(&widget, DataDisplayGraphProcessor::SHORT_VALUE)
        , values(*paint.valueProcessor())
    {
        auto* samples = new Fixed2DTypeBlockBuffer<short, -32768>(1, 0, blockSize);
        samples->resize(rows);
        // Rows 5, 12, 19 and so on hold 0xCCCC, the missing sample. The others rise by 3 from −20
        // in row 0, so two windows at different offsets do not reduce to the same value by chance.
        for (quint32 r = 0; r < rows; ++r)
            *samples->atUnchecked(r, 0) = short(r % 7 == 5 ? 0xCCCC : 3 * int(r) - 20);
        // Exactly the rows: a window read past them leaves the allocation.
        values.setSampleBuffer(samples);
        values.setBlockSize(blockSize);
        values.setSamplesPerPoint(samplesPerPoint);
        // Only whole blocks get a time row: 22 rows in blocks of 4 give five times, 0 to 16, while
        // rows 20 and 21 are samples without a time of their own. The test of blockSize keeps the
        // division from a zero divisor.
        for (quint32 b = 0; blockSize && b < rows / blockSize; ++b)
            appendTime(double(b * blockSize));
    }

    void appendTime(double time)
    {
        // The row is a one-column view of the parameter itself, so it is valid only until this
        // method returns.
        const Fixed2DConstantColumnsPointer<double> row{&time};
        values.timeBuffer().appendBlock(&row);
    }

    // The points the walk should have appended, from the data processor at the given offsets.
    QVector<QPointF> expected(const ExpectedPoints& list, quint32 block) const
    {
        // This is the processor the walk uses too, so call this only after the walked points have
        // been copied out. The loop moves its sample offset and leaves it at the last entry's;
        // just the window length is put back at the end.
        DataDisplayGraphAbstractDataProcessor& data = *values.dataProcessor();
        const double position = *values.timeBuffer().at(block, 0) - values.alignedStartTime();
        // Half of a whole window, taken before any shortening. With windows of 8 the minimum of a
        // last window of 6 samples is still placed 4 samples before its maximum, not 3.
        const double half = data.samplesPerPoint() * 0.5;
        QVector<QPointF> points;
        QVector<QPointF> window(int(data.samplesPerPoint()));
        const quint32 whole = data.samplesPerPoint();
        for (const Expected& e : list) {
            data.setSampleOffset(e.offset);
            data.setSamplesPerPoint(e.samples ? e.samples : whole);
            // The original kinds fill a list of the caller's size, so it has to shrink with the
            // window: a last window of 6 samples adds 6 points.
            window.resize(int(data.samplesPerPoint()));
            switch (e.kind) {
            case Expect::Median: points << data.medianPoint(position, block, 0); break;
            case Expect::Minimum: points << data.minimumPoint(position - half, block, 0); break;
            case Expect::Maximum: points << data.maximumPoint(position, block, 0); break;
            case Expect::Gap: points << data.gapPoint(position, block); break;
            case Expect::GapHalfBefore: points << data.gapPoint(position - half, block); break;
            case Expect::Original:
                data.originalPoints(position, block, 0, window);
                points << window;
                break;
            case Expect::OriginalGaps:
                data.originalGapPoints(position, block, window);
                points << window;
                break;
            }
        }
        data.setSamplesPerPoint(whole);
        return points;
    }

    // The declaration order matters: paint is built with the address of widget, and values refers
    // to the processor that paint hands out. Members are initialised in this order and destroyed
    // in reverse, so widget outlives paint.
    DataDisplayGraphWidget widget;
    StandardDataDisplayGraphPaintProcessor paint;
    StandardDataDisplayGraphValueProcessor& values;
};

// Copies the points in index order, so the result stays the same when the ring is filled again or
// resized.
QVector<QPointF> pointsOf(const DataDisplayGraphPointRing& ring)
{
    QVector<QPointF> points;
    for (int i = 0; i < ring.count(); ++i)
        points << ring.at(i);
    return points;
}

ExpectedPoints series(Expect kind, std::initializer_list<quint32> offsets)
{
    ExpectedPoints list;
    for (quint32 offset : offsets)
        list << Expected{kind, offset};
    return list;
}

// Each offset gives the low point and then the high one, and the comparison depends on that order:
// {4, 8} becomes low 4, high 4, low 8, high 8. The gap tests pass two gap kinds instead, because
// gap markers come in the same pairs.
ExpectedPoints minMax(std::initializer_list<quint32> offsets, Expect low = Expect::Minimum,
                      Expect high = Expect::Maximum)
{
    ExpectedPoints list;
    for (quint32 offset : offsets)
        list << Expected{low, offset} << Expected{high, offset};
    return list;
}

// The points of a last window that holds only the given number of samples.
ExpectedPoints shortened(Expect kind, quint32 offset, quint32 samples)
{
    // Minimum stands for the whole pair here, since a min-max walk adds two points even for a
    // shortened window. Every other kind gives one entry.
    if (kind == Expect::Minimum)
        return {Expected{Expect::Minimum, offset, samples}, Expected{Expect::Maximum, offset, samples}};
    return {Expected{kind, offset, samples}};
}

// How the blocks of a recording arrived.
enum class Arrival { InOrder, Lost, EveryTenthTwice, OutOfOrder, LoopingEveryTenthTwice, LoopingOutOfOrder };

// Block times of 120 packets of blockSize samples as the collector enters them: a lost packet's
// block still comes (as missing samples) with its own time, a repeated packet repeats its time, a
// late packet comes after its successor.
QVector<double> arrivalTimes(Arrival arrival, quint32 blockSize)
{
    QVector<double> times;
    for (int packet = 0; packet < 120; ++packet) {
        const double time = double(packet) * blockSize;
        switch (arrival) {
        case Arrival::InOrder:
            times << time;
            break;
        // Packets 1, 2, 17, 18, 19, 34 and so on are left out, but packet 0 stays, so the first
        // time is still 0. With blocks of 32 the times jump from 0 to 96 and later from 512 to
        // 640.
        case Arrival::Lost:
            // Whole runs of packets never came; the gap shows as a jump.
            if (packet % 17 < 3 && packet > 0)
                continue;
            times << time;
            break;
        // Packets 9, 19, up to 119 enter their time twice, giving 132 rows. Equal neighbours still
        // count as non-decreasing, so the lookup must return the first of the two.
        case Arrival::EveryTenthTwice:
        case Arrival::LoopingEveryTenthTwice:
            times << time;
            if (packet % 10 == 9)
                times << time;
            break;
        // Packets 11, 34, 57, 80 and 103 are put in front of their predecessor, so the times run
        // 9, 11, 10, 12 in units of a block and are no longer sorted.
        case Arrival::OutOfOrder:
        case Arrival::LoopingOutOfOrder:
            if (packet % 23 == 11 && !times.isEmpty())
                times.insert(times.size() - 1, time);
            else
                times << time;
            break;
        }
    }
    return times;
}

// The looping arrivals have the same times as their plain counterparts; they differ only in that
// the test starts the time buffer's ring part-way through.
bool loops(Arrival arrival)
{
    return arrival == Arrival::LoopingEveryTenthTwice || arrival == Arrival::LoopingOutOfOrder;
}

// The lookup as the graph has always done it: a guess from the first time, then a scan by the
// stride from the guessed row (or from row 0 when the guess is too late).
qint32 scanForBlock(const QVector<double>& times, quint32 blockSize, quint32 samplesPerPoint, double time)
{
    // The result is the first row reached whose time is not below the one asked for, which in
    // unsorted times need not be the nearest. With blocks of 32 and packet 11 ahead of packet 10,
    // looking for 320 starts at row 8 and stops at row 10, which holds 352, although row 11 holds
    // 320 exactly.
    const qint64 n = times.size();
    if (n == 0)
        return -1;
    const qint64 first = qint64(times.first());
    const qint64 t = qint64(time);
    // The guess counts in blocks, or in windows when these are longer than a block. In the second
    // case the guessed row is far too early, which costs only steps, as the scan goes forward.
    const qint64 divisor = samplesPerPoint <= blockSize ? blockSize : samplesPerPoint;
    qint64 start = std::max<qint64>((t - first) / divisor - 2, 0);
    qint64 stride = 1;
    // A long window spans several blocks, so only every stride-th row is looked at. Rounding the
    // start down to a multiple of the stride keeps the scan on rows 0, stride, 2 × stride and so
    // on, whatever the guess was; otherwise the answer would shift with the time asked for.
    if (samplesPerPoint > blockSize) {
        stride = std::max<qint64>(samplesPerPoint / blockSize, 1);
        start -= start % stride;
    }
    // Lost packets or uneven times can put the guess past the end or past the row wanted, and a
    // forward scan would then miss it. A time before the first block also ends up here and finds
    // row 0.
    if (start >= n || time < times.at(int(start)))
        start = 0;
    for (qint64 row = start; row < n; row += stride) {
        if (times.at(int(row)) >= time)
            return qint32(row);
    }
    return -1;
}

} // namespace

// Qt Test stores column values as variants, so these types have to be known to the meta-type
// system. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(Display)
Q_DECLARE_METATYPE(ExpectedPoints)

class TestStandardDataDisplayGraphValueProcessor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs every private slot as a test, once for each row that the slot of the same name
    // ending in _data adds, or once if there is none.
    void alignedStartTime_data();
    void alignedStartTime();
    void valuePoints_data();
    void valuePoints();
    void gapPoints_data();
    void gapPoints();
    void nothingToWalk();
    void findBlock_data();
    void findBlock();
    void findBlockOverRecordings_data();
    void findBlockOverRecordings();
    void refusedSamplePeriods_data();
    void refusedSamplePeriods();
    void dataProcessorReplacement();
};

// The first block's time plus the start time is moved up to the next multiple of the alignment
// period, and the distance is divided by the sample period. From 10 to 25 is 15, which at a period
// of 5 is 3, hence 13. An alignment period of 0 means no move: 3 + 10 = 13.
void TestStandardDataDisplayGraphValueProcessor::alignedStartTime_data()
{
    QTest::addColumn<double>("startTime");
    QTest::addColumn<double>("firstBlockTime");
    QTest::addColumn<double>("alignmentPeriod");
    QTest::addColumn<double>("samplePeriod");
    QTest::addColumn<double>("expected");

    QTest::newRow("at the origin") << 0.0 << 0.0 << 25.0 << 1.0 << 0.0;
    QTest::newRow("up to the next multiple") << 0.0 << 10.0 << 25.0 << 1.0 << 25.0;
    QTest::newRow("a multiple stays") << 0.0 << 50.0 << 25.0 << 1.0 << 50.0;
    QTest::newRow("just past a multiple") << 0.0 << 26.0 << 25.0 << 1.0 << 50.0;
    QTest::newRow("start time added") << 5.0 << 10.0 << 25.0 << 1.0 << 25.0;
    QTest::newRow("before the origin") << 0.0 << -10.0 << 25.0 << 1.0 << 0.0;
    QTest::newRow("the move counts in sample periods") << 0.0 << 10.0 << 25.0 << 5.0 << 13.0;
    QTest::newRow("no alignment period") << 3.0 << 10.0 << 0.0 << 1.0 << 13.0;
}

void TestStandardDataDisplayGraphValueProcessor::alignedStartTime()
{
    QFETCH(double, startTime);
    QFETCH(double, firstBlockTime);
    QFETCH(double, alignmentPeriod);
    QFETCH(double, samplePeriod);
    QFETCH(double, expected);

    Graph graph(0, 4, 4);
    // A decoy in row 0. With the first block set to 1, a start time computed from row 0 would give
    // a wrong result.
    graph.appendTime(-99.0);
    graph.appendTime(firstBlockTime);
    graph.values.setFirstBlock(1);
    graph.values.setStartPosition(0, startTime);
    graph.values.setAlignmentPeriod(alignmentPeriod);
    graph.values.setSamplePeriod(samplePeriod);
    QCOMPARE(graph.values.alignedStartTime(), expected);
}

// A median walk adds one point per window. The other two displays start with one median point:
// min-max then adds a pair for each window after the first, while original adds all samples of
// every window, the first included.
void TestStandardDataDisplayGraphValueProcessor::valuePoints_data()
{
    QTest::addColumn<Display>("display");
    QTest::addColumn<quint32>("rows");
    QTest::addColumn<quint32>("blockSize");
    QTest::addColumn<quint32>("samplesPerPoint");
    QTest::addColumn<qint32>("firstBlock");
    QTest::addColumn<quint32>("startOffset");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<ExpectedPoints>("expected");

    const Expect median = Expect::Median;
    // The u suffixes are needed: Qt Test checks each value against its column's type at run time
    // and rejects an int in a quint32 column.
    QTest::newRow("median to the newest sample") << Display::MEDIAN << 16u << 4u << 4u << 0 << 0u << 10
                                                 << series(median, {0, 4, 8, 12});
    QTest::newRow("median, capacity 2") << Display::MEDIAN << 16u << 4u << 4u << 0 << 0u << 2
                                        << series(median, {0, 4});
    QTest::newRow("median, capacity 1") << Display::MEDIAN << 16u << 4u << 4u << 0 << 0u << 1 << series(median, {0});
    QTest::newRow("capacity 0") << Display::MEDIAN << 16u << 4u << 4u << 0 << 0u << 0 << ExpectedPoints();
    // Block 2 starts at row 8, so just the windows at rows 8 and 12 are left.
    QTest::newRow("median from a later block") << Display::MEDIAN << 16u << 4u << 4u << 2 << 0u << 10
                                               << series(median, {0, 4});
    QTest::newRow("block not a multiple of the window")
        << Display::MEDIAN << 16u << 4u << 3u << 0 << 0u << 10
        << series(median, {0, 3, 6, 9, 12}) + shortened(median, 15, 1);
    // The windows cover rows 2–5, 6–9 and 10–13, and the last one has rows 14 and 15 only.
    QTest::newRow("start offset") << Display::MEDIAN << 16u << 4u << 4u << 0 << 2u << 10
                                  << series(median, {2, 6, 10}) + shortened(median, 14, 2);
    QTest::newRow("min-max pairs") << Display::MIN_MAX << 16u << 4u << 4u << 0 << 0u << 10
                                   << series(median, {0}) + minMax({4, 8, 12});
    QTest::newRow("min-max, capacity 5") << Display::MIN_MAX << 16u << 4u << 4u << 0 << 0u << 5
                                         << series(median, {0}) + minMax({4, 8});
    QTest::newRow("min-max, capacity 1") << Display::MIN_MAX << 16u << 4u << 4u << 0 << 0u << 1
                                         << series(median, {0});
    QTest::newRow("original") << Display::ORIGINAL << 16u << 4u << 4u << 0 << 0u << 100
                              << series(median, {0}) + series(Expect::Original, {0, 4, 8, 12});
    // 1 + 3 × 4 = 13 points fill the ring exactly, so the fourth window is not added.
    QTest::newRow("original, capacity 13") << Display::ORIGINAL << 16u << 4u << 4u << 0 << 0u << 13
                                           << series(median, {0}) + series(Expect::Original, {0, 4, 8});
    QTest::newRow("original, capacity 1") << Display::ORIGINAL << 16u << 4u << 4u << 0 << 0u << 1
                                          << series(median, {0});
    QTest::newRow("window longer than a block") << Display::MEDIAN << 16u << 4u << 8u << 0 << 0u << 10
                                                << series(median, {0, 8});
    // The last window ends on the newest sample and is drawn.
    QTest::newRow("right edge, median") << Display::MEDIAN << 24u << 4u << 8u << 0 << 0u << 10
                                        << series(median, {0, 8, 16});
    QTest::newRow("right edge, min-max") << Display::MIN_MAX << 24u << 4u << 8u << 0 << 0u << 10
                                         << series(median, {0}) + minMax({8, 16});
    QTest::newRow("right edge, original") << Display::ORIGINAL << 24u << 4u << 8u << 0 << 0u << 100
                                          << series(median, {0}) + series(Expect::Original, {0, 8, 16});
    // Fewer samples than a window after the last whole one: they are reduced over what there is.
    QTest::newRow("right edge, short window, median") << Display::MEDIAN << 22u << 4u << 8u << 0 << 0u << 10
                                                      << series(median, {0, 8}) + shortened(median, 16, 6);
    QTest::newRow("right edge, short window, min-max")
        << Display::MIN_MAX << 22u << 4u << 8u << 0 << 0u << 10
        << series(median, {0}) + minMax({8}) + shortened(Expect::Minimum, 16, 6);
    QTest::newRow("right edge, short window, original")
        << Display::ORIGINAL << 22u << 4u << 8u << 0 << 0u << 100
        << series(median, {0}) + series(Expect::Original, {0, 8}) + shortened(Expect::Original, 16, 6);
    // Row 16 is alone in the last window, so the minimum and the maximum both come from it, half a
    // window apart.
    QTest::newRow("right edge, one sample left, min-max")
        << Display::MIN_MAX << 17u << 4u << 8u << 0 << 0u << 10
        << series(median, {0}) + minMax({8}) + shortened(Expect::Minimum, 16, 1);
    // The first window has to be whole; only later ones may be short. From block 3 there are 4
    // samples for a window of 6, so nothing is drawn. From block 2, in the next row, there are 8:
    // one whole window, then a short one of 2.
    QTest::newRow("first block within a window of the end") << Display::MEDIAN << 16u << 4u << 6u << 3 << 0u << 10
                                                            << ExpectedPoints();
    QTest::newRow("first block one window from the end") << Display::MIN_MAX << 16u << 4u << 6u << 2 << 0u << 10
                                                         << series(median, {0}) + shortened(Expect::Minimum, 6, 2);
    QTest::newRow("original near the end") << Display::ORIGINAL << 16u << 4u << 6u << 3 << 0u << 100
                                           << ExpectedPoints();
    QTest::newRow("window longer than the buffer") << Display::MEDIAN << 16u << 4u << 32u << 0 << 0u << 10
                                                   << ExpectedPoints();
}

void TestStandardDataDisplayGraphValueProcessor::valuePoints()
{
    QFETCH(Display, display);
    QFETCH(quint32, rows);
    QFETCH(quint32, blockSize);
    QFETCH(quint32, samplesPerPoint);
    QFETCH(qint32, firstBlock);
    QFETCH(quint32, startOffset);
    QFETCH(int, capacity);
    QFETCH(ExpectedPoints, expected);

    Graph graph(rows, blockSize, samplesPerPoint);
    graph.values.setValueDisplay(display);
    graph.values.setFirstBlock(firstBlock);
    graph.values.setStartPosition(startOffset, 0.0);
    graph.paint.valueRing().setCapacity(capacity, true);
    graph.values.buildValuePoints(0);
    const QVector<QPointF> walked = pointsOf(graph.paint.valueRing());
    QCOMPARE(walked, graph.expected(expected, quint32(firstBlock)));

    // Any stretch of the walked points is had again by its indices, across windows too.
    QVector<QPointF> again;
    // Starting at every third point makes stretches begin inside a min-max pair or an original
    // window. The list is reused from call to call, so valuePointsAt() must also shrink it to the
    // count asked for.
    for (int first = 0; first < walked.size(); first += 3) {
        for (int count : {1, 4, int(walked.size()) - first}) {
            if (first + count > walked.size())
                continue;
            graph.values.valuePointsAt(0, first, count, again);
            QCOMPARE(again, walked.mid(first, count));
        }
    }
    // What the points are made from moves on along the walk.
    for (int i = 1; i < walked.size(); ++i)
        QVERIFY(graph.values.valuePointKey(i) > graph.values.valuePointKey(i - 1));
    // The gap markers' runs count the same points as the values' walk.
    DataDisplayGraphColumnRuns runs;
    // The gap ring gets the same capacity as the value ring, since the counts must agree for walks
    // that the capacity cuts short too.
    graph.paint.gapRing().setCapacity(capacity, false);
    graph.values.buildGapRuns(runs);
    QCOMPARE(runs.pointCount(), walked.size());
}

// Mode 0 gives one marker per window whatever the display is. A mode equal to the display gives
// markers in the layout of that display's value points, and any other mode stops after the first
// marker. That single marker covers rows 0–3, none of them missing, so marksGap is false there.
void TestStandardDataDisplayGraphValueProcessor::gapPoints_data()
{
    QTest::addColumn<Display>("display");
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<ExpectedPoints>("expected");
    QTest::addColumn<bool>("marksGap"); // the walk reaches the missing sample of row 5 or 12

    QTest::newRow("mode 0: one marker per window") << Display::ORIGINAL << 0 << series(Expect::Gap, {0, 4, 8, 12}) << true;
    QTest::newRow("min-max") << Display::MIN_MAX << qint32(Display::MIN_MAX)
                             << series(Expect::Gap, {0}) + minMax({4, 8, 12}, Expect::GapHalfBefore, Expect::Gap) << true;
    QTest::newRow("original") << Display::ORIGINAL << qint32(Display::ORIGINAL)
                              << series(Expect::Gap, {0}) + series(Expect::OriginalGaps, {0, 4, 8, 12}) << true;
    QTest::newRow("median with another mode") << Display::MEDIAN << qint32(Display::MIN_MAX)
                                              << series(Expect::Gap, {0}) << false;
}

void TestStandardDataDisplayGraphValueProcessor::gapPoints()
{
    QFETCH(Display, display);
    QFETCH(qint32, mode);
    QFETCH(ExpectedPoints, expected);
    QFETCH(bool, marksGap);

    Graph graph(16, 4, 4);
    graph.values.setValueDisplay(display);
    graph.paint.gapRing().setCapacity(100, true);
    graph.values.buildGapPoints(mode);
    const QVector<QPointF> points = pointsOf(graph.paint.gapRing());
    QCOMPARE(points, graph.expected(expected, 0));
    // A window with a missing sample puts its marker at a negative y. Checking this separately
    // shows that the walk really met a gap, which equal lists alone do not tell.
    QCOMPARE(std::any_of(points.begin(), points.end(), [](const QPointF& p) { return p.y() < 0; }), marksGap);
}

void TestStandardDataDisplayGraphValueProcessor::nothingToWalk()
{
    Graph empty(0, 4, 4);
    empty.paint.valueRing().setCapacity(10, true);
    empty.paint.gapRing().setCapacity(10, true);
    empty.values.buildValuePoints(0);
    empty.values.buildGapPoints(0);
    QCOMPARE(empty.paint.valueRing().count(), 0);
    QCOMPARE(empty.paint.gapRing().count(), 0);
    QCOMPARE(empty.values.firstTime(), 0.0);
    QCOMPARE(empty.values.lastTime(), 0.0);
    QCOMPARE(empty.values.findBlock(0.0), -1);

    Graph graph(16, 4, 4);
    graph.paint.valueRing().setCapacity(10, true);
    // The four blocks are 0 to 3, so 4 is just past the end and −1 just before the start. Neither
    // may add a point.
    graph.values.setFirstBlock(4);
    graph.values.buildValuePoints(0);
    graph.values.setFirstBlock(-1);
    graph.values.buildValuePoints(0);
    QCOMPARE(graph.paint.valueRing().count(), 0);
    QCOMPARE(graph.values.firstTime(), 0.0);
    // The newest block's start, 3 × 4, is reported even though the first block is invalid.
    QCOMPARE(graph.values.lastTime(), 12.0);
}

void TestStandardDataDisplayGraphValueProcessor::findBlock_data()
{
    QTest::addColumn<QVector<double>>("times");
    QTest::addColumn<quint32>("blockSize");
    QTest::addColumn<quint32>("samplesPerPoint");
    QTest::addColumn<double>("time");
    QTest::addColumn<qint32>("expected");

    const QVector<double> regular{0, 32, 64, 96, 128};
    QTest::newRow("a block's own time") << regular << 32u << 32u << 64.0 << 2;
    QTest::newRow("between blocks") << regular << 32u << 32u << 65.0 << 3;
    QTest::newRow("the last block") << regular << 32u << 32u << 128.0 << 4;
    QTest::newRow("after the last block") << regular << 32u << 32u << 129.0 << -1;
    QTest::newRow("before the first block") << regular << 32u << 32u << -5.0 << 0;
    QTest::newRow("far after the last block") << regular << 32u << 32u << 1.0e6 << -1;
    // Only rows 0, 2 and 4 are looked at, so the answer is 4 even though row 3 holds exactly 96.
    QTest::newRow("stride of two") << regular << 32u << 64u << 96.0 << 4;
    QTest::newRow("stride of two, first row") << regular << 32u << 64u << 20.0 << 2;
    QTest::newRow("times from a later origin") << QVector<double>{1000, 1032, 1064, 1096, 1128} << 32u << 32u
                                               << 1100.0 << 4;
    // The guess from the first time would be row 148 of five, so the lookup has to fall back to
    // row 0.
    QTest::newRow("guess past a late block") << QVector<double>{0, 1, 2, 200, 300} << 1u << 1u << 150.0 << 3;
    QVector<double> tens;
    for (int i = 0; i < 20; ++i)
        tens << 10.0 * i;
    QTest::newRow("stride of three") << tens << 10u << 30u << 125.0 << 15;
    // The rows looked at end at 18, which holds 180. Row 19 holds 190 and would match, but the
    // stride passes over it, so there is no result.
    QTest::newRow("stride steps over the last rows") << tens << 10u << 30u << 185.0 << -1;
}

void TestStandardDataDisplayGraphValueProcessor::findBlock()
{
    QFETCH(QVector<double>, times);
    QFETCH(quint32, blockSize);
    QFETCH(quint32, samplesPerPoint);
    QFETCH(double, time);
    QFETCH(qint32, expected);

    Graph graph(0, blockSize, samplesPerPoint);
    for (double t : times)
        graph.appendTime(t);
    QCOMPARE(graph.values.findBlock(time), expected);
}

// The last column tells whether the time buffer should still report its times as non-decreasing.
// Gaps and repeats keep that true; only a late packet breaks it.
void TestStandardDataDisplayGraphValueProcessor::findBlockOverRecordings_data()
{
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<quint32>("blockSize");
    QTest::addColumn<quint32>("samplesPerPoint");
    QTest::addColumn<bool>("ordered");

    QTest::newRow("in order")                          << Arrival::InOrder << 32u << 32u << true;
    QTest::newRow("in order, stride of 32")            << Arrival::InOrder << 32u << 1024u << true;
    QTest::newRow("lost blocks")                       << Arrival::Lost << 32u << 32u << true;
    QTest::newRow("lost blocks, stride of 4")          << Arrival::Lost << 32u << 128u << true;
    QTest::newRow("every tenth twice")                 << Arrival::EveryTenthTwice << 32u << 32u << true;
    QTest::newRow("every tenth twice, stride of 2")    << Arrival::EveryTenthTwice << 32u << 64u << true;
    QTest::newRow("every tenth twice, window of 1")    << Arrival::EveryTenthTwice << 32u << 1u << true;
    QTest::newRow("out of order")                      << Arrival::OutOfOrder << 32u << 32u << false;
    QTest::newRow("out of order, stride of 8")         << Arrival::OutOfOrder << 32u << 256u << false;
    QTest::newRow("setup blocks, every tenth twice")   << Arrival::EveryTenthTwice << 10u << 20u << true;
    QTest::newRow("looping, every tenth twice")        << Arrival::LoopingEveryTenthTwice << 32u << 64u << true;
    QTest::newRow("looping, out of order")             << Arrival::LoopingOutOfOrder << 32u << 32u << false;
}

void TestStandardDataDisplayGraphValueProcessor::findBlockOverRecordings()
{
    QFETCH(Arrival, arrival);
    QFETCH(quint32, blockSize);
    QFETCH(quint32, samplesPerPoint);
    QFETCH(bool, ordered);

    const QVector<double> arrived = arrivalTimes(arrival, blockSize);
    Graph graph(0, blockSize, samplesPerPoint);
    QVector<double> window;
    for (int i = 0; i < arrived.size(); ++i) {
        // A looping graph keeps the last 50 blocks once its ring has started.
        if (loops(arrival) && i == 50)
            graph.values.timeBuffer().startRing();
        graph.appendTime(arrived.at(i));
        window << arrived.at(i);
        // A running ring drops its oldest row for every one appended, so the model does the same
        // and both stay at 50 rows. Without this the row numbers would drift apart.
        if (graph.values.timeBuffer().isRing())
            window.removeFirst();
    }
    QCOMPARE(int(graph.values.timeBuffer().rowCount()), window.size());
    QCOMPARE(graph.values.timeBuffer().isNonDecreasing(), ordered);

    // Every block time, a third of a block either side of each, and times before and after all.
    const double last = arrived.last() + 3.0 * blockSize;
    for (double time = -2.0 * blockSize; time <= last; time += blockSize / 3.0) {
        // Adding a third of a block repeatedly gathers rounding errors, so a sum may land a hair
        // beside a block's time. The rounded value hits it exactly, where "at" and "after" give
        // different rows.
        for (double t : {time, std::round(time)})
            QCOMPARE(graph.values.findBlock(t), scanForBlock(window, blockSize, samplesPerPoint, t));
    }

    // Emptied for the next recording, the graph trusts the order again.
    graph.values.timeBuffer().release();
    // Time 0 is far below the last time entered before the release, so this would count as
    // disorder if the buffer still compared with it.
    graph.appendTime(0.0);
    graph.appendTime(32.0);
    QVERIFY(graph.values.timeBuffer().isNonDecreasing());
}

// An expected 2.0 marks a refused period, for which the earlier setting stays. The bound itself is
// refused. NaN compares false with everything, so a check that only rejects values at or below the
// bound would let it through.
void TestStandardDataDisplayGraphValueProcessor::refusedSamplePeriods_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("expected");

    QTest::newRow("setup graph's period") << 5.0 << 5.0;
    QTest::newRow("small but positive") << 1e-11 << 1e-11;
    QTest::newRow("zero") << 0.0 << 2.0;
    QTest::newRow("negative") << -1.0 << 2.0;
    QTest::newRow("at the bound") << 1e-12 << 2.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2.0;
}

void TestStandardDataDisplayGraphValueProcessor::refusedSamplePeriods()
{
    QFETCH(double, period);
    QFETCH(double, expected);

    Graph graph(16, 4, 4);
    graph.values.setSamplePeriod(2.0);
    graph.values.setSamplePeriod(period);
    QCOMPARE(graph.values.samplePeriod(), expected);
    // The data processor's time base follows: one second is 40 pixels at 1000 ÷ period samples per second.
    QCOMPARE(graph.values.dataProcessor()->gapPoint(1000.0 / expected, 0).x(), 40.0);
}

void TestStandardDataDisplayGraphValueProcessor::dataProcessorReplacement()
{
    Graph graph(16, 4, 4);
    // The replacement has to take over these three settings as well as the block size and window
    // length given to the Graph.
    graph.values.setSampleOffset(3);
    graph.values.setXScale(80.0);
    graph.values.setSamplePeriod(5.0);
    QPointer<DataDisplayGraphAbstractDataProcessor> old = graph.values.dataProcessor();
    {
        // The inner block ends the capture right after the refused call, so the count covers that
        // call's warning alone.
        tovren::test::LogCapture capture(QStringLiteral("tovren.QtAssert"));
        QVERIFY(!graph.values.setDataProcessor(nullptr));
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), 1);
    }
    QCOMPARE(graph.values.dataProcessor(), old.data());

    auto* word = new StandardDataDisplayGraphWordDataProcessor(&graph.widget, &graph.values);
    QVERIFY(graph.values.setDataProcessor(word));
    QCOMPARE(graph.values.dataProcessor(), word);
    QCOMPARE(word->blockSize(), 4u);
    QCOMPARE(word->samplesPerPoint(), 4u);
    QCOMPARE(word->sampleOffset(), 3u);
    QCOMPARE(word->xScale(), 80.0);
    QCOMPARE(word->gapPoint(197.0, 0).x(), 80.0); // (3 + 197) samples at 200 per second, 80 pixels per second
    // The old processor must survive the replacement itself and go only with its deferred
    // deletion. QPointer turns null once the object is destroyed, which makes both states visible.
    QVERIFY(old);
    // No event loop runs inside a test function, so the pending deletion has to be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestStandardDataDisplayGraphValueProcessor)
#include "tst_StandardDataDisplayGraphValueProcessor.moc"
