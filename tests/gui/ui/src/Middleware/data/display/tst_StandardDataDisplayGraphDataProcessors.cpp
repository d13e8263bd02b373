/*
 * Runs the short and the word data processor of the graph over small hand-made sample buffers and
 * compares the points they return with worked-out values. A Fixture ties a graph, a value
 * processor holding the samples and the processor under test together; the tests then set block
 * size, window length and sample offset before asking for points. The reduction tests share their
 * columns and one checking method, which differs only in the value input it is given. Further
 * tests cover the horizontal formula, unreduced samples with their gap markers, the grouping of
 * markers into pixel columns, and the defaults on which some expected values rest.
 */
#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRuns.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphShortDataProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphWordDataProcessor.h"

#include <QtTest>

#include <memory>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;

namespace {

// The same 16 bits read as 52428 by the word processor and as -13108 by the short one, which is
// why both numbers turn up as expected values.
constexpr int M = 0xCCCC; // a missing sample, as the collectors enter it
// An unset graph: plot height 0, bottom margin 8, 6.54321 values per pixel.
constexpr double kBase = -8.0;
constexpr double kValuesPerPixel = 6.54321;

// Larger values lie higher up and so have a smaller y: 0 maps to -8, and 654.321, which is 100
// pixels, to -108.
double yOf(double value) { return kBase - value / kValuesPerPixel; }

// Selects which processor method a data row exercises, so that one table can cover all four.
enum class Point { Median, Minimum, Maximum, Gap };

// A graph with its own value processor over a two-channel sample buffer of the given columns
// (channel 1 is all zeros when not given), and the data processor under test.
struct Fixture
{
    Fixture(DataDisplayGraphProcessor::ValueInput input, const QVector<int>& channel0, const QVector<int>& channel1)
        : widget(nullptr, input)
        , values(&widget, nullptr)
    {
        auto* samples = new Fixed2DTypeBlockBuffer<short, -32768>(2);
        // The rows must exist before the loop writes to them, as atUnchecked does not check the
        // index.
        samples->resize(quint32(channel0.size()));
        // The cast keeps the low 16 bits, so 40000 is stored as -25536 and the word processor is
        // expected to read 40000 again. A channel 1 shorter than channel 0 is padded with zeros;
        // entries beyond channel 0's length are ignored.
        for (int r = 0; r < channel0.size(); ++r) {
            *samples->atUnchecked(quint32(r), 0) = short(channel0[r]);
            *samples->atUnchecked(quint32(r), 1) = short(r < channel1.size() ? channel1[r] : 0);
        }
        values.setSampleBuffer(samples);
        if (input == DataDisplayGraphProcessor::WORD_VALUE)
            processor = new StandardDataDisplayGraphWordDataProcessor(&widget, &values);
        else
            processor = new StandardDataDisplayGraphShortDataProcessor(&widget, &values);
    }

    QPointF point(Point kind, double position, quint32 block, quint32 channel) const
    {
        switch (kind) {
        case Point::Median: return processor->medianPoint(position, block, channel);
        case Point::Minimum: return processor->minimumPoint(position, block, channel);
        case Point::Maximum: return processor->maximumPoint(position, block, channel);
        // A gap belongs to the whole block, not to one channel, so the channel argument is dropped
        // here.
        case Point::Gap: return processor->gapPoint(position, block);
        }
        return {};
    }

    // Members are initialised in the order of declaration, and the value processor takes the
    // widget's address, so the widget stays first. The processor is created in the constructor's
    // body because its class depends on the input.
    DataDisplayGraphWidget widget;
    StandardDataDisplayGraphValueProcessor values;
    DataDisplayGraphAbstractDataProcessor* processor = nullptr;
};

// Both reduction tables declare their columns here, in the order in which the rows stream their
// values; reductions() fetches them by these names.
void reductionColumns()
{
    QTest::addColumn<QVector<int>>("channel0");
    QTest::addColumn<QVector<int>>("channel1");
    QTest::addColumn<quint32>("blockSize");
    QTest::addColumn<quint32>("samplesPerPoint");
    QTest::addColumn<quint32>("sampleOffset");
    QTest::addColumn<quint32>("block");
    QTest::addColumn<quint32>("channel");
    QTest::addColumn<Point>("point");
    QTest::addColumn<double>("expectedY");
}

} // namespace

// Needed for Point to be used as a test data column. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Point)

