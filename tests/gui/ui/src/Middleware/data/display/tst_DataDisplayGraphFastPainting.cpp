#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <QScreen>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;
using Graph = DataDisplayGraphWidget;
using Display = DataDisplayGraphProcessor::ValueDisplay;

namespace {

// The AE graph's layout: blocks of 32 samples of 1 ms, 5 s across 400 pixels at 1:1.
constexpr int kWidth = 400;
constexpr int kHeight = 200;
constexpr int kChannels = 3;
constexpr int kBlockRows = 32;
constexpr double kViewSeconds = 5.0;
// The graph repaints every 25 ms while it records.
constexpr int kFrameSamples = 25;
constexpr int kFrames = 24;
constexpr short kMissing = short(0xCCCC);
const QColor kBackground(20, 30, 120);

// What changes halfway through a sequence, in both graphs alike. A part repainted shows new data
// arrived before the next frame in a small rectangle only.
enum class Change { Nothing, HideChannel, BlackStyle, Background, Size, ZoomInY, PartRepainted, LimitMoved };

// Whether the recording grows, or is full and loops over its buffers; a wrapping one is full after
// a few blocks, so that its ring wraps round its storage again and again.
enum class Loop { None, Full, Wrapping };

// Whether the fixed overlays cover what lies beneath them or let it through.
enum class Ink { Opaque, SeeThrough };

enum class Signal {
    Noise,      // at random across a band of the plot
    Steps,      // long flat runs with jumps between them
    FullScale,  // swings between the extremes of the 16-bit range, far beyond the plot
    Gaps,       // noise with whole blocks of missing samples
};

quint32 nextRandom(quint32& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

short sampleOf(Signal signal, int channel, qint64 sample, quint32& random)
{
    switch (signal) {
    case Signal::Noise:
    case Signal::Gaps:
        return short(int(nextRandom(random) % 200) + 50 + 220 * channel);
    case Signal::Steps:
        return short(((sample / (70 + 9 * channel)) % 5) * 150 + 20);
    case Signal::FullScale:
        return (sample / (3 + channel)) % 2 ? short(32767) : short(-32768);
    }
    return 0;
}

// A recording graph fed frame by frame; the same data go to a graph that keeps its picture and to
// one that paints every frame whole.
class Fixture
{
public:
    Fixture(Signal signal, Display display, int style, int enlargement, Graph::PaintMode mode, bool keep)
        : m_signal(signal)
    {
        QVector<DataDisplayColorAdvice> list(kChannels);
        const QColor colours[kChannels] = {QColor(255, 40, 40), QColor(40, 255, 40), QColor(90, 90, 255)};
        for (int c = 0; c < kChannels; ++c)
            list[c].setColor(colours[c]);
        // A shown widget takes its size at once, and keeps it.
        graph.show();
        graph.resize(kWidth, kHeight);
        graph.setupChannels(kChannels, kBlockRows, list, 0xFFFFFFFFu);
        graph.setZoomInY(4.0);
        graph.setBackgroundPainter(
            new StandardDataDisplayGraphBackgroundPainter(&graph, QBrush(kBackground), QPen(Qt::transparent)));
        graph.paintProcessor()->setKeepingPicture(keep);
        graph.paintProcessor()->setPaintStyle(style);
        graph.paintProcessor()->valueProcessor()->setSamplesPerPoint(quint32(std::ldexp(32.0, -enlargement)));
        graph.storeZoomInX(std::ldexp(1.0, enlargement));
        graph.storeViewTimeSpan(kViewSeconds);
        graph.updateScale();
        graph.setValueDisplay(display);
        graph.setPaintMode(mode);
        graph.setRecordingMode(Graph::RECORDING);
    }

    void startLooping()
    {
        StandardDataDisplayGraphPaintProcessor* paint = graph.paintProcessor();
        paint->lock();
        paint->valueProcessor()->timeBuffer().startRing();
        paint->valueProcessor()->sampleBuffer()->startRing();
        graph.startLooping();
        paint->unlock();
    }

    void feedSamples(int samples)
    {
        m_due += samples;
        QVector<short> rows(kChannels * kBlockRows);
        for (; m_due >= kBlockRows; m_due -= kBlockRows, ++m_block) {
            const bool lost = m_signal == Signal::Gaps && m_block % 23 >= 21;
            for (int r = 0; r < kBlockRows; ++r)
                for (int c = 0; c < kChannels; ++c)
                    rows[r * kChannels + c] =
                        lost ? kMissing : sampleOf(m_signal, c, qint64(m_block) * kBlockRows + r, m_random);
            graph.receiveDataBlock(Fixed2DConstantShortColumnsPointer{rows.data()}, quint64(m_block) * kBlockRows);
        }
    }

    void apply(Change change)
    {
        switch (change) {
        case Change::Nothing:
            break;
        case Change::HideChannel:
            graph.setShowChannel(1, false);
            break;
        case Change::BlackStyle:
            graph.paintProcessor()->setPaintStyle(2);
            break;
        case Change::Background:
            graph.setBackgroundPainter(
                new StandardDataDisplayGraphBackgroundPainter(&graph, QBrush(Qt::darkGreen), QPen(Qt::transparent)));
            break;
        case Change::Size:
            graph.resize(kWidth - 37, kHeight + 11);
            break;
        case Change::ZoomInY:
            graph.setZoomInY(5.0);
            break;
        case Change::LimitMoved:
            graph.setSingleLimit(0, 1, 0.045);
            break;
        case Change::PartRepainted:
            feedSamples(kFrameSamples);
            graph.update(QRect(kWidth / 3, 20, 40, 30));
            QCoreApplication::processEvents();
            break;
        }
    }

    // The AE graph's time axis, single and crash limits with their labels and the time tips; with
    // see-through ink the lines and the time axis let the curves show through.
    void addOverlays(Ink ink = Ink::Opaque)
    {
        const int alpha = ink == Ink::Opaque ? 255 : 140;
        QColor axis(255, 255, 255, alpha);
        QColor single(Qt::blue);
        single.setAlpha(alpha);
        QColor crash(Qt::gray);
        crash.setAlpha(alpha);
        scale = ink == Ink::Opaque
                    ? new StandardDataDisplayGraphScaleInXPainter(&graph, nullptr, nullptr)
                    : new StandardDataDisplayGraphScaleInXPainter(&graph, QBrush(Qt::transparent),
                                                                  QPen(QBrush(axis), 1.0, Qt::SolidLine, Qt::FlatCap));
        graph.setScaleInXPainter(scale);
        singleLimits = new StandardDataDisplayGraphLimitsPainter(&graph, QBrush(single), QChar(), QPen(Qt::white));
        graph.setSingleLimitsPainter(singleLimits);
        crashLimits = new StandardDataDisplayGraphLimitsPainter(&graph, QBrush(crash), QChar('C'), QPen(Qt::white));
        graph.setCrashLimitsPainter(crashLimits);
        // Text over a see-through box comes out a shade apart when laid from the layer and when drawn
        // over the curves (the blends round in another order): see-through lines come without labels.
        singleLimits->setDrawEnabled(ink == Ink::Opaque);
        crashLimits->setDrawEnabled(ink == Ink::Opaque);
        tips = new StandardDataDisplayGraphTimeTipPainter(&graph, QBrush(QColor(255, 255, 255, 223)),
                                                          QPen(QColor(100, 45, 100, 223)));
        graph.setTimeTipPainter(tips);
        // Fractions of the maximum value that lie inside the plot at the zoom in y of 4.
        graph.setSingleLimit(0, 1, 0.03);
        graph.setSingleLimit(2, 2, 0.06);
        graph.setCrashLimit(1, 1, 0.1);
    }

    // Fed so that the graph scrolls from its first frame on, or loops over its buffers.
    void prime(Loop loop, int enlargement)
    {
        const int visibleSamples = int(std::ceil(kViewSeconds * 1000.0 / std::ldexp(1.0, enlargement)));
        if (loop == Loop::Wrapping) {
            // Six blocks, so that the frames' blocks wrap the ring about three times.
            feedSamples(6 * kBlockRows);
            startLooping();
            feedSamples(visibleSamples / 3);
            return;
        }
        // A third more than the view holds.
        feedSamples(visibleSamples * 4 / 3 + 2 * kBlockRows);
        if (loop == Loop::Full) {
            startLooping();
            feedSamples(visibleSamples / 3);
        }
    }

    QImage render() { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the window system was last given, without a repaint: grab() would paint everything anew.
    QImage onScreen() { return graph.screen()->grabWindow(graph.winId()).toImage().convertToFormat(QImage::Format_RGB32); }

    Graph graph{nullptr, DataDisplayGraphProcessor::SHORT_VALUE};
    StandardDataDisplayGraphScaleInXPainter* scale = nullptr;
    StandardDataDisplayGraphTimeTipPainter* tips = nullptr;
    StandardDataDisplayGraphLimitsPainter* singleLimits = nullptr;
    StandardDataDisplayGraphLimitsPainter* crashLimits = nullptr;

private:
    Signal m_signal;
    int m_block = 0;
    int m_due = 0;
    quint32 m_random = 12345u;
};

// What a sequence of frames is made of: the data, how they are drawn, and what changes halfway.
void addSequenceColumns()
{
    QTest::addColumn<Signal>("signal");
    QTest::addColumn<Display>("display");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("enlargement");
    QTest::addColumn<Graph::PaintMode>("mode");
    QTest::addColumn<Loop>("loop");
    QTest::addColumn<Change>("change");
}

QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Signal)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Loop)
Q_DECLARE_METATYPE(Ink)
Q_DECLARE_METATYPE(Display)
Q_DECLARE_METATYPE(Graph::PaintMode)

namespace {

// A row's sequence of frames, from the columns addSequenceColumns adds.
struct Sequence
{
    Signal signal;
    Display display;
    int style;
    int enlargement;
    Graph::PaintMode mode;
    Loop loop;
    Change change;

