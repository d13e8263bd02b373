// Two live AE graphs, as the operator's AE page shows them side by side, fed packet after packet
// through their measurement collectors in simulated time: 32 samples of 1 ms a packet on every
// usable channel, one packet every 32 ms for each graph, and a live frame painted after every
// packet. No wall clock: the minutes are the packets'. Prints, after a warm-up and after every
// simulated minute, what the process holds (resident set after malloc_trim, the heap in use, live
// objects) and the growth per minute, then the samples each graph's recording keeps. The figures go
// to stdout, the program's log to stderr.
//
// With --views the graphs are those of two AE graph views of one page, both modules of the
// simulated KTR520 playing, whose stream runs on the bench's clock and hands the packets over from
// its own thread, as in the operator program; the views' refresh is run after every packet.
//
//   bench_ae_live_soak [--minutes M] [--views] [--arenas] [--quick-exit] [QtTest options]
// --minutes sets the simulated minutes measured (default 10); --arenas prints malloc_stats() (per
// arena) to stderr at the end; --quick-exit ends the process after the figures without freeing
// anything, so that a heap profiler lists what was still held: two runs of different lengths
// compared show what the recordings keep.
//
// What to expect: a graph's recording grows with every packet (samples x used channels x 2 bytes,
// with the time of each packet and the extremes summary beside it) until it reaches the maximum
// recording size of 899968 samples, about fifteen simulated minutes; starting the loop then
// reserves the ring's second half once, and from there on the heap stays flat. With --views the
// simulated device also keeps the packets of its last two minutes for export.

#include "bench/Soak.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/application/DataMonitoringApplication.h"
#include "tests/support/AEGraphPage.h"

#include <QHBoxLayout>
#include <QMutex>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::monitoring;
using common_messages::monitoring::CMeasurementData;

namespace {

int s_minutes = 10;
bool s_views = false;
bool s_arenas = false;
bool s_quickExit = false;

constexpr int kPacketMs = 32;
constexpr int kPacketsPerMinute = 60 * 1000 / kPacketMs;
constexpr quint32 kMaxRecordingSize = 899968;

// One live graph with its module's packet source and collector, the graph view's side of the
// hand-over under its update mutex.
class LiveGraph : public QObject
{
public:
    explicit LiveGraph(QWidget* parent)
        : graph(new AEDataDisplayGraphWidget(parent))
        , collector(this, &LiveGraph::blockAvailable, &LiveGraph::receptionState)
    {
        // Looping is the GUI thread's business, as in the view.
        connect(graph, &AEDataDisplayGraphWidget::maxRecordingSizeReached, graph,
                &AEDataDisplayGraphWidget::startDataLooping, Qt::QueuedConnection);
    }
    ~LiveGraph() override { collector.detachSource(); }

    bool start(const CMeasurementData& first)
    {
        usage.fill(first);
        QVector<DataDisplayColorAdvice> used;
        for (int channel = 0; channel < MeasurementValueChannelCount; ++channel) {
            if (usage.isUsed(channel))
                used.append(colours[channel]);
        }
        graph->setupChannels(used.size(), MeasurementBlocksCollectorThread::samplesPerPacketOf(first), used,
                             kMaxRecordingSize);
        graph->setMaxYValue(usage.maxValue());
        graph->setRecordingMode(data::DataDisplayGraphWidget::RECORDING);
        return collector.attachSource(&source, first, &usage, false);
    }

    static void blockAvailable(QObject* owner, const Fixed2DConstantColumnsPointer<short>& block, quint64 time)
    {
        auto* self = static_cast<LiveGraph*>(owner);
        QMutexLocker lock(&self->mutex);
        self->graph->receiveDataBlock(block, time);
    }
    static void receptionState(QObject*, qint32, qint32, qint32, qint32, qint32) {}

