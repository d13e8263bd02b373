// The AE graph's painting at the sizes of a long recording, beside a Qwt plot of the same data
// rendered into the same image as a Qwt user renders it; its live frames while the recording grows
// and once it is full and looping; a frame of a page with two live graphs; the time tips drawn
// beside the same texts laid out by drawText; the memory of the sample summary; and its block lookup.
// Compare the figures of one run with each other, not with another machine's.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_datadisplaygraph [-median 5]

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphOverlayLayer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSampleSummary.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringGraphSteps.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;
using Graph = DataDisplayGraphWidget;
using Display = DataDisplayGraphProcessor::ValueDisplay;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 400;
constexpr int kChannels = 10;
constexpr int kBlockRows = 32;
// The AE graph's widest zoom: 32 samples of 1 ms per pixel-window at 1:1, 1024 at 1:32.
constexpr int kReducingEnlargement = -5;
// The longest recording of the AE graph, in samples a channel (whole blocks).
constexpr int kFullRecording = 899968;
// The AE page's two live graphs.
constexpr int kPageGraphWidth = 485;
constexpr int kPageGraphHeight = 420;
constexpr int kPageChannels = 4;
// The view repaints every 25 ms.
constexpr int kFrameSamples = 25;
constexpr int kSizes[] = {12288, 120000, kFullRecording};