    static Sequence fetch()
    {
        QFETCH(Signal, signal);
        QFETCH(Display, display);
        QFETCH(int, style);
        QFETCH(int, enlargement);
        QFETCH(Graph::PaintMode, mode);
        QFETCH(Loop, loop);
        QFETCH(Change, change);
        return {signal, display, style, enlargement, mode, loop, change};
    }
};

} // namespace

class TestDataDisplayGraphFastPainting : public QObject
{
    Q_OBJECT

private slots:
    void thinnedSameAsEveryPoint_data();
    void thinnedSameAsEveryPoint();
    void sameAsWholeFrames_data();
    void sameAsWholeFrames();
    void liveFramesOnScreen_data();
    void liveFramesOnScreen();
};

void TestDataDisplayGraphFastPainting::thinnedSameAsEveryPoint_data()
{
    QTest::addColumn<Signal>("signal");
    QTest::addColumn<Display>("display");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("enlargement");
    QTest::addColumn<bool>("looping");
    // Whether the thinned curve has fewer points than the whole one.
    QTest::addColumn<bool>("thins");
    // Whether the thinned curve is drawn from the summary of the samples.
    QTest::addColumn<bool>("summarised");

    const Display original = DataDisplayGraphProcessor::ORIGINAL;
    const Display median = DataDisplayGraphProcessor::MEDIAN;
    const Display minMax = DataDisplayGraphProcessor::MIN_MAX;
    const Signal noise = Signal::Noise;
    QTest::newRow("noise, original, 1:32") << noise << original << 0 << -5 << false << true << true;
    QTest::newRow("noise, original, 1:8") << noise << original << 0 << -3 << false << true << true;
    QTest::newRow("noise, original, 1:1") << noise << original << 0 << 0 << false << true << false;
    QTest::newRow("noise, original, 2:1") << noise << original << 0 << 1 << false << true << false;
    QTest::newRow("noise, original, 32:1") << noise << original << 0 << 5 << false << false << false;
    QTest::newRow("noise, median, 1:32") << noise << median << 0 << -5 << false << false << true;
    QTest::newRow("noise, median, 1:1") << noise << median << 0 << 0 << false << false << false;
    QTest::newRow("noise, min-max, 1:32") << noise << minMax << 0 << -5 << false << false << true;
    QTest::newRow("noise, min-max, 1:2") << noise << minMax << 0 << -1 << false << false << true;
    QTest::newRow("noise, min-max, 32:1") << noise << minMax << 0 << 5 << false << false << false;
    QTest::newRow("noise, black") << noise << original << 2 << -2 << false << true << true;
    QTest::newRow("noise, dotted") << noise << original << 1 << -2 << false << false << false;
    QTest::newRow("steps, original, 1:32") << Signal::Steps << original << 0 << -5 << false << true << true;
    QTest::newRow("steps, min-max, 1:4") << Signal::Steps << minMax << 2 << -2 << false << false << true;
    QTest::newRow("full scale, original, 1:1") << Signal::FullScale << original << 0 << 0 << false << true << false;
    QTest::newRow("full scale, original, 1:32") << Signal::FullScale << original << 0 << -5 << false << true << true;
    QTest::newRow("full scale, median, 1:4") << Signal::FullScale << median << 0 << -2 << false << false << true;
    QTest::newRow("gaps, original, 1:1") << Signal::Gaps << original << 0 << 0 << false << true << false;
    QTest::newRow("gaps, original, 1:32") << Signal::Gaps << original << 0 << -5 << false << true << true;
    QTest::newRow("gaps, min-max, 1:4") << Signal::Gaps << minMax << 0 << -2 << false << false << true;
    QTest::newRow("gaps, min-max, 1:16") << Signal::Gaps << minMax << 0 << -4 << false << false << true;
    QTest::newRow("looping, original, 1:1") << noise << original << 0 << 0 << true << true << false;
    QTest::newRow("looping, original, 1:32") << noise << original << 0 << -5 << true << true << true;
    QTest::newRow("looping, median, 1:4") << noise << median << 2 << -2 << true << false << true;
    QTest::newRow("looping, gaps, min-max, 1:16") << Signal::Gaps << minMax << 0 << -4 << true << false << true;
}

// The thinned points draw what every point draws, while recording and in the still picture.
void TestDataDisplayGraphFastPainting::thinnedSameAsEveryPoint()
{
    QFETCH(Signal, signal);
    QFETCH(Display, display);
    QFETCH(int, style);
    QFETCH(int, enlargement);
    QFETCH(bool, looping);
    QFETCH(bool, thins);
    QFETCH(bool, summarised);

    Fixture thinned(signal, display, style, enlargement, Graph::REGRESSIVE, false);
    Fixture every(signal, display, style, enlargement, Graph::REGRESSIVE, false);
    every.graph.paintProcessor()->setReducingPoints(false);
    const int visibleSamples = int(std::ceil(kViewSeconds * 1000.0 / std::ldexp(1.0, enlargement)));
    for (Fixture* fixture : {&thinned, &every}) {
        fixture->feedSamples(visibleSamples * 4 / 3 + 2 * kBlockRows);
        if (looping) {
            fixture->startLooping();
            fixture->feedSamples(visibleSamples / 3);
        }
    }
    const DataDisplayGraphSampleSummary& summary = thinned.graph.paintProcessor()->valueProcessor()->sampleSummary();
    auto compare = [&](const QString& what) {
        const QImage expected = every.render();
        const qint64 queriesBefore = summary.queries();
        const QImage actual = thinned.render();
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("%1, first difference at %2").arg(what, firstDifference(actual, expected))));
        const int fewer = thinned.graph.paintProcessor()->drawnPoints();
        const int all = every.graph.paintProcessor()->drawnPoints();
        QVERIFY2((fewer < all) == thins, qPrintable(QStringLiteral("%1 points against %2").arg(fewer).arg(all)));
        QCOMPARE(summary.queries() > queriesBefore, summarised);
    };
    for (int frame = 0; frame < 4; ++frame) {
        thinned.feedSamples(kFrameSamples * 7);
        every.feedSamples(kFrameSamples * 7);
        compare(QStringLiteral("frame %1").arg(frame));
        if (QTest::currentTestFailed())
            return;
    }
    thinned.graph.setRecordingMode(Graph::STOPPED);
    every.graph.setRecordingMode(Graph::STOPPED);
    compare(QStringLiteral("still picture"));
}