    QMutex mutex;
    AEDataDisplayGraphWidget* graph;
    tovren::Application::DataMonitoringApplication source;
    MeasurementValuesUsage usage{0};
    MeasurementValuesColors colours;
    MeasurementBlocksCollectorThread collector;
};

CMeasurementData packet(quint32 sequence, int module)
{
    CMeasurementData data;
    for (int source = 0; source < CMeasurementData::SourceCount; ++source)
        data.setChannelAssignment(source, 0);
    data.setMaxValue(4000);
    data.setSampleCount(32);
    data.setSequenceNumber(sequence);
    for (int channel = 0; channel < CMeasurementData::ChannelCount; ++channel) {
        for (int row = 0; row < CMeasurementData::MaxSamples; ++row) {
            const quint32 phase = sequence * 32 + quint32(row) + quint32(channel * 97 + module * 13);
            data.setSample(channel, row, qint16(2000 + (phase * 37 % 1900) - (phase / 7 % 300)));
        }
    }
    return data;
}

quint32 rowsOf(const data::DataDisplayGraphWidget* graph)
{
    const auto* buffer = graph->paintProcessor()->valueProcessor()->sampleBuffer();
    return buffer ? buffer->rowCount() : 0;
}

quint32 capacityOf(const data::DataDisplayGraphWidget* graph)
{
    const auto* buffer = graph->paintProcessor()->valueProcessor()->sampleBuffer();
    return buffer ? buffer->capacity() : 0;
}

void print(const char* when, int minute, const soak::Memory& memory)
{
    std::printf("%-8s minute %3d  resident %8.2f MB  heap in use %8.2f MB  objects %6ld\n", when, minute,
                memory.residentMb, memory.heapMb, memory.objects);
    std::fflush(stdout);
}

// Takes --minutes, --views, --arenas and --quick-exit.
int takeOwnArgument(const char* argument, const char* next)
{
    if (next && std::strcmp(argument, "--minutes") == 0) {
        s_minutes = std::max(1, std::atoi(next));
        return 2;
    }
    if (std::strcmp(argument, "--views") == 0)
        s_views = true;
    else if (std::strcmp(argument, "--arenas") == 0)
        s_arenas = true;
    else if (std::strcmp(argument, "--quick-exit") == 0)
        s_quickExit = true;
    else
        return 0;
    return 1;
}

} // namespace

class BenchAELiveSoak : public QObject
{
    Q_OBJECT

private slots:
    void twoGraphs();

private:
    // Runs the packets of the simulated minutes, measuring after each one.
    void soak(const std::function<void(int)>& runPackets, const data::DataDisplayGraphWidget* left,
              const data::DataDisplayGraphWidget* right);
    void graphsAlone();
    void graphsOfViews();
};

void BenchAELiveSoak::twoGraphs()
{
    if (s_views)
        graphsOfViews();
    else
        graphsAlone();
}