quint32 nextRandom(quint32& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A sine of 2 s plus noise, each channel in a band of its own.
short signal(int channel, qint64 sample, quint32& random)
{
    const double sine = 700.0 * std::sin(double(sample) * (2.0 * 3.14159265358979323846 / 2000.0) + channel);
    return short(int(nextRandom(random) % 300) + int(sine) + 2400 * channel + 1050);
}

// A graph recording `samples` samples a channel of noise, its view as wide as the recording at the
// most reducing zoom, so that a repaint draws every sample; stopped, it paints the still picture.
class Recording
{
public:
    Recording(int samples, Display display, bool stopped, int channels = kChannels, QSize size = {kWidth, kHeight},
              QWidget* parent = nullptr)
        : graph(parent, DataDisplayGraphProcessor::SHORT_VALUE), m_channelCount(channels)
    {
        QVector<DataDisplayColorAdvice> list(channels);
        for (int c = 0; c < channels; ++c)
            list[c].setColor(QColor::fromHsv(36 * c, 255, 255));
        graph.resize(size);
        graph.setupChannels(channels, kBlockRows, list, 0xFFFFFFFFu);
        graph.setZoomInY(2400.0 * channels / size.height());
        setView(kReducingEnlargement, samples * std::ldexp(1.0, kReducingEnlargement) / 1000.0);
        graph.setValueDisplay(display);
        graph.setRecordingMode(Graph::RECORDING);
        feed(samples / kBlockRows);
        if (stopped)
            graph.setRecordingMode(Graph::STOPPED);
    }

    // The zoom of an enlargement e, 2^e, with `seconds` of the zoom's time across the plot.
    void setView(int enlargement, double seconds)
    {
        graph.paintProcessor()->valueProcessor()->setSamplesPerPoint(quint32(std::ldexp(32.0, -enlargement)));
        graph.storeZoomInX(std::ldexp(1.0, enlargement));
        graph.storeViewTimeSpan(seconds);
        graph.updateScale();
        StandardDataDisplayGraphPaintProcessor* paint = graph.paintProcessor();
        paint->lock();
        paint->prepare(false);
        paint->valueProcessor()->setFirstBlock(0);
        paint->unlock();
    }

    // The recording is full: from now on the buffers keep their length and drop the oldest block.
    void startLooping() { monitoring::MonitoringGraphSteps::startDataLooping(&graph); }

    // Feeds a frame's worth of samples, a block whenever one is due.
    void feedFrame(int samples)
    {
        m_due += samples;
        const int blocks = m_due / kBlockRows;
        m_due -= blocks * kBlockRows;
        feed(blocks);
    }

    void feed(int blocks)
    {
        QVector<short> rows(m_channelCount * kBlockRows);
        m_channels.resize(m_channelCount);
        for (int b = 0; b < blocks; ++b, ++m_block) {
            for (int r = 0; r < kBlockRows; ++r) {
                for (int c = 0; c < m_channelCount; ++c) {
                    short& sample = rows[r * m_channelCount + c];
                    sample = signal(c, qint64(m_block) * kBlockRows + r, m_random);
                    if (m_keep)
                        m_channels[c] << QPointF(double(m_block) * kBlockRows + r, sample);
                }
            }
            graph.receiveDataBlock(Fixed2DConstantShortColumnsPointer{rows.data()}, quint64(m_block) * kBlockRows);
        }
    }

    // The samples as Qwt takes them: x in samples, y in values.
    const QVector<QVector<QPointF>>& channels() const { return m_channels; }
    void keepSamples(bool keep) { m_keep = keep; }

    Graph graph;

private:
    int m_channelCount;
    QVector<QVector<QPointF>> m_channels;
    bool m_keep = true;
    int m_block = 0;
    int m_due = 0;
    quint32 m_random = 4711u;
};

// The AE page's two live graphs side by side, 10 s in view at 1:1 and 20 s recorded; with the
// AE graph's time axis, a single and a crash limit and the time tips when asked for.
class Page
{
public:
    explicit Page(bool overlays)
    {
        widget.resize(2 * kPageGraphWidth, kPageGraphHeight);
        m_right.graph.move(kPageGraphWidth, 0);
        for (Recording* recording : graphs()) {
            if (overlays)
                addOverlays(&recording->graph);
            recording->keepSamples(false);
            recording->setView(0, 10.0);
            recording->feed(20000 / kBlockRows);
        }
    }

    std::array<Recording*, 2> graphs() { return {&m_left, &m_right}; }

    QWidget widget;

private:
    static void addOverlays(Graph* graph)
    {
        graph->setScaleInXPainter(new StandardDataDisplayGraphScaleInXPainter(graph, nullptr, nullptr));
        graph->setSingleLimitsPainter(
            new StandardDataDisplayGraphLimitsPainter(graph, QBrush(QColor(0, 0, 255)), QChar(), QPen(Qt::white)));
        graph->setCrashLimitsPainter(new StandardDataDisplayGraphLimitsPainter(graph, QBrush(QColor(134, 134, 134)),
                                                                              QChar('C'), QPen(Qt::white)));
        graph->setTimeTipPainter(new StandardDataDisplayGraphTimeTipPainter(
            graph, QBrush(QColor(255, 255, 255, 223)), QPen(QColor(100, 45, 100, 223))));
        graph->setSingleLimit(0, 1, 0.6);
        graph->setCrashLimit(1, 1, 0.9);
    }

    const QSize m_size{kPageGraphWidth, kPageGraphHeight};
    Recording m_left{0, DataDisplayGraphProcessor::ORIGINAL, false, kPageChannels, m_size, &widget};
    Recording m_right{0, DataDisplayGraphProcessor::ORIGINAL, false, kPageChannels, m_size, &widget};
};

void addRows()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<Display>("display");
    QTest::addColumn<bool>("thinned");
    for (int samples : kSizes) {
        QTest::addRow("%d samples, ORIGINAL", samples) << samples << DataDisplayGraphProcessor::ORIGINAL << true;
        QTest::addRow("%d samples, ORIGINAL, every point", samples)
            << samples << DataDisplayGraphProcessor::ORIGINAL << false;
        QTest::addRow("%d samples, MEDIAN", samples) << samples << DataDisplayGraphProcessor::MEDIAN << true;
        QTest::addRow("%d samples, MIN_MAX", samples) << samples << DataDisplayGraphProcessor::MIN_MAX << true;
    }
}

int litPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Display)

class BenchDataDisplayGraph : public QObject
{
    Q_OBJECT

private slots:
    void fullRepaint_data() { addRows(); }
    void fullRepaint();
    void qwtRenderer_data();
    void qwtRenderer();
    void liveFrame_data();
    void liveFrame();
    void loopingFrame_data();
    void loopingFrame();
    void pageFrame();
    void pageOnScreen_data();
    void pageOnScreen();
    void timeTips();
    void overlayLayer();
    void summaryMemory();
    void findBlock_data();
    void findBlock();
};

void BenchDataDisplayGraph::fullRepaint()
{
    QFETCH(int, samples);
    QFETCH(Display, display);
    QFETCH(bool, thinned);
    Recording recording(samples, display, true);
    recording.graph.paintProcessor()->setReducingPoints(thinned);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // The first repaint after a stop finds the summary of the samples ready, since the live frames
    // kept it up to date; summaryMemory times building it afresh.
    recording.graph.render(&image);
    QBENCHMARK {
        recording.graph.paintProcessor()->setFullRepaint(true);
        recording.graph.render(&image);
    }
    QVERIFY(litPixels(image) > kWidth);
}