class TestStandardDataDisplayGraphDataProcessors : public QObject
{
    Q_OBJECT

private slots:
    void shortReductions_data();
    void shortReductions() { reductions(DataDisplayGraphProcessor::SHORT_VALUE); }
    void wordReductions_data();
    void wordReductions() { reductions(DataDisplayGraphProcessor::WORD_VALUE); }
    void xFormula_data();
    void xFormula();
    void originalPointsAndMarkers_data();
    void originalPointsAndMarkers();
    void gapRunsOfOriginalValues_data();
    void gapRunsOfOriginalValues();
    void defaults();

private:
    void reductions(DataDisplayGraphProcessor::ValueInput input);
};

void TestStandardDataDisplayGraphDataProcessors::shortReductions_data()
{
    reductionColumns();
    const QVector<int> none;
    const QVector<int> mixed{0, 10, -20, 30, 5, 6, 7, 8};
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // The window starts at row block × blockSize + sampleOffset and is samplesPerPoint rows long.
    // The median point is the middle between the extremes, not the statistical median: 0, 10, -20,
    // 30 gives (-20 + 30) ÷ 2 = 5. The u suffixes matter, since a row's values must have the
    // column's exact type.
    row("mid-range of the window") << mixed << none << 4u << 4u << 0u << 0u << 0u << Point::Median << yOf(5.0);
    row("minimum") << mixed << none << 4u << 4u << 0u << 0u << 0u << Point::Minimum << yOf(-20);
    row("maximum") << mixed << none << 4u << 4u << 0u << 0u << 0u << Point::Maximum << yOf(30);
    row("second block") << mixed << none << 4u << 4u << 0u << 1u << 0u << Point::Median << yOf(6.5);
    row("sample offset moves the window") << mixed << none << 4u << 4u << 2u << 0u << 0u << Point::Minimum << yOf(-20);
    // Offset 3 makes the window rows 3 to 6, which hold 30, 5, 6 and 7; the -20 in row 2 is no
    // longer seen.
    row("sample offset past the minimum") << mixed << none << 4u << 4u << 3u << 0u << 0u << Point::Minimum << yOf(5);
    row("window of one sample") << mixed << none << 1u << 1u << 0u << 2u << 0u << Point::Maximum << yOf(-20);
    row("window of one, median") << mixed << none << 1u << 1u << 0u << 3u << 0u << Point::Median << yOf(30);
    row("ties") << QVector<int>{5, 1, 1, 5} << none << 4u << 4u << 0u << 0u << 0u << Point::Median << yOf(3);
    // The sum of the extremes is -1 and its half must keep the fraction, so integer division would
    // fail this row.
    row("extremes") << QVector<int>{-32768, 32767} << none << 2u << 2u << 0u << 0u << 0u << Point::Median
                    << yOf(-0.5);
    row("extremes, minimum") << QVector<int>{32767, -32768} << none << 2u << 2u << 0u << 0u << 0u << Point::Minimum
                             << yOf(-32768);
    // Block 3 covers rows 6 and 7, both missing. The point is then expected to repeat the window
    // before it, rows 4 and 5, whose maximum is 6.
    row("gap falls back to the last window") << QVector<int>{1, 2, 3, 4, 5, 6, M, M} << none << 2u << 2u << 0u << 3u
                                             << 0u << Point::Maximum << yOf(6);
    // Missing samples are looked for one block size apart, counted from the window's start. With a
    // block size of 4 just row 0 is tested here, so the missing row 1 goes unnoticed and enters
    // the minimum as the plain number -13108.
    row("untested row of a short window") << QVector<int>{1, M, 3, 4} << none << 4u << 4u << 0u << 0u << 0u
                                          << Point::Minimum << yOf(-13108);
    row("no block size yet: every row tested") << QVector<int>{1, M, 3, 4} << none << 0u << 4u << 0u << 0u << 0u
                                               << Point::Maximum << yOf(-13108);
    // The window is rows 4 to 7 and the tested rows are 4 and 6. Row 6 is missing, so the result
    // comes from a whole window earlier, rows 0 to 3, with maximum 3. In the next case the missing
    // sample is in row 7, which is not tested, and the window keeps its own maximum of 6.
    row("tested row of a long window") << QVector<int>{0, 1, 2, 3, 4, 5, M, 7} << none << 2u << 4u << 0u << 2u << 0u
                                       << Point::Maximum << yOf(3);
    row("untested row of a long window") << QVector<int>{0, 1, 2, 3, 4, 5, 6, M} << none << 2u << 4u << 0u << 2u
                                         << 0u << Point::Maximum << yOf(6);
    // Row 0 alone does not serve as a fallback: the expected value is the missing sample itself,
    // not the 5 before it.
    row("gap at row 1") << QVector<int>{5, M} << none << 1u << 1u << 0u << 1u << 0u << Point::Median << yOf(-13108);
    row("only row 0 before the gap") << QVector<int>{5, M, M} << none << 1u << 1u << 0u << 2u << 0u << Point::Median
                                     << yOf(-13108);
    // Row 2 is missing and there is no full window of 4 rows before it. The expected 7 is row 1
    // alone; counting row 0 as well would give 3.5.
    row("fewer valid rows than a window") << QVector<int>{0, 7, M, M, 1, 1} << none << 2u << 4u << 0u << 1u << 0u
                                          << Point::Median << yOf(7);
    // The fallback repeats: the window at row 8 is missing, the one at row 4 has a gap in row 6,
    // and rows 0 to 3 finally give the minimum 0.
    row("nested gaps") << QVector<int>{0, 1, 2, 3, 4, 5, M, 7, M, 9, 10, 11} << none << 2u << 4u << 0u << 4u << 0u
                       << Point::Minimum << yOf(0);
    // The missing samples are in channel 1 and channel 0 is complete, so this also shows that the
    // gap test reads the requested channel. Rows 0 and 1 of channel 1 supply the 8.
    row("the requested channel is reduced") << QVector<int>{1, 2, 3, 4} << QVector<int>{9, 8, M, M} << 2u << 2u << 0u
                                            << 1u << 1u << Point::Minimum << yOf(8);
    // For gap points the expected y is the marker itself, -1 for a missing sample and 1 otherwise,
    // and not a value passed through yOf.
    row("gap marker") << QVector<int>{1, 2, M, 4} << none << 2u << 2u << 0u << 1u << 0u << Point::Gap << -1.0;
    row("no gap marker") << QVector<int>{1, 2, M, 4} << none << 2u << 2u << 0u << 0u << 0u << Point::Gap << 1.0;
    row("gap marker reads channel 0 only") << QVector<int>{1, 2, 3, 4} << QVector<int>{M, M, M, M} << 2u << 2u << 0u
                                           << 0u << 1u << Point::Gap << 1.0;
}

