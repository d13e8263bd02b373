/*
 * Takes a setup recording from the operator's start through the first data packet to its stop, and
 * feeds the graphs in between. Starting only announces the module and connects to the data signal;
 * the recording counts as playing once the first packet has arrived, sized the views and attached
 * the collector. The playing and waiting flags in the shared state tell these phases apart, and
 * most methods check them on entry. Arriving blocks and graph refreshes take the same update
 * mutex, so a repaint does not meet half-written data.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupRecording.h"

#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphProxyTimeTipPainter.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidgetGroup.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupDisplay.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupMenu.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringRecordingSteps.h"
#include "gui/ui/src/Quorvel/monitoring/SetupBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesUsage.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace tovren::Quorvel::monitoring {

namespace {

using common_messages::monitoring::CSetupData;
using data::DataDisplayGraphWidget;
using tovren::Application::DataMonitoringApplication;

// The band views show the whole value range of the device's band signals, the preview its result.
constexpr qint32 kBandMaxYValue = 65535;
constexpr qint32 kPreviewMaxYValue = 1999;

} // namespace

// Rebuilds the bar last handed to the page; with no bar held, the menu's update() returns without
// doing anything.
void AESetupRecording::updateMenu()
{
    m_page.menu()->update(m_page.menu()->bar());
}

// If the cached status already has the module started, no second status is sent and only the local
// recording begins.
void AESetupRecording::startPlay()
{
    if (!m_page.menu()->mayUse(AESetupMenu::Use::PlayOrStop))
        return;
    if (m_state.cachedStatus.isStarted(m_page.module())) {
        startPlaying();
        return;
    }
    m_state.cachedStatus.setStarted(m_page.module(), true);
    if (DataMonitoringApplication* application = m_page.application())
        application->sendStatus(m_state.cachedStatus);
    startPlaying();
}

// When the cached status says the module is not started, the local recording is still ended, but
// no status is sent.
void AESetupRecording::stopPlay()
{
    if (!m_page.menu()->mayUse(AESetupMenu::Use::PlayOrStop))
        return;
    if (!m_state.cachedStatus.isStarted(m_page.module())) {
        QUORVEL_WARN_FAILED_CHECK();
        stopPlaying();
        return;
    }
    // Local recording ends first, so the collector is detached before the status goes out.
    stopPlaying();
    m_state.cachedStatus.setStarted(m_page.module(), false);
    if (DataMonitoringApplication* application = m_page.application())
        application->sendStatus(m_state.cachedStatus);
}

// Prepares a recording but does not yet set the playing flag; receiveFirstSetupData() does that.
// The steps helper gets the current flags and a way to stop what is still running, and a false
// result gives up the start.
void AESetupRecording::startPlaying()
{
    const bool recording = m_page.previewGraph()->recordingMode() == DataDisplayGraphWidget::RECORDING;
    if (!MonitoringRecordingSteps::mayBeginRecording(recording, m_state.playing, m_state.waitingForFirstPacket,
                                                     [this] { stopPlaying(); }))
        return;
    m_page.display()->resetReceptionStatistics();
    SetupBlocksCollectorThread* collector = m_page.collector();
    if (!collector || !m_page.application()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Stopping detaches the source but leaves the thread running, so a later start usually finds
    // it alive and must not start it again. Pages that do not use the thread skip this.
    if (!collector->isRunning() && m_page.useCollectorThread())
        collector->start(QThread::InheritPriority);
    m_page.display()->initServiceOutputString(true);
    initWaitingForFirstDataPacket();
    updateMenu();
}

// Also serves to break off the wait for the first packet, when playing is still false; the warning
// does not keep the rest from running.
void AESetupRecording::stopPlaying()
{
    if (!m_state.playing)
        QUORVEL_WARN_FAILED_CHECK();
    m_state.playing = false;
    if (m_state.waitingForFirstPacket)
        releaseWaitingForFirstDataPacket();
    updateMenu();
    // Stopping during the wait finds no attached source, as attaching happens with the first
    // packet.
    if (m_page.collector()->isAttached())
        m_page.collector()->detachSource();
    m_page.refreshTimer()->stop();
    AESetupDisplay* display = m_page.display();
    display->adaptHorizontalScrollBox();
    AEBandpassWidgetGroup* group = m_page.bandpassGroup();
    // The views go back to block 0 here; the scroll box position is applied again further down.
    group->setFirstBlock(0);
    group->setStopped();
    controls::HorizontalScrollBox* box = m_page.scrollBox();
    // Scrolling was locked when recording began and is allowed again for the stopped data.
    box->setEnabled(true);
    // Position 0 already matches the first block set above; any higher position has to be scrolled
    // to, or box and graphs would disagree.
    if (box->value() > 0)
        display->scrollHorizontal(box->value());
    group->updateGraphs();
}

// Halts data and refresh without the rest of stopPlaying(): the scroll box, the menu and the
// stopped look stay untouched, because a restart follows in restartForChannel().
void AESetupRecording::freeze()
{
    if (!m_state.playing)
        return;
    m_state.playing = false;
    m_page.collector()->detachSource();
    m_page.refreshTimer()->stop();
}

void AESetupRecording::initWaitingForFirstDataPacket()
{
    if (m_state.waitingForFirstPacket)
        QUORVEL_WARN_FAILED_CHECK();
    // The flag holds whether the connection was really made. A unique connection fails if the same
    // pair is connected already, so the earlier wait must be released before a new one begins.
    m_state.waitingForFirstPacket = bool(QObject::connect(m_page.application(),
                                                          &DataMonitoringApplication::setupDataReceived, &m_page,
                                                          m_state.firstPacketSlot, Qt::UniqueConnection));
    if (!m_state.waitingForFirstPacket)
        QUORVEL_WARN(AESetupWidget::getLogger(), "Waiting for first data packet: connect failed");
}

// The flag is cleared even if there is no application or the disconnect fails, so a late packet is
// then ignored by receiveFirstSetupData().
void AESetupRecording::releaseWaitingForFirstDataPacket()
{
    if (!m_state.waitingForFirstPacket)
        QUORVEL_WARN_FAILED_CHECK();
    DataMonitoringApplication* application = m_page.application();
    if (application
        && !QObject::disconnect(application, &DataMonitoringApplication::setupDataReceived, &m_page,
                                m_state.firstPacketSlot))
        QUORVEL_WARN(AESetupWidget::getLogger(), "Waiting for first data packet: disconnect failed");
    m_state.waitingForFirstPacket = false;
}

void AESetupRecording::receiveFirstSetupData(const CSetupData& data)
{
    if (m_state.playing)
        QUORVEL_WARN_FAILED_CHECK();
    // A packet already queued when the wait ended is no first packet any more.
    if (!m_state.waitingForFirstPacket)
        return;
    // Released before anything else so that just one packet sets up the views.
    releaseWaitingForFirstDataPacket();
    const int blockSize = SetupBlocksCollectorThread::samplesPerPacketOf(data);
    SetupValuesUsage* usage = m_state.valuesUsage.get();
    m_state.usedValueCount = usage->usedCount();
    // The colours are packed without gaps in index order: if only values 0 and 2 are used, the
    // list holds table[0] and table[2] at positions 0 and 1.
    const SetupValuesColors table;
    QVector<DataDisplayColorAdvice> colours;
    for (int index = 0; index < SetupValuesUsage::kValueCount; ++index) {
        if (usage->isUsed(index))
            colours.append(table[index]);
    }
    AEBandpassWidgetGroup* group = m_page.bandpassGroup();
    // The channels need the block size taken from this packet, so they are set up before the group
    // starts recording and before the collector is attached.
    group->setupChannels(blockSize, colours, AESetupWidget::kMaxRecordingSize);
    group->setMaxYValue(kBandMaxYValue, kPreviewMaxYValue);
    m_page.scrollBox()->setEnabled(false);
    group->setRecording();
    m_page.refreshTimer()->start(AESetupWidget::kRefreshIntervalMs);
    m_page.collector()->attachSource(m_page.application(), data, usage, m_page.useQueuedData());
    // Set before the menu is rebuilt, since the first key offers stop only when playing, attached
    // and recording are all true.
    m_state.playing = true;
    updateMenu();
    m_page.display()->refreshRulers(false);
    // Delivers events posted so far right away instead of waiting for the return to the event
    // loop.
    QCoreApplication::sendPostedEvents();
}

void AESetupRecording::standBy(bool inactive)
{
    m_page.timeTipProxy()->clearTimes();
    if (m_state.playing)
        stopPlaying();
    m_page.bandpassGroup()->standBy(inactive);
}

// A stopped recording is merely cleared, as its data belong to the previous channel. A running one
// is cleared and started again; other modes have nothing to restart.
void AESetupRecording::restartForChannel()
{
    AEBandpassWidgetGroup* group = m_page.bandpassGroup();
    const SetupDataDisplayGraphWidget* preview = m_page.previewGraph();
    switch (preview->recordingMode()) {
    case DataDisplayGraphWidget::STOPPED:
        group->goStandBy();
        m_page.timeTipProxy()->clearTimes();
        break;
    case DataDisplayGraphWidget::RECORDING: {
        const data::DataDisplayGraphAbstractGridPainter* grid = preview->gridPainter();
        // Read before the grid is switched off, so the same setting can be given back after the
        // restart.
        const bool drawGrid = grid && grid->isDrawEnabled();
        group->setDrawGrid(false, true);
        freeze();
        if (m_state.waitingForFirstPacket)
            releaseWaitingForFirstDataPacket();
        group->goStandBy();
        m_page.timeTipProxy()->clearTimes();
        // Calls startPlaying() and not startPlay(): the module stays started, so no status is sent
        // and the operator's right is not asked again.
        startPlaying();
        group->setDrawGrid(drawGrid, false);
        break;
    }
    default:
        break;
    }
}

// Recording continues by looping instead of ending. The signal goes out only if the preview is in
// fact recording and looping after the call.
void AESetupRecording::reachedMaxRecordingSize()
{
    if (!m_state.playing)
        QUORVEL_WARN_FAILED_CHECK();
    m_page.bandpassGroup()->startDataLooping();
    const SetupDataDisplayGraphWidget* preview = m_page.previewGraph();
    if (preview->recordingMode() == DataDisplayGraphWidget::RECORDING && preview->isLooping())
        emit m_page.loopingDisplayChanged();
}

// Waits for the mutex, so blocks are handed over between two repaints and not during one.
void AESetupRecording::receiveDataBlocks(const Fixed2DConstantShortColumnsPointerVector& columns, quint64 timeOffset)
{
    QMutexLocker locker(m_page.updateMutex());
    m_page.bandpassGroup()->receiveDataBlocks(columns, timeOffset);
}

// Does not wait: if the mutex is taken, the refresh is passed on through a signal, so a timer tick
// is not held up by arriving data.
void AESetupRecording::updateGraph()
{
    QMutex* mutex = m_page.updateMutex();
    if (mutex->tryLock()) {
        m_page.bandpassGroup()->updateGraphs();
        mutex->unlock();
        return;
    }
    emit m_page.graphPostUpdated();
}

// Unlike updateGraph(), this waits for the mutex, so the update is carried out in every case.
void AESetupRecording::postUpdateGraph()
{
    QMutexLocker locker(m_page.updateMutex());
    m_page.bandpassGroup()->updateGraphs();
}

} // namespace tovren::Quorvel::monitoring