void BenchDataDisplayGraph::qwtRenderer_data()
{
    QTest::addColumn<int>("samples");
    for (int samples : kSizes)
        QTest::addRow("%d samples", samples) << samples;
}

// The same curves in a Qwt plot, drawn as its user gets them: the axes brought up to date, then
// the plot rendered into an image of the graph's size.
void BenchDataDisplayGraph::qwtRenderer()
{
    QFETCH(int, samples);
    Recording recording(samples, DataDisplayGraphProcessor::ORIGINAL, true);
    QwtPlot plot;
    plot.setCanvasBackground(Qt::black);
    for (int c = 0; c < kChannels; ++c) {
        auto* curve = new QwtPlotCurve;
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        curve->setPen(QPen(QColor::fromHsv(36 * c, 255, 255)));
        curve->setSamples(recording.channels().at(c));
        curve->attach(&plot);
    }
    plot.setAxisScale(QwtPlot::xBottom, 0.0, samples);
    plot.setAxisScale(QwtPlot::yLeft, 0.0, 2400.0 * kChannels);
    QwtPlotRenderer renderer;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QBENCHMARK {
        plot.updateAxes();
        image.fill(Qt::black);
        QPainter painter(&image);
        renderer.render(&plot, &painter, QRectF(0, 0, kWidth, kHeight));
    }
    QVERIFY(litPixels(image) > kWidth);
}

void BenchDataDisplayGraph::liveFrame_data()
{
    QTest::addColumn<int>("enlargement");
    QTest::addColumn<Display>("display");
    QTest::addColumn<bool>("keep");
    const struct {
        const char* name;
        Display display;
    } displays[] = {{"ORIGINAL", DataDisplayGraphProcessor::ORIGINAL},
                    {"MEDIAN", DataDisplayGraphProcessor::MEDIAN},
                    {"MIN_MAX", DataDisplayGraphProcessor::MIN_MAX}};
    for (int e : {0, -5}) {
        for (const auto& display : displays) {
            QTest::addRow("1:%d, %s, scrolled picture", 1 << -e, display.name) << e << display.display << true;
            QTest::addRow("1:%d, %s, whole repaint", 1 << -e, display.name) << e << display.display << false;
        }
    }
}

// A live frame as the AE view paints it every 25 ms: the newest data arrived, the graph scrolls by
// what they add and repaints. 25 ms of data are 25 samples; blocks are 32, so three frames in four
// bring one block. The scrolled picture moves the last frame's curves and draws the changed
// columns; the whole repaint draws every frame afresh.
void BenchDataDisplayGraph::liveFrame()
{
    QFETCH(int, enlargement);
    QFETCH(Display, display);
    QFETCH(bool, keep);
    Recording recording(0, display, false);
    recording.keepSamples(false);
    recording.graph.paintProcessor()->setKeepingPicture(keep);
    recording.setView(enlargement, 10.0);
    const int visibleBlocks = int(10000.0 / std::ldexp(1.0, enlargement) / kBlockRows);
    recording.feed(visibleBlocks + 10);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    recording.graph.render(&image);
    int keptFrames = 0;
    int frames = 0;
    // Frames that moved the picture, and the curve columns they took over instead of drawing.
    int movedFrames = 0;
    qint64 copiedColumns = 0;
    QBENCHMARK {
        recording.feedFrame(kFrameSamples);
        recording.graph.render(&image);
        const StandardDataDisplayGraphPaintProcessor& paint = *recording.graph.paintProcessor();
        keptFrames += paint.keptColumns() > 0;
        if (paint.liveShift() > 0 && paint.liveCurves().copyShift() == paint.liveShift()) {
            ++movedFrames;
            copiedColumns += paint.liveCurves().copiedColumns();
        }
        ++frames;
    }
    QVERIFY(litPixels(image) > kWidth);
    if (keep)
        qInfo("%d of %d frames kept part of the picture; %d moved frames copied %lld curve columns of %d each",
              keptFrames, frames, movedFrames, movedFrames > 0 ? copiedColumns / movedFrames : 0LL, kWidth);
}

void BenchDataDisplayGraph::loopingFrame_data()
{
    QTest::addColumn<int>("enlargement");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<Display>("display");
    for (Display display : {DataDisplayGraphProcessor::ORIGINAL, DataDisplayGraphProcessor::MIN_MAX}) {
        const char* name = display == DataDisplayGraphProcessor::ORIGINAL ? "ORIGINAL" : "MIN_MAX";
        QTest::addRow("1:1, 10 s in view, %s", name) << 0 << 10.0 << display;
        QTest::addRow("1:32, the whole recording in view, %s", name)
            << kReducingEnlargement << kFullRecording * std::ldexp(1.0, kReducingEnlargement) / 1000.0 << display;
    }
}