void TestDataDisplayGraphFastPainting::sameAsWholeFrames_data()
{
    addSequenceColumns();
    // Frames of the sequence that must have kept part of the picture before.
    QTest::addColumn<int>("keptAtLeast");
    // Frames that must have taken most of their runs over from the frame before.
    QTest::addColumn<int>("takenAtLeast");

    const Display original = DataDisplayGraphProcessor::ORIGINAL;
    const Display median = DataDisplayGraphProcessor::MEDIAN;
    const Display minMax = DataDisplayGraphProcessor::MIN_MAX;
    const Graph::PaintMode regressive = Graph::REGRESSIVE;
    const Graph::PaintMode jumping = Graph::PROGRESSIVE;
    const Signal noise = Signal::Noise;
    const Change none = Change::Nothing;
    const Loop grows = Loop::None;
    // Where a frame can keep nothing, every one is drawn whole, which the row shows with 0.
    const int most = kFrames / 2;
    QTest::newRow("noise, original, 1:1") << noise << original << 0 << 0 << regressive << grows << none << most << most;
    QTest::newRow("noise, original, 1:32") << noise << original << 0 << -5 << regressive << grows << none << most
                                           << most;
    QTest::newRow("noise, original, 4:1") << noise << original << 0 << 2 << regressive << grows << none << most << most;
    QTest::newRow("noise, original, 32:1") << noise << original << 0 << 5 << regressive << grows << none << most
                                           << most;
    QTest::newRow("noise, median, 1:1") << noise << median << 0 << 0 << regressive << grows << none << most << most;
    QTest::newRow("noise, median, 1:4") << noise << median << 0 << -2 << regressive << grows << none << most << most;
    QTest::newRow("noise, min-max, 1:1") << noise << minMax << 0 << 0 << regressive << grows << none << most << most;
    QTest::newRow("noise, min-max, 1:32") << noise << minMax << 0 << -5 << regressive << grows << none << most << most;
    QTest::newRow("noise, black") << noise << original << 2 << 0 << regressive << grows << none << most << most;
    QTest::newRow("noise, dotted") << noise << original << 1 << 0 << regressive << grows << none << 0 << 0;
    QTest::newRow("noise, jumps") << noise << original << 0 << 0 << jumping << grows << none << most << most;
    QTest::newRow("steps, original, 1:1") << Signal::Steps << original << 0 << 0 << regressive << grows << none << most
                                          << most;
    QTest::newRow("steps, median, 1:4") << Signal::Steps << median << 2 << -2 << regressive << grows << none << most
                                        << most;
    QTest::newRow("full scale, original") << Signal::FullScale << original << 0 << 0 << regressive << grows << none
                                          << most << most;
    QTest::newRow("full scale, min-max") << Signal::FullScale << minMax << 0 << -2 << regressive << grows << none
                                         << most << most;
    QTest::newRow("gaps, original") << Signal::Gaps << original << 0 << 0 << regressive << grows << none << 0 << most;
    QTest::newRow("gaps, median") << Signal::Gaps << median << 0 << -2 << regressive << grows << none << 0 << most;
    QTest::newRow("channel hidden") << noise << median << 0 << 0 << regressive << grows << Change::HideChannel << most
                                    << most;
    QTest::newRow("style changed") << noise << median << 0 << 0 << regressive << grows << Change::BlackStyle << most
                                   << most;
    QTest::newRow("background changed") << noise << median << 0 << 0 << regressive << grows << Change::Background
                                        << most << most;
    QTest::newRow("resized") << noise << median << 0 << 0 << regressive << grows << Change::Size << most << most;
    QTest::newRow("zoomed in y") << noise << median << 0 << 0 << regressive << grows << Change::ZoomInY << most << most;
    // A full recording loops: each block drops the oldest one, and the runs follow their samples.
    const Loop full = Loop::Full;
    const Loop wraps = Loop::Wrapping;
    QTest::newRow("looping, original, 1:1") << noise << original << 0 << 0 << regressive << full << none << most
                                            << most;
    QTest::newRow("looping, original, 4:1") << noise << original << 0 << 2 << regressive << full << none << most
                                            << most;
    QTest::newRow("looping, median, 1:4") << noise << median << 0 << -2 << regressive << full << none << most << most;
    QTest::newRow("looping, min-max, 1:32") << noise << minMax << 0 << -5 << regressive << full << none << most
                                            << most;
    QTest::newRow("looping, black, steps") << Signal::Steps << original << 2 << 0 << regressive << full << none
                                           << most << most;
    QTest::newRow("looping, full scale, min-max") << Signal::FullScale << minMax << 0 << -2 << regressive << full
                                                  << none << most << most;
    QTest::newRow("looping, gaps, original") << Signal::Gaps << original << 0 << 0 << regressive << full << none << 0
                                             << most;
    QTest::newRow("looping, gaps, median") << Signal::Gaps << median << 0 << -2 << regressive << full << none << 0
                                           << most;
    QTest::newRow("looping, gaps, min-max") << Signal::Gaps << minMax << 0 << 0 << regressive << full << none << 0
                                            << most;
    QTest::newRow("looping, channel hidden") << noise << median << 0 << 0 << regressive << full
                                             << Change::HideChannel << most << most;
    // A short ring wraps round its storage several times during the sequence.
    QTest::newRow("wrapping ring, original") << noise << original << 0 << 0 << regressive << wraps << none << most
                                             << most;
    QTest::newRow("wrapping ring, median, 1:2") << noise << median << 0 << -1 << regressive << wraps << none << most
                                                << most;
    QTest::newRow("wrapping ring, gaps, min-max") << Signal::Gaps << minMax << 0 << 0 << regressive << wraps << none
                                                  << 0 << most;
}

