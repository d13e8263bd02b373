// The AE graph's painting at the sizes of a long recording, beside a Qwt curve of the same data
// drawn into the same image, and its block lookup.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_datadisplaygraph [-median 5]

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"

#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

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

quint32 nextRandom(quint32& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

short noise(int channel, quint32& random)
{
    // A quarter of the channel's band, so the curves stay apart.
    return short(int(nextRandom(random) % 600) + 2400 * channel + 900);
}

// A graph recording `samples` samples a channel of noise, its view as wide as the recording at the
// most reducing zoom, so that a repaint draws every sample; stopped, it paints the still picture.
class Recording
{
public:
    Recording(int samples, Display display, bool stopped)
    {
        QVector<DataDisplayColorAdvice> list(kChannels);
        for (int c = 0; c < kChannels; ++c)
            list[c].setColor(QColor::fromHsv(36 * c, 255, 255));
        graph.resize(kWidth, kHeight);
        graph.setupChannels(kChannels, kBlockRows, list, 0xFFFFFFFFu);
        graph.setZoomInY(2400.0 * kChannels / kHeight);
        const double zoom = std::ldexp(1.0, kReducingEnlargement);
        graph.paintProcessor()->valueProcessor()->setSamplesPerPoint(quint32(std::ldexp(32.0, -kReducingEnlargement)));
        graph.storeZoomInX(zoom);
        graph.storeViewTimeSpan(samples * zoom / 1000.0);
        graph.updateScale();
        graph.setValueDisplay(display);
        graph.setRecordingMode(Graph::RECORDING);
        feed(samples / kBlockRows);
        if (stopped)
            graph.setRecordingMode(Graph::STOPPED);
    }

    void feed(int blocks)
    {
        QVector<short> rows(kChannels * kBlockRows);
        for (int b = 0; b < blocks; ++b, ++m_block) {
            for (int r = 0; r < kBlockRows; ++r) {
                for (int c = 0; c < kChannels; ++c) {
                    short& sample = rows[r * kChannels + c];
                    sample = noise(c, m_random);
                    m_channels.resize(kChannels);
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

    Graph graph{nullptr, DataDisplayGraphProcessor::SHORT_VALUE};

private:
    QVector<QVector<QPointF>> m_channels;
    bool m_keep = true;
    int m_block = 0;
    quint32 m_random = 4711u;
};

void addRows()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<Display>("display");
    QTest::addColumn<bool>("thinned");
    for (int samples : {120000, 899968}) {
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
    void qwtCurve_data();
    void qwtCurve();
    void liveFrame_data();
    void liveFrame();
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
    QBENCHMARK {
        recording.graph.paintProcessor()->setFullRepaint(true);
        recording.graph.render(&image);
    }
    QVERIFY(litPixels(image) > kWidth);
}

void BenchDataDisplayGraph::qwtCurve_data()
{
    QTest::addColumn<int>("samples");
    for (int samples : {120000, 899968})
        QTest::addRow("%d samples", samples) << samples;
}

void BenchDataDisplayGraph::qwtCurve()
{
    QFETCH(int, samples);
    Recording recording(samples, DataDisplayGraphProcessor::ORIGINAL, true);
    std::vector<std::unique_ptr<QwtPlotCurve>> curves;
    for (int c = 0; c < kChannels; ++c) {
        auto curve = std::make_unique<QwtPlotCurve>();
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        curve->setPen(QPen(QColor::fromHsv(36 * c, 255, 255)));
        curve->setSamples(recording.channels().at(c));
        curves.push_back(std::move(curve));
    }
    QwtScaleMap xMap;
    xMap.setScaleInterval(0.0, samples);
    xMap.setPaintInterval(0.0, kWidth);
    QwtScaleMap yMap;
    yMap.setScaleInterval(0.0, 2400.0 * kChannels);
    yMap.setPaintInterval(kHeight - 8, 0.0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QRectF canvas(0, 0, kWidth, kHeight);
    QBENCHMARK {
        image.fill(Qt::black);
        QPainter painter(&image);
        for (const auto& curve : curves)
            curve->draw(&painter, xMap, yMap, canvas);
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
    recording.graph.paintProcessor()->valueProcessor()->setSamplesPerPoint(quint32(std::ldexp(32.0, -enlargement)));
    recording.graph.storeZoomInX(std::ldexp(1.0, enlargement));
    recording.graph.storeViewTimeSpan(10.0);
    recording.graph.updateScale();
    const int visibleBlocks = int(10000.0 / std::ldexp(1.0, enlargement) / kBlockRows);
    recording.feed(visibleBlocks + 10);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    recording.graph.render(&image);
    int samplesDue = 0;
    int keptFrames = 0;
    int frames = 0;
    QBENCHMARK {
        samplesDue += 25;
        if (samplesDue >= kBlockRows) {
            recording.feed(1);
            samplesDue -= kBlockRows;
        }
        recording.graph.render(&image);
        keptFrames += recording.graph.paintProcessor()->keptColumns() > 0;
        ++frames;
    }
    QVERIFY(litPixels(image) > kWidth);
    if (keep)
        qInfo("%d of %d frames kept part of the picture", keptFrames, frames);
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