// The recording is full and loops: each frame one packet of 32 samples a channel arrives, the
// oldest block drops out of the ring, and the graph repaints.
void BenchDataDisplayGraph::loopingFrame()
{
    QFETCH(int, enlargement);
    QFETCH(double, seconds);
    QFETCH(Display, display);
    Recording recording(0, display, false);
    recording.keepSamples(false);
    recording.setView(enlargement, seconds);
    recording.feed(kFullRecording / kBlockRows);
    recording.startLooping();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    recording.graph.render(&image);
    int taken = 0;
    int read = 0;
    QBENCHMARK {
        recording.feed(1);
        recording.graph.render(&image);
        taken += recording.graph.paintProcessor()->liveCurves().takenOver();
        read += recording.graph.paintProcessor()->liveCurves().read();
    }
    QVERIFY(litPixels(image) > kWidth);
    qInfo("runs taken over %d, read %d", taken, read);
}

// A frame of the AE page with two live graphs of four channels, 10 s in view at 1:1, each fed
// what 25 ms bring; the page is rendered as the window system asks for it.
void BenchDataDisplayGraph::pageFrame()
{
    Page page(false);
    QImage image(page.widget.size(), QImage::Format_RGB32);
    page.widget.render(&image);
    QBENCHMARK {
        for (Recording* recording : page.graphs())
            recording->feedFrame(kFrameSamples);
        page.widget.render(&image);
    }
    QVERIFY(litPixels(image) > kPageGraphWidth);
}

void BenchDataDisplayGraph::pageOnScreen_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("whole repaint") << false;
    QTest::newRow("live frame") << true;
}

// The same page shown in a window with the AE graph's time axis, limits and time tips, each frame
// painted through the window's backing store: repainted whole, as the view asked for until the live
// frames, or as a live frame, which moves the picture and repaints only what changed.
void BenchDataDisplayGraph::pageOnScreen()
{
    QFETCH(bool, live);
    Page page(true);
    page.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
    QCoreApplication::processEvents();
    QBENCHMARK {
        for (Recording* recording : page.graphs()) {
            recording->feedFrame(kFrameSamples);
            if (live)
                recording->graph.updateLiveFrame();
            else
                recording->graph.update();
        }
        QCoreApplication::processEvents();
    }
    QVERIFY(litPixels(page.widget.grab().toImage()) > kPageGraphWidth);
}

// Both time tips of a page graph with a new time each, as every packet brings, into the graph's
// picture; the same texts laid out and drawn by QPainter::drawText are timed beside them.
void BenchDataDisplayGraph::timeTips()
{
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.resize(kPageGraphWidth, kPageGraphHeight);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    const QBrush brush(QColor(255, 255, 255, 223));
    const QPen pen(QColor(100, 45, 100, 223));
    StandardDataDisplayGraphTimeTipPainter tips(&graph, brush, pen);
    QImage image(graph.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(graph.font());
    double time = 23278.0;
    auto drawTips = [&] {
        tips.paintLeftTime(&painter, time);
        tips.paintRightTime(&painter, time + 10000.0);
        time += kBlockRows;
    };
    auto drawTexts = [&] {
        painter.setPen(pen);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(brush);
        const QFontMetrics metrics = painter.fontMetrics();
        const double baseline = std::trunc(graph.plotHeight() - metrics.descent());
        painter.drawText(QPointF(2.0, baseline), tips.leftTimeText(time));
        const QString right = tips.rightTimeText(time + 10000.0);
        painter.drawText(QPointF(std::trunc(graph.plotWidth() - 4.0 - metrics.horizontalAdvance(right)), baseline),
                         right);
        time += kBlockRows;
    };
    constexpr int kTurns = 4;
    constexpr int kRounds = 2000;
    qint64 nanoseconds[2] = {0, 0};
    QElapsedTimer timer;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (int way = 0; way < 2; ++way) {
            timer.start();
            for (int round = 0; round < kRounds; ++round)
                way == 0 ? drawTexts() : drawTips();
            nanoseconds[way] += timer.nsecsElapsed();
        }
    }
    const double texts = 2.0 * kTurns * kRounds * 1.0e9 / double(nanoseconds[0]);
    const double drawn = 2.0 * kTurns * kRounds * 1.0e9 / double(nanoseconds[1]);
    qInfo("tips a second: %.0f drawn, %.0f as drawText's texts, %.2f times as many", drawn, texts, drawn / texts);
    QBENCHMARK {
        drawTips();
    }
    QVERIFY(litPixels(image) > 0);
}

