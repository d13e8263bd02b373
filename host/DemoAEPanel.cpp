/*
 * Feeds a live graph from the packets of one monitoring module and paints a legend of its channels
 * above it. start() connects to the application and sends the status that starts supervision; the
 * first packet then sizes the graph, attaches the collector and starts the refresh timer. From
 * there the collector's thread delivers blocks through blockAvailable under m_updateMutex, while
 * the GUI thread's timer asks for repaints whenever it can get that mutex. The destructor ends all
 * this through stop().
 */
#include "host/DemoAEPanel.h"

#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tovren::Oxma {

using common_messages::monitoring::CMeasurementData;
using Quorvel::monitoring::AEDataDisplayGraphWidget;
using Quorvel::monitoring::MeasurementBlocksCollectorThread;

namespace {

constexpr int kLegendHeight = 20;
constexpr int kRefreshMs = 25;
constexpr quint32 kMaxRecordingSize = 899968;

} // namespace

DemoAEPanel::DemoAEPanel(tovren::Application::DataMonitoringApplication* application,
                         tovren::Application::Enums::MonitoringModule module, QWidget* parent)
    : QFrame(parent)
    , m_pApplication(application)
    , m_module(module)
    , m_usage(tovren::Application::Enums::mapFromLocalToTypes(module))
{
    setObjectName(QStringLiteral("DemoAEPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    // The top margin keeps the graph out of the strip where paintEvent draws the legend; both take
    // its height from kLegendHeight.
    layout->setContentsMargins(2, kLegendHeight, 2, 2);
    m_pGraph = new AEDataDisplayGraphWidget(this);
    layout->addWidget(m_pGraph);
    // The collector gets this panel as a plain pointer and blockAvailable casts it back, so no
    // block may arrive once the panel is being destroyed.
    m_pCollector = std::make_unique<MeasurementBlocksCollectorThread>(this, &DemoAEPanel::blockAvailable, nullptr);
    // Reached in the collector's thread; looping is the GUI thread's business.
    connect(m_pGraph, &AEDataDisplayGraphWidget::maxRecordingSizeReached, m_pGraph,
            &AEDataDisplayGraphWidget::startDataLooping, Qt::QueuedConnection);
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &DemoAEPanel::onRefresh);
}

DemoAEPanel::~DemoAEPanel()
{
    // Has to run before the members go: they are destroyed in reverse order of declaration, so
    // m_updateMutex and the m_usage handed to the collector are gone before m_pCollector is.
    stop();
}

bool DemoAEPanel::start()
{
    if (!m_pApplication || !m_pCollector->isValid())
        return false;
    // The packets come from the device's thread, so the first one reaches the panel queued.
    m_firstPacket = connect(m_pApplication, &tovren::Application::DataMonitoringApplication::measurementDataReceived,
                            this, &DemoAEPanel::onFirstPacket, Qt::QueuedConnection);
    // The connection is made before the status goes out, so the first packet it causes cannot be
    // missed.
    common_messages::monitoring::CMonitoringStatus status = m_pApplication->getCachedStatus();
    status.setSupervisionStarted(m_module);
    m_pApplication->sendStatus(status);
    return true;
}

void DemoAEPanel::stop()
{
    m_refresh.stop();
    disconnect(m_firstPacket);
    // Not under the update mutex: a packet in flight may be waiting for it.
    m_pCollector->detachSource();
    if (m_pApplication) {
        common_messages::monitoring::CMonitoringStatus status = m_pApplication->getCachedStatus();
        // A module that the cached status does not show as started gets no further status message.
        if (status.isStarted(m_module)) {
            status.setStarted(m_module, false);
            m_pApplication->sendStatus(status);
        }
    }
}

void DemoAEPanel::onFirstPacket(const CMeasurementData& packet)
{
    // Packets posted before the disconnect are still delivered; the emptied handle turns them
    // away, so the set-up below runs once.
    if (!m_firstPacket || !m_pApplication)
        return;
    disconnect(m_firstPacket);
    m_firstPacket = {};
    m_usage.fill(packet);
    QVector<Quorvel::DataDisplayColorAdvice> used;
    // The colours are packed in channel order: with channels 0 and 2 used, the graph gets two
    // channels, in the colours of 0 and 2.
    for (int channel = 0; channel < Quorvel::monitoring::MeasurementValueChannelCount; ++channel) {
        if (m_usage.isUsed(channel))
            used.append(m_colours[channel]);
    }
    // The graph is set up before the collector can hand it anything.
    m_pGraph->setupChannels(used.size(), MeasurementBlocksCollectorThread::samplesPerPacketOf(packet), used,
                            kMaxRecordingSize);
    m_pGraph->setMaxYValue(m_usage.maxValue());
    m_pGraph->setRecordingMode(Quorvel::data::DataDisplayGraphWidget::RECORDING);
    if (!m_pCollector->attachSource(m_pApplication, packet, &m_usage, false)) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the demo's AE graph could not attach to the module");
        return;
    }
    m_refresh.start();
    update();
}

void DemoAEPanel::blockAvailable(QObject* owner, const Quorvel::Fixed2DConstantColumnsPointer<short>& block,
                                 quint64 time)
{
    auto* panel = static_cast<DemoAEPanel*>(owner);
    QMutexLocker lock(&panel->m_updateMutex);
    panel->m_pGraph->receiveDataBlock(block, time);
    ++panel->m_blocks;
}

void DemoAEPanel::onRefresh()
{
    // A hand-over in progress: the next tick paints.
    if (!m_updateMutex.tryLock())
        return;
    m_pGraph->update();
    m_updateMutex.unlock();
}

void DemoAEPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::white);
    const QRect legend(4, 0, width() - 8, kLegendHeight);
    int x = legend.left();
    for (int channel = 0; channel < Quorvel::monitoring::MeasurementValueChannelCount; ++channel) {
        // Entries run from left to right with a gap of 20; a channel that is not shown takes no
        // room.
        if (m_usage.isShown(channel))
            x += m_colours.paintLegendEntry(&painter, legend, x, channel, QBrush(Qt::transparent)) + 20;
    }
}

} // namespace tovren::Oxma