void TestStandardDataDisplayGraphDataProcessors::wordReductions_data()
{
    reductionColumns();
    const QVector<int> none;
    const QVector<int> wide{40000, 10, 65535, 0};
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Stored as short, 40000 is negative, so a signed comparison would take it for the minimum in
    // place of 10.
    row("compares unsigned") << wide << none << 2u << 2u << 0u << 0u << 0u << Point::Minimum << yOf(10);
    row("maximum above 32767") << wide << none << 2u << 2u << 0u << 0u << 0u << Point::Maximum << yOf(40000);
    row("extremes") << wide << none << 2u << 2u << 0u << 1u << 0u << Point::Median << yOf(32767.5);
    row("window of one sample") << wide << none << 1u << 1u << 0u << 2u << 0u << Point::Median << yOf(65535);
    row("ties") << QVector<int>{7, 7, 9, 9} << none << 4u << 4u << 0u << 0u << 0u << Point::Median << yOf(8);
    row("gap falls back to the last window") << QVector<int>{1, 2, 3, 4, M, M} << none << 2u << 2u << 0u << 2u << 0u
                                             << Point::Minimum << yOf(3);
    row("missing at the start") << QVector<int>{9, M, M} << none << 1u << 1u << 0u << 1u << 0u << Point::Median
                                << yOf(52428);
    // Here the maximum reveals the unnoticed gap, because a missing sample reads as the large
    // 52428; the short table uses the minimum, where it reads as -13108.
    row("untested row") << QVector<int>{1, M, 3, 4} << none << 4u << 4u << 0u << 0u << 0u << Point::Maximum
                        << yOf(52428);
    row("nested gaps") << QVector<int>{0, 1, 2, 3, 4, 5, M, 7, M, 9, 10, 11} << none << 2u << 4u << 0u << 4u << 0u
                       << Point::Maximum << yOf(3);
    row("fewer valid rows than a window") << QVector<int>{0, 7, M, M, 1, 1} << none << 2u << 4u << 0u << 1u << 0u
                                          << Point::Minimum << yOf(7);
    row("gap marker") << QVector<int>{M, 2} << QVector<int>{} << 1u << 1u << 0u << 0u << 0u << Point::Gap << -1.0;
}

