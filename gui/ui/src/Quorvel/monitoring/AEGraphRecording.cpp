/*
 * Moves the AE graph view between idle, waiting and recording by way of two flags in the view,
 * m_waitingForFirstPacket and m_playing. A start only connects to the application's data signal.
 * The first packet to arrive ends that wait, sizes the graph for its channels, attaches the
 * collector and sets m_playing. stopPlaying() takes the same steps back and hands the graph to the
 * scroll box. Live repaints hold the view's update mutex.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphRecording.h"

#include "ui_AEGraphWidget.h"

#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphMenus.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringRecordingSteps.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace tovren::Quorvel::monitoring {

namespace {

using Application::DataMonitoringApplication;
using Graph = data::DataDisplayGraphWidget;

} // namespace

void AEGraphRecording::startPlay()
{
    if (!m_view.m_pMenus->mayPlay()) {
        QUORVEL_WARN(AEGraphWidget::getLogger(), "start refused: not allowed now");
        return;
    }
    // A module whose status already says started is not announced again; only the view begins to
    // wait for packets.
    if (!m_view.m_cachedStatus.isStarted(m_view.m_assignedModule)) {
        m_view.m_cachedStatus.setSupervisionStarted(m_view.m_assignedModule);
        if (m_view.m_pApplication)
            m_view.m_pApplication->sendStatus(m_view.m_cachedStatus);
    }
    startPlaying();
}

void AEGraphRecording::stopPlay()
{
    if (!m_view.m_pMenus->mayStop()) {
        QUORVEL_WARN(AEGraphWidget::getLogger(), "stop refused: not allowed now");
        return;
    }
    // The cached status already says stopped, so no status is sent, but the view is still brought
    // to a stop.
    if (!m_view.m_cachedStatus.isStarted(m_view.m_assignedModule)) {
        QUORVEL_WARN_FAILED_CHECK();
        stopPlaying();
        return;
    }
    // The view lets go of the packet source before the status changes and goes out to the device.
    stopPlaying();
    m_view.m_cachedStatus.setStarted(m_view.m_assignedModule, false);
    if (m_view.m_pApplication)
        m_view.m_pApplication->sendStatus(m_view.m_cachedStatus);
}

// Gets as far as waiting for a packet. The graph's mode and m_playing stay as they are until
// receiveFirstMeasurementData() runs.
void AEGraphRecording::startPlaying()
{
    if (m_view.graphWidget()->recordingMode() == Graph::RECORDING) {
        // This view reports a recording in an inconsistent state as one failed check.
        if (!m_view.m_playing || m_view.m_waitingForFirstPacket)
            QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The rule is given both flags and stopPlaying() as a callback. When it answers false, the
    // statistics, the collector and the connection stay untouched.
    if (!MonitoringRecordingSteps::mayBeginRecording(false, m_view.m_playing, m_view.m_waitingForFirstPacket,
                                                     [this] { stopPlaying(); }))
        return;
    m_view.m_receptionStatistics.reset();
    if (!m_view.m_pCollector) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!m_view.m_pApplication) {
        QUORVEL_WARN(AEGraphWidget::getLogger(), "startPlaying() called with no data monitoring application");
        return;
    }
    // The thread may still run from an earlier recording, because stopPlaying() detaches the
    // source but does not end the thread; only restart() does that.
    if (!m_view.m_pCollector->isRunning() && m_view.m_useCollectorThread)
        m_view.m_pCollector->start(QThread::InheritPriority);
    m_view.initServiceOutputString(true);
    waitForFirstPacket(true);
    m_view.internalUpdateMenu(m_view.m_pButtonBar);
}

bool AEGraphRecording::waitForFirstPacket(bool wait)
{
    if (wait) {
        if (m_view.m_waitingForFirstPacket)
            QUORVEL_WARN_FAILED_CHECK();
        // The flag takes the result of the connect, so a failed connection does not leave the view
        // waiting for a packet that cannot come.
        const bool connected =
            bool(QObject::connect(m_view.m_pApplication, &DataMonitoringApplication::measurementDataReceived, &m_view,
                                  &AEGraphWidget::receiveFirstMeasurementData));
        m_view.m_waitingForFirstPacket = connected;
        if (!connected)
            QUORVEL_WARN(AEGraphWidget::getLogger(), "Waiting for first data packet: connect failed");
        return connected;
    }
    if (!m_view.m_waitingForFirstPacket)
        QUORVEL_WARN_FAILED_CHECK();
    // Without an application the disconnect is skipped and counts as failed. The flag is cleared
    // in either case, so packets still queued are ignored.
    const bool disconnected = m_view.m_pApplication
        && QObject::disconnect(m_view.m_pApplication, &DataMonitoringApplication::measurementDataReceived, &m_view,
                               &AEGraphWidget::receiveFirstMeasurementData);
    if (!disconnected)
        QUORVEL_WARN(AEGraphWidget::getLogger(), "Waiting for first data packet: disconnect failed");
    m_view.m_waitingForFirstPacket = false;
    return disconnected;
}

void AEGraphRecording::receiveFirstMeasurementData(const common_messages::monitoring::CMeasurementData& data)
{
    // The packets after the first one were queued before the wait ended; they reach the graph
    // through the collector, and a packet queued before a stop starts nothing.
    if (!m_view.m_waitingForFirstPacket)
        return;
    if (m_view.m_playing)
        QUORVEL_WARN_FAILED_CHECK();
    // The wait ends before the pointers are checked, so each start takes at most one packet
    // through this slot.
    waitForFirstPacket(false);
    if (!m_view.m_pValuesUsage || !m_view.m_pApplication || !m_view.m_pCollector)
        return;
    m_view.m_pValuesUsage->fill(data);
    const int blockRows = MeasurementBlocksCollectorThread::samplesPerPacketOf(data);
    m_view.m_usedValueCount = m_view.m_pValuesUsage->usedCount();

    const MeasurementValuesColors colours;
    // The colours are packed in channel order without gaps, so an index here is a graph column and
    // not a channel number. With only channels 0 and 3 used, the list holds colours[0] at index 0
    // and colours[3] at index 1.
    QVector<DataDisplayColorAdvice> used;
    for (int channel = 0; channel < MeasurementValueChannelCount; ++channel) {
        if (m_view.m_pValuesUsage->isUsed(channel))
            used.append(colours[channel]);
    }
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    graph->setupChannels(m_view.m_usedValueCount, blockRows, used, AEGraphWidget::m_maxRecordingSize);
    graph->setMaxYValue(m_view.m_pValuesUsage->maxValue());
    // Scrolling by hand is off until stopPlaying() enables the box again;
    // resetHorizontalScrollbar() does nothing while it is disabled.
    m_view.m_pUi->horizontalScrollBox->setEnabled(false);
    graph->setRecordingMode(Graph::RECORDING);
    // Placed once the graph records: in stand-by every channel counts for a column, so limits
    // placed now would land on the columns of channels this packet does not carry.
    m_view.updateLimits();
    m_view.m_refreshTimer.start(m_view.m_refreshInterval);
    // The collector also gets this packet, which was delivered to the view before the collector
    // had a source. The usage object stays owned by the view, so it must outlive the attachment.
    m_view.m_pCollector->attachSource(m_view.m_pApplication, data, m_view.m_pValuesUsage.get(), m_view.m_useQueuedData);
    // Set before the menu update, so that the menu is built for a playing view.
    m_view.m_playing = true;
    m_view.internalUpdateMenu(m_view.m_pButtonBar);
    m_view.refreshInfoRulers();
    // Delivers the events posted in this thread at once instead of on return to the event loop.
    // Other handlers may run inside this call, so it comes after all state is set.
    QCoreApplication::sendPostedEvents();
}

void AEGraphRecording::stopPlaying()
{
    if (!m_view.m_playing)
        QUORVEL_WARN_FAILED_CHECK();
    m_view.m_playing = false;
    // A stop can come before the first packet. Ending the wait here makes a packet that is already
    // queued return early in receiveFirstMeasurementData().
    if (m_view.m_waitingForFirstPacket)
        waitForFirstPacket(false);
    m_view.internalUpdateMenu(m_view.m_pButtonBar);
    if (m_view.m_pCollector)
        m_view.m_pCollector->detachSource();
    m_view.m_refreshTimer.stop();
    // Must run while the graph still records, because only then does it move the scroll box to its
    // maximum, the newest data.
    m_view.adaptHorizontalScrollBox();
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    if (auto* values = graph->paintProcessor()->valueProcessor())
        values->setFirstBlock(0);
    graph->setRecordingMode(Graph::STOPPED);
    m_view.m_pUi->horizontalScrollBox->setEnabled(true);
    // scrollHorizontal() returns at once in recording mode, so this follows the change to STOPPED.
    // The call is explicit because the box's signals were blocked when its value was set. At value
    // 0 the first block set above is already right.
    if (m_view.m_pUi->horizontalScrollBox->value() > 0)
        m_view.scrollHorizontal(m_view.m_pUi->horizontalScrollBox->value());
    m_view.initServiceOutputString(false);
    graph->update();
}

void AEGraphRecording::standBy(bool inactive)
{
    if (m_view.m_playing)
        stopPlaying();
    if (inactive)
        m_view.graphWidget()->goInactive();
    else
        m_view.graphWidget()->goStandBy();
}

// Ends the data flow but, unlike stopPlaying(), leaves the graph's recording mode, the scroll box
// and the menu as they are. A view that is not playing is not marked frozen.
void AEGraphRecording::freeze()
{
    if (!m_view.m_playing)
        return;
    m_view.m_playing = false;
    m_view.m_frozen = true;
    if (m_view.m_pCollector)
        m_view.m_pCollector->detachSource();
    m_view.m_refreshTimer.stop();
}

void AEGraphRecording::restart()
{
    if (m_view.m_playing)
        stopPlaying();
    m_view.graphWidget()->goInactive();
    m_view.m_frozen = false;
    // The order matters: no more data comes in, the thread's event loop is told to end, and wait()
    // blocks until it has. Deleting a QThread that still runs would abort the program.
    if (m_view.m_pCollector) {
        m_view.m_pCollector->detachSource();
        m_view.m_pCollector->quit();
        m_view.m_pCollector->wait();
        m_view.m_pCollector->deleteLater();
        m_view.m_pCollector = nullptr;
    }
    m_view.createCollector();
    if (!m_view.m_pCollector || !m_view.m_pCollector->isValid())
        QUORVEL_WARN_FAILED_CHECK();
    // Without an application the graph stays inactive, as set above.
    if (m_view.m_pApplication)
        standBy(false);
    m_view.adaptEnlargementInXChange();
    m_view.refreshInfoRulers();
    emit m_view.menuBarUpdated();
}

void AEGraphRecording::reachedMaxRecordingSize()
{
    if (!m_view.m_playing)
        QUORVEL_WARN_FAILED_CHECK();
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    graph->startDataLooping();
    // The signal goes out only if the graph really loops after the call.
    if (graph->recordingMode() == Graph::RECORDING && graph->isLooping())
        emit m_view.loopingDisplayChanged();
}

void AEGraphRecording::updateGraph()
{
    // tryLock() does not block, so a busy mutex cannot hold up the caller. Only the branch that
    // got the lock may release it.
    if (m_view.m_pUpdateMutex->tryLock()) {
        m_view.graphWidget()->updateLiveFrame();
        m_view.m_pUpdateMutex->unlock();
    } else {
        emit m_view.graphPostUpdated();
    }
}

// Waits for the mutex, unlike updateGraph(), so a repaint put off there is not dropped a second
// time.
void AEGraphRecording::postUpdateGraph()
{
    QMutexLocker locker(m_view.m_pUpdateMutex);
    m_view.graphWidget()->updateLiveFrame();
}

} // namespace tovren::Quorvel::monitoring
