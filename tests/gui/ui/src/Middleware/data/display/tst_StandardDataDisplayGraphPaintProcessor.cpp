/*
 * Feeds a real graph widget with sample blocks made in memory, then checks what its paint
 * processor calculates and which pixels it draws. The picture tests go through Fixture: it sizes
 * and scales the graph first, feed() hands over blocks of one constant value per channel, and
 * render() paints the widget into an image whose pixels are compared at rows predicted by yOf().
 * Scroll position, first block and start position are read after a render, because painting is
 * what brings them up to date. The tests for ring capacities, scroll amounts and replaced
 * processors need no picture and call the processors directly.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <QtTest>

#include <functional>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;
using Graph = DataDisplayGraphWidget;
using Display = DataDisplayGraphProcessor::ValueDisplay;

namespace {

// 400 pixels show 10 s: 40 pixels per second. With blocks and windows of 25 samples of 1 ms every
// window is one pixel wide, and at 10 values per pixel the value v lies on y = 192 - v / 10.
constexpr int kWidth = 400;
constexpr int kHeight = 200;
constexpr int kRows = 25;
// The cast is needed because 0xCCCC does not fit a signed short; the stored sample is negative.
// gapAreas() feeds it for blocks that count as not received.
constexpr short kMissing = short(0xCCCC);
const QColor kBackground(0, 0, 255);
const QColor kFirst(255, 0, 0);
const QColor kSecond(0, 255, 0);

// Predicts the row of a curve: 500 gives 200 - 8 - 50 = 142 and 1000 gives 92. The division drops
// the remainder, so tests should feed multiples of ten to get an exact row.
int yOf(int value)
{
    return kHeight - 8 - value / 10;
}

// Holds one graph in recording mode whose geometry makes block numbers and pixel columns the same.
// Tests that pass other window or block sizes lose that match and must work out their own
// positions.
class Fixture
{
public:
    // With the default arguments one block fills exactly one window, so each block becomes one
    // point. The size, the channels and the zoom are set before updateScale(), and recording
    // starts last, when the graph is fully configured.
    explicit Fixture(int channels, Display display = DataDisplayGraphProcessor::MEDIAN, int samplesPerPoint = kRows,
                     int blockRows = kRows)
        : m_channels(channels), m_blockRows(blockRows)
    {
        QVector<DataDisplayColorAdvice> list(channels);
        // Channel 0 is red and the others green, both absent from the pure blue background, so an
        // exact colour match tells which channel drew a pixel.
        for (int c = 0; c < channels; ++c)
            list[c].setColor(c == 0 ? kFirst : kSecond);
        // A shown widget takes its size at once.
        graph.show();
        graph.resize(kWidth, kHeight);
        graph.setupChannels(channels, blockRows, list, 0xFFFFFFFFu);
        graph.setZoomInY(10.0);
        // A plain blue brush and a transparent pen leave the area behind the curves in one colour,
        // which lets tests compare empty spots with kBackground exactly.
        graph.setBackgroundPainter(
            new StandardDataDisplayGraphBackgroundPainter(&graph, QBrush(kBackground), QPen(Qt::transparent)));
        values()->setSamplesPerPoint(quint32(samplesPerPoint));
        graph.setValueDisplay(display);
        graph.updateScale();
        graph.setRecordingMode(Graph::RECORDING);
    }

    StandardDataDisplayGraphValueProcessor* values() { return graph.paintProcessor()->valueProcessor(); }
    StandardDataDisplayGraphPaintProcessor* paint() { return graph.paintProcessor(); }

    // Block b at time b × block rows; channel c holds the value of column c.
    void feed(int blocks, const std::function<QVector<short>(int block)>& columns)
    {
        QVector<short> samples(m_channels * m_blockRows);
        // m_next advances together with b, so a second call carries on where the first stopped:
        // after feed(12, ...) the next block is number 12, not 0. The callback gets this running
        // number, not the index within the call.
        for (int b = 0; b < blocks; ++b, ++m_next) {
            const QVector<short> column = columns(m_next);
            // Samples are interleaved by row: with two channels, row 3 of channel 1 goes to index
            // 3 * 2 + 1 = 7. The callback must return at least one value per channel, or at()
            // asserts.
            for (int r = 0; r < m_blockRows; ++r)
                for (int c = 0; c < m_channels; ++c)
                    samples[r * m_channels + c] = column.at(c);
            // The time is counted in samples, so with 25 rows per block, block 3 starts at 75.
            graph.receiveDataBlock(Fixed2DConstantShortColumnsPointer{samples.data()},
                                   quint64(m_next) * quint64(m_blockRows));
        }
    }

    // grab() paints the widget synchronously, so no event loop has to run between feeding and
    // checking. Each call is also a paint pass that can move the scroll state, which
    // scrollToNewest() relies on.
    QImage render() { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Graph graph{nullptr, DataDisplayGraphProcessor::SHORT_VALUE};

private:
    int m_channels;
    int m_blockRows;
    int m_next = 0;
};

QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Blending may round a channel by one.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// Matches exactly, so blended pixels are not counted. That makes a count of 0 mean that no pixel
// of the pure colour is left, not that no trace of it is.
int countOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

} // namespace

// Qt Test runs a slot once per row of the _data slot with the same name plus that suffix. No graph
// is shared between tests or rows, so they can run alone and in any order.
class TestStandardDataDisplayGraphPaintProcessor : public QObject
{
    Q_OBJECT

private slots:
    void capacities_data();
    void capacities();
    void scrollAmount_data();
    void scrollAmount();
    void scrollToNewest_data();
    void scrollToNewest();
    void ringStartAlignment_data();
    void ringStartAlignment();
    void paintStyles_data();
    void paintStyles();
    void singlePoint();
    void hiddenChannel();
    void shortColourList();
    void gapAreas_data();
    void gapAreas();
    void replacingProcessorsAndPainters();
};

void TestStandardDataDisplayGraphPaintProcessor::capacities_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("samplesPerPoint");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("valueCapacity");
    QTest::addColumn<int>("gapCapacity");

    // The expected numbers for 32 samples per point and 100 points: 100 + 32 = 132 entries for the
    // median, 2 * 132 + 1 = 265 for pairs of minimum and maximum, 2 * 32 * 100 + 1 = 6401 for
    // original samples. The gap ring needs 132 in each of these modes.
    QTest::newRow("median")                    << 0 << 32 << 100 << 132 << 132;
    QTest::newRow("min-max")                   << 2 << 32 << 100 << 265 << 132;
    QTest::newRow("original")                  << 1 << 32 << 100 << 6401 << 132;
    // A mode outside the known three gets no value ring at all, while the gap ring keeps its size.
    QTest::newRow("unknown mode")              << 3 << 32 << 100 << 0 << 132;
    // Zero samples per point counts as one: 10 + 1 = 11. In the next row no points leave only the
    // extra entry of the value ring, 2 * 4 * 0 + 1 = 1, and the gap ring has 0 + 4.
    QTest::newRow("no samples per point")      << 0 << 0 << 10 << 11 << 11;
    QTest::newRow("original, no point")        << 1 << 4 << 0 << 1 << 4;
}

void TestStandardDataDisplayGraphPaintProcessor::capacities()
{
    QFETCH(int, display);
    QFETCH(int, samplesPerPoint);
    QFETCH(int, points);
    QFETCH(int, valueCapacity);
    QFETCH(int, gapCapacity);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    StandardDataDisplayGraphPaintProcessor* paint = graph.paintProcessor();
    paint->valueProcessor()->setSamplesPerPoint(quint32(samplesPerPoint));
    paint->valueProcessor()->setValueDisplay(Display(display));
    paint->setVisiblePointCount(points);
    // Cleared first, so that finding the flag set afterwards proves that prepare(true) asked for
    // the full repaint.
    paint->setFullRepaint(false);

    paint->prepare(true);

    QCOMPARE(paint->valueRing().capacity(), valueCapacity);
    // The storage is larger than the capacity, 265 elements for 132, but a capacity of zero must
    // give no storage rather than the single element the formula would yield.
    QCOMPARE(paint->valueRing().storageSize(), valueCapacity > 0 ? 2 * valueCapacity + 1 : 0);
    QCOMPARE(paint->gapRing().capacity(), gapCapacity);
    QVERIFY(paint->isFullRepaint());
    QCOMPARE(paint->ringCapacity(display), valueCapacity);
}

void TestStandardDataDisplayGraphPaintProcessor::scrollAmount_data()
{
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("amount");

    // For steps above 1 the expected amount is (whole steps beyond the edge + 1) * step: 30 beyond
    // with step 80 gives (0 + 1) * 80 = 80. A step of 1 gives the bare distance, 30, with nothing
    // added.
    QTest::newRow("30 beyond, step 80")          << 430.0 << 400.0 << 80 << 80.0;
    QTest::newRow("30 beyond, step 1")           << 430.0 << 400.0 << 1 << 30.0;
    QTest::newRow("inside")                      << 399.0 << 400.0 << 80 << 0.0;
    // The edge itself counts as outside for a wide step, since column 400 is the first one past a
    // plot of 400 pixels: (0 + 1) * 80. With step 1 the distance 0 means no scrolling.
    QTest::newRow("on the edge, step 80")        << 400.0 << 400.0 << 80 << 80.0;
    QTest::newRow("on the edge, step 1")         << 400.0 << 400.0 << 1 << 0.0;
    // 160 beyond is two whole steps, so three are taken: 240. Half a pixel less leaves one whole
    // step and takes two: 160.
    QTest::newRow("exactly two steps beyond")    << 560.0 << 400.0 << 80 << 240.0;
    QTest::newRow("just under two steps")        << 559.5 << 400.0 << 80 << 160.0;
    // Zero and negative steps must give 0; a zero step must not end in a division by zero.
    QTest::newRow("no step")                     << 500.0 << 400.0 << 0 << 0.0;
    QTest::newRow("ring step")                   << 500.0 << 400.0 << -1 << 0.0;
    QTest::newRow("step wider than the plot")    << 401.0 << 400.0 << 1000 << 1000.0;
}

void TestStandardDataDisplayGraphPaintProcessor::scrollAmount()
{
    QFETCH(double, px);
    QFETCH(double, width);
    QFETCH(int, step);
    QFETCH(double, amount);
    QCOMPARE(StandardDataDisplayGraphPaintProcessor::scrollAmount(px, width, step), amount);
}

void TestStandardDataDisplayGraphPaintProcessor::scrollToNewest_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<double>("scrolled");
    QTest::addColumn<int>("firstBlock");

    // Block b lies on pixel b: the newest of n blocks is n - 1 pixels from the origin.
    QTest::newRow("regressive, 30 beyond")   << int(Graph::REGRESSIVE) << 80 << 431 << 30.0 << 30;
    // The newest of 431 blocks lies on pixel 430. Regressive mode ignores the step of 80 and
    // scrolls by the bare 30, while progressive mode takes one full step.
    QTest::newRow("progressive, 30 beyond")  << int(Graph::PROGRESSIVE) << 80 << 431 << 80.0 << 80;
    QTest::newRow("progressive, inside")     << int(Graph::PROGRESSIVE) << 80 << 400 << 0.0 << 0;
    // Block 520 is 120 beyond, exactly two steps of 60, so the scroll is three steps, 180.
    QTest::newRow("setup graph's step")      << int(Graph::PROGRESSIVE) << 60 << 521 << 180.0 << 180;
    // A step of 1000 moves the origin past the newest block, 401. The position still takes the
    // full step, but the first block must stop at the last one held.
    QTest::newRow("step past the newest")    << int(Graph::PROGRESSIVE) << 1000 << 402 << 1000.0 << 401;
}

void TestStandardDataDisplayGraphPaintProcessor::scrollToNewest()
{
    QFETCH(int, mode);
    QFETCH(int, step);
    QFETCH(int, blocks);
    QFETCH(double, scrolled);
    QFETCH(int, firstBlock);

    Fixture fixture(1);
    fixture.graph.setPaintMode(Graph::PaintMode(mode));
    fixture.graph.setProgressiveStep(step);
    fixture.feed(blocks, [](int) { return QVector<short>{500}; });
    fixture.render();
    QCOMPARE(fixture.paint()->scrollPosition(), scrolled);
    QCOMPARE(fixture.values()->firstBlock(), firstBlock);
    // Guards the limit on the first block: an index at or past the row count would point outside
    // the time buffer.
    QVERIFY(fixture.values()->firstBlock() < int(fixture.values()->timeBuffer().rowCount()));

    // The same data again change nothing: the position only grows.
    fixture.values()->setFirstBlock(0);
    fixture.render();
    QCOMPARE(fixture.paint()->scrollPosition(), scrolled);
    // The 0 set by hand survives the render, so the first block is searched again only when the
    // scroll position has moved.
    QCOMPARE(fixture.values()->firstBlock(), 0);
}

void TestStandardDataDisplayGraphPaintProcessor::ringStartAlignment_data()
{
    QTest::addColumn<int>("appends");
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<double>("time");

    // Windows of 4 blocks of 8 samples: the ring start is moved up to the next multiple of 4 blocks.
    QTest::newRow("aligned")           << 0 << 0u << 0.0;
    // With one append the ring starts at block 1 and the next multiple of 4 is block 4. Three
    // blocks are skipped: 3 * 8 = 24 samples, and a time of 3.0, one per block. Five appends start
    // at 5, move to 8 and give the same result.
    QTest::newRow("one block on")      << 1 << 24u << 3.0;
    QTest::newRow("two blocks on")     << 2 << 16u << 2.0;
    QTest::newRow("three blocks on")   << 3 << 8u << 1.0;
    QTest::newRow("a window on")       << 4 << 0u << 0.0;
    QTest::newRow("five blocks on")    << 5 << 24u << 3.0;
}

void TestStandardDataDisplayGraphPaintProcessor::ringStartAlignment()
{
    QFETCH(int, appends);
    QFETCH(quint32, offset);
    QFETCH(double, time);

    Fixture fixture(1, DataDisplayGraphProcessor::MEDIAN, 32, 8);
    fixture.feed(12, [](int) { return QVector<short>{500}; });
    // Both buffers become rings while they hold the same 12 blocks, so a position in one stays
    // valid in the other. From here each new block replaces the oldest and moves the ring start on
    // by one, as the check after the second feed confirms.
    fixture.values()->sampleBuffer()->startRing();
    fixture.values()->timeBuffer().startRing();
    fixture.graph.startLooping();
    fixture.feed(appends, [](int) { return QVector<short>{500}; });
    QCOMPARE(fixture.values()->timeBuffer().ringStart(), quint32(appends));
    // A start position that no row expects, so that the render has to overwrite it even in the
    // aligned rows, where the result is zero.
    fixture.values()->setStartPosition(99, 99.0);

    fixture.render();

    // The output arguments start with values that no row expects as a pair, so a call that leaves
    // them unwritten fails the comparisons.
    quint32 startOffset = 1;
    double startTime = -1.0;
    fixture.values()->startPosition(startOffset, startTime);
    QCOMPARE(startOffset, offset);
    QCOMPARE(startTime, time);
    QCOMPARE(fixture.paint()->scrollPosition(), 0.0);
}

void TestStandardDataDisplayGraphPaintProcessor::paintStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("curve");
    QTest::addColumn<bool>("dotted");

    // Alpha 255 × 5 / 7 = 182 over the blue background.
    QTest::newRow("channel colours") << 0 << kFirst << false;
    QTest::newRow("faded dotted")    << 1 << QColor(182, 0, 255 - 182) << true;
    QTest::newRow("black")           << 2 << QColor(Qt::black) << false;
}

void TestStandardDataDisplayGraphPaintProcessor::paintStyles()
{
    QFETCH(int, style);
    QFETCH(QColor, curve);
    QFETCH(bool, dotted);

    Fixture fixture(1);
    fixture.paint()->setPaintStyle(style);
    fixture.feed(100, [](int) { return QVector<short>{500}; });
    const QImage image = fixture.render();

    int onCurve = 0;
    int background = 0;
    // The newest of 100 blocks lies on pixel 99. The loop stops before it, so the checks do not
    // depend on how the line's last pixel is drawn.
    for (int x = 0; x < 99; ++x) {
        onCurve += near(pixel(image, x, yOf(500)), curve);
        background += pixel(image, x, yOf(500)) == kBackground;
    }
    if (dotted) {
        // The gaps of a dotted line must show the plain background and its dots the faded colour.
        // Only a minimum of each is required, because the exact split depends on the dash pattern.
        QVERIFY2(onCurve > 20 && background > 20, qPrintable(QString("%1 %2").arg(onCurve).arg(background)));
    } else {
        QCOMPARE(onCurve, 99);
    }
    // In the faded and black styles no pixel may keep the plain channel colour. Style 0 draws in
    // that very colour, so its two counts are the same.
    QCOMPARE(countOf(image, kFirst), style == 0 ? countOf(image, curve) : 0);
    QCOMPARE(pixel(image, 50, yOf(500) - 5), kBackground);
    // Column 200 lies beyond the newest block at 99, so the curve must not run on past its data.
    QCOMPARE(pixel(image, 200, yOf(500)), kBackground);
}

// One block gives one point with no neighbour to join it to, so a painter that only draws lines
// between points would show nothing. Exactly one pixel is expected, at column 0, row 142.
void TestStandardDataDisplayGraphPaintProcessor::singlePoint()
{
    Fixture fixture(1);
    fixture.feed(1, [](int) { return QVector<short>{500}; });
    const QImage image = fixture.render();
    QCOMPARE(countOf(image, kFirst), 1);
    QCOMPARE(pixel(image, 0, yOf(500)), kFirst);
}

void TestStandardDataDisplayGraphPaintProcessor::hiddenChannel()
{
    Fixture fixture(2);
    fixture.feed(100, [](int) { return QVector<short>{500, 1000}; });
    QImage image = fixture.render();
    QCOMPARE(pixel(image, 50, yOf(500)), kFirst);
    QCOMPARE(pixel(image, 50, yOf(1000)), kSecond);

    // No block is fed from here on, so the changes in the picture come from repainting the samples
    // already held.
    fixture.graph.setRecordingMode(Graph::STOPPED);
    fixture.graph.setShowChannel(1, false);
    image = fixture.render();
    QCOMPARE(pixel(image, 50, yOf(500)), kFirst);
    QCOMPARE(countOf(image, kSecond), 0);

    // Channel 1 comes back from its kept samples and is still green although it is now the only
    // one drawn: colours go by channel number, not by drawing order.
    fixture.graph.setShowChannel(0, false);
    fixture.graph.setShowChannel(1, true);
    image = fixture.render();
    QCOMPARE(countOf(image, kFirst), 0);
    QCOMPARE(pixel(image, 50, yOf(1000)), kSecond);
}

void TestStandardDataDisplayGraphPaintProcessor::shortColourList()
{
    // One colour for two channels: the second repeats it instead of reading past the list.
    Fixture fixture(2);
    fixture.paint()->colours().resize(1);
    fixture.feed(100, [](int) { return QVector<short>{500, 1000}; });
    QImage image = fixture.render();
    QCOMPARE(pixel(image, 50, yOf(500)), kFirst);
    QCOMPARE(pixel(image, 50, yOf(1000)), kFirst);

    fixture.paint()->colours().clear();
    // No data arrive between the two renders, so the full repaint is requested explicitly to get
    // the red curves drawn again. With an empty list both channels fall back to black.
    fixture.paint()->setFullRepaint(true);
    image = fixture.render();
    QCOMPARE(pixel(image, 50, yOf(500)), QColor(Qt::black));
    QCOMPARE(pixel(image, 50, yOf(1000)), QColor(Qt::black));
}

void TestStandardDataDisplayGraphPaintProcessor::gapAreas_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("stopped");

    QTest::newRow("median, live")      << int(DataDisplayGraphProcessor::MEDIAN) << 0;
    QTest::newRow("min-max, live")     << int(DataDisplayGraphProcessor::MIN_MAX) << 0;
    QTest::newRow("median, stopped")   << int(DataDisplayGraphProcessor::MEDIAN) << 1;
    QTest::newRow("original, live")    << int(DataDisplayGraphProcessor::ORIGINAL) << 0;
    QTest::newRow("original, stopped") << int(DataDisplayGraphProcessor::ORIGINAL) << 1;
}

void TestStandardDataDisplayGraphPaintProcessor::gapAreas()
{
    QFETCH(int, display);
    QFETCH(int, stopped);

    // Blocks 40 to 44 never arrived: the curves of both channels are erased over their pixels.
    Fixture fixture(2, Display(display));
    fixture.feed(100, [](int block) {
        const bool missing = block >= 40 && block < 45;
        return missing ? QVector<short>{kMissing, kMissing} : QVector<short>{500, 1000};
    });
    // The mode changes after feeding but before the first render, so the stopped rows paint all
    // 100 blocks, gap included, in that state.
    if (stopped)
        fixture.graph.setRecordingMode(Graph::STOPPED);
    const QImage image = fixture.render();

    // Only the inside of the gap is checked. Its outer pixels, 40 and 44, touch the neighbouring
    // curve parts and are left open, as are the columns just outside it.
    for (int x : {41, 42, 43}) {
        QCOMPARE(pixel(image, x, yOf(500)), kBackground);
        QCOMPARE(pixel(image, x, yOf(1000)), kBackground);
    }
    for (int x : {10, 36, 48, 90}) {
        QCOMPARE(pixel(image, x, yOf(500)), kFirst);
        QCOMPARE(pixel(image, x, yOf(1000)), kSecond);
    }
}

void TestStandardDataDisplayGraphPaintProcessor::replacingProcessorsAndPainters()
{
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    StandardDataDisplayGraphPaintProcessor* paint = graph.paintProcessor();
    auto* values = paint->valueProcessor();
    auto* background = paint->backgroundPainter();
    // Null is refused with false and must leave the current processor and painter in place.
    QVERIFY(!paint->setValueProcessor(nullptr));
    QVERIFY(!paint->setBackgroundPainter(nullptr));
    QCOMPARE(paint->valueProcessor(), values);
    QCOMPARE(paint->backgroundPainter(), background);

    values->setSamplesPerPoint(16);
    values->setXScale(12.5);
    values->setFirstBlock(3);
    values->setStartPosition(8, 2.0);
    auto* replacement = new StandardDataDisplayGraphValueProcessor(&graph, paint);
    // The sample period is set on the replacement alone. After the swap it must still be 5.0,
    // while the samples per point, the scale, the first block and the start position are taken
    // over from the old processor.
    replacement->setSamplePeriod(5.0);
    QVERIFY(paint->setValueProcessor(replacement));
    QCOMPARE(paint->valueProcessor(), replacement);
    QCOMPARE(replacement->samplesPerPoint(), 16u);
    QCOMPARE(replacement->xScale(), 12.5);
    QCOMPARE(replacement->firstBlock(), 3);
    QCOMPARE(replacement->samplePeriod(), 5.0);
    quint32 offset = 0;
    double time = 0.0;
    replacement->startPosition(offset, time);
    QCOMPARE(offset, 8u);
    QCOMPARE(time, 2.0);
}

// Widgets need a QApplication, which this macro creates before running the slots. The .moc include
// has to follow because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestStandardDataDisplayGraphPaintProcessor)
#include "tst_StandardDataDisplayGraphPaintProcessor.moc"