void TestDataDisplayGraphFastPainting::sameAsWholeFrames()
{
    const auto [signal, display, style, enlargement, mode, loop, change] = Sequence::fetch();
    QFETCH(int, keptAtLeast);
    QFETCH(int, takenAtLeast);

    Fixture kept(signal, display, style, enlargement, mode, true);
    Fixture whole(signal, display, style, enlargement, mode, false);
    kept.prime(loop, enlargement);
    whole.prime(loop, enlargement);
    int keptFrames = 0;
    // Frames that took most of their curves over from the frame before instead of reading them.
    int takenFrames = 0;
    // Frames whose gap markers looked again at the samples of a few windows of original values at most.
    int knownFrames = 0;
    // Frames that scrolled the picture by a few columns, and those of them whose curves took most
    // columns over from the frame before instead of drawing them. (A jump places the samples from
    // another first block, and those on a column's edge can round into its neighbour.)
    int movedFrames = 0;
    int copiedFrames = 0;
    const StandardDataDisplayGraphValueProcessor& values = *kept.graph.paintProcessor()->valueProcessor();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kFrames / 2) {
            kept.apply(change);
            whole.apply(change);
        }
        kept.feedSamples(kFrameSamples);
        whole.feedSamples(kFrameSamples);
        const QImage expected = whole.render();
        const QImage actual = kept.render();
        keptFrames += kept.graph.paintProcessor()->keptColumns() > 0;
        const DataDisplayGraphLiveCurves& curves = kept.graph.paintProcessor()->liveCurves();
        takenFrames += curves.takenOver() > curves.read();
        knownFrames += values.gapRunWindows() > 4 * values.gapRunWindowsRead();
        const int shift = kept.graph.paintProcessor()->liveShift();
        if (shift > 0 && mode == Graph::REGRESSIVE) {
            ++movedFrames;
            copiedFrames += curves.copyShift() == shift && curves.copiedColumns() * 2 > kept.graph.width();
        }
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("frame %1, first difference at %2")
                                                    .arg(frame)
                                                    .arg(firstDifference(actual, expected))));
    }
    QVERIFY2(keptFrames >= keptAtLeast, qPrintable(QStringLiteral("kept part of %1 frames").arg(keptFrames)));
    QVERIFY2(takenFrames >= takenAtLeast, qPrintable(QStringLiteral("took over most of %1 frames").arg(takenFrames)));
    QVERIFY2(copiedFrames * 4 >= movedFrames * 3,
             qPrintable(QStringLiteral("copied most columns in %1 of %2 moved frames").arg(copiedFrames).arg(movedFrames)));
    // Samples stay as they came: without a missing one, only the windows of new samples are looked at.
    if (display == DataDisplayGraphProcessor::ORIGINAL && signal != Signal::Gaps && style != 1)
        QVERIFY2(knownFrames >= kFrames / 2,
                 qPrintable(QStringLiteral("knew most windows in %1 frames").arg(knownFrames)));
}