// The overlay layer of a live graph of the page (three limit lines with their labels) laid by a
// live paint: the new columns across the plot and the time tips' boxes below it, under the paint
// event's clip.
void BenchDataDisplayGraph::overlayLayer()
{
    const QSize size(kPageGraphWidth - 61, kPageGraphHeight - 77);
    DataDisplayGraphOverlayLayer::Key key;
    key.size = size;
    const auto paint = [&](QPainter& onLayer) {
        for (int y : {41, 73, 138}) {
            onLayer.setPen(y == 73 ? QColor(134, 134, 134) : QColor(0, 0, 0));
            onLayer.drawLine(0, y, size.width() - 1, y);
            onLayer.fillRect(QRect(size.width() - 26, y - 6, 13, 13), QColor(0, 0, 255));
            onLayer.setPen(Qt::white);
            onLayer.drawText(QRect(size.width() - 26, y - 6, 13, 13), Qt::AlignCenter, QStringLiteral("1"));
        }
    };
    QRegion region;
    region += QRect(size.width() - 30, 0, 3, size.height() - 19);
    region += QRect(0, size.height() - 19, 134, 19);
    region += QRect(size.width() - 142, size.height() - 19, 142, 19);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    DataDisplayGraphOverlayLayer layer;
    QBENCHMARK {
        image.paintEngine()->setSystemClip(region);
        QPainter painter(&image);
        layer.draw(painter, region, key, paint);
    }
    QVERIFY(litPixels(image) > 0);
}

// What the summary of a full recording of ten channels holds beside the recording, and how long
// bringing it up to a whole recording takes (the first repaint after a stop pays that once).
void BenchDataDisplayGraph::summaryMemory()
{
    Recording recording(kFullRecording, DataDisplayGraphProcessor::ORIGINAL, true);
    recording.keepSamples(false);
    StandardDataDisplayGraphValueProcessor* values = recording.graph.paintProcessor()->valueProcessor();
    QBENCHMARK {
        DataDisplayGraphSampleSummary summary;
        summary.follow(*values->sampleBuffer(), 0, 1, true);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    recording.graph.render(&image);
    const qint64 summary = values->sampleSummary().memoryBytes();
    const qint64 samples = qint64(values->sampleBuffer()->rowCount()) * kChannels * qint64(sizeof(short));
    QVERIFY(values->followingSummary());
    qInfo("summary %lld bytes beside %lld bytes of samples: %.2f %%", summary, samples, 100.0 * summary / samples);
}

void BenchDataDisplayGraph::findBlock_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("outOfOrder");
    for (int blocks : {1000, 28124}) {
        QTest::addRow("%d blocks, every tenth twice", blocks) << blocks << false;
        QTest::addRow("%d blocks, every tenth twice, one late", blocks) << blocks << true;
    }
}

// 1000 lookups across the recording; with one late packet the lookup scans.
void BenchDataDisplayGraph::findBlock()
{
    QFETCH(int, blocks);
    QFETCH(bool, outOfOrder);
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    StandardDataDisplayGraphValueProcessor* values = graph.paintProcessor()->valueProcessor();
    values->setBlockSize(kBlockRows);
    values->setSamplesPerPoint(kBlockRows);
    auto append = [&](double time) {
        const Fixed2DConstantColumnsPointer<double> row{&time};
        values->timeBuffer().appendBlock(&row);
    };
    for (int packet = 0, rows = 0; rows < blocks; ++packet) {
        const double time = double(packet) * kBlockRows;
        if (outOfOrder && packet == 2) {
            append(time + kBlockRows);
            append(time);
            ++packet;
            rows += 2;
            continue;
        }
        append(time);
        ++rows;
        if (packet % 10 == 9 && rows < blocks) {
            append(time);
            ++rows;
        }
    }
    const double last = values->lastTime();
    qint64 sum = 0;
    QBENCHMARK {
        for (int i = 0; i < 1000; ++i)
            sum += values->findBlock(last * (i + 0.5) / 1000.0);
    }
    QVERIFY(sum > 0);
}

QTEST_MAIN(BenchDataDisplayGraph)

#include "bench_datadisplaygraph.moc"
