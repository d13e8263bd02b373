/*
 * Runs the AE setup page: it binds to a monitoring application, keeps copies of its set, status
 * and error status, and forwards most work to three helpers for menu, display and recording.
 * Setting up goes from the constructor through setTemporaryPageOwner() to connectMonitoring();
 * from then on the application's signals drive the page until leaveSetup() ends it. Measured
 * blocks come in on the collector's thread and reach the recording directly, while reception
 * statistics pass through a relay to the GUI thread. Many of the page's own signals are connected
 * to it as queued, so that the emitting method finishes before the follow-up work starts.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"

#include "ui_AESetupWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/controls/MultiPartFooter.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/ProxiedTimeTipRulerPaintDelegate.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphProxyTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Middleware/utils/SignalRewiring.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidgetGroup.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupDisplay.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupMenu.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupRecording.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupSettings.h"
#include "gui/ui/src/Quorvel/monitoring/DirectMonitoringSetValueSetter.h"
#include "gui/ui/src/Quorvel/monitoring/ReceptionStateRelay.h"
#include "gui/ui/src/Quorvel/monitoring/SetupBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesUsage.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/application/Device.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QResizeEvent>

#include <optional>
#include <utility>

namespace tovren::Quorvel::monitoring {

namespace {

using common_messages::monitoring::CErrorStatus;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::CMonitoringStatus;
using common_messages::monitoring::CSetupData;
using data::DataDisplayGraphWidget;
using tovren::Application::DataMonitoringApplication;
using tovren::Application::DataMonitoringModule;
using tovren::Application::Enums;
using MenuAction = menu::CMenuActions::MenuAction;

// Constructed before main code uses the page, this object enters the class in the widget factory
// under its view type. The constructor below mentions it merely to keep it from counting as
// unused.
const BaseWidgetFactory::Registrar<AESetupWidget> registered{ViewHelpers::VIEW_AE_SETUP};

bool isSetupState(const CMonitoringStatus& status)
{
    return status.getState() == CMonitoringStatus::SetupState;
}

// What a key of the direct setter is about to do, which its press and its release both need the
// right to; nothing for the page's other keys.
std::optional<AESetupMenu::Use> directSetterUse(MenuAction action)
{
    switch (action) {
    case MenuAction::eMenuUp:
    case MenuAction::eMenuDown:
        return AESetupMenu::Use::DirectSelect;
    case MenuAction::eMenuInc:
    case MenuAction::eMenuDec:
        return AESetupMenu::Use::DirectStep;
    default:
        return std::nullopt;
    }
}

// The page that a collector callback names as its owner; anything else is a failed check.
AESetupWidget* pageOf(QObject* owner)
{
    // The cast of a null owner gives null too, so callers need a single test. A null result means
    // that the callback's data is dropped.
    auto* page = qobject_cast<AESetupWidget*>(owner);
    if (!page)
        QUORVEL_WARN_FAILED_CHECK();
    return page;
}

} // namespace

AESetupWidget::AESetupWidget(GuiController* controller, QWidget* parent)
    : TemporaryPageWidget(controller, parent, DISPLAY_FULL, INCORPORATE_EXCLUSIVE)
    , m_pUi(std::make_unique<Ui::AESetupWidget>())
    , m_pUpdateMutex(std::make_unique<QMutex>())
{
    Q_UNUSED(registered);
    m_pMenu = new AESetupMenu(this, AESetupMenu::PageState{m_menuState, &AESetupWidget::setInfoFooter});
    m_pDisplay = new AESetupDisplay(
        this, AESetupDisplay::PageState{m_infoHeaders, m_infoFooter, m_serviceOutput, m_cachedSet, m_pChannelSettings,
                                        m_lowerBandLimit, m_upperBandLimit,
                                        &AESetupWidget::updateDirectSettingsMenuCrementType,
                                        &AESetupWidget::updateDirectSettingsChange});
    // The structure holds references to the page's members, so both sides work on the same state.
    // The usage object is passed as a reference to its unique_ptr, which lets the recording see a
    // replacement made by the page.
    m_pRecording = std::make_unique<AESetupRecording>(
        *this, AESetupRecording::PageState{m_playing, m_waiting, m_cachedStatus, m_usedValueCount, m_pValuesUsage,
                                           &AESetupWidget::receiveFirstSetupData});

    m_pUi->setupUi(this);
    directValueSetter()->setGuiController(controller);

    m_pageFont = QFont(QStringLiteral("Segoe UI"), 10, 75);
    m_rulerFont = m_pageFont;
    m_rulerFont.setPointSize(9);

    AEBandpassWidgetGroup* group = bandpassGroup();
    group->setInfoHeaders(true);
    m_infoHeaders = true;
    setInfoFooter(true);

    // The header takes its side from its style sheet, and the delegate its paint hint from the side.
    header()->ensurePolished();
    for (controls::SimpleRuler* ruler : {header(), footer()->leftRuler, footer()->middleRuler, footer()->rightRuler})
        ruler->setPaintDelegate(new AESetupRulerPaintDelegate(this, ruler));
    // The upper limit is included on purpose: bpsInvalid is the index of the preview's view, which
    // has a header ruler like the real bands.
    for (int band = AEBandpassWidget::bpsLow; band <= AEBandpassWidget::bpsInvalid; ++band) {
        controls::SimpleRuler* ruler = group->view(AEBandpassWidget::TAEBandPassSelection(band))->headerRuler();
        ruler->setPaintDelegate(new AESetupRulerPaintDelegate(this, ruler));
    }

    group->setGridPainters(&data::StandardDataDisplayGraphGridPainter::staticMetaObject, nullptr, nullptr);
    group->setScaleInXPainters(&data::StandardDataDisplayGraphScaleInXPainter::staticMetaObject, nullptr, nullptr);
    group->setBackgroundPainters(&SetupDataDisplayGraphBackgroundPainter::staticMetaObject, nullptr, nullptr);
    // The limits are kept as percentages and the graphs take fractions: 50 is passed as 0.5.
    group->setUpperBandLimit(m_upperBandLimit / 100.0);
    group->setLowerBandLimit(m_lowerBandLimit / 100.0);

    m_pReceptionRelay = new ReceptionStateRelay(this);
    connect(m_pReceptionRelay, &ReceptionStateRelay::stateArrived, this, &AESetupWidget::onThreadReceptionState);
    // The collector knows the page as a plain QObject and calls two static functions with it;
    // pageOf() turns that owner back into the page.
    m_pCollector = std::make_unique<SetupBlocksCollectorThread>(this, &AESetupWidget::blockAvailableDispatch,
                                                                &AESetupWidget::sendReceptionStateDispatch);

    // Queued, so that a repaint put off because the update mutex was busy starts from the event
    // loop later, not inside the emit.
    connect(this, &AESetupWidget::graphPostUpdated, this, &AESetupWidget::postUpdateGraph, Qt::QueuedConnection);
    connect(&m_refreshTimer, &QTimer::timeout, this, &AESetupWidget::updateGraph);

    SetupDataDisplayGraphWidget* preview = previewGraph();
    m_pTimeTipProxy = new data::StandardDataDisplayGraphProxyTimeTipPainter(
        preview, footer()->leftMiddleRuler, footer()->m_middleRightRuler, false, nullptr, nullptr);
    footer()->leftMiddleRuler->setFont(m_rulerFont);
    footer()->m_middleRightRuler->setFont(m_rulerFont);
    footer()->leftMiddleRuler->setPaintDelegate(m_pTimeTipProxy->leftRulerDelegate());
    footer()->m_middleRightRuler->setPaintDelegate(m_pTimeTipProxy->rightRulerDelegate());
    preview->setTimeTipPainter(m_pTimeTipProxy);

    // Needs the display helper and the graphs, so it follows their creation. It comes before the
    // usage object is reset, which must get the stored channel and not the initial one, and before
    // the preview's signals are connected, so the changes made while loading do not run the slots
    // below.
    loadSettings();
    m_pValuesUsage = std::make_unique<SetupValuesUsage>();
    m_pValuesUsage->reset(m_channel);

    connect(preview, &DataDisplayGraphWidget::recordingSizeChanged, this, &AESetupWidget::adaptHorizontalScrollBox,
            Qt::QueuedConnection);
    connect(preview, &SetupDataDisplayGraphWidget::displaySizeChanged, this,
            &AESetupWidget::resetHorizontalScrollbar, Qt::QueuedConnection);
    connect(preview, &SetupDataDisplayGraphWidget::enlargementInXChanged, this,
            &AESetupWidget::adaptEnlargementInXChange);
    connect(preview, &DataDisplayGraphWidget::maxValueInYChanged, this,
            qOverload<>(&AESetupWidget::changeMaxValueInYSize));
    connect(preview, &SetupDataDisplayGraphWidget::valueSizeChanged, this,
            qOverload<>(&AESetupWidget::changeMaxValueInYSize));
    connect(preview, &DataDisplayGraphWidget::recordingModeChanged, this, &AESetupWidget::adaptRecordingModeChange);
    connect(preview, &DataDisplayGraphWidget::maxRecordingSizeReached, this, &AESetupWidget::reachedMaxRecordingSize);
    // The second slot on displaySizeChanged. Both are queued to the same object and run in the
    // order of connection, so the scrollbar is reset before the looping display is adapted.
    connect(preview, &SetupDataDisplayGraphWidget::displaySizeChanged, this, &AESetupWidget::changeLoopingDisplay,
            Qt::QueuedConnection);
    connect(this, &AESetupWidget::loopingDisplayChanged, this, &AESetupWidget::changeLoopingDisplay,
            Qt::QueuedConnection);
    connect(this, &AESetupWidget::layoutUpdated, this, &AESetupWidget::updateLayout, Qt::QueuedConnection);
    connect(this, &AESetupWidget::monitoringSetChanged, this, &AESetupWidget::changeCMonitoringSetValues);
    // Queued, so that connectMonitoring() has set the menu state and asked for the menu before the
    // status is handled.
    connect(this, &AESetupWidget::withSetupStatusConnected, this, &AESetupWidget::onMonitoringStatusChanged,
            Qt::QueuedConnection);
    connect(this, &AESetupWidget::channelSelectionChanged, this, &AESetupWidget::changeChannelSelection,
            Qt::QueuedConnection);
    connect(this, &AESetupWidget::menuBarUpdated, this, &AESetupWidget::updateMenuBar, Qt::QueuedConnection);
    connect(this, &AESetupWidget::topLevelWidgetMaximized, this, qOverload<bool>(&AESetupWidget::changeMaxValueInYSize),
            Qt::QueuedConnection);
    // Connected after the graphs' signals; the range stays 0 to 0 until the display adapts it, so
    // there is nothing to scroll at the start.
    connect(scrollBox(), &controls::HorizontalScrollBox::valueChanged, this, &AESetupWidget::scrollHorizontal);

    m_pDisplay->translate();
    m_pMenu->translate();
    connectActions();
    m_pMenu->initActions();
    scrollBox()->setMinimum(0);
    scrollBox()->setMaximum(0);
    // The mode the graphs already have raised no signal that the page could hear, so the first
    // adaptation is called by hand.
    adaptRecordingModeChange();
}

void AESetupWidget::connectActions()
{
    using Slot = void (AESetupWidget::*)();
    const AESetupMenu* keys = m_pMenu;
    // The shortcuts change the layout and the zoom, which the key's own handling must not see half done.
    const std::pair<QAction*, Slot> queued[] = {{keys->layoutShortcut(), &AESetupWidget::toggleLayout},
                                                {keys->zoomInShortcut(), &AESetupWidget::stretchUp},
                                                {keys->zoomOutShortcut(), &AESetupWidget::stretchDown}};
    for (const auto& [action, slot] : queued)
        connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
    // These run inside the action's own signal. The grid has two entries: its shortcut toggles
    // with false and its soft key with true, which the two slots pass on to the display.
    const std::pair<QAction*, Slot> direct[] = {{keys->gridShortcut(), &AESetupWidget::toggleGrid},
                                                {keys->playAction(), &AESetupWidget::startPlay},
                                                {keys->stopAction(), &AESetupWidget::stopPlay},
                                                {keys->viewAction(), &AESetupWidget::enterViewMenu},
                                                {keys->directSettingsAction(), &AESetupWidget::enterDirectSettings},
                                                {keys->channelAction(), &AESetupWidget::toggleChannelSelection},
                                                {keys->exitAction(), &AESetupWidget::leaveSetup},
                                                {keys->zoomInAction(), &AESetupWidget::stretchUp},
                                                {keys->zoomOutAction(), &AESetupWidget::stretchDown},
                                                {keys->gridAction(), &AESetupWidget::toggleShowGrid},
                                                {keys->viewBackAction(), &AESetupWidget::leaveViewMenu},
                                                {keys->directBackAction(), &AESetupWidget::leaveDirectSettingsMenu}};
    for (const auto& [action, slot] : direct)
        connect(action, &QAction::triggered, this, slot);
}

AESetupWidget::~AESetupWidget()
{
    {
        QMutexLocker locker(m_pUpdateMutex.get());
        // The recording gives blocks to the graphs under this same mutex. Holding it here means
        // that the shutdown waits for a block being taken and cannot fall into the middle of it.
        bandpassGroup()->shutDown();
    }
    m_refreshTimer.stop();
    // Detached without the update mutex held: a packet in flight may be waiting for it.
    if (m_pCollector->isAttached())
        m_pCollector->detachSource();
    // quit() merely asks the thread to end; wait() blocks until it has. Its callbacks use this
    // page and the recording, so the thread must be finished before the members are destroyed, and
    // before the collector object itself goes.
    m_pCollector->quit();
    m_pCollector->wait();
    m_pCollector.reset();
}

log4cxx::LoggerPtr AESetupWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.monitoring.AESetupWidget");
    return logger;
}

int AESetupWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_AE_SETUP;
}

int AESetupWidget::getTovrenViewProtocol() const
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_MONITORING;
}

void AESetupWidget::setTovrenCommunication(quint64)
{
    // The page is bound through its owner's application, never by a device id of its own.
}

bool AESetupWidget::getTovrenMenuAvailable() const
{
    return true;
}

AEBandpassWidgetGroup* AESetupWidget::bandpassGroup() const
{
    return m_pUi->bandpassWidgetsGroup;
}

SetupDataDisplayGraphWidget* AESetupWidget::previewGraph() const
{
    // The band bpsInvalid selects the sixth view, whose graph is the preview. Zoom, scrolling and
    // recording mode of the page are read from this one.
    return m_pUi->bandpassWidgetsGroup->view(AEBandpassWidget::bpsInvalid)->graphWidget();
}

controls::SimpleRuler* AESetupWidget::header() const
{
    return m_pUi->header;
}

controls::MultiPartFooter* AESetupWidget::footer() const
{
    return m_pUi->multiFooter;
}

controls::HorizontalScrollBox* AESetupWidget::scrollBox() const
{
    return m_pUi->horizontalScrollBox;
}

DirectMonitoringSetValueSetter* AESetupWidget::directValueSetter() const
{
    return m_pUi->directValueSetter;
}

bool AESetupWidget::setTemporaryPageOwner(BaseWidget* owner)
{
    // Refuses a null owner and any other kind of widget before it changes anything, so a false
    // result leaves the page as it was.
    if (!qobject_cast<AEGraphWidget*>(owner))
        return false;
    m_pOwner = owner;
    // No module is known until connectMonitoring() finds one for the channel; the status slot
    // checks for this value.
    m_module = NoModule;
    m_pValuesUsage = std::make_unique<SetupValuesUsage>();
    m_pValuesUsage->reset(m_channel);

    if (auto* page = qobject_cast<OXMAWidget*>(parentWidget())) {
        // The page follows its parent both before and after the parent's own resize handling. The
        // two leaving signals end the setup in the same way as the exit key.
        connect(page, &OXMAWidget::preResized, this, &AESetupWidget::onParentResized);
        connect(page, &OXMAWidget::postResized, this, &AESetupWidget::onParentResized);
        connect(page, &OXMAWidget::leavingPage, this, &AESetupWidget::leaveSetup);
        connect(page, &OXMAWidget::leavingWidgetMode, this, &AESetupWidget::leaveSetup);
        // On Linux the page always stands in the host's own window: the embedded variant belongs to
        // another platform's host, so the window's state is always followed.
        if (QWidget* top = page->getTopLevelWidget()) {
            // The string form is used because the window is known just as a QWidget, which does
            // not declare this signal. The lookup happens at run time, and a window without the
            // signal costs no more than a debug message.
            if (!connect(top, SIGNAL(windowStateChanged(Qt::WindowStates, Qt::WindowStates, QWidget*)), this,
                         SLOT(onTopLevelWindowStatesChanged(Qt::WindowStates, Qt::WindowStates, QWidget*))))
                QUORVEL_DEBUG(getLogger(), "the host window reports no state changes");
        }
    }
    // Quitting goes through the normal departure too, so the settings are saved. If the page has
    // already left, the guard in leaveSetup() makes this call do nothing.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &AESetupWidget::leaveSetup);
    return true;
}

void AESetupWidget::onParentResized(QResizeEvent* ev)
{
    if (!ev)
        return;
    // Width and height are each held at the page's minimum: a parent 800 wide with a minimum of
    // 1000 gives a page 1000 wide, which then reaches beyond its parent.
    setGeometry(0, 0, qMax(ev->size().width(), minimumWidth()), qMax(ev->size().height(), minimumHeight()));
}

// Binding

void AESetupWidget::connectMonitoring(DataMonitoringApplication* monitoring)
{
    // A null application counts as a refusal and sends the page away at once, with its settings
    // saved. Otherwise the module is chosen first, since the copies of set and status below depend
    // on it.
    m_pApplication = monitoring;
    if (!m_pApplication) {
        leaveSetup();
        return;
    }
    selectModuleForChannel();
    if (m_module == NoModule) {
        // Cleared before leaving, so that leaveSetup() finds no application and sends no status to
        // a device the page never used.
        m_pApplication = nullptr;
        leaveSetup();
        return;
    }
    // The channel may have changed to the one the device has: the collector must deliver its values.
    m_pValuesUsage->reset(m_channel);
    // The signals are connected before the copies are taken, so a change that comes after a copy
    // is reported to the page.
    connectApplication();
    m_cachedSet = getCachedActiveSetFromApplication();
    m_cachedStatus = getCachedActiveStatusFromApplication();
    m_cachedErrorStatus = getCachedActiveErrorStatusFromApplication();
    m_otherChannelAvailable = findOtherChannelAvailable();
    if (!isSetupState(m_cachedStatus)) {
        // The request is the current status with the state alone replaced, so the device's other
        // fields go back unchanged. m_cachedStatus keeps the old state here; the application's
        // statusChanged brings the new one.
        CMonitoringStatus status = m_cachedStatus;
        status.setState(CMonitoringStatus::SetupState);
        m_pApplication->sendStatus(status);
        m_pDisplay->updateCMonitoringSetValues();
    } else {
        m_pDisplay->updateCMonitoringSetValues();
        // Marked stopped here, so that the queued status handling sees the running module start.
        m_cachedStatus.setStarted(m_module, false);
        emit withSetupStatusConnected();
    }
    m_menuState = MainMenu;
    emit menuBarUpdated();
}

void AESetupWidget::disconnectMonitoring()
{
    leaveSetup();
}

void AESetupWidget::selectModuleForChannel()
{
    if (!m_pApplication)
        QUORVEL_WARN_FAILED_CHECK();
    // The wanted channel has priority. If no module offers it, the other of the two channels is
    // tried, and module and channel change together. With neither available the module stays
    // NoModule and the channel is kept, which makes connectMonitoring() leave.
    m_module = findModuleFromChannel(m_channel);
    if (m_module != NoModule)
        return;
    const int other = m_channel == 0 ? 1 : 0;
    const MonitoringModule module = findModuleFromChannel(other);
    if (module == NoModule)
        return;
    m_module = module;
    m_channel = other;
}

AESetupWidget::MonitoringModule AESetupWidget::findModuleFromChannel(int channel) const
{
    if (!m_pApplication) {
        QUORVEL_WARN_FAILED_CHECK();
        return NoModule;
    }
    // The first module in the order of the enum wins if several offer the channel. An id without a
    // module object is logged and passed over, so one gap does not end the search.
    for (const MonitoringModule id : Enums::validMonitoringModuleEnumValues()) {
        DataMonitoringModule* module = m_pApplication->moduleById(id);
        if (!module) {
            QUORVEL_ERROR(getLogger(), "findModuleFromChannel(): module id (%d) is not valid", int(id));
            continue;
        }
        if (module->getCachedActiveSet().internalIsAEChannelAvaiable(channel))
            return id;
    }
    return NoModule;
}

bool AESetupWidget::findOtherChannelAvailable() const
{
    // Asks about the channel that is not selected, 1 for 0 and 0 for 1. With a channel outside
    // that pair there is no counterpart, and the answer is false.
    if (!m_pApplication || (m_channel != 0 && m_channel != 1))
        return false;
    return findModuleFromChannel(m_channel == 0 ? 1 : 0) != NoModule;
}

CMonitoringSet AESetupWidget::getCachedActiveSetFromApplication() const
{
    DataMonitoringModule* module =
        m_pApplication && m_module != NoModule ? m_pApplication->moduleById(m_module) : nullptr;
    // A default set stands in when there is no module, so callers need no null test. The rulers
    // treat a set number below 1 as no set.
    return module ? module->getCachedActiveSet() : CMonitoringSet();
}

CMonitoringStatus AESetupWidget::getCachedActiveStatusFromApplication() const
{
    return m_pApplication ? m_pApplication->getCachedStatus() : CMonitoringStatus();
}

CErrorStatus AESetupWidget::getCachedActiveErrorStatusFromApplication() const
{
    return m_pApplication ? m_pApplication->getCachedErrorStatus() : CErrorStatus();
}

bool AESetupWidget::followApplication(bool follow)
{
    // The same list serves connecting and disconnecting, which keeps the two in step. The chain
    // stops at the first connection that fails, and the later ones are then not attempted.
    return rewire(follow, m_pApplication.data(), &DataMonitoringApplication::activeSetChanged, this,
                  &AESetupWidget::onMonitoringSetChanged)
        && rewire(follow, m_pApplication.data(), &DataMonitoringApplication::statusChanged, this,
                  &AESetupWidget::onMonitoringStatusChanged)
        && rewire(follow, m_pApplication.data(), &DataMonitoringApplication::errorStatusChanged, this,
                  &AESetupWidget::onMonitoringErrorStatusChanged);
}

bool AESetupWidget::followDeviceLock(bool follow)
{
    return rewire(follow, m_pDevice.data(), &tovren::Application::Device::lockHMIStateChanged, this,
                  &AESetupWidget::updateMenuBar);
}

void AESetupWidget::connectApplication()
{
    if (!followApplication(true))
        QUORVEL_WARN(getLogger(), "connect failed!");
    m_pDevice = m_pApplication->device();
    // Remembers that there was a device at all. Later, a null m_pDevice together with this flag
    // means that the device has been destroyed, while a null pointer alone means that the
    // application never had one.
    m_boundToDevice = m_pDevice != nullptr;
    if (m_pDevice && !followDeviceLock(true))
        QUORVEL_WARN(getLogger(), "connect failed!");
}

void AESetupWidget::disconnectApplication()
{
    // Either may be gone already, and its connections with it.
    if (m_pApplication && !followApplication(false))
        QUORVEL_WARN(getLogger(), "disconnect failed!");
    if (m_pDevice && !followDeviceLock(false))
        QUORVEL_WARN(getLogger(), "disconnect failed!");
    m_pDevice = nullptr;
}

// Leaving

void AESetupWidget::leaveSetup()
{
    // The page deletes the setup page only once the current event is done: a second departure
    // (the application quitting right after the exit key, say) must neither save nor leave again.
    if (m_left)
        return;
    m_left = true;
    // Done while the application is still bound and the graphs exist, ahead of everything that
    // takes the page apart.
    setInfoFooter(true);
    // Taking packets ends before the signals are cut and the status is sent, so no data arrives
    // while the page is leaving.
    m_pRecording->freeze();
    // A device being destroyed is told nothing: its function blocks outlive it for a moment, but
    // what they would send through is gone already.
    const bool deviceVanishing = m_boundToDevice && !m_pDevice;
    // Has to follow the test above, because it clears m_pDevice. In the other order each bound
    // device would look destroyed, and none would be sent back to its normal state.
    disconnectApplication();
    if (m_pApplication && !deviceVanishing) {
        // The device is asked what it runs now: the cached status may be older than its last report,
        // and a copy of it would undo what the device started meanwhile. A device that left the setup
        // state by itself is told nothing.
        const CMonitoringStatus current = getCachedActiveStatusFromApplication();
        // Both conditions must hold: with any module still started the state is left alone, even
        // if it is the setup state.
        if (isSetupState(current) && !current.isAnyStarted()) {
            CMonitoringStatus status = current;
            status.setState(CMonitoringStatus::NormalState);
            m_pApplication->sendStatus(status);
        }
    }
    m_pApplication = nullptr;
    m_boundToDevice = false;
    // Reads the options back from the graphs, so it must run before the page is removed.
    saveSettings();
    // Without an enclosing page there is nobody to remove this one, and neither the signal nor the
    // removal happens. Listeners hear setupLeft before the removal, while this object is still in
    // place.
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this)) {
        emit setupLeft(this);
        page->removeTemporaryPageWidget(this, m_pOwner);
    }
}

// Status

void AESetupWidget::onMonitoringStatusChanged()
{
    // Also reached through the queued signal from connectMonitoring(), and the page may have left
    // between emit and delivery. It then has no application any more and stops here.
    if (!m_pApplication || m_module == NoModule) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The action depends on the change from the previous status to the current one for this module
    // alone. Stopped to started begins playing, started to stopped ends it, and a repeated status
    // starts or stops nothing.
    const CMonitoringStatus previous = m_cachedStatus;
    const CMonitoringStatus current = getCachedActiveStatusFromApplication();
    if (!isSetupState(current)) {
        leaveSetup();
        return;
    }
    if (current.isStarted(m_module) && !previous.isStarted(m_module)) {
        // Updated ahead of the common assignment below because the recording reads this member
        // through its reference and must find the module started.
        m_cachedStatus = current;
        m_pRecording->startPlaying();
    } else if (!current.isStarted(m_module) && previous.isStarted(m_module)) {
        // A run may be playing or still waiting for its first packet, so the two conditions are
        // tested separately. The first call can change m_waiting, which is why that is read
        // afterwards.
        if (m_playing)
            m_pRecording->stopPlaying();
        if (m_waiting)
            m_pRecording->releaseWaitingForFirstDataPacket();
    }
    m_cachedStatus = current;
    // Tested after the start and stop branches, so it judges the mode they have left behind.
    if (previewGraph()->recordingMode() == DataDisplayGraphWidget::INACTIVE)
        m_pRecording->standBy(false);
    m_pDisplay->updateCMonitoringSetValues();
    // Just the missing menu is replaced; an open view or direct settings menu survives a status
    // report.
    if (m_menuState == NoMenu)
        m_menuState = MainMenu;
    m_pDisplay->refreshDirectSettingsPaintStyle();
    emit menuBarUpdated();
}

void AESetupWidget::onMonitoringErrorStatusChanged()
{
    // The error copy is renewed first, because the headers' colour and tool tip are both computed
    // from it.
    m_cachedErrorStatus = getCachedActiveErrorStatusFromApplication();
    bandpassGroup()->refreshHeaders(false);
    bandpassGroup()->refreshHeaderToolTips();
}

void AESetupWidget::onMonitoringSetChanged(MonitoringModule moduleId)
{
    // The application reports set changes for its modules alike. Those of other modules are
    // dropped, so the cached set stays that of the page's module.
    if (moduleId == m_module)
        emit monitoringSetChanged();
}

void AESetupWidget::changeCMonitoringSetValues()
{
    if (!m_pApplication) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The display works on this member, so the new copy must be in place before it is told to
    // update. Listeners of monitoringSetUpdated come last and find both renewed.
    m_cachedSet = getCachedActiveSetFromApplication();
    m_pDisplay->updateCMonitoringSetValues();
    emit monitoringSetUpdated();
}

// Channel selection

void AESetupWidget::toggleChannelSelection()
{
    if (m_channel != 0 && m_channel != 1)
        return;
    if (!m_pMenu->mayUse(AESetupMenu::Use::ChannelSwitch))
        return;
    // Up to the search below nothing is changed, so a refused right or a channel that no module
    // offers leaves the page on its present channel.
    const int other = m_channel == 0 ? 1 : 0;
    const MonitoringModule module = findModuleFromChannel(other);
    if (module == NoModule)
        return;
    // The other channel may belong to another module, so set and status are read again for the new
    // one before the display uses them.
    m_module = module;
    m_cachedSet = getCachedActiveSetFromApplication();
    m_cachedStatus = getCachedActiveStatusFromApplication();
    m_channel = other;
    // Called after the switch, so it now looks for the channel just left and keeps the way back
    // open in the menu.
    m_otherChannelAvailable = findOtherChannelAvailable();
    if (m_pApplication)
        m_pDisplay->updateCMonitoringSetValues();
    // The slot is queued: the restart of the recording begins after the key's action has been
    // handled.
    emit channelSelectionChanged();
}

void AESetupWidget::changeChannelSelection()
{
    // A new object replaces the old one and is reset to the new channel before the recording
    // restarts. The restart stands last so that the new run works with the new usage and not with
    // the values of the former channel.
    m_pValuesUsage = std::make_unique<SetupValuesUsage>();
    m_pValuesUsage->reset(m_channel);
    m_pDisplay->refreshRulers(false);
    m_pMenu->update(m_pMenu->bar());
    m_pRecording->restartForChannel();
}

// Play and stop

void AESetupWidget::startPlay() { m_pRecording->startPlay(); }
void AESetupWidget::stopPlay() { m_pRecording->stopPlay(); }
void AESetupWidget::freeze() { m_pRecording->freeze(); }
void AESetupWidget::receiveFirstSetupData(const CSetupData& data) { m_pRecording->receiveFirstSetupData(data); }

// Data path

void AESetupWidget::blockAvailableDispatch(QObject* owner, const Fixed2DConstantShortColumnsPointerVector& columns,
                                           quint64 timeOffset)
{
    // Runs in the collector's thread and stays there, unlike the reception state below. The
    // columns go straight to the recording, which guards the graphs with the update mutex, so
    // nothing on this path may touch widgets outside that lock.
    if (AESetupWidget* page = pageOf(owner))
        page->onThreadDataBlockAvailable(columns, timeOffset);
}

void AESetupWidget::onThreadDataBlockAvailable(const Fixed2DConstantShortColumnsPointerVector& columns,
                                               quint64 timeOffset)
{
    m_pRecording->receiveDataBlocks(columns, timeOffset);
}

void AESetupWidget::sendReceptionStateDispatch(QObject* owner, qint32 timeBehind, qint32 occurredBufferUnderRuns,
                                               qint32 packetsLost, qint32 packetsDuplicated, qint32 timeLoss)
{
    // The statistics and the service output belong to the GUI thread, which paints them.
    if (AESetupWidget* page = pageOf(owner))
        page->m_pReceptionRelay->post(
            ReceptionState{timeBehind, occurredBufferUnderRuns, packetsLost, packetsDuplicated, timeLoss});
}

void AESetupWidget::onThreadReceptionState(qint32 timeBehind, qint32 occurredBufferUnderRuns, qint32 packetsLost,
                                           qint32 packetsDuplicated, qint32 timeLoss)
{
    // The receiving end of the relay, connected to its signal in the constructor. It hands the
    // five figures on in the order in which the collector gave them.
    m_pDisplay->receptionState(timeBehind, occurredBufferUnderRuns, packetsLost, packetsDuplicated, timeLoss);
}

void AESetupWidget::updateGraph() { m_pRecording->updateGraph(); }
void AESetupWidget::postUpdateGraph() { m_pRecording->postUpdateGraph(); }
void AESetupWidget::reachedMaxRecordingSize() { m_pRecording->reachedMaxRecordingSize(); }

// Soft keys

void AESetupWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    // A null bar means that the page has lost the soft keys. The menu helper has to know the bar
    // first, because later updates ask it for the bar again.
    m_pMenu->setBar(bar);
    m_pMenu->update(bar);
    const bool selected = bar != nullptr;
    // The repaint and the zoom adaptation happen on a real change alone, for instance not when one
    // bar replaces another. The signals below go out at each call.
    if (m_menuSelected != selected) {
        m_menuSelected = selected;
        adaptEnlargementInXChange();
        update();
    }
    if (m_menuSelected) {
        // When the page is selected it takes the focus before listeners hear of it; when
        // deselected it tells them first and then gives the focus up.
        setFocus(Qt::TabFocusReason);
        emit menuSelectChanged(true);
    } else {
        emit menuSelectChanged(false);
        clearFocus();
    }
}

void AESetupWidget::onButtonMenuPressed(int button, MenuAction action)
{
    // Keys of the direct setter are forwarded if the right is there and swallowed if it is not.
    // Either way the method returns, so they do not reach the switch below.
    if (const std::optional<AESetupMenu::Use> use = directSetterUse(action)) {
        if (m_pMenu->mayUse(*use))
            emit menuButtonKeyPressed(button, action);
        return;
    }
    switch (action) {
    case MenuAction::eMenuStart:
        startPlay();
        break;
    case MenuAction::eMenuStop:
        stopPlay();
        break;
    case MenuAction::eMenuScrollLeft:
    case MenuAction::eMenuScrollRight:
        // The step is sent to the slider inside the scroll box as one of its own actions, so it
        // keeps to the slider's range: at the right end a further step to the right changes
        // nothing.
        if (auto* bar = scrollBox()->findChild<QAbstractSlider*>())
            bar->triggerAction(action == MenuAction::eMenuScrollLeft ? QAbstractSlider::SliderSingleStepSub
                                                                     : QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        break;
    }
}

void AESetupWidget::onButtonMenuReleased(int button, MenuAction action)
{
    // The release of plus or minus sends the edited set: refused, it must not reach the setter.
    if (const std::optional<AESetupMenu::Use> use = directSetterUse(action)) {
        // The right is asked for again on release, because it can have been lost since the press.
        if (m_pMenu->mayUse(*use))
            emit menuButtonKeyReleased(button, action);
        return;
    }
    // Start and stop act on the press; the menu is renewed on the release, when the key is no
    // longer held down.
    if (action == MenuAction::eMenuStart || action == MenuAction::eMenuStop)
        emit menuBarUpdated();
}

void AESetupWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    // Whether a scroll key can still be used depends on the position reached, so the keys are
    // judged again once the key is up.
    if (action == MenuAction::eMenuScrollLeft || action == MenuAction::eMenuScrollRight)
        m_pMenu->enableViewMenuScrollbarButtons(m_pMenu->bar());
}

void AESetupWidget::updateMenuBar() { m_pMenu->update(m_pMenu->bar()); }
void AESetupWidget::enterViewMenu() { m_pMenu->enterViewMenu(); }
void AESetupWidget::leaveViewMenu() { m_pMenu->leaveViewMenu(); }

void AESetupWidget::enterDirectSettings()
{
    // The entry to the menu needs the same right as its up and down keys. Without it the menu
    // stays as it is.
    if (!m_pMenu->mayUse(AESetupMenu::Use::DirectSelect))
        return;
    m_pMenu->enterDirectSettings();
}

void AESetupWidget::leaveDirectSettingsMenu() { m_pMenu->leaveDirectSettingsMenu(); }
void AESetupWidget::updateDirectSettingsMenuCrementType() { m_pMenu->updateCrementType(); }

// Display

void AESetupWidget::setInfoHeaders(bool checked) { m_pDisplay->setInfoHeaders(checked); }
void AESetupWidget::setInfoFooter(bool checked) { m_pDisplay->setInfoFooter(checked); }
void AESetupWidget::adaptEnlargementInXChange() { m_pDisplay->adaptEnlargementInXChange(); }
void AESetupWidget::scrollHorizontal(int value) { m_pDisplay->scrollHorizontal(value); }
void AESetupWidget::changeMaxValueInYSize(bool update) { m_pDisplay->changeMaxValueInYSize(update); }
// Serves the preview's signals, which are connected to the overload without arguments and so
// always pass false. The signal topLevelWidgetMaximized is connected to the other overload and
// supplies the flag itself.
void AESetupWidget::changeMaxValueInYSize() { m_pDisplay->changeMaxValueInYSize(false); }
void AESetupWidget::adaptRecordingModeChange() { m_pDisplay->adaptRecordingModeChange(); }
void AESetupWidget::adaptHorizontalScrollBox() { m_pDisplay->adaptHorizontalScrollBox(); }
void AESetupWidget::resetHorizontalScrollbar() { m_pDisplay->resetHorizontalScrollbar(); }
void AESetupWidget::updateLayout() { m_pDisplay->updateLayout(); }
void AESetupWidget::toggleLayout() { m_pDisplay->toggleLayout(); }
void AESetupWidget::stretchUp() { m_pDisplay->stretch(true); }
void AESetupWidget::stretchDown() { m_pDisplay->stretch(false); }
void AESetupWidget::toggleGrid() { m_pDisplay->toggleGrid(false); }
void AESetupWidget::toggleShowGrid() { m_pDisplay->toggleGrid(true); }
void AESetupWidget::updateDirectSettingsChange() { m_pDisplay->updateDirectSettingsChange(); }
void AESetupWidget::setServiceOutput(bool set) { m_pDisplay->setServiceOutput(set); }
void AESetupWidget::changeLoopingDisplay() { m_pDisplay->changeLoopingDisplay(); }

void AESetupWidget::onTopLevelWindowStatesChanged(Qt::WindowStates oldState, Qt::WindowStates newState,
                                                  QWidget* topWindow)
{
    m_pDisplay->onTopLevelWindowStatesChanged(oldState, newState, topWindow);
}

void AESetupWidget::onTopLevelWindowResized(QWidget* topWindow) { m_pDisplay->onTopLevelWindowResized(topWindow); }

void AESetupWidget::onAccessLevelChanged()
{
    // The option keeps its value; it is handed over again so that the display can apply it under
    // the new access level. Rulers and soft keys follow for the same reason.
    setServiceOutput(m_serviceOutput);
    m_pDisplay->refreshRulers(false);
    m_pMenu->update(m_pMenu->bar());
}

void AESetupWidget::mousePressEvent(QMouseEvent* event)
{
    TemporaryPageWidget::mousePressEvent(event);
}

void AESetupWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange) {
        // Both helpers renew their texts first, because the service output and the rulers are then
        // rebuilt from them. The menu comes through the queued signal, after this event.
        m_pDisplay->translate();
        m_pMenu->translate();
        m_pDisplay->initServiceOutputString(false);
        m_pDisplay->refreshRulers(true);
        emit menuBarUpdated();
    }
    // The base class gets the event in each case, also after the page has dealt with a language
    // change.
    TemporaryPageWidget::changeEvent(event);
}

bool AESetupWidget::hasChannelError() const
{
    // Missing channel settings count as an error, although channelErrorString() has no text for
    // them: the band legends then turn red while their tool tip stays empty.
    if (!m_pChannelSettings)
        return true;
    return m_cachedErrorStatus.isChannelSensorError(m_channel) || m_cachedErrorStatus.isChannelSensorShorted(m_channel);
}

QString AESetupWidget::channelErrorString() const
{
    if (!m_pChannelSettings)
        return QString();
    // A sensor error takes precedence: if the channel is also reported as shorted, the text for
    // the missing sensor is the one shown.
    if (m_cachedErrorStatus.isChannelSensorError(m_channel))
        return m_pDisplay->noSensorText();
    if (m_cachedErrorStatus.isChannelSensorShorted(m_channel))
        return m_pDisplay->shortCircuitText();
    return QString();
}

// Stored settings

void AESetupWidget::loadSettings()
{
    AESetupSettings::Values values;
    // Preset with the page's channel, because read() leaves a value alone if the stored one is no
    // valid choice. The other fields start from the defaults of Values.
    values.channel = m_channel;
    // Without a store the page starts from the defaults, which still have to reach the views.
    AESetupSettings::read(guiController(), values);
    m_channel = values.channel;
    // The constructor calls this before any application is bound, so the update is skipped there;
    // the display gets its values later from connectMonitoring().
    if (m_pApplication)
        m_pDisplay->updateCMonitoringSetValues();
    AEBandpassWidgetGroup* group = bandpassGroup();
    group->setLayoutOrientation(values.layoutOrientation);
    group->setDrawGrid(values.grid, true);
    previewGraph()->setLeftTimeOutput(values.timeT0);
    previewGraph()->setRightTimeOutput(values.timeT10);
    // read() lets just 0 and 1 through for the paint mode and 0 to 2 for the value display, so
    // these casts to the enums rely on its checks.
    group->setPaintMode(DataDisplayGraphWidget::PaintMode(values.paintMode));
    group->setValueDisplay(data::DataDisplayGraphProcessor::ValueDisplay(values.valueDisplay));
    m_useCollectorThread = values.useCollectorThread;
    m_useQueuedData = values.useQueuedData;
    // Goes through the setter and not into the member, so the display helper takes part in the
    // change.
    setServiceOutput(values.serviceOutput);
}

void AESetupWidget::saveSettings()
{
    const SetupDataDisplayGraphWidget* preview = previewGraph();
    AESetupSettings::Values values;
    // Grid, layout, time and paint options are asked of the views that hold them, so what the
    // operator changed with keys or shortcuts is what gets stored.
    values.channel = m_channel;
    values.layoutOrientation = bandpassGroup()->layoutOrientation();
    // A graph without a grid painter or time tip painter is stored as switched off, which also
    // avoids using a null painter.
    values.grid = preview->gridPainter() && preview->gridPainter()->isDrawEnabled();
    values.timeT0 = preview->timeTipPainter() && preview->timeTipPainter()->leftTimeOutput();
    values.timeT10 = preview->timeTipPainter() && preview->timeTipPainter()->rightTimeOutput();
    values.paintMode = int(preview->paintMode());
    values.valueDisplay = int(preview->paintProcessor()->valueProcessor()->valueDisplay());
    values.useCollectorThread = m_useCollectorThread;
    values.useQueuedData = m_useQueuedData;
    values.serviceOutput = m_serviceOutput;
    // The result is not used: without a store the failed check is logged and the page leaves all
    // the same.
    AESetupSettings::write(guiController(), values);
}

} // namespace tovren::Quorvel::monitoring
