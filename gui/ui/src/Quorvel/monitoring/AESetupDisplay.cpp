/*
 * Carries out the display side of the AE setup page: it turns the cached monitoring set, the
 * scroll position and the key commands into settings for the preview graph and the band graphs. It
 * owns no graphs; it reaches them through the page and the page's band group, and reads the
 * preview graph when it needs the current mode, zoom or grid state. Much of the behaviour depends
 * on the recording mode: while recording, the newest data decides the scroll position, otherwise
 * the user does. Changes that concern others are announced by emitting the page's own signals.
 * Call translate() before service output is set up, because the text template is built there.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupDisplay.h"

#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/controls/MultiPartFooter.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Middleware/utils/SignalRewiring.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidgetGroup.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupMenu.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "gui/ui/src/Quorvel/monitoring/DirectMonitoringSetValueSetter.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "platform/application/RightsManager.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"
#include "core/GuiController.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QMutex>
#include <QScrollBar>

#include <cmath>

namespace tovren::Quorvel::monitoring {

namespace {

using data::DataDisplayGraphWidget;

constexpr double kDefaultViewTimeSpan = 10.0;
// Full scale of offset range code 0, so that code gives a factor of exactly 1 in
// channelVisibleRange() and the larger ranges give more.
constexpr double kSampleFullScale = 1999.0;
// Has to match the placeholders %1 to %4 in translate(), and serviceOutputValues() must deliver at
// least this many strings, since at() does no harmless fallback.
constexpr int kServiceOutValues = 4;

// The tolerance is relative, so it shrinks with the values. Two zeros are equal because 0 <= 0
// holds, but zero and 1e-20 are not. A NaN compares unequal to everything, itself included.
bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// Limits to 0 to 100, so 112.5 becomes 100 and -3 becomes 0. A NaN fails both comparisons and is
// returned as it is.
double limitedToPercent(double value)
{
    if (value > 100.0)
        value = 100.0;
    if (value <= 0.0)
        value = 0.0;
    return value;
}

QString pageText(const char* text)
{
    // The context is the page's class, not this one. Translations are looked up under that name,
    // and with another context translate() would return the source text.
    return QCoreApplication::translate("tovren::Quorvel::monitoring::AESetupWidget", text);
}

bool isGridDrawn(const DataDisplayGraphWidget* graph)
{
    // A graph without a grid painter counts as having no grid.
    return graph->gridPainter() && graph->gridPainter()->isDrawEnabled();
}

// Y values per pixel. QRect's bottom() minus top() is the height less one, and the bottom margin
// is taken off twice: with a height of 101, a margin of 10 and a maximum of 200 the result is 200
// / 80 = 2.5.
double zoomInYOf(const DataDisplayGraphWidget* graph)
{
    const QRect area = graph->geometry();
    return double(graph->maxYValue()) / double(area.bottom() - area.top() - 2 * graph->bottomMargin());
}

} // namespace

// The page is also the QObject parent, so Qt deletes this object with the page and m_pPage needs
// no null checks in the methods.
AESetupDisplay::AESetupDisplay(AESetupWidget* page, const PageState& state)
    : QObject(page), m_pPage(page), m_state(state)
{
}

AESetupDisplay::~AESetupDisplay() = default;

int AESetupDisplay::offsetFullScale(int offsetRangeCode)
{
    static const int fullScales[] = {1999, 2499, 2999, 3999, 4999, 5999, 9999};
    // Codes outside the table are treated as code 0 and so mean no scaling. When the table grows,
    // the 6 has to grow with it.
    if (offsetRangeCode < 0 || offsetRangeCode > 6)
        return fullScales[0];
    return fullScales[offsetRangeCode];
}

// Computes which part of the band, in percent, is visible with the channel's offset and range.
// Without settings the whole band from 0 to 100 is reported.
void AESetupDisplay::channelVisibleRange(const common_messages::monitoring::ae::CAEChannelSettings* settings,
                                         double& lower, double& upper)
{
    if (!settings) {
        lower = 0.0;
        upper = 100.0;
        return;
    }
    // Code 3 gives 3999 / 1999, about 2.0005. An AE offset of 50 then starts at about 24.99, and
    // the visible part is about 49.99 wide, so the range ends near 74.98.
    const double factor = offsetFullScale(settings->getAEOffsetRange()) / kSampleFullScale;
    const double offset = settings->getAEOffset() / factor;
    // Both ends are limited separately: code 0 with an offset of 30 gives 30 to 130, shown as 30
    // to 100.
    lower = limitedToPercent(offset);
    upper = limitedToPercent(offset + 100.0 / factor);
}

double AESetupDisplay::viewTimeSpanOf(const common_messages::monitoring::CMonitoringSet& set)
{
    const double span = set.getViewTimeSpanInSeconds();
    // A span outside the set's own limits is replaced by the default, not moved to the nearest
    // limit. The limits themselves are accepted.
    if (span < set.getViewTimeSpanInSecondsMinValue() || span > set.getViewTimeSpanInSecondsMaxValue())
        return kDefaultViewTimeSpan;
    return span;
}

void AESetupDisplay::setInfoHeaders(bool checked)
{
    m_pPage->bandpassGroup()->setInfoHeaders(checked);
    m_state.infoHeaders = checked;
}

// Makes or cuts the five connections between page and setter. The && chain stops at the first
// failure, so false means that the remaining ones were not attempted. The two page slots come in
// through m_state as member pointers, so this class need not name them.
bool AESetupDisplay::followSetter(bool follow)
{
    AESetupWidget* page = m_pPage;
    DirectMonitoringSetValueSetter* setter = page->directValueSetter();
    using Setter = DirectMonitoringSetValueSetter;
    return rewire(follow, page, &AESetupWidget::menuButtonKeyReleased, setter, &Setter::releaseMenuButtonKey)
        && rewire(follow, page, &AESetupWidget::menuButtonKeyPressed, setter, &Setter::pressMenuButtonKey)
        && rewire(follow, page, &AESetupWidget::monitoringSetUpdated, setter, &Setter::updateMonitoringSet)
        && rewire(follow, setter, &Setter::menuCrementTypeChanged, page, m_state.crementTypeChangedSlot)
        && rewire(follow, setter, &Setter::sendingActiveMonitoringSet, page, m_state.activeSetSentSlot);
}

void AESetupDisplay::setInfoFooter(bool checked)
{
    // Without this check a repeated call would emit layoutUpdated() although nothing had changed.
    if (m_state.infoFooter == checked)
        return;
    m_state.infoFooter = checked;
    AESetupWidget* page = m_pPage;
    DirectMonitoringSetValueSetter* setter = page->directValueSetter();
    if (!checked) {
        // Footer and direct setter take the same place, so hiding one shows the other. An already
        // active setter is only shown, which avoids making its connections twice.
        if (!setter->isActive()) {
            setter->setDataMonitoringApplication(page->application());
            // The setter gets the address of the cached set, so the set must stay alive until the
            // pointer is cleared in the other branch.
            setter->setMonitoringSet(&m_state.cachedSet);
            if (!followSetter(true))
                QUORVEL_WARN(AESetupWidget::getLogger(), "connect failed");
            setter->setActive(true);
            setter->setChannel(page->channel());
        }
        setter->show();
        page->footer()->hide();
    } else {
        page->footer()->show();
        setter->hide();
        if (setter->isActive()) {
            // The connections are cut before application and set become null, so no page signal
            // reaches a setter that has lost them. A failure is only logged and the shutdown goes
            // on.
            if (!followSetter(false))
                QUORVEL_WARN(AESetupWidget::getLogger(), "disconnect failed");
            setter->setDataMonitoringApplication(nullptr);
            setter->setMonitoringSet(nullptr);
            setter->setActive(false);
        }
    }
    // The graphs' height changes with the setter's.
    emit page->layoutUpdated();
}

void AESetupDisplay::toggleLayout()
{
    AEBandpassWidgetGroup* group = m_pPage->bandpassGroup();
    group->setLayoutOrientation(group->layoutOrientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
    emit m_pPage->layoutUpdated();
}

void AESetupDisplay::updateLayout()
{
    changeMaxValueInYSize(true);
    m_pPage->bandpassGroup()->updateGraphs();
}

void AESetupDisplay::changeMaxValueInYSize(bool update)
{
    AEBandpassWidgetGroup* group = m_pPage->bandpassGroup();
    const double preview = zoomInYOf(m_pPage->previewGraph());
    // Only the low band's graph is measured, and the group gets that one figure for its bands.
    // This relies on the band graphs having equal heights.
    const double bands = zoomInYOf(group->view(AEBandpassWidget::bpsLow)->graphWidget());
    group->setZoomInY(bands, preview);
    if (update)
        group->updateGraphs();
}

void AESetupDisplay::stretch(bool up)
{
    // Held until the method returns, so the time scale doesn't change in the middle of work done
    // under the same mutex.
    QMutexLocker locker(m_pPage->updateMutex());
    const SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    m_pPage->bandpassGroup()->setEnlargementInX(up ? graph->nextEnlargementInX() : graph->previousEnlargementInX());
}

void AESetupDisplay::adaptEnlargementInXChange()
{
    const SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    const auto enlargement = graph->enlargementInX();
    // The comparisons are strict: at the maximum only zooming out stays enabled, at the minimum
    // only zooming in.
    m_pPage->menu()->setZoomEnabled(enlargement < SetupDataDisplayGraphWidget::maximumEnlargementInX(),
                                    enlargement > SetupDataDisplayGraphWidget::minimumEnlargementInX());
    if (graph->recordingMode() == DataDisplayGraphWidget::RECORDING && graph->isLooping())
        emit m_pPage->loopingDisplayChanged();
    refreshRulers(false);
    if (m_pPage->menuState() == AESetupWidget::ViewMenu)
        emit m_pPage->menuBarUpdated();
}

// With anyMode false the call works only in stand-by or when stopped, and leaves redrawing and the
// menu bar alone. With true it works in every mode and also announces the menu change.
void AESetupDisplay::toggleGrid(bool anyMode)
{
    const SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    const auto mode = graph->recordingMode();
    if (!anyMode && mode != DataDisplayGraphWidget::STAND_BY && mode != DataDisplayGraphWidget::STOPPED)
        return;
    // The new state is derived from the preview graph and applied to the whole group, which brings
    // graphs that differ back into step.
    m_pPage->bandpassGroup()->setDrawGrid(!isGridDrawn(graph), true);
    if (!anyMode)
        return;
    if (mode != DataDisplayGraphWidget::RECORDING)
        m_pPage->bandpassGroup()->updateGraphs();
    emit m_pPage->menuBarUpdated();
}

void AESetupDisplay::adaptRecordingModeChange()
{
    const auto mode = m_pPage->previewGraph()->recordingMode();
    controls::HorizontalScrollBox* box = m_pPage->scrollBox();
    // Uses the same two modes as toggleGrid(false) accepts; change both together, or the key would
    // be enabled without effect.
    m_pPage->menu()->setGridKeyEnabled(mode == DataDisplayGraphWidget::STAND_BY
                                       || mode == DataDisplayGraphWidget::STOPPED);
    const bool inactive = mode == DataDisplayGraphWidget::INACTIVE;
    box->setScrollBarVisible(!inactive);
    using Resources = data::DataDisplayGraphPaintResources;
    box->setBackgroundBrush(inactive ? Resources::inactiveBrush() : Resources::blackBrush());
}

void AESetupDisplay::adaptHorizontalScrollBox()
{
    QMutex* mutex = m_pPage->updateMutex();
    // Tries the lock instead of waiting, so the GUI isn't held up. If the mutex is taken, the box
    // keeps its old range and the menu bar isn't updated this time.
    if (!mutex->tryLock())
        return;
    const SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    const data::StandardDataDisplayGraphValueProcessor* values = graph->paintProcessor()->valueProcessor();
    // Widened to 64 bits before subtracting, so a last time before the first gives a negative
    // span, which qMax() below turns into a maximum of 0.
    const qint64 span = qint64(values->lastTime()) - qint64(values->firstTime());
    const QRect area = graph->geometry();
    // The time that fits into the graph's width: 800 pixels at an xScale of 100 give 8000. With a
    // span of 20000 the maximum becomes 12000, the offset at which the last page begins.
    const qint64 pageStep = qint64(double(area.right() - area.left() + 1) / values->xScale() * 1000.0);
    // One step covers at least a whole block and at least one drawn point. A period of 2 with
    // blocks of 64 and 16 samples per point gives 2 * 64 = 128.
    const qint64 singleStep = qint64(values->samplePeriod()) * qint64(qMax(values->blockSize(), values->samplesPerPoint()));
    const qint64 maximum = qMax<qint64>(0, span - pageStep);
    controls::HorizontalScrollBox* box = m_pPage->scrollBox();
    {
        // Setting the range can shift the box's value. Blocking its signals keeps that from being
        // reported as scrolling by the user; the inner scope ends the blocking before update().
        const QSignalBlocker blocker(box);
        box->setMaximum(int(maximum));
        box->setPageStep(int(pageStep));
        box->setSingleStep(int(singleStep));
        // While recording, the view stays at the newest data. The maximum has to be set first, or
        // the value could be held at the old one.
        if (graph->recordingMode() == DataDisplayGraphWidget::RECORDING)
            box->setValue(int(maximum));
    }
    box->update();
    // Released before the signal is emitted, so a receiver that needs the mutex can take it.
    mutex->unlock();
    if (m_pPage->menuState() == AESetupWidget::ViewMenu)
        emit m_pPage->menuBarUpdated();
}

// Turns a scroll value, an offset from the first time, into a block index. The sum is cut to 32
// bits to follow a time that wraps: 4294967000 + 500 becomes 204. Callers treat a negative result
// as no block found.
int AESetupDisplay::blockAt(int value) const
{
    const data::StandardDataDisplayGraphValueProcessor* values =
        m_pPage->previewGraph()->paintProcessor()->valueProcessor();
    return values->findBlock(double(quint32(qint64(values->firstTime() + value))));
}

void AESetupDisplay::scrollHorizontal(int value)
{
    // During recording adaptHorizontalScrollBox() sets the position, so values from the box are
    // ignored.
    if (m_pPage->previewGraph()->recordingMode() == DataDisplayGraphWidget::RECORDING)
        return;
    const int row = blockAt(value);
    // If no block is found the graphs stay where they are, but the scroll keys below are still
    // updated.
    if (row >= 0) {
        m_pPage->bandpassGroup()->setFirstBlock(row);
        m_pPage->bandpassGroup()->updateGraphs();
    }
    if (m_pPage->menuState() == AESetupWidget::ViewMenu)
        m_pPage->menu()->enableViewMenuScrollbarButtons(m_pPage->menu()->bar());
}

void AESetupDisplay::resetHorizontalScrollbar()
{
    if (m_pPage->scrollBox()->isEnabled())
        scrollHorizontal(m_pPage->scrollBox()->value());
}

void AESetupDisplay::changeLoopingDisplay()
{
    const SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    if (graph->recordingMode() != DataDisplayGraphWidget::RECORDING || !graph->isLooping())
        return;
    // Run first so that the value read next is the new end position. A value above 0 shows the
    // last page; 0 means that the recording still fits on one page and starts at block 0.
    adaptHorizontalScrollBox();
    const int value = m_pPage->scrollBox()->value();
    if (value > 0) {
        const int row = blockAt(value);
        if (row >= 0)
            m_pPage->bandpassGroup()->setFirstBlock(row);
    } else {
        m_pPage->bandpassGroup()->setFirstBlock(0);
    }
}

void AESetupDisplay::updateCMonitoringSetValues()
{
    m_pPage->bandpassGroup()->setViewTimeSpan(viewTimeSpanOf(m_state.cachedSet));
    refreshRulers(false);
    updateBandLimits();
}

void AESetupDisplay::updateBandLimits()
{
    // Fetched before the early return, so the pointer is current even when the limits come out the
    // same.
    m_state.channelSettings = m_state.cachedSet.internalGetAEChannel(m_pPage->channel());
    double lower = 0.0;
    double upper = 0.0;
    channelVisibleRange(m_state.channelSettings, lower, upper);
    if (nearlyEqual(lower, m_state.lowerBandLimit) && nearlyEqual(upper, m_state.upperBandLimit))
        return;
    m_state.lowerBandLimit = lower;
    m_state.upperBandLimit = upper;
    AEBandpassWidgetGroup* group = m_pPage->bandpassGroup();
    // The upper limit is passed as a distance from the top and the lower one from the bottom: a
    // range of 25 to 75 percent gives 0.25 for both.
    group->setUpperBandLimit(1.0 - upper / 100.0);
    group->setLowerBandLimit(lower / 100.0);
    if (m_pPage->previewGraph()->recordingMode() != DataDisplayGraphWidget::RECORDING)
        group->updateGraphs();
}

void AESetupDisplay::updateDirectSettingsChange()
{
    // A call in another menu state is only reported; the rest still runs.
    if (m_pPage->menuState() != AESetupWidget::DirectSettingsMenu)
        QUORVEL_WARN_FAILED_CHECK();
    SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    // The shown recording was made with settings that have now been sent.
    if (graph->recordingMode() == DataDisplayGraphWidget::STOPPED && graph->paintProcessor()->paintStyle() >= 1) {
        graph->paintProcessor()->setPaintStyle(2);
        graph->repaint();
    }
}

void AESetupDisplay::refreshDirectSettingsPaintStyle()
{
    // Only style 0 is raised to 1, and updateDirectSettingsChange() later raises it to 2. Checking
    // for 0 keeps a further call from taking a recording back from 2 to 1.
    SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    if (m_pPage->menuState() == AESetupWidget::DirectSettingsMenu
        && graph->recordingMode() == DataDisplayGraphWidget::STOPPED && graph->paintProcessor()->paintStyle() == 0) {
        graph->paintProcessor()->setPaintStyle(1);
        graph->repaint();
    }
}

void AESetupDisplay::setServiceOutput(bool set)
{
    // The wish is stored even if it can't be met. The output appears only in developer mode, and a
    // missing rights manager counts as no permission.
    m_state.serviceOutput = set;
    const tovren::Application::RightsManager* rights = GuiController::rightsManagerFromObject(m_pPage);
    if (set && rights && rights->developerMode()) {
        initServiceOutputString(false);
        m_pPage->previewGraph()->setShowServiceOut(true);
    } else {
        m_pPage->previewGraph()->setShowServiceOut(false);
    }
}

void AESetupDisplay::initServiceOutputString(bool reset)
{
    SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    graph->setServiceOutTemplate(m_receptionFormat, QStringLiteral("WWWWWW"));
    // While recording, the values arrive through receptionState(), and after a reset there are
    // none worth showing, so only the template is set in both cases.
    if (reset || graph->recordingMode() == DataDisplayGraphWidget::RECORDING)
        return;
    fillServiceOutValues();
    graph->updateServiceOut();
}

void AESetupDisplay::resetReceptionStatistics()
{
    m_statistics.reset();
}

void AESetupDisplay::receptionState(qint32 timeBehind, qint32 underRuns, qint32 packetsLost,
                                    qint32 packetsDuplicated, qint32 timeLoss)
{
    SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    // States that arrive after recording has ended are dropped, which keeps the statistics as they
    // were at the stop. They are counted even with the output switched off, so switching it on
    // later shows the complete figures.
    if (graph->recordingMode() != DataDisplayGraphWidget::RECORDING)
        return;
    m_statistics.update(ReceptionState{timeBehind, underRuns, packetsLost, packetsDuplicated, timeLoss});
    if (m_state.serviceOutput)
        fillServiceOutValues();
}

void AESetupDisplay::fillServiceOutValues()
{
    QStringList& values = m_pPage->previewGraph()->serviceOutValues();
    // The strings are written straight into the graph's own list, so a list that is too short is
    // left untouched. Nothing is redrawn here; that is up to the caller.
    if (values.size() < kServiceOutValues)
        return;
    const QStringList shown = m_statistics.serviceOutputValues();
    for (int index = 0; index < kServiceOutValues; ++index)
        values[index] = shown.at(index);
}

void AESetupDisplay::onTopLevelWindowStatesChanged(Qt::WindowStates oldState, Qt::WindowStates newState,
                                                   QWidget* topWindow)
{
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Only the step from a normal to a large window counts; going from maximized to full screen is
    // ignored.
    if (!topWindow || (oldState & large) || !(newState & large))
        return;
    // Waits for a single resize, which the slot then disconnects. The connection is string-based
    // because QWidget itself doesn't declare this signal. Qt::UniqueConnection makes a second
    // attempt fail, which shows up as the warning.
    if (!connect(topWindow, SIGNAL(topLevelWindowResized(QWidget*)), m_pPage,
                 SLOT(onTopLevelWindowResized(QWidget*)), Qt::UniqueConnection))
        QUORVEL_WARN(AESetupWidget::getLogger(), "temporary connection failed");
}

void AESetupDisplay::onTopLevelWindowResized(QWidget* topWindow)
{
    if (!topWindow
        || !disconnect(topWindow, SIGNAL(topLevelWindowResized(QWidget*)), m_pPage,
                       SLOT(onTopLevelWindowResized(QWidget*))))
        QUORVEL_WARN_FAILED_CHECK_MSG("disconnection of temporary connection failed");
    // Emitted even if disconnecting failed, so listeners still learn about the new size.
    emit m_pPage->topLevelWidgetMaximized(true);
}

void AESetupDisplay::refreshRulers(bool immediately)
{
    const controls::MultiPartFooter* footer = m_pPage->footer();
    for (controls::SimpleRuler* ruler : {m_pPage->header(), footer->leftRuler, footer->rightRuler}) {
        // repaint() draws before it returns, whereas several update() calls are merged into one
        // later paint event.
        if (immediately)
            ruler->repaint();
        else
            ruler->update();
    }
    AEBandpassWidgetGroup* group = m_pPage->bandpassGroup();
    group->refreshHeaders(immediately);
    group->refreshHeaderToolTips();
}

void AESetupDisplay::translate()
{
    // The placeholders follow the order of serviceOutputValues(). The new text reaches the graph
    // only with the next initServiceOutputString(), so a language change needs that call
    // afterwards.
    m_receptionFormat = QStringList{pageText("Time difference:") + QStringLiteral(" %1"),
                                    pageText("Under runs:") + QStringLiteral(" %2"),
                                    pageText("Packets lost:") + QStringLiteral(" %3"),
                                    pageText("Packets duplicated:") + QStringLiteral(" %4")}
                            .join(QLatin1Char('\n'));
    m_noSensorText = pageText("no sensor");
    m_shortCircuitText = pageText("short circuit in active sensor");
}

} // namespace tovren::Quorvel::monitoring
