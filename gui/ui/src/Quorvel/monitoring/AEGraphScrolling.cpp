/*
 * Keeps the horizontal scroll box, the zoom commands and the graph's first shown block in step.
 * The scroll box counts in the time units of the stored values, and its value is an offset from
 * the first stored time, which is turned into a block number. While the graph records, the box
 * follows the newest data and manual scrolling is ignored; once stopped, the box's value decides
 * what is shown. Range updates and zoom steps share the update mutex with the repaints.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphScrolling.h"

#include "ui_AEGraphWidget.h"

#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphActions.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphMenus.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"

#include <QAction>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace tovren::Quorvel::monitoring {

namespace {

using Graph = data::DataDisplayGraphWidget;

} // namespace

void AEGraphScrolling::adaptHorizontalScrollBox()
{
    // Gives up instead of waiting when the mutex is held; the range then stays as it was until the
    // next call.
    if (!m_view.m_pUpdateMutex->tryLock())
        return;
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    controls::HorizontalScrollBox* box = m_view.m_pUi->horizontalScrollBox;
    const auto* values = graph->paintProcessor()->valueProcessor();
    const double xScale = values ? values->xScale() : 0.0;
    // Before the graph's first resize it has no scale to divide by; it adapts on the next change.
    if (values && xScale > 0.0) {
        // Both times are widened before the subtraction, so the difference is not taken in a
        // narrower type.
        const qint64 span = qint64(values->lastTime()) - qint64(values->firstTime());
        // A graph 800 pixels wide at an xScale of 100 shows a page of 8000. Values spanning 20000
        // then give a maximum of 12000, while a span of 5000 fits on the page and gives 0.
        const int pageStep = int(graph->width() / xScale * 1000.0);
        // One step covers a whole block or a whole drawn point, whichever holds more samples. A
        // period of 2 with blocks of 10 and 4 samples per point gives 20.
        const int singleStep =
            int(values->samplePeriod()) * int(qMax(quint32(values->blockSize()), quint32(values->samplesPerPoint())));
        const int maximum = int(qMax<qint64>(0, span - pageStep));
        // The range is set in several calls, and none of them may report a half-finished state.
        // Callers that need the graph to follow the new value must call scrollHorizontal()
        // themselves, as stopPlaying() does.
        const bool blocked = box->blockSignals(true);
        box->setMaximum(maximum);
        box->setPageStep(pageStep);
        box->setSingleStep(singleStep);
        const bool recording = graph->recordingMode() == Graph::RECORDING;
        if (recording)
            box->setValue(maximum);
        box->blockSignals(blocked);
        // While recording the bar follows every packet and repaints itself where its slider moved;
        // the box around it shows nothing of the range and stays as it is.
        if (!recording)
            box->update();
    }
    // Released before the signal, so that directly connected slots do not run while the mutex is
    // held here.
    m_view.m_pUpdateMutex->unlock();
    if (m_view.m_inViewMenu)
        emit m_view.menuBarUpdated();
}

void AEGraphScrolling::scrollHorizontal(int value)
{
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    if (graph->recordingMode() == Graph::RECORDING)
        return;
    auto* values = graph->paintProcessor()->valueProcessor();
    if (!values)
        return;
    // With a first time of 5000, a value of 1200 looks for the block at time 6200. A negative
    // result means no block was found, and the shown position stays.
    const qint32 block = values->findBlock(std::floor(values->firstTime() + value));
    if (block >= 0) {
        values->setFirstBlock(block);
        graph->update();
    }
    if (m_view.m_inViewMenu)
        m_view.m_pMenus->evaluateScrollKeys(m_view.m_pMenus->viewMenuBarOf(m_view.m_pButtonBar));
}

void AEGraphScrolling::resetHorizontalScrollbar()
{
    if (m_view.m_pUi->horizontalScrollBox->isEnabled())
        scrollHorizontal(m_view.m_pUi->horizontalScrollBox->value());
}

// Moves the shown section to the newest page while the graph loops. The scroll box is adapted
// first, because in recording mode that sets its value to the new maximum, from which the block is
// found.
void AEGraphScrolling::changeLoopingDisplay()
{
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    if (graph->recordingMode() != Graph::RECORDING || !graph->isLooping())
        return;
    adaptHorizontalScrollBox();
    auto* values = graph->paintProcessor()->valueProcessor();
    if (!values)
        return;
    const int value = m_view.m_pUi->horizontalScrollBox->value();
    if (value > 0) {
        const qint32 block = values->findBlock(std::floor(values->firstTime() + value));
        if (block >= 0)
            values->setFirstBlock(block);
    } else {
        // A value of 0 means that all values fit on one page, so the display starts with the first
        // block.
        values->setFirstBlock(0);
    }
}

void AEGraphScrolling::adaptRecordingModeChange()
{
    controls::HorizontalScrollBox* box = m_view.m_pUi->horizontalScrollBox;
    using Resources = data::DataDisplayGraphPaintResources;
    switch (m_view.graphWidget()->recordingMode()) {
    case Graph::INACTIVE:
        m_view.m_pActions->grid->setEnabled(false);
        box->setScrollBarVisible(false);
        box->setBackgroundBrush(Resources::inactiveBrush());
        break;
    case Graph::STAND_BY:
        m_view.m_pActions->grid->setEnabled(true);
        box->setScrollBarVisible(false);
        box->setBackgroundBrush(Resources::blackBrush());
        break;
    default:
        // Shared by recording and stopped mode; the grid can be switched only in the latter.
        m_view.m_pActions->grid->setEnabled(m_view.graphWidget()->recordingMode() == Graph::STOPPED);
        box->setScrollBarVisible(true);
        box->setBackgroundBrush(Resources::blackBrush());
        break;
    }
}

// The two shortcuts need more than the zoom limits: the menu must be selected, an application
// present and supervision possible. The zoom actions themselves depend on the limits alone.
void AEGraphScrolling::adaptEnlargementInXChange()
{
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    const bool canZoomIn = graph->enlargementInX() < AEDataDisplayGraphWidget::maximumEnlargementInX();
    const bool canZoomOut = graph->enlargementInX() > AEDataDisplayGraphWidget::minimumEnlargementInX();
    const bool keys = m_view.m_menuSelected && m_view.m_pApplication && m_view.m_pMenus->isSupervisionPossible();
    m_view.m_pActions->zoomInShortcut->setEnabled(keys && canZoomIn);
    m_view.m_pActions->zoomOutShortcut->setEnabled(keys && canZoomOut);
    m_view.m_pActions->zoomIn->setEnabled(canZoomIn);
    m_view.m_pActions->zoomOut->setEnabled(canZoomOut);
    // A new zoom changes how much fits on a page, so a looping display has to find its first block
    // again.
    if (graph->recordingMode() == Graph::RECORDING && graph->isLooping())
        emit m_view.loopingDisplayChanged();
    m_view.refreshInfoRulers();
    if (m_view.m_inViewMenu)
        emit m_view.menuBarUpdated();
}

void AEGraphScrolling::stretchUp()
{
    // Waits for a running repaint to finish, so the enlargement does not change in the middle of a
    // frame.
    QMutexLocker locker(m_view.m_pUpdateMutex);
    m_view.graphWidget()->setEnlargementInX(m_view.graphWidget()->nextEnlargementInX());
}

void AEGraphScrolling::stretchDown()
{
    QMutexLocker locker(m_view.m_pUpdateMutex);
    m_view.graphWidget()->setEnlargementInX(m_view.graphWidget()->previousEnlargementInX());
}

void AEGraphScrolling::changeMaxValueInYSize()
{
    AEDataDisplayGraphWidget* graph = m_view.graphWidget();
    const QRect area = graph->geometry();
    // Above the maximum as much room as the scale takes below the value 0; the time tips' room
    // below the scale has no counterpart above.
    const int height = area.bottom() - area.top() - graph->bottomMargin() - graph->scaleMargin();
    if (height > 0)
        graph->setZoomInY(double(graph->maxYValue()) / height);
}

} // namespace tovren::Quorvel::monitoring