void TestStandardDataDisplayGraphDataProcessors::reductions(DataDisplayGraphProcessor::ValueInput input)
{
    QFETCH(QVector<int>, channel0);
    QFETCH(QVector<int>, channel1);
    QFETCH(quint32, blockSize);
    QFETCH(quint32, samplesPerPoint);
    QFETCH(quint32, sampleOffset);
    QFETCH(quint32, block);
    QFETCH(quint32, channel);
    QFETCH(Point, point);
    QFETCH(double, expectedY);

    Fixture fixture(input, channel0, channel1);
    // The point methods work from these settings, so they are set before the point is requested.
    fixture.processor->setBlockSize(blockSize);
    fixture.processor->setSamplesPerPoint(samplesPerPoint);
    fixture.processor->setSampleOffset(sampleOffset);
    const QPointF result = fixture.point(point, 0.0, block, channel);
    QCOMPARE(result.y(), expectedY);
    // The position is 0 and the scale and sample period are left at their defaults, so only the
    // offset moves x: an offset of 3 gives 3 × 40 ÷ 1000 = 0.12. The block number has no influence
    // on x.
    QCOMPARE(result.x(), sampleOffset * 40.0 / 1000.0);
}

void TestStandardDataDisplayGraphDataProcessors::xFormula_data()
{
    QTest::addColumn<DataDisplayGraphProcessor::ValueInput>("input");
    QTest::addColumn<double>("position");
    QTest::addColumn<quint32>("sampleOffset");
    QTest::addColumn<double>("xScale");
    QTest::addColumn<double>("samplePeriod");
    QTest::addColumn<double>("expectedX");

    // The expected x is (position + sampleOffset) × xScale × samplePeriod ÷ 1000. For the offset
    // row that is (990 + 10) × 40 × 2 ÷ 1000 = 80, and negative positions simply give a negative
    // x.
    for (auto input : {DataDisplayGraphProcessor::SHORT_VALUE, DataDisplayGraphProcessor::WORD_VALUE}) {
        const QString twin = input == DataDisplayGraphProcessor::SHORT_VALUE ? "short: " : "word: ";
        QTest::newRow(qPrintable(twin + "origin")) << input << 0.0 << 0u << 40.0 << 1.0 << 0.0;
        QTest::newRow(qPrintable(twin + "one second")) << input << 1000.0 << 0u << 40.0 << 1.0 << 40.0;
        QTest::newRow(qPrintable(twin + "offset adds samples")) << input << 990.0 << 10u << 40.0 << 2.0 << 80.0;
        QTest::newRow(qPrintable(twin + "before the origin")) << input << -500.0 << 0u << 100.0 << 5.0 << -250.0;
    }
}

void TestStandardDataDisplayGraphDataProcessors::xFormula()
{
    QFETCH(DataDisplayGraphProcessor::ValueInput, input);
    QFETCH(double, position);
    QFETCH(quint32, sampleOffset);
    QFETCH(double, xScale);
    QFETCH(double, samplePeriod);
    QFETCH(double, expectedX);

    // The offset also moves the window that is read, so the buffer holds more rows than the
    // largest offset in the table.
    Fixture fixture(input, QVector<int>(2048, 1), {});
    fixture.processor->setBlockSize(1);
    fixture.processor->setSamplesPerPoint(1);
    fixture.processor->setSampleOffset(sampleOffset);
    fixture.processor->setXScale(xScale);
    fixture.processor->setSamplePeriod(samplePeriod);
    QCOMPARE(fixture.processor->medianPoint(position, 0, 0).x(), expectedX);
    QCOMPARE(fixture.processor->gapPoint(position, 0).x(), expectedX);
}