void TestDataDisplayGraphFastPainting::liveFramesOnScreen_data()
{
    addSequenceColumns();
    // Frames that must have repainted no more than a quarter of the graph.
    QTest::addColumn<int>("smallAtLeast");
    // Whether the frame of the change comes without new samples.
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<Ink>("ink");

    const Display original = DataDisplayGraphProcessor::ORIGINAL;
    const Display median = DataDisplayGraphProcessor::MEDIAN;
    const Display minMax = DataDisplayGraphProcessor::MIN_MAX;
    const Graph::PaintMode regressive = Graph::REGRESSIVE;
    const Signal noise = Signal::Noise;
    const Change none = Change::Nothing;
    const Loop grows = Loop::None;
    const Loop full = Loop::Full;
    // Where a frame moves or draws its picture whole, every one is repainted whole: 0.
    const int most = kFrames / 2;
    const Ink opaque = Ink::Opaque;
    QTest::newRow("original, 1:1") << noise << original << 0 << 0 << regressive << grows << none << most << false << opaque;
    QTest::newRow("original, 4:1") << noise << original << 0 << 2 << regressive << grows << none << most << false << opaque;
    QTest::newRow("min-max, 1:32") << noise << minMax << 0 << -5 << regressive << grows << none << most << false << opaque;
    QTest::newRow("median, 1:4") << Signal::Steps << median << 0 << -2 << regressive << grows << none << most << false << opaque;
    QTest::newRow("black") << noise << original << 2 << 0 << regressive << grows << none << most << false << opaque;
    QTest::newRow("jumps") << noise << original << 0 << 0 << Graph::PROGRESSIVE << grows << none << most << false << opaque;
    QTest::newRow("looping, original, 1:1") << noise << original << 0 << 0 << regressive << full << none << most << false << opaque;
    QTest::newRow("looping, min-max, 1:32") << noise << minMax << 0 << -5 << regressive << full << none << most << false << opaque;
    QTest::newRow("wrapping ring") << noise << median << 0 << -1 << regressive << Loop::Wrapping << none << most << false << opaque;
    QTest::newRow("dotted") << noise << original << 1 << 0 << regressive << grows << none << 0 << false << opaque;
    QTest::newRow("gaps") << Signal::Gaps << original << 0 << 0 << regressive << grows << none << 0 << false << opaque;
    QTest::newRow("part repainted") << noise << original << 0 << 0 << regressive << grows << Change::PartRepainted
                                    << most << false << opaque;
    QTest::newRow("resized") << noise << median << 0 << 0 << regressive << grows << Change::Size << most << false << opaque;
    QTest::newRow("zoomed in y") << noise << original << 0 << 0 << regressive << full << Change::ZoomInY << most << false << opaque;
    QTest::newRow("channel hidden") << noise << minMax << 0 << -2 << regressive << grows << Change::HideChannel
                                    << most << false << opaque;
    QTest::newRow("limit moved") << noise << original << 0 << 0 << regressive << grows << Change::LimitMoved << most << false << opaque;
    // Jumps leave most frames unmoved: they repaint their new columns and the overlays that changed.
    const Graph::PaintMode jumps = Graph::PROGRESSIVE;
    QTest::newRow("jumps, min-max, 1:4") << noise << minMax << 0 << -2 << jumps << grows << none << most << false << opaque;
    QTest::newRow("jumps, looping") << noise << original << 0 << 0 << jumps << full << none << most << false << opaque;
    QTest::newRow("jumps, part repainted") << noise << original << 0 << 0 << jumps << grows << Change::PartRepainted
                                           << most << false << opaque;
    QTest::newRow("jumps, limit moved") << noise << median << 0 << -1 << jumps << grows << Change::LimitMoved << most << false << opaque;
    QTest::newRow("jumps, zoomed in y") << noise << original << 0 << 0 << jumps << grows << Change::ZoomInY << most << false << opaque;
    // A change between two packets shows in the next frame all the same.
    QTest::newRow("quiet, channel hidden") << noise << original << 0 << 0 << jumps << grows << Change::HideChannel
                                           << most << true << opaque;
    QTest::newRow("quiet, zoomed in y") << noise << minMax << 0 << -1 << jumps << grows << Change::ZoomInY << most
                                        << true << opaque;
    QTest::newRow("quiet, black") << noise << original << 0 << 0 << jumps << grows << Change::BlackStyle << most
                                  << true << opaque;
    QTest::newRow("quiet, background") << noise << original << 0 << 0 << jumps << full << Change::Background << most
                                       << true << opaque;
    QTest::newRow("quiet, limit moved") << noise << original << 0 << 0 << jumps << grows << Change::LimitMoved << most
                                        << true << opaque;
    QTest::newRow("quiet, resized") << noise << median << 0 << 0 << jumps << grows << Change::Size << most << true << opaque;
    QTest::newRow("jumps, resized") << noise << original << 0 << 1 << jumps << grows << Change::Size << most << false << opaque;
    // Lines and an axis that let the curves through.
    const Ink seeThrough = Ink::SeeThrough;
    QTest::newRow("see-through, original, 1:1") << noise << original << 0 << 0 << regressive << grows << none << most
                                                << false << seeThrough;
    QTest::newRow("see-through, min-max, 1:32") << noise << minMax << 0 << -5 << regressive << grows << none << most
                                                << false << seeThrough;
    QTest::newRow("see-through, steps, median") << Signal::Steps << median << 2 << -2 << regressive << full << none
                                                << most << false << seeThrough;
    QTest::newRow("see-through, limit moved") << noise << original << 0 << 0 << regressive << grows
                                              << Change::LimitMoved << most << false << seeThrough;
    QTest::newRow("see-through, part repainted") << noise << original << 0 << 0 << regressive << grows
                                                 << Change::PartRepainted << most << false << seeThrough;
    QTest::newRow("see-through, jumps") << noise << original << 0 << 0 << Graph::PROGRESSIVE << grows << none << most
                                        << false << seeThrough;
}

