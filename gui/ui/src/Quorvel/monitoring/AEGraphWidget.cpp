/*
 * Binds one monitoring module of a connected device to a graph, and keeps the graph, its rulers,
 * its limits and the menus in step with that device. Signals from the device refresh cached copies
 * of the active set, the status and the error status; the graph's settings are derived from those
 * copies, and recording, scrolling, menus and export are handed to helper objects that work back
 * on the view. Measured blocks reach the graph in the calling thread under a mutex, while
 * reception states are relayed to the GUI thread. A device and an assigned module are both needed
 * before anything can be recorded, and they may arrive in either order. Menu rebuilds are mostly
 * requested by a queued signal, so they run after the code that asked for them has returned.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"

#include "ui_AEGraphWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEChannelErrors.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphActions.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphExport.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphLimits.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphMenus.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphRecording.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphScrolling.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "gui/ui/src/Quorvel/monitoring/ReceptionStateRelay.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/RightsManager.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace tovren::Quorvel::monitoring {

namespace {

using Application::DataMonitoringApplication;
using Application::Enums;
using Graph = data::DataDisplayGraphWidget;
using MenuAction = menu::CMenuActions::MenuAction;

// Marks the view as having no module. The accessors for set, status and error status compare with
// it and answer with empty objects, so callers need no check of their own.
constexpr Enums::MonitoringModule kNoModule = static_cast<Enums::MonitoringModule>(-1);
// Seconds shown when the active set's span lies outside its own minimum and maximum;
// updateCMonitoringSetValues makes that choice.
constexpr double kFallbackViewTimeSpan = 10.0;

// Constructed during static initialisation, so the view is known to the factory under its view
// type without any call from this code.
const BaseWidgetFactory::Registrar<AEGraphWidget> registrar(ViewHelpers::VIEW_AE_GRAPH);

// Connections made by signature are resolved at run time, where a misspelt signal or slot yields
// an invalid connection and no compile error. The log entry reports that, and the caller carries
// on.
void warnFailedConnect(bool connected)
{
    if (!connected)
        QUORVEL_WARN(AEGraphWidget::getLogger(), "connect failed!");
}

} // namespace

// The steps build on each other: the helpers exist before a slot can forward to them, the mutex
// and the relay before the collector that uses them, the painters before initActions reads their
// state, and the texts before the service output takes them as its template.
AEGraphWidget::AEGraphWidget(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent), m_pUi(std::make_unique<Ui::AEGraphWidget>())
{
    m_pActions = new AEGraphActions(this);
    m_pMenus = new AEGraphMenus(*this);
    m_pRecording = std::make_unique<AEGraphRecording>(*this);
    m_pScrolling = std::make_unique<AEGraphScrolling>(*this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AEGraphWidget"));
    m_pUi->setupUi(this);
    // Guards the graph between a thread delivering blocks and the destructor shutting the graph
    // down. It must exist before createCollector, because blockAvailableDispatch locks it without
    // a null check.
    m_pUpdateMutex = new QMutex;
    m_fontInfoRulers = QFont(QStringLiteral("Segoe UI"), 10, 75);

    // The rulers learn their side from their style sheets, so they are polished before the
    // delegates take the side as their paint hint.
    for (controls::SimpleRuler* ruler :
         {m_pUi->topRuler, m_pUi->leftRuler, m_pUi->rightRuler, m_pUi->bottomRuler})
        ruler->ensurePolished();
    AEDataDisplayGraphWidget* graph = m_pUi->graphWidget;
    m_pUi->leftRuler->setPaintDelegate(new AEDataRulerPaintDelegate(graph, m_pUi->leftRuler));
    m_pUi->rightRuler->setPaintDelegate(new AEDataRulerPaintDelegate(graph, m_pUi->rightRuler));
    m_pUi->topRuler->setVisible(m_infoHeader);
    m_pUi->bottomRuler->setVisible(m_infoFooter);
    m_pUi->topRuler->setPaintDelegate(new AEGraphRulerPaintDelegate(this, m_pUi->topRuler));
    m_pUi->bottomRuler->setPaintDelegate(new AEGraphRulerPaintDelegate(this, m_pUi->bottomRuler));

    QBrush transparent(Qt::transparent);
    graph->setGridPainter(new data::StandardDataDisplayGraphGridPainter(graph, nullptr, &transparent));
    graph->setScaleInXPainter(new data::StandardDataDisplayGraphScaleInXPainter(graph, nullptr, &transparent));
    QColor tipColour(100, 45, 100);
    tipColour.setAlpha(223);
    QColor tipBackground(Qt::white);
    tipBackground.setAlpha(223);
    graph->setTimeTipPainter(
        new data::StandardDataDisplayGraphTimeTipPainter(graph, QBrush(tipBackground), QPen(tipColour)));
    graph->setSingleLimitsPainter(new data::StandardDataDisplayGraphLimitsPainter(
        graph, QBrush(QColor(0, 0, 255)), QChar(), QPen(Qt::white)));
    graph->setCrashLimitsPainter(new data::StandardDataDisplayGraphLimitsPainter(
        graph, QBrush(QColor(134, 134, 134)), QLatin1Char('C'), QPen(Qt::white)));

    m_outerMargins = m_pUi->horizontalLayout->contentsMargins();
    m_frameMargins = m_pUi->frameLayout->contentsMargins();
    // What the outer margins lose, the frame margins gain, so the graph keeps its place when the
    // selection changes and just the frame moves. With an outer margin of 4 and a frame margin of
    // 1, the unselected pair is 2 and 3, and both pairs add up to 5.
    m_outerMarginsUnselected = m_outerMargins - QMargins(2, 2, 2, 2);
    m_frameMarginsUnselected = m_frameMargins + QMargins(2, 2, 2, 2);
    m_pUi->frameLayout->setContentsMargins(m_frameMarginsUnselected);
    m_pUi->horizontalLayout->setContentsMargins(m_outerMarginsUnselected);

    // Created ahead of the collector, whose reception callback posts through this pointer
    // unchecked.
    m_pReceptionRelay = new ReceptionStateRelay(this);
    connect(m_pReceptionRelay, &ReceptionStateRelay::stateArrived, this, &AEGraphWidget::onThreadReceptionState);
    createCollector();

    connect(this, &AEGraphWidget::graphPostUpdated, this, &AEGraphWidget::postUpdateGraph, Qt::QueuedConnection);
    connect(&m_refreshTimer, &QTimer::timeout, this, &AEGraphWidget::updateGraph);
    // Queued, so the scroll box is adapted from the event loop after the graph has finished its
    // own change, and not in the middle of it.
    connect(graph, &Graph::recordingSizeChanged, this, &AEGraphWidget::adaptHorizontalScrollBox,
            Qt::QueuedConnection);
    connect(graph, &AEDataDisplayGraphWidget::displaySizeChanged, this, &AEGraphWidget::resetHorizontalScrollbar,
            Qt::QueuedConnection);
    connect(graph, &AEDataDisplayGraphWidget::enlargementInXChanged, this,
            &AEGraphWidget::adaptEnlargementInXChange);
    connect(graph, &Graph::maxValueInYChanged, this, &AEGraphWidget::changeMaxValueInYSize);
    connect(graph, &AEDataDisplayGraphWidget::valueSizeChanged, this, &AEGraphWidget::changeMaxValueInYSize);
    connect(graph, &Graph::recordingModeChanged, this, &AEGraphWidget::adaptRecordingModeChange);
    connect(graph, &Graph::maxRecordingSizeReached, this, &AEGraphWidget::reachedMaxRecordingSize);
    connect(this, &AEGraphWidget::loopingDisplayChanged, this, &AEGraphWidget::changeLoopingDisplay,
            Qt::QueuedConnection);
    // The second queued slot on displaySizeChanged. Qt posts queued calls in the order of
    // connection, so resetHorizontalScrollbar runs first and changeLoopingDisplay then works on
    // the reset scroll box. Swapping the two connects would swap that order.
    connect(graph, &AEDataDisplayGraphWidget::displaySizeChanged, this, &AEGraphWidget::changeLoopingDisplay,
            Qt::QueuedConnection);
    connect(graph, &AEDataDisplayGraphWidget::contextMenuEventReceived, this,
            &AEGraphWidget::receiveGraphContextMenu);
    connect(m_pUi->horizontalScrollBox, &controls::HorizontalScrollBox::valueChanged, this,
            &AEGraphWidget::scrollHorizontal);

    // The manager holds the device id for the view, so it is set before getTovrenCommunication or
    // setTovrenCommunication can be called; both use it without a null check. The status overlay
    // needs the same manager.
    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &AEGraphWidget::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &AEGraphWidget::disconnectDevice);
    connect(this, &AEGraphWidget::monitoringSetChanged, this, &AEGraphWidget::changeCMonitoringSetValues);
    connect(this, &AEGraphWidget::menuBarUpdated, this, &AEGraphWidget::updateMenuBar, Qt::QueuedConnection);

    translateFormatsAndStrings();
    initActions();
    initServiceOutputString(false);
    // Called once by hand, because recordingModeChanged reports later changes and the scroll box
    // and grid action must also match the mode the graph starts in.
    adaptRecordingModeChange();
}

// Takes the view down from the data source outwards: the graph stops, the collector thread ends,
// and after that the mutex, the helpers and the widgets go. Deleting the mutex or the widgets
// earlier would leave blockAvailableDispatch working on freed objects.
AEGraphWidget::~AEGraphWidget()
{
    {
        // Waits for a block that is being delivered, so the graph is not shut down halfway through
        // receiveDataBlock. The inner scope releases the lock again before deleteCollector waits
        // for the thread; if it were still held, a thread blocked on it could not end and both
        // sides would hang.
        QMutexLocker locker(m_pUpdateMutex);
        m_pUi->graphWidget->shutDown();
    }
    m_refreshTimer.stop();
    deleteCollector();
    delete m_pUpdateMutex;
    m_pUpdateMutex = nullptr;
    delete m_pMenus;
    // The actions themselves are the view's children; this only holds them.
    delete m_pActions;
    m_pValuesUsage.reset();
    m_pUi.reset();
}

log4cxx::LoggerPtr AEGraphWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.monitoring.AEGraphWidget");
    return logger;
}

QSize AEGraphWidget::sizeHint() const
{
    return minimumSize();
}

// Each check mark is read from the graph or a member before its action is connected. setChecked
// emits toggled and not triggered, so setting the marks from code does not run the slots, which
// listen to triggered.
void AEGraphWidget::initActions()
{
    AEGraphActions& a = *m_pActions;
    // The shortcut actions reach the zoom through the event loop, while the menu actions zoomIn
    // and zoomOut further down call the same slots directly.
    connect(a.zoomInShortcut, &QAction::triggered, this, &AEGraphWidget::stretchUp, Qt::QueuedConnection);
    connect(a.zoomOutShortcut, &QAction::triggered, this, &AEGraphWidget::stretchDown, Qt::QueuedConnection);
    connect(a.gridShortcut, &QAction::triggered, this, &AEGraphWidget::toggleGrid);
    a.grid->setChecked(grid());
    connect(a.grid, &QAction::triggered, this, &AEGraphWidget::setGrid);
    a.progressive->setChecked(paintMode() == Graph::PROGRESSIVE);
    connect(a.progressive, &QAction::triggered, this, &AEGraphWidget::setProgressive);
    a.regressive->setChecked(paintMode() == Graph::REGRESSIVE);
    connect(a.regressive, &QAction::triggered, this, &AEGraphWidget::setRegressive);
    a.median->setChecked(valueDisplay() == data::DataDisplayGraphProcessor::MEDIAN);
    connect(a.median, &QAction::triggered, this, &AEGraphWidget::setMedianSignal);
    a.minMax->setChecked(valueDisplay() == data::DataDisplayGraphProcessor::MIN_MAX);
    connect(a.minMax, &QAction::triggered, this, &AEGraphWidget::setMinMaxSignal);
    a.original->setChecked(valueDisplay() == data::DataDisplayGraphProcessor::ORIGINAL);
    connect(a.original, &QAction::triggered, this, &AEGraphWidget::setOriginalSignal);
    a.header->setChecked(m_infoHeader);
    connect(a.header, &QAction::triggered, this, &AEGraphWidget::setInfoHeader);
    a.footer->setChecked(m_infoFooter);
    connect(a.footer, &QAction::triggered, this, &AEGraphWidget::setInfoFooter);
    a.leftTime->setChecked(leftTimeOutput());
    connect(a.leftTime, &QAction::triggered, this, &AEGraphWidget::setLeftTimeOutput);
    a.rightTime->setChecked(rightTimeOutput());
    connect(a.rightTime, &QAction::triggered, this, &AEGraphWidget::setRightTimeOutput);
    a.quickInfo->setChecked(quickInfoOutput());
    connect(a.quickInfo, &QAction::triggered, this, &AEGraphWidget::setQuickInfoOutput);
    connect(a.restart, &QAction::triggered, this, &AEGraphWidget::restart);
    connect(a.exportData, &QAction::triggered, this, &AEGraphWidget::exportData);
    connect(a.play, &QAction::triggered, this, &AEGraphWidget::startPlay);
    connect(a.stop, &QAction::triggered, this, &AEGraphWidget::stopPlay);
    connect(a.view, &QAction::triggered, this, &AEGraphWidget::enterViewMenu);
    connect(a.setup, &QAction::triggered, this, &AEGraphWidget::switchToSetup);
    connect(a.zoomIn, &QAction::triggered, this, &AEGraphWidget::stretchUp);
    connect(a.zoomOut, &QAction::triggered, this, &AEGraphWidget::stretchDown);
    connect(a.gridToggle, &QAction::triggered, this, &AEGraphWidget::toggleShowGrid);
    connect(a.back, &QAction::triggered, this, &AEGraphWidget::leaveViewMenu);
    a.collector->setChecked(m_useCollectorThread);
    connect(a.collector, &QAction::triggered, this, &AEGraphWidget::setUseCollectorThread);
    a.queuedData->setChecked(m_useQueuedData);
    connect(a.queuedData, &QAction::triggered, this, &AEGraphWidget::setUseQueuedData);
    a.serviceOutput->setChecked(m_serviceOutput);
    connect(a.serviceOutput, &QAction::triggered, this, &AEGraphWidget::setServiceOutput);
}

// ---- page contract ----

void AEGraphWidget::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    BaseWidget::finalizeLoad(mode, icon);
    if (mode != FINALIZE_LOADED && mode != FINALIZE_DROPPED)
        return;
    if (!m_pCollector || !m_pCollector->isValid())
        QUORVEL_WARN_FAILED_CHECK();
    // finalizeLoad may run more than once for the same page. UniqueConnection refuses a second
    // identical connection, so freeze still runs once for each leavingPage.
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this))
        connect(page, &OXMAWidget::leavingPage, this, &AEGraphWidget::freeze, Qt::UniqueConnection);
}

int AEGraphWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_AE_GRAPH;
}

int AEGraphWidget::getTovrenViewProtocol() const
{
    return DeviceFinder::DeviceInfo::PROTOCOL_MONITORING;
}

quint64 AEGraphWidget::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void AEGraphWidget::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

// The window brush becomes transparent in all three colour groups so that what lies behind the
// view shows through, while the base brush changes just for the disabled state. The base class
// comes last and therefore works with the finished palette.
void AEGraphWidget::adaptBackground()
{
    QPalette palette = this->palette();
    const QBrush transparent(Qt::transparent, Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, transparent);
    palette.setBrush(QPalette::Disabled, QPalette::Base, transparent);
    setPalette(palette);
    BaseWidget::adaptBackground();
}

// The frame follows the current outer margins, so selectWidget moves it simply by changing those
// margins and asking for an update.
void AEGraphWidget::drawFrame()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QMargins margins = m_pUi ? m_pUi->horizontalLayout->contentsMargins() : QMargins();
    // A pen stroke is centred on its path. Moving the rectangle in by half the width keeps the
    // whole stroke inside the margins: a width of 4 gives an inset of 2, with 2 pixels painted on
    // each side of the path.
    const double inset = frameWidth() / 2.0;
    const QRectF area = QRectF(rect().marginsRemoved(margins)).adjusted(inset, inset, -inset, -inset);
    QPen pen(QBrush(frameColor()), frameWidth(), Qt::PenStyle(framePenStyle()), Qt::PenCapStyle(frameCapStyle()),
             Qt::PenJoinStyle(frameJoinStyle()));
    // Qt draws a pen of width 0 as a cosmetic line one pixel wide, so a frame without width needs
    // NoPen to be invisible.
    painter.setPen(frameWidth() > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(backgroundColorProperty());
    painter.drawRect(area);
}

// ---- queries ----

bool AEGraphWidget::isSupervisionPossible() const
{
    // Reads the cached status directly and not through monitoringStatus(), so with a device
    // connected it answers even while no module is assigned.
    return m_cachedStatus.isSupervisionPossible();
}

int AEGraphWidget::getSetNumber() const
{
    return monitoringSet().getSetNumber();
}

QString AEGraphWidget::getSetName() const
{
    return monitoringSet().getSetName();
}

int AEGraphWidget::getViewTimeSpanInSeconds() const
{
    // A fraction is cut off here, so 2.5 would give 2. The graph gets its span from
    // updateCMonitoringSetValues, which works with the uncut value.
    return int(monitoringSet().getViewTimeSpanInSeconds());
}

bool AEGraphWidget::isAEChannelAvailable(int channel) const
{
    return monitoringSet().internalIsAEChannelAvaiable(channel);
}

bool AEGraphWidget::isVoltageChannelAvailable(int channel) const
{
    return monitoringSet().internalIsVoltageChannelAvaiable(channel);
}

AEDataDisplayGraphWidget* AEGraphWidget::graphWidget() const
{
    return m_pUi->graphWidget;
}

bool AEGraphWidget::grid() const
{
    const auto* painter = graphWidget()->gridPainter();
    return painter && painter->isDrawEnabled();
}

bool AEGraphWidget::leftTimeOutput() const
{
    const auto* painter = graphWidget()->timeTipPainter();
    return painter && painter->leftTimeOutput();
}

bool AEGraphWidget::rightTimeOutput() const
{
    const auto* painter = graphWidget()->timeTipPainter();
    return painter && painter->rightTimeOutput();
}

bool AEGraphWidget::quickInfoOutput() const
{
    return graphWidget()->isQuickInfoOutput();
}

int AEGraphWidget::paintMode() const
{
    return int(graphWidget()->paintMode());
}

// Without a value processor the answer is ORIGINAL, so the menu still has one signal entry to
// check.
int AEGraphWidget::valueDisplay() const
{
    const auto* values = graphWidget()->paintProcessor()->valueProcessor();
    return values ? int(values->valueDisplay()) : int(data::DataDisplayGraphProcessor::ORIGINAL);
}

void AEGraphWidget::setPaintMode(int mode)
{
    // A stored number that names no mode leaves the graph's own.
    if (mode != Graph::PROGRESSIVE && mode != Graph::REGRESSIVE)
        return;
    graphWidget()->setPaintMode(Graph::PaintMode(mode));
}

// A number outside the range is ignored and the graph keeps its display. The check relies on
// MEDIAN and MIN_MAX being the lowest and highest enumerators; a display added outside them would
// be dropped silently.
void AEGraphWidget::setValueDisplay(int display)
{
    if (display < data::DataDisplayGraphProcessor::MEDIAN || display > data::DataDisplayGraphProcessor::MIN_MAX)
        return;
    graphWidget()->setValueDisplay(data::DataDisplayGraphProcessor::ValueDisplay(display));
}

void AEGraphWidget::setEnlargementInX(AEDataDisplayGraphWidget::Enlargement32 enlargement)
{
    graphWidget()->setEnlargementInX(enlargement);
}

// Returns a reference to a member, which stays valid as long as the view but changes content when
// the cache is refreshed. Code that must compare an old set with a new one has to take a copy
// first.
const common_messages::monitoring::CMonitoringSet& AEGraphWidget::monitoringSet() const
{
    return m_pApplication && m_assignedModule != kNoModule ? m_cachedSet : m_emptySet;
}

const common_messages::monitoring::CMonitoringStatus& AEGraphWidget::monitoringStatus() const
{
    return m_pApplication && m_assignedModule != kNoModule ? m_cachedStatus : m_emptyStatus;
}

const common_messages::monitoring::CErrorStatus& AEGraphWidget::errorStatus() const
{
    return m_pApplication && m_assignedModule != kNoModule ? m_cachedErrorStatus : m_emptyErrorStatus;
}

// Answers false without a device and module, because the cached set and error status then describe
// no module whose channels could be judged.
bool AEGraphWidget::hasChannelError(MeasurementValueChannel channel) const
{
    if (!m_pApplication || m_assignedModule == kNoModule)
        return false;
    return AEChannelErrors::hasChannelError(m_cachedSet, m_cachedErrorStatus, channel);
}

QString AEGraphWidget::channelErrorString() const
{
    if (!m_pApplication || m_assignedModule == kNoModule)
        return QString();
    return AEChannelErrors::channelErrorString(m_cachedSet, m_cachedErrorStatus);
}

QString AEGraphWidget::currentTranslatorId() const
{
    auto* interface = guiController() ? guiController()->applicationInterface() : nullptr;
    return interface ? interface->translationId() : QString();
}

bool AEGraphWidget::can(Application::RightsManager::Privilege privilege) const
{
    return guiController() && guiController()->can(privilege);
}

// ---- options ----

void AEGraphWidget::setGrid(bool grid)
{
    graphWidget()->setDrawGrid(grid, true);
}

void AEGraphWidget::setLeftTimeOutput(bool output)
{
    graphWidget()->setLeftTimeOutput(output);
}

void AEGraphWidget::setRightTimeOutput(bool output)
{
    graphWidget()->setRightTimeOutput(output);
}

void AEGraphWidget::setQuickInfoOutput(bool output)
{
    graphWidget()->setQuickInfoOutput(output);
}

void AEGraphWidget::setInfoHeader(bool show)
{
    m_infoHeader = show;
    m_pUi->topRuler->setVisible(show);
}

void AEGraphWidget::setInfoFooter(bool show)
{
    m_infoFooter = show;
    m_pUi->bottomRuler->setVisible(show);
}

// The action passes its new check state. Unchecking is ignored, since it does not say which mode
// should follow; the mode changes when another entry is checked. The other paint mode and the
// three signal displays work the same way.
void AEGraphWidget::setProgressive(bool checked)
{
    if (checked)
        graphWidget()->setPaintMode(Graph::PROGRESSIVE);
}

void AEGraphWidget::setRegressive(bool checked)
{
    if (checked)
        graphWidget()->setPaintMode(Graph::REGRESSIVE);
}

void AEGraphWidget::setMedianSignal(bool checked)
{
    if (checked)
        graphWidget()->setValueDisplay(data::DataDisplayGraphProcessor::MEDIAN);
}

void AEGraphWidget::setMinMaxSignal(bool checked)
{
    if (checked)
        graphWidget()->setValueDisplay(data::DataDisplayGraphProcessor::MIN_MAX);
}

void AEGraphWidget::setOriginalSignal(bool checked)
{
    if (checked)
        graphWidget()->setValueDisplay(data::DataDisplayGraphProcessor::ORIGINAL);
}

// Meant for the grid shortcut, which has an effect just in STAND_BY and STOPPED. The menu's toggle
// goes through toggleShowGrid and works in each recording mode.
void AEGraphWidget::toggleGrid()
{
    const Graph::RecordingMode mode = graphWidget()->recordingMode();
    if (mode == Graph::STAND_BY || mode == Graph::STOPPED)
        graphWidget()->setDrawGrid(!grid(), true);
}

void AEGraphWidget::toggleShowGrid()
{
    graphWidget()->setDrawGrid(!grid(), false);
    // Outside RECORDING the graph is asked to redraw here so the new grid state shows at once.
    // During a recording no extra redraw is requested.
    if (graphWidget()->recordingMode() != Graph::RECORDING)
        graphWidget()->update();
    emit menuBarUpdated();
}

void AEGraphWidget::setServiceOutput(bool output)
{
    m_serviceOutput = output;
    applyServiceOutput();
}

// The wish in m_serviceOutput is kept apart from the permission. If developer mode is missing, the
// box stays hidden but the wish survives, and onAccessLevelChanged shows the box as soon as the
// right is there. A missing rights manager counts as no permission.
void AEGraphWidget::applyServiceOutput()
{
    auto* rights = GuiController::rightsManagerFromObject(this);
    graphWidget()->setShowServiceOut(m_serviceOutput && rights && rights->developerMode());
}

// An unchanged value returns early, so that a running recording is not restarted for nothing. A
// real change restarts a started graph, because the way data arrives cannot be swapped underneath
// it; setUseQueuedData follows the same rule.
void AEGraphWidget::setUseCollectorThread(bool use)
{
    if (use == m_useCollectorThread)
        return;
    m_useCollectorThread = use;
    if (graphWidget()->isStarted())
        restart();
}

void AEGraphWidget::setUseQueuedData(bool use)
{
    if (use == m_useQueuedData)
        return;
    m_useQueuedData = use;
    if (graphWidget()->isStarted())
        restart();
}

// Rebuilds the button bar directly and not through menuBarUpdated, so entries that depend on
// rights are already adapted when this returns.
void AEGraphWidget::onAccessLevelChanged()
{
    applyServiceOutput();
    refreshInfoRulers();
    internalUpdateMenu(m_pButtonBar);
}

// ---- texts and reception statistics ----

void AEGraphWidget::translateFormatsAndStrings()
{
    // The placeholders stay outside the translated texts, so no translation can lose or renumber
    // one. Their numbers tie each line to a position in the list of statistics values, so a new
    // line needs a matching value.
    m_receptionStatisticsFormat = QStringList{tr("Time difference:") + QStringLiteral(" %1"),
                                              tr("Under runs:") + QStringLiteral(" %2"),
                                              tr("Packets lost:") + QStringLiteral(" %3"),
                                              tr("Packets duplicated:") + QStringLiteral(" %4")}
                                      .join(QLatin1Char('\n'));
    m_pActions->translate();
}

// Sets the labels and, when allowed, the last known values. With reset, or while recording, it
// stops after the labels: a new recording starts without old numbers, and a running one gets its
// values from onThreadReceptionState.
void AEGraphWidget::initServiceOutputString(bool reset)
{
    AEDataDisplayGraphWidget* graph = graphWidget();
    graph->setServiceOutTemplate(m_receptionStatisticsFormat, QStringLiteral("WWWWWW"));
    if (reset || graph->recordingMode() == Graph::RECORDING)
        return;
    graph->serviceOutValues() = m_receptionStatistics.serviceOutputValues();
    graph->updateServiceOut();
}

void AEGraphWidget::onThreadReceptionState(qint32 timeBehind, qint32 occurredBufferUnderRuns, qint32 packetsLost,
                                           qint32 packetsDuplicated, qint32 timeLoss)
{
    AEDataDisplayGraphWidget* graph = graphWidget();
    // States are queued on their way to the GUI thread, so one may still arrive after the
    // recording has stopped. Dropping it keeps the statistics as they were at the stop.
    if (graph->recordingMode() != Graph::RECORDING)
        return;
    // The statistics are updated even while the service output is switched off, so they are
    // complete when it is switched on in the middle of a recording.
    m_receptionStatistics.update({timeBehind, occurredBufferUnderRuns, packetsLost, packetsDuplicated, timeLoss});
    if (m_serviceOutput)
        graph->serviceOutValues() = m_receptionStatistics.serviceOutputValues();
}

void AEGraphWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange && m_pUi) {
        translateFormatsAndStrings();
        initServiceOutputString(false);
        m_pUi->topRuler->update();
        m_pUi->bottomRuler->update();
        m_pUi->topRuler->refreshToolTip();
        emit menuBarUpdated();
    }
    BaseWidget::changeEvent(event);
}

// ---- collector ----

void AEGraphWidget::createCollector()
{
    // The collector gets plain static functions plus this view as owner, and hands the owner back
    // with each call. Both functions may run outside the GUI thread and must not touch widgets
    // without the mutex or the relay.
    m_pCollector = new MeasurementBlocksCollectorThread(this, &AEGraphWidget::blockAvailableDispatch,
                                                        &AEGraphWidget::sendReceptionStateDispatch);
}

void AEGraphWidget::deleteCollector()
{
    if (!m_pCollector)
        return;
    // The source is detached first so that no new data comes in, then the thread is asked to end
    // and waited for. The object may be deleted only after wait() has returned. The null check and
    // the reset pointer make a second call harmless.
    m_pCollector->detachSource();
    m_pCollector->quit();
    m_pCollector->wait();
    delete m_pCollector;
    m_pCollector = nullptr;
}

// The cast is unchecked, so the owner must be the view given in createCollector. The mutex is held
// for the whole handover, which is what makes the destructor wait before it shuts the graph down.
void AEGraphWidget::blockAvailableDispatch(QObject* owner, const Fixed2DConstantColumnsPointer<short>& block,
                                           quint64 timeOffset)
{
    auto* view = static_cast<AEGraphWidget*>(owner);
    QMutexLocker locker(view->m_pUpdateMutex);
    view->m_pUi->graphWidget->receiveDataBlock(block, timeOffset);
}

void AEGraphWidget::sendReceptionStateDispatch(QObject* owner, qint32 timeBehind, qint32 underRuns,
                                               qint32 packetsLost, qint32 packetsDuplicated, qint32 timeLoss)
{
    // Called in the collector's converting thread: the state travels to the GUI thread queued, where
    // the statistics and the graph's service-output values live.
    static_cast<AEGraphWidget*>(owner)->m_pReceptionRelay->post(
        {timeBehind, underRuns, packetsLost, packetsDuplicated, timeLoss});
}

// Joins the same locked path as the collector. The mutex is not recursive, so calling this with
// m_pUpdateMutex already held would block forever.
void AEGraphWidget::onThreadDataBlockAvailable(tovren::Quorvel::Fixed2DConstantShortColumnsPointer block,
                                               quint64 timeOffset)
{
    blockAvailableDispatch(this, block, timeOffset);
}

// ---- device binding ----

void AEGraphWidget::connectDevice(tovren::Application::DevicePtr device)
{
    DataMonitoringApplication* previous = m_pApplication;
    DataMonitoringApplication* application = device ? device->dataMonitoring() : nullptr;
    if (application) {
        m_pApplication = application;
        // Connecting the same application again must not connect the signals twice, or each change
        // would be handled twice. The 1:1 enlargement is also set just for a new application, so a
        // repeated connect keeps the user's zoom.
        if (application != previous) {
            m_applicationConnections = {
                connect(application, &DataMonitoringApplication::activeSetChanged, this,
                        &AEGraphWidget::onMonitoringSetChanged),
                connect(application, &DataMonitoringApplication::statusChanged, this,
                        &AEGraphWidget::onMonitoringStatusChanged),
                connect(application, &DataMonitoringApplication::errorStatusChanged, this,
                        &AEGraphWidget::onMonitoringErrorStatusChanged),
                connect(device.data(), &Application::Device::lockHMIStateChanged, this,
                        &AEGraphWidget::updateMenuBar)};
            for (const QMetaObject::Connection& connection : m_applicationConnections)
                warnFailedConnect(bool(connection));
            graphWidget()->setEnlargementInX(AEDataDisplayGraphWidget::EQUAL_1_TO_1);
        }
        // Example: on the first connect previous is null, so the argument is false and the view is
        // set up in full. A second connect of the same application with a module assigned passes
        // true, which re-reads the active set and leaves a running recording alone. After
        // disconnectDevice the pointer is null again, so the next connect is a full one.
        changeInitiation(m_assignedModule != kNoModule && application == previous);
    }
    adaptEnlargementInXChange();
    refreshInfoRulers();
}

void AEGraphWidget::disconnectDevice(tovren::Application::DevicePtr)
{
    // Playing is stopped and the collector detached while the application pointer is still set.
    // The pointer is cleared before changeInitiation, which then finds no device, fills the caches
    // with empty objects and makes the graph inactive.
    if (m_pApplication) {
        if (m_playing)
            stopPlaying();
        if (m_pCollector)
            m_pCollector->detachSource();
        for (const QMetaObject::Connection& connection : qAsConst(m_applicationConnections)) {
            if (!disconnect(connection))
                QUORVEL_WARN(getLogger(), "disconnect failed!");
        }
        m_applicationConnections.clear();
        m_pApplication = nullptr;
        changeInitiation(false);
        // Passing the current state changes no margins, but it sets or clears the focus again and
        // repeats menuSelectChanged for listeners.
        selectWidget(m_menuSelected);
    }
    m_inViewMenu = false;
    adaptEnlargementInXChange();
    // Covers a disconnect that arrives without an application, when the block above was skipped.
    if (m_playing)
        stopPlaying();
    graphWidget()->goInactive();
    refreshInfoRulers();
    emit monitoringDisconnected();
}

void AEGraphWidget::assignMonitoringModule(tovren::Application::Enums::MonitoringModule module)
{
    if (module == m_assignedModule)
        return;
    // The old recording ends while m_assignedModule still names the old module; the new value is
    // stored after that.
    if (m_playing)
        stopPlaying();
    graphWidget()->goInactive();
    m_assignedModule = module;
    m_pValuesUsage.reset();
    if (module != kNoModule) {
        // Each module gets a fresh usage object with all channels shown, so nothing carries over
        // from the module before. With no module the pointer stays null, and updateLimits takes
        // that as a sign to do nothing.
        m_pValuesUsage = std::make_unique<MeasurementValuesUsage>(Enums::mapFromLocalToTypes(module));
        for (int channel = 0; channel < MeasurementValueChannelCount; ++channel)
            m_pValuesUsage->setShown(channel, true);
    }
    if (m_pApplication)
        changeInitiation(false);
    adaptEnlargementInXChange();
    emit assignedMonitoringModuleChanged(module);
}

// With onlyRefresh the active set is read again through monitoringSetChanged, whose slot runs
// within the emit, and the recording goes on. Otherwise all three caches are replaced and the
// recording state is worked out anew. The caches must be filled before initMonitoringStatus, which
// decides by the cached status.
void AEGraphWidget::changeInitiation(bool onlyRefresh)
{
    if (onlyRefresh) {
        if (!m_pApplication || m_assignedModule == kNoModule)
            QUORVEL_WARN_FAILED_CHECK();
        emit monitoringSetChanged();
    } else {
        auto* module = m_pApplication && m_assignedModule != kNoModule ? m_pApplication->moduleById(m_assignedModule)
                                                                       : nullptr;
        m_cachedSet = module ? module->getCachedActiveSet() : m_emptySet;
        m_cachedStatus = m_pApplication ? m_pApplication->getCachedStatus() : m_emptyStatus;
        m_cachedErrorStatus = m_pApplication ? m_pApplication->getCachedErrorStatus() : m_emptyErrorStatus;
        refreshInfoRulers();
        initMonitoringStatus();
    }
    emit menuBarUpdated();
}

// Brings the graph into the state the device is already in: inactive if supervision is impossible,
// playing if the module is started, and stand-by otherwise. This is needed because a device may
// have been started before the view was connected, so no status change would announce it.
void AEGraphWidget::initMonitoringStatus()
{
    if (!m_pApplication || m_assignedModule == kNoModule || !m_cachedStatus.isSupervisionPossible()) {
        if (m_playing)
            stopPlaying();
        graphWidget()->goInactive();
        refreshInfoRulers();
        return;
    }
    if (m_cachedStatus.isStarted(m_assignedModule)) {
        if (m_playing)
            QUORVEL_WARN_FAILED_CHECK();
        startPlaying();
    } else {
        standBy();
    }
    // Comes after the mode has been settled, because updateLimits chooses the limits by whether
    // the graph is in STAND_BY.
    updateCMonitoringSetValues();
}

// ---- status, error status, active set ----

void AEGraphWidget::onMonitoringStatusChanged()
{
    if (!m_pApplication || m_assignedModule == kNoModule) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Both states are copied, since the cache is overwritten further down. While startPlaying or
    // stopPlaying runs from here, m_cachedStatus still holds the old status.
    const common_messages::monitoring::CMonitoringStatus status = m_pApplication->getCachedStatus();
    const common_messages::monitoring::CMonitoringStatus old = m_cachedStatus;
    m_frozen = false;
    if (!status.isSupervisionPossible()) {
        if (m_playing)
            stopPlaying();
        // A first packet after this would record what the device cannot supervise.
        if (m_waitingForFirstPacket)
            waitForFirstPacket(false);
        graphWidget()->goInactive();
        m_cachedStatus = status;
        refreshInfoRulers();
        internalUpdateMenu(m_pButtonBar);
        refreshInfoRulers();
        return;
    }
    const bool started = status.isStarted(m_assignedModule);
    const bool wasStarted = old.isStarted(m_assignedModule);
    // Acts on the change and not on the state. A status that stays started while something else in
    // it changes leaves the recording untouched; going from stopped to started begins one, and the
    // reverse ends it.
    if (started && !wasStarted) {
        startPlaying();
    } else if (!started && wasStarted) {
        if (m_playing)
            stopPlaying();
        if (m_waitingForFirstPacket) {
            waitForFirstPacket(false);
            // No packet came: the box shows the statistics of the recording that never began, as a
            // stop shows those of one that did, instead of its bare labels.
            initServiceOutputString(false);
        }
    }
    m_cachedStatus = status;
    // Just an inactive graph goes to stand-by, so a stopped recording stays on display. This is
    // also the way back from the setup page: switchToSetup made the graph inactive, and the page's
    // release calls this slot.
    if (graphWidget()->recordingMode() == Graph::INACTIVE)
        standBy();
    updateCMonitoringSetValues();
    adaptEnlargementInXChange();
    emit menuBarUpdated();
}

// Errors affect the header's painting and tooltip alone, so neither the graph nor the recording is
// touched.
void AEGraphWidget::onMonitoringErrorStatusChanged()
{
    m_cachedErrorStatus = m_pApplication ? m_pApplication->getCachedErrorStatus() : m_emptyErrorStatus;
    m_pUi->topRuler->update();
    m_pUi->topRuler->refreshToolTip();
}

void AEGraphWidget::onMonitoringSetChanged(tovren::Application::Enums::MonitoringModule module)
{
    // The application reports set changes for its modules through one signal; those for a module
    // other than the assigned one are ignored.
    if (module == m_assignedModule)
        emit monitoringSetChanged();
}

// Fetches the set again from the device, whereas updateCMonitoringSetValues applies the copy
// already cached. An unknown module gives the empty set, so values of an earlier one do not
// linger.
void AEGraphWidget::changeCMonitoringSetValues()
{
    if (!m_pApplication) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    auto* module = m_assignedModule != kNoModule ? m_pApplication->moduleById(m_assignedModule) : nullptr;
    m_cachedSet = module ? module->getCachedActiveSet() : m_emptySet;
    updateCMonitoringSetValues();
}

void AEGraphWidget::updateCMonitoringSetValues()
{
    const auto& set = m_cachedSet;
    double span = set.getViewTimeSpanInSeconds();
    // Both bounds are allowed values. If a set permits 1 to 60 seconds, 60 is used as it is, while
    // 0 or 75 becomes 10.
    if (span < set.getViewTimeSpanInSecondsMinValue() || span > set.getViewTimeSpanInSecondsMaxValue())
        span = kFallbackViewTimeSpan;
    graphWidget()->setViewTimeSpan(span);
    updateLimits();
    refreshInfoRulers();
}

// Limits are cleared and set anew, so one that has gone from the set also goes from the graph. The
// stand-by flag influences which limits are returned, so this must run again after the recording
// mode has changed.
void AEGraphWidget::updateLimits()
{
    if (!m_pValuesUsage)
        return;
    AEDataDisplayGraphWidget* graph = graphWidget();
    const bool standBy = graph->recordingMode() == Graph::STAND_BY;
    // If the set has no configuration for single limits, those in the graph are left as they are;
    // the crash limits below are rebuilt regardless.
    if (AEGraphLimits::hasSingleLimitConfiguration(m_cachedSet)) {
        if (graph->singleLimitCount() > 0)
            graph->clearSingleLimits();
        for (const AEGraphLimits::Limit& limit : AEGraphLimits::singleLimits(m_cachedSet, *m_pValuesUsage, standBy))
            graph->setSingleLimit(limit.column, limit.number, limit.value);
    }
    if (graph->crashLimitCount() > 0)
        graph->clearCrashLimits();
    for (const AEGraphLimits::Limit& limit : AEGraphLimits::crashLimits(m_cachedSet, *m_pValuesUsage, standBy))
        graph->setCrashLimit(limit.column, limit.number, limit.value);
}

// ---- recording (AEGraphRecording) ----

void AEGraphWidget::startPlay() { m_pRecording->startPlay(); }
// The forwarders keep these names as members of the view, which is the receiver in the connections
// above. Qt then drops the connections together with the view, and the helpers need not be objects
// with slots.
void AEGraphWidget::stopPlay() { m_pRecording->stopPlay(); }
void AEGraphWidget::startPlaying() { m_pRecording->startPlaying(); }
void AEGraphWidget::stopPlaying() { m_pRecording->stopPlaying(); }
// Besides the recording helper itself, onMonitoringStatusChanged calls this with false to give up
// waiting, and ignores the result there.
bool AEGraphWidget::waitForFirstPacket(bool wait) { return m_pRecording->waitForFirstPacket(wait); }
void AEGraphWidget::receiveFirstMeasurementData(common_messages::monitoring::CMeasurementData data)
{
    m_pRecording->receiveFirstMeasurementData(data);
}
void AEGraphWidget::standBy(bool inactive) { m_pRecording->standBy(inactive); }
void AEGraphWidget::freeze() { m_pRecording->freeze(); }
void AEGraphWidget::restart() { m_pRecording->restart(); }
void AEGraphWidget::reachedMaxRecordingSize() { m_pRecording->reachedMaxRecordingSize(); }
void AEGraphWidget::updateGraph() { m_pRecording->updateGraph(); }
void AEGraphWidget::postUpdateGraph() { m_pRecording->postUpdateGraph(); }

// ---- scrolling, zoom, recording mode (AEGraphScrolling) ----

void AEGraphWidget::adaptHorizontalScrollBox() { m_pScrolling->adaptHorizontalScrollBox(); }
void AEGraphWidget::scrollHorizontal(int value) { m_pScrolling->scrollHorizontal(value); }
void AEGraphWidget::resetHorizontalScrollbar() { m_pScrolling->resetHorizontalScrollbar(); }
void AEGraphWidget::changeLoopingDisplay() { m_pScrolling->changeLoopingDisplay(); }
void AEGraphWidget::adaptRecordingModeChange() { m_pScrolling->adaptRecordingModeChange(); }
void AEGraphWidget::adaptEnlargementInXChange() { m_pScrolling->adaptEnlargementInXChange(); }
void AEGraphWidget::stretchUp() { m_pScrolling->stretchUp(); }
void AEGraphWidget::stretchDown() { m_pScrolling->stretchDown(); }
void AEGraphWidget::changeMaxValueInYSize() { m_pScrolling->changeMaxValueInYSize(); }

// ---- menus ----

void AEGraphWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    // A null bar means that the view has lost the button bar and is no longer selected. The
    // pointer is stored before the update because later queued updates read it; the view does not
    // delete the bar.
    m_pButtonBar = bar;
    internalUpdateMenu(bar);
    selectWidget(bar != nullptr);
}

void AEGraphWidget::internalUpdateMenu(menu::IButtonBar* bar)
{
    // The bar may be null, since callers pass m_pButtonBar whatever it holds, so the menu helper
    // has to cope with that.
    m_pMenus->updateMenu(bar);
}

// Runs queued when asked for through menuBarUpdated, so the bar is not rebuilt while one of its
// own buttons is still being handled. A change of the device's HMI lock calls it without that
// detour.
void AEGraphWidget::updateMenuBar()
{
    internalUpdateMenu(m_pButtonBar);
}

void AEGraphWidget::onButtonMenuPressed(int, MenuAction action)
{
    // The scroll keys operate the scroll bar inside the box. triggerAction moves it by one single
    // step and stops at the ends of its range, just as a click on its arrow would. If the box has
    // no scroll bar, the keys do nothing.
    QScrollBar* bar = m_pUi->horizontalScrollBox->findChild<QScrollBar*>();
    switch (action) {
    case MenuAction::eMenuStart:
        startPlay();
        break;
    case MenuAction::eMenuStop:
        stopPlay();
        break;
    case MenuAction::eMenuScrollLeft:
        if (bar)
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case MenuAction::eMenuScrollRight:
        if (bar)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        break;
    }
}

// Pressing start or stop changes which keys apply, and the bar is refreshed on release. Scroll
// keys are left out here, as onPressButtonMenuReleased evaluates them.
void AEGraphWidget::onButtonMenuReleased(int, MenuAction action)
{
    if (action == MenuAction::eMenuStart || action == MenuAction::eMenuStop)
        emit menuBarUpdated();
}

void AEGraphWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    // Scrolling may have reached an end of the recording, so just the scroll keys are evaluated
    // again, without rebuilding the whole menu.
    if (action == MenuAction::eMenuScrollLeft || action == MenuAction::eMenuScrollRight)
        m_pMenus->evaluateScrollKeys(m_pMenus->viewMenuBarOf(m_pButtonBar));
}

void AEGraphWidget::enterViewMenu()
{
    if (m_inViewMenu)
        QUORVEL_WARN_FAILED_CHECK();
    // The flag is all that is switched here; the bar follows when the queued update runs.
    // disconnectDevice clears the flag as well, so a newly connected device starts from the main
    // menu.
    m_inViewMenu = true;
    emit menuBarUpdated();
}

void AEGraphWidget::leaveViewMenu()
{
    if (!m_inViewMenu)
        QUORVEL_WARN_FAILED_CHECK();
    m_inViewMenu = false;
    emit menuBarUpdated();
}

void AEGraphWidget::receiveGraphContextMenu(QContextMenuEvent* event)
{
    m_pMenus->runContextMenu(event);
}

// Margins and enlargement are adapted on a real change, while focus and menuSelectChanged are
// repeated on each call. disconnectDevice relies on this when it passes the unchanged state.
void AEGraphWidget::selectWidget(bool selected)
{
    if (selected != m_menuSelected) {
        m_menuSelected = selected;
        m_pUi->frameLayout->setContentsMargins(selected ? m_frameMargins : m_frameMarginsUnselected);
        m_pUi->horizontalLayout->setContentsMargins(selected ? m_outerMargins : m_outerMarginsUnselected);
        adaptEnlargementInXChange();
        update();
    }
    if (selected) {
        setFocus(Qt::TabFocusReason);
        emit menuSelectChanged(true);
    } else {
        emit menuSelectChanged(false);
        clearFocus();
    }
}

// ---- setup page ----

void AEGraphWidget::switchToSetup()
{
    if (!m_pApplication)
        return;
    // Asked again at the moment of the trigger, because rights or device state may have changed
    // since the menu was last built.
    if (!m_pMenus->maySetup()) {
        QUORVEL_WARN(getLogger(), "AE setup refused: not allowed now");
        return;
    }
    if (m_playing)
        stopPlaying();
    graphWidget()->goInactive();
    OXMAWidget* page = GuiController::oxmaWidgetFromObject(this);
    QWidget* setup = page ? page->addTemporaryPageWidget(ViewHelpers::VIEW_AE_SETUP, this) : nullptr;
    // Checked by the full class name in the meta-object, so this code does not need the setup
    // page's header. The name must match the class including its namespaces, or the page is
    // refused.
    if (!setup || !setup->inherits("tovren::Quorvel::monitoring::AESetupWidget")) {
        QUORVEL_WARN(getLogger(), "failed to create ae setup widget");
        // With no setup page there will be no release signal to bring the graph back from
        // inactive, so stand-by is entered right here.
        standBy();
        return;
    }
    // By signature: the setup page is a view of its own library part, found through the factory.
    warnFailedConnect(connect(this, SIGNAL(monitoringConnected(tovren::Application::DataMonitoringApplication*)),
                              setup, SLOT(connectMonitoring(tovren::Application::DataMonitoringApplication*))));
    warnFailedConnect(connect(this, SIGNAL(monitoringDisconnected()), setup, SLOT(disconnectMonitoring())));
    warnFailedConnect(connect(setup, SIGNAL(setupLeft(QObject*)), this, SLOT(leaveSetup(QObject*))));
    // Queued, so the view takes up monitoring again after the setup page has finished its own
    // release. The slot finds the graph inactive and puts it into stand-by, or starts it if the
    // status has changed to started.
    warnFailedConnect(connect(setup, SIGNAL(temporaryPageWidgetReleased()), this, SLOT(onMonitoringStatusChanged()),
                              Qt::QueuedConnection));
    // Emitted after the connections are made; any earlier and the setup page would miss the
    // application it is to work with.
    emit monitoringConnected(m_pApplication);
}

void AEGraphWidget::leaveSetup(QObject* aeSetup)
{
    // The setup may have changed the span or the channels, so the zoom starts again at 1:1. A null
    // sender is ignored.
    if (aeSetup)
        graphWidget()->setEnlargementInX(AEDataDisplayGraphWidget::EQUAL_1_TO_1);
}

// ---- export ----

void AEGraphWidget::exportData()
{
    if (!m_pApplication || m_assignedModule == kNoModule)
        return;
    auto* module = m_pApplication->moduleById(m_assignedModule);
    if (!module)
        return;
    // Tested after the module lookup and right before the export, independently of whether the
    // menu entry was enabled.
    if (!m_pMenus->mayExport()) {
        QUORVEL_WARN(getLogger(), "export refused: not allowed now");
        return;
    }
    AEGraphExport::run(this, module);
}

// ---- painting and mouse ----

void AEGraphWidget::refreshInfoRulers(bool immediate)
{
    // The widgets are gone once the destructor has reset them, and a refresh may also be asked for
    // by helpers.
    if (!m_pUi)
        return;
    for (controls::SimpleRuler* ruler : {m_pUi->topRuler, m_pUi->bottomRuler}) {
        // repaint() paints before it returns, whereas update() lets Qt merge several requests into
        // one paint. The immediate form is for callers that need the rulers current at once.
        if (immediate)
            ruler->repaint();
        else
            ruler->update();
    }
    m_pUi->topRuler->refreshToolTip();
}

void AEGraphWidget::paintEvent(QPaintEvent* event)
{
    BaseWidget::paintEvent(event);
    // The marks are painted after the base class so that they lie on top. The painter lives in its
    // own block and has therefore ended before the signal below is emitted.
    if (m_menuSelected) {
        QPainter painter(this);
        drawMenuSelectionMarks(&painter);
    }
    emit menuBarUpdated();
}

void AEGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event)
        return;
    // A press on a view without a device asks for a connection and is not passed on to the base
    // class. This holds just when the direct parent has the given object name; in any other place
    // the press is handled as usual. The position is in this widget's coordinates.
    if (!m_pApplication && parentWidget() && parentWidget()->objectName() == QLatin1String("m_pOXMAWidget")) {
        emit connectRequired(this, event->pos());
        return;
    }
    BaseWidget::mousePressEvent(event);
}

} // namespace tovren::Quorvel::monitoring