void TestStandardDataDisplayGraphDataProcessors::originalPointsAndMarkers_data()
{
    QTest::addColumn<DataDisplayGraphProcessor::ValueInput>("input");
    QTest::addColumn<QVector<int>>("channel0");
    QTest::addColumn<quint32>("block");
    QTest::addColumn<QVector<double>>("values"); // of the points, in order
    QTest::addColumn<QVector<double>>("markers");

    // Blocks of 2 and a sample offset of 1: block 0 draws rows 1 to 3, block 1 rows 3 to 5.
    const QVector<int> samples{4, 5, 6, M, -3, 7};
    // Block 1 starts at row 1 × 2 + 1 = 3 and yields the missing sample, -3 and 7. Original points
    // are not reduced and do not fall back: the missing sample keeps its raw value, and only its
    // marker of -1 tells it apart. The word row reads the stored -3 as 65533.
    QTest::newRow("short") << DataDisplayGraphProcessor::SHORT_VALUE << samples << 1u
                           << QVector<double>{-13108, -3, 7} << QVector<double>{-1, 1, 1};
    QTest::newRow("word") << DataDisplayGraphProcessor::WORD_VALUE << samples << 1u
                          << QVector<double>{52428, 65533, 7} << QVector<double>{-1, 1, 1};
    QTest::newRow("word, first block") << DataDisplayGraphProcessor::WORD_VALUE << samples << 0u
                                       << QVector<double>{5, 6, 52428} << QVector<double>{1, 1, -1};
}

void TestStandardDataDisplayGraphDataProcessors::originalPointsAndMarkers()
{
    QFETCH(DataDisplayGraphProcessor::ValueInput, input);
    QFETCH(QVector<int>, channel0);
    QFETCH(quint32, block);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, markers);

    Fixture fixture(input, channel0, {});
    fixture.processor->setBlockSize(2);
    fixture.processor->setSamplesPerPoint(3);
    fixture.processor->setSampleOffset(1);
    fixture.processor->setXScale(200.0);
    fixture.processor->setSamplePeriod(2.0); // 500 samples per second: 0.4 pixels per sample
    // One element more than the window: the processors write exactly the window.
    const QPointF untouched(-99.0, -99.0);
    QVector<QPointF> points(4, untouched);
    QVector<QPointF> gaps(4, untouched);
    fixture.processor->originalPoints(9.0, block, 0, points);
    fixture.processor->originalGapPoints(9.0, block, gaps);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(points[k].x(), 4.0 + 0.4 * k); // (1 + 9) × 200 ÷ 500, then a sample each
        QCOMPARE(gaps[k].x(), points[k].x());
        QCOMPARE(points[k].y(), yOf(values[k]));
        QCOMPARE(gaps[k].y(), markers[k]);
    }
    // An overrun of the window would have replaced these spare last elements.
    QCOMPARE(points[3], untouched);
    QCOMPARE(gaps[3], untouched);
}

void TestStandardDataDisplayGraphDataProcessors::gapRunsOfOriginalValues_data()
{
    QTest::addColumn<double>("xScale");
    QTest::addColumn<double>("samplePeriod");
    QTest::addColumn<quint32>("samplesPerPoint");
    QTest::addColumn<double>("firstPosition");
    QTest::addColumn<int>("missingRow"); // -1 for none

    // A sample is xScale × samplePeriod ÷ 1000 pixels wide, here 0.0485. The table ranges from
    // 0.001 pixels, where many samples share a column, to 7 pixels, where columns are skipped.
    QTest::newRow("the AE page at 1:1") << 48.5 << 1.0 << 32u << 9000.0 << -1;
    QTest::newRow("a thirtieth of a pixel a sample") << 100.0 << 1.0 / 3.0 << 32u << 7600.0 << -1;
    QTest::newRow("across 128 and 256 pixels") << 997.0 << 1.0 << 32u << 100.0 << -1;
    QTest::newRow("left of the plot") << 48.5 << 1.0 << 32u << -120.0 << -1;
    QTest::newRow("a thousand samples a pixel") << 1.0 << 1.0 << 4096u << 250000.0 << -1;
    QTest::newRow("pixels apart") << 7000.0 << 1.0 << 32u << 0.0 << -1;
    QTest::newRow("quarter pixels") << 250.0 << 1.0 << 64u << 900.0 << -1;
    // With windows of 32 rows starting at 5 and 37, row 45 falls into the second one, so the same
    // case checks one window without a gap and one with it.
    QTest::newRow("a missing sample") << 48.5 << 1.0 << 32u << 9000.0 << 45;
}