// Live frames built ahead of their paint move what the screen shows and repaint only what changed,
// and the screen then shows what a whole repaint with the overlays drawn directly draws, frame by
// frame.
void TestDataDisplayGraphFastPainting::liveFramesOnScreen()
{
    const auto [signal, display, style, enlargement, mode, loop, change] = Sequence::fetch();
    QFETCH(int, smallAtLeast);
    QFETCH(bool, quiet);
    QFETCH(Ink, ink);

    Fixture live(signal, display, style, enlargement, mode, true);
    Fixture whole(signal, display, style, enlargement, mode, false);
    whole.graph.setLayeringOverlays(false);
    for (Fixture* fixture : {&live, &whole}) {
        fixture->addOverlays(ink);
        fixture->prime(loop, enlargement);
    }
    QVERIFY(QTest::qWaitForWindowExposed(&live.graph));
    QCoreApplication::processEvents();

    // The regions the window system had repainted.
    QRegion painted;
    class PaintRecorder : public QObject
    {
    public:
        explicit PaintRecorder(QRegion& region) : m_region(region) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                m_region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }

    private:
        QRegion& m_region;
    } recorder(painted);
    live.graph.installEventFilter(&recorder);

    const int area = live.graph.width() * live.graph.height();
    int smallFrames = 0;
    QRegion scaleBefore;
    QRegion tipsBefore;
    int movedFrames = 0;
    int linesLeftAlone = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kFrames / 2) {
            live.apply(change);
            whole.apply(change);
            QCoreApplication::processEvents();
        }
        if (!quiet || frame != kFrames / 2) {
            live.feedSamples(kFrameSamples);
            whole.feedSamples(kFrameSamples);
        }
        painted = QRegion();
        live.graph.updateLiveFrame();
        const bool unmoved = live.graph.paintProcessor()->liveShift() == 0;
        const QRegion columns = live.graph.paintProcessor()->redrawnColumns();
        QCoreApplication::processEvents();
        int paintedArea = 0;
        for (const QRect& rect : painted)
            paintedArea += rect.width() * rect.height();
        // A frame that changed nothing the screen shows paints nothing.
        smallFrames += paintedArea * 4 <= area;
        // An unmoved frame leaves the time axis where it stood alone: away from the time tips, which
        // change with the newest time, and outside the columns drawn anew.
        const QRegion scale = live.scale->paintedRegion();
        const QRegion tips = live.tips->paintedRegion(live.graph.leftEdgeTime(0), live.graph.rightEdgeTime(0));
        // The frame of the change may repaint what the change touched.
        if (unmoved && scale == scaleBefore && frame != kFrames / 2) {
            const QRegion kept = scale - tips - tipsBefore - columns;
            QVERIFY2((painted & kept).isEmpty(), qPrintable(QStringLiteral("frame %1 repainted the time axis").arg(frame)));
        }
        // A frame that moved the screen leaves opaque limit lines and the time axis's base lines where
        // the move kept them: only their ends, and what lies over them, are painted again. Lines that
        // let the curves through show the curves beneath, which the move may not have kept.
        if (live.graph.paintProcessor()->liveShift() > 0 && frame != kFrames / 2) {
            ++movedFrames;
            int next = 1;
            const QVector<bool>* shown = &live.graph.paintProcessor()->channelShown();
            const QRegion limits = live.singleLimits->paintedRegion(next, live.graph.singleLimits(), shown)
                                   + live.crashLimits->paintedRegion(next, live.graph.crashLimits(), shown);
            const int half = int(live.graph.plotWidth() / 2);
            QRegion lines;
            for (const QRect& band : limits)
                if (band.width() >= live.graph.plotWidth() && band.height() == 3)
                    lines += QRect(0, band.top() + 1, half, 1);
            // The axis's region begins two rows above its two base lines.
            lines += QRect(0, scale.boundingRect().top() + 2, half, 2);
            // The tips stand over the axis, and the move took the old ones along.
            const QRegion over = tips + tipsBefore + tipsBefore.translated(-live.graph.paintProcessor()->liveShift(), 0);
            linesLeftAlone += ink == Ink::SeeThrough || (painted & (lines - over)).isEmpty();
        }
        tipsBefore = tips;
        scaleBefore = scale;

        const QImage expected = whole.render();
        const QImage actual = live.onScreen();
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("frame %1, first difference at %2")
                                                    .arg(frame)
                                                    .arg(firstDifference(actual, expected))));
    }
    QVERIFY2(smallFrames >= smallAtLeast, qPrintable(QStringLiteral("%1 frames painted a part").arg(smallFrames)));
    QCOMPARE(linesLeftAlone, movedFrames);
}

QTEST_MAIN(TestDataDisplayGraphFastPainting)
#include "tst_DataDisplayGraphFastPainting.moc"