void BenchAELiveSoak::graphsOfViews()
{
    using tovren::Quorvel::monitoring::AEGraphWidget;
    // The page of two AE graph views, as the test's one-view page is made, with the second module.
    tovren::test::PageFixture f(tovren::Application::RightsManager::OPERATOR);
    const quint32 deviceId = tovren::test::AEGraphPage::DeviceId;
    tovren::Application::sim::SimDevicePtr device = f.fake.addDevice(deviceId, QStringLiteral("KTR520"));
    auto* monitoring = device->simDataMonitoring();
    QVERIFY(monitoring);
    std::atomic<qint64> clockMs{0};
    monitoring->stream()->setClock([&clockMs] { return clockMs.load(); });
    device->connectDevice();
    for (int module = 0; module < 2; ++module) {
        f.storeView(1, module, tovren::Quorvel::ViewHelpers::VIEW_AE_GRAPH, QRect(10 + module * 495, 10, 485, 420),
                    {{QStringLiteral("tovrenPropertyMonitoringModule"), module},
                     {QStringLiteral("tovrenCommunication"), quint64(deviceId)}});
    }
    f.start();
    // Shown, so that the live frames are painted.
    QWidget* window = f.page->window();
    window->resize(1010, 450);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QVector<AEGraphWidget*> views;
    for (QWidget* widget : f.page->pageWidgets()) {
        if (auto* view = qobject_cast<AEGraphWidget*>(widget))
            views.append(view);
    }
    QCOMPARE(views.size(), 2);
    common_messages::monitoring::CMonitoringStatus status;
    status.setSupervisionPossible(true);
    monitoring->holdStatus(status);
    auto answerAll = [&device] {
        while (tovren::test::TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
    };
    auto step = [&clockMs, monitoring, &views](int packets) {
        for (int i = 0; i < packets; ++i) {
            clockMs += kPacketMs;
            monitoring->stream()->kick();
            if (!monitoring->stream()->waitUntilIdle(10000))
                qFatal("the simulated stream did not hand its packets over");
            QCoreApplication::processEvents();
            for (AEGraphWidget* view : views)
                QMetaObject::invokeMethod(view, "updateGraph");
            QCoreApplication::processEvents();
        }
    };
    // Play on one view after the other, as the operator presses the keys, each once the device's
    // status with the other module has reached it.
    answerAll();
    step(10);
    for (AEGraphWidget* view : views) {
        QMetaObject::invokeMethod(view, "startPlay");
        answerAll();
        step(20);
        answerAll();
        step(20);
    }
    QVERIFY(QTest::qWaitFor([&views] { return views[0]->graphWidget()->isStarted()
                                              && views[1]->graphWidget()->isStarted(); }, 30000));
    QVERIFY(views[0]->graphWidget()->isVisible() && views[1]->graphWidget()->isVisible());
    soak(step, views[0]->graphWidget(), views[1]->graphWidget());
    monitoring->stream()->stop();
    f.destroyPage();
}

void BenchAELiveSoak::graphsAlone()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    LiveGraph left(&window);
    LiveGraph right(&window);
    layout->addWidget(left.graph);
    layout->addWidget(right.graph);
    window.resize(980, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LiveGraph* graphs[] = {&left, &right};
    for (int module = 0; module < 2; ++module)
        QVERIFY(graphs[module]->start(packet(0, module)));

    quint32 sequence = 1;
    auto runPackets = [&graphs, &sequence](int packets) {
        for (int i = 0; i < packets; ++i, ++sequence) {
            for (int module = 0; module < 2; ++module)
                emit graphs[module]->source.measurementDataReceived(packet(sequence, module));
            for (LiveGraph* live : graphs)
                live->graph->updateLiveFrame();
            QCoreApplication::processEvents();
        }
    };
    soak(runPackets, left.graph, right.graph);
}

void BenchAELiveSoak::soak(const std::function<void(int)>& runPackets, const data::DataDisplayGraphWidget* left,
                           const data::DataDisplayGraphWidget* right)
{
    // The warm-up fills what is built once: the paint resources, style and font caches.
    runPackets(kPacketsPerMinute / 6);
    const soak::Memory start = soak::measure();
    print("warm-up", 0, start);
    soak::markNewObjects();
    soak::Memory last = start;
    for (int minute = 1; minute <= s_minutes; ++minute) {
        runPackets(kPacketsPerMinute);
        const soak::Memory now = soak::measure();
        print("running", minute, now);
        std::printf("         this minute: resident %+.2f MB, heap in use %+.2f MB; recordings %u and %u rows "
                    "(capacity %u and %u)\n",
                    now.residentMb - last.residentMb, now.heapMb - last.heapMb, rowsOf(left), rowsOf(right),
                    capacityOf(left), capacityOf(right));
        last = now;
    }
    std::printf("growth over %d simulated minutes: resident %+.2f MB (%+.2f MB a minute), heap in use %+.2f MB "
                "(%+.2f MB a minute), objects %+ld\n",
                s_minutes, last.residentMb - start.residentMb, (last.residentMb - start.residentMb) / s_minutes,
                last.heapMb - start.heapMb, (last.heapMb - start.heapMb) / s_minutes, last.objects - start.objects);
    std::printf("looping: %d and %d\n", int(left->isLooping()), int(right->isLooping()));
    soak::printNewObjects();
    std::fflush(stdout);
    if (s_arenas)
        malloc_stats();
    if (s_quickExit)
        soak::quickExit();
}

int main(int argc, char** argv)
{
    return soak::exec<BenchAELiveSoak>(argc, argv, &takeOwnArgument);
}

#include "bench_ae_live_soak.moc"