// The runs of a window's markers in one pixel column are those of the markers themselves, walked
// one by one, also where the places' accumulation rounds onto a column's edge.
void TestStandardDataDisplayGraphDataProcessors::gapRunsOfOriginalValues()
{
    QFETCH(double, xScale);
    QFETCH(double, samplePeriod);
    QFETCH(quint32, samplesPerPoint);
    QFETCH(double, firstPosition);
    QFETCH(int, missingRow);

    // The two windows end at row 5 + 2 × samplesPerPoint, which fits into three windows of samples
    // as long as samplesPerPoint is at least 5.
    QVector<int> samples(int(3 * samplesPerPoint), 100);
    if (missingRow >= 0)
        samples[missingRow] = M;
    Fixture fixture(DataDisplayGraphProcessor::SHORT_VALUE, samples, {});
    DataDisplayGraphAbstractDataProcessor& data = *fixture.processor;
    data.setBlockSize(samplesPerPoint);
    data.setSamplesPerPoint(samplesPerPoint);
    data.setXScale(xScale);
    data.setSamplePeriod(samplePeriod);
    // Turns the runs into text such as "3:0+20", meaning column, first and count, so that a failed
    // comparison prints both lists.
    auto runsText = [](const DataDisplayGraphColumnRuns& runs) {
        QStringList texts;
        for (const DataDisplayGraphColumnRuns::Run& run : runs.runs())
            texts << QStringLiteral("%1:%2+%3").arg(run.column).arg(run.first).arg(run.count);
        return texts.join(QLatin1Char(' '));
    };
    // Sized to exactly one window, because every element is added to the expected runs below.
    QVector<QPointF> markers(static_cast<int>(samplesPerPoint));
    int marked = 0;
    // Moving on by one sample at a time shifts the markers against the column edges by a fraction
    // of a pixel, which tries many different roundings.
    for (int step = 0; step < 400; ++step) {
        const double position = firstPosition + step;
        DataDisplayGraphColumnRuns runs;
        DataDisplayGraphColumnRuns expected;
        // Two windows in a row, the second going on with the first's open run.
        for (quint32 offset : {5u, 5u + samplesPerPoint}) {
            data.setSampleOffset(offset);
            const bool missing = missingRow >= int(offset) && missingRow < int(offset + samplesPerPoint);
            // The return value tells whether this window has a missing sample, regardless of what
            // earlier windows added to the same runs.
            QCOMPARE(data.originalGapRuns(position, 0, runs, false), missing);
            data.originalGapPoints(position, 0, markers);
            for (const QPointF& marker : markers)
                expected.add(marker);
        }
        // Both sides are finished before they are compared, since the last run stays open for a
        // following window until then.
        runs.finish();
        expected.finish();
        QCOMPARE(runsText(runs), runsText(expected));
        QCOMPARE(runs.hasMarker(), expected.hasMarker());
        QCOMPARE(runs.pointCount(), expected.pointCount());
        marked += runs.hasMarker() ? 1 : 0;
    }
    // Guards against a comparison that passes because neither side ever saw a marker: the case
    // with a missing row must have produced some, and the others none.
    QCOMPARE(marked > 0, missingRow >= 0);
}

void TestStandardDataDisplayGraphDataProcessors::defaults()
{
    Fixture shortTwin(DataDisplayGraphProcessor::SHORT_VALUE, {0}, {});
    Fixture wordTwin(DataDisplayGraphProcessor::WORD_VALUE, {0}, {});
    // The twins differ in their default block size and window, 32 for short and 10 for word.
    QCOMPARE(shortTwin.processor->blockSize(), 32u);
    QCOMPARE(shortTwin.processor->samplesPerPoint(), 32u);
    QCOMPARE(wordTwin.processor->blockSize(), 10u);
    QCOMPARE(wordTwin.processor->samplesPerPoint(), 10u);
    // The x check in reductions() relies on this scale, as it never sets one.
    QCOMPARE(wordTwin.processor->xScale(), 40.0);
    QCOMPARE(shortTwin.processor->sampleOffset(), 0u);
    QCOMPARE(shortTwin.processor->parent(), &shortTwin.widget);
    // A window of no samples is taken as one.
    shortTwin.processor->setSamplesPerPoint(0);
    QCOMPARE(shortTwin.processor->samplesPerPoint(), 1u);
}

QTEST_MAIN(TestStandardDataDisplayGraphDataProcessors)
#include "tst_StandardDataDisplayGraphDataProcessors.moc"
