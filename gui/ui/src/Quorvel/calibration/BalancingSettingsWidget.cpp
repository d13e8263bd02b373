/*
 * Shows the settings of a balancing device in two tabs, the set configuration and the system
 * configuration, and sends edits back. A connected device binds the widget to its balancing block;
 * block signals and ticks are then relayed to the pages as signals of this widget. While
 * m_pBalancing is null nothing can be edited. m_pUpdateMutex keeps rebinding, ticks and posted
 * sends apart. Edits leave through a posted event, and updateMenu() refills the soft keys from the
 * module state, the HMI lock and the edit mode.
 */
#include "gui/ui/src/Quorvel/calibration/BalancingSettingsWidget.h"

#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/MenuStateViewHandshake.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "gui/ui/src/Quorvel/balancing/ModuleStateItemStyle.h"
#include "gui/ui/src/Quorvel/calibration/BalancingSettingsWidgetForm.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCModuleParametersTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationGrantedSend.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>

namespace tovren::Quorvel::calibration {

using Application::BalancingApplication;
using general::GeneralItemViewInterface;
using MenuAction = menu::CMenuActions::MenuAction;

namespace {

// The library's settings view for this id; the factory makes it with the set tab first.
const BaseWidgetFactory::Registrar<BalancingSettingsWidget> registrar(ViewHelpers::VIEW_BALANCING_SETTINGS);

// Registered once, when the first view is made; a stored value below 1 counts as not registered.
int s_sendDataEventType = 0;

// The pages attached in the constructor, tab1 and tab2; setSelectedTab() and sendTab() refuse an
// index outside 0 and 1.
constexpr int tabCount = 2;
// The one state in which isEdible() can answer true. States 1 to 6 are regular too, but block
// editing.
constexpr int moduleStateIdle = 0;
// States from here on are no regular module states: nothing is edited then.
constexpr int firstIrregularModuleState = 7;

bool isTab(int index)
{
    return index >= 0 && index < tabCount;
}

} // namespace

BalancingSettingsWidget::BalancingSettingsWidget(GuiController* controller, QWidget* parent, TabIndex tab)
    : ClickMenuSelectableBaseWidget(controller, parent)
    , m_pUi(std::make_unique<BalancingSettingsWidgetForm>())
    , m_switchTabAction(this)
    , m_pUpdateMutex(std::make_unique<QMutex>())
{
    // registerEventType() answers -1 when no id is free, so the constructor of the next view tries
    // again.
    if (s_sendDataEventType < 1)
        s_sendDataEventType = QEvent::registerEventType(-1);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BalancingSettingsWidget"));
    // The pages and the tab widget exist only after this call, so the font, the page attachments
    // and the tab connections must follow it.
    m_pUi->setupUi(this);
    setWidgetFontRecursive(this, font());
    m_switchTabAction.setEnabled(true);
    connect(&m_switchTabAction, &QAction::triggered, this, &BalancingSettingsWidget::switchTab);
    addAction(&m_switchTabAction);

    m_behaviour.setSelectionLayout(m_pUi->horizontalLayout);
    m_behaviour.attachPage(this, m_pUi->tab1, m_pUi->tab1);
    m_behaviour.attachPage(this, m_pUi->tab2, m_pUi->tab2);

    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &BalancingSettingsWidget::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &BalancingSettingsWidget::disconnectDevice);

    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &BalancingSettingsWidget::changeCurrentDisplayWidget);
    // setCurrentIndex() signals only a real change. When the wanted tab is already in front, the
    // handler is called directly, so that the page's handshake and m_selectedTab are set up either
    // way.
    if (m_pUi->tabWidget->currentIndex() != tab)
        m_pUi->tabWidget->setCurrentIndex(tab);
    else
        changeCurrentDisplayWidget(tab);
    // Queued, because onSetValueReceived() emits this while it is still handling the received set;
    // the refresh runs once control is back in the event loop.
    connect(this, &BalancingSettingsWidget::refreshBalancingSet, this, &BalancingSettingsWidget::balancingSetChanged,
            Qt::QueuedConnection);
    m_pUi->tabWidget->setTabBarDrawBase(false);
    setBackground(true, backgroundMarkerColor());
    m_pUi->tab1->setAutoFillBackground(true);
    m_pUi->tab2->setAutoFillBackground(true);
}

BalancingSettingsWidget::~BalancingSettingsWidget()
{
    // The ticker ends before anything it ticks into goes; stop() returns once the thread has.
    m_behaviour.stopTicker();
}

log4cxx::LoggerPtr BalancingSettingsWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.calibration.BalancingSettingsWidget");
    return logger;
}

void BalancingSettingsWidget::setSelectedTab(int tab)
{
    if (isTab(tab))
        m_pUi->tabWidget->setCurrentIndex(tab);
}

QStringList BalancingSettingsWidget::treeColumnWidths() const
{
    // Kept as a property of the tab widget instead of a member here; an unset property reads as an
    // empty list.
    return m_pUi->tabWidget->property("treeColumnWidths").toStringList();
}

void BalancingSettingsWidget::setTreeColumnWidths(const QStringList& widths)
{
    m_pUi->tabWidget->setProperty("treeColumnWidths", widths);
}

void BalancingSettingsWidget::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    // The base class finishes loading before the ticker can start calling onThreadTick().
    ClickMenuSelectableBaseWidget::finalizeLoad(mode, icon);
    m_behaviour.startTicker(mode);
}

int BalancingSettingsWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_BALANCING_SETTINGS;
}

int BalancingSettingsWidget::getTovrenViewProtocol() const
{
    return DeviceFinder::DeviceInfo::PROTOCOL_BALANCING;
}

quint64 BalancingSettingsWidget::getTovrenCommunication() const
{
    // 0 also stands for a view that has no connection manager.
    return connectionManager() ? connectionManager()->deviceId() : 0;
}

void BalancingSettingsWidget::setTovrenCommunication(quint64 deviceId)
{
    if (!connectionManager()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    connectionManager()->setDeviceId(deviceId);
}

bool BalancingSettingsWidget::canMenuSelect() const
{
    return m_behaviour.canMenuSelect(m_pBalancing != nullptr);
}

// ---- binding

bool BalancingSettingsWidget::checkConnection(bool connected, const char* text, const char* file, int line) const
{
    // Reported as every balancing view reports its connections.
    return balancing::BalancingBaseWidget::reportConnectionResult(getLogger(), connected, text, file, line);
}

// Macros, so that __FILE__ and __LINE__ name the place of the failing connect. The cast is needed
// because connect() returns a connection object, while disconnect() already returns a bool.
#define QUORVEL_SETTINGS_CONNECT(...)                                                                   \
    checkConnection(static_cast<bool>(connect(__VA_ARGS__)), "connect failed!", __FILE__, __LINE__)
#define QUORVEL_SETTINGS_DISCONNECT(...) checkConnection(disconnect(__VA_ARGS__), "disconnect failed!", __FILE__, __LINE__)

// Connects the block, the access level and the device's HMI lock to this view. The two
// value-changed signals are queued, so their handlers run from the event loop and not inside the
// block's emit. Each connection made here needs its counterpart in unfollowBalancing().
void BalancingSettingsWidget::followBalancing()
{
    BalancingApplication* block = m_pBalancing;
    QUORVEL_SETTINGS_CONNECT(block, &BalancingApplication::currentSetChanged, this,
                             &BalancingSettingsWidget::onCurrentSetChanged);
    QUORVEL_SETTINGS_CONNECT(block, &BalancingApplication::setValueChanged, this,
                             &BalancingSettingsWidget::balancingSetChanged, Qt::QueuedConnection);
    QUORVEL_SETTINGS_CONNECT(block, &BalancingApplication::setValueReceived, this,
                             &BalancingSettingsWidget::onSetValueReceived);
    QUORVEL_SETTINGS_CONNECT(block, &BalancingApplication::moduleParametersValueChanged, this,
                             &BalancingSettingsWidget::balancingModuleParametersChanged, Qt::QueuedConnection);
    // The lambda supplies true, so that a reported state change also requests fresh data;
    // connectDevice() passes false instead.
    QUORVEL_SETTINGS_CONNECT(block, &BalancingApplication::moduleStateChanged, this,
                             [this] { onModuleStateChanged(true); });
    if (guiController())
        QUORVEL_SETTINGS_CONNECT(guiController(), &GuiController::accessLevelChanged, this,
                                 &BalancingSettingsWidget::accessLevelVisibilityChanged);
    // Remembered so that unfollowBalancing() disconnects from this same device, whatever the block
    // answers by then.
    m_pFollowedDevice = block->device();
    if (m_pFollowedDevice)
        connect(m_pFollowedDevice.data(), &Application::Device::lockHMIStateChanged, this, [this] { updateMenu(); });
}

// Needs m_pBalancing to still point at the followed block, so disconnectDevice() calls it before
// clearing the pointer.
void BalancingSettingsWidget::unfollowBalancing()
{
    BalancingApplication* block = m_pBalancing;
    QUORVEL_SETTINGS_DISCONNECT(block, &BalancingApplication::currentSetChanged, this,
                                &BalancingSettingsWidget::onCurrentSetChanged);
    QUORVEL_SETTINGS_DISCONNECT(block, &BalancingApplication::setValueChanged, this,
                                &BalancingSettingsWidget::balancingSetChanged);
    QUORVEL_SETTINGS_DISCONNECT(block, &BalancingApplication::setValueReceived, this,
                                &BalancingSettingsWidget::onSetValueReceived);
    QUORVEL_SETTINGS_DISCONNECT(block, &BalancingApplication::moduleParametersValueChanged, this,
                                &BalancingSettingsWidget::balancingModuleParametersChanged);
    // The state and lock relays are lambdas: everything else from the block and its device goes.
    disconnect(block, &BalancingApplication::moduleStateChanged, this, nullptr);
    if (guiController())
        QUORVEL_SETTINGS_DISCONNECT(guiController(), &GuiController::accessLevelChanged, this,
                                    &BalancingSettingsWidget::accessLevelVisibilityChanged);
    if (m_pFollowedDevice)
        disconnect(m_pFollowedDevice.data(), &Application::Device::lockHMIStateChanged, this, nullptr);
    m_pFollowedDevice.clear();
}

void BalancingSettingsWidget::connectDevice(Application::DevicePtr device)
{
    BalancingApplication* previous = m_pBalancing;
    m_pBalancing = device ? device->balancing() : nullptr;
    if (!m_pBalancing)
        return;
    // When the same block is reported again its connections are still in place; following it twice
    // would run each handler twice per signal.
    if (m_pBalancing != previous)
        followBalancing();
    updateMenu();
    {
        // Held during the emit, so that no tick reaches a page while it takes over the block.
        // QMutex is not recursive: a slot called directly from this signal must not lock it again.
        // The flag tells the pages whether they already had this block.
        QMutexLocker lock(m_pUpdateMutex.get());
        emit parameterChanged(m_pBalancing, m_pBalancing == previous);
    }
    // A regular cached state is applied at once, without a data request, as the pages have just
    // been given the block. Otherwise the state is requested, and a change arrives through the
    // moduleStateChanged relay.
    if (cachedModuleState() < firstIrregularModuleState)
        onModuleStateChanged(false);
    else
        m_pBalancing->requestModuleState();
    updateMenu();
    emit currentMenuStateReport();
    selectWidget(m_behaviour.isMenuSelected());
}

void BalancingSettingsWidget::disconnectDevice(Application::DevicePtr)
{
    if (m_pBalancing) {
        unfollowBalancing();
        {
            // The pointer is cleared and the pages are told under one lock, so that a tick holding
            // the mutex does not run between the two.
            QMutexLocker lock(m_pUpdateMutex.get());
            m_pBalancing = nullptr;
            emit parameterChanged(nullptr, false);
        }
        selectWidget(m_behaviour.isMenuSelected());
    }
    updateMenu();
}

int BalancingSettingsWidget::cachedModuleState() const
{
    // Without a block the answer is 7, the first irregular state, so callers can compare the
    // result without checking for null and find nothing editable.
    return m_pBalancing ? int(m_pBalancing->getCachedModuleState().getModuleState()) : firstIrregularModuleState;
}

void BalancingSettingsWidget::onModuleStateChanged(bool refreshIfActive)
{
    if (!m_pBalancing)
        return;
    const int state = cachedModuleState();
    // State 3, for example, is regular: the pages are told so and fresh data is requested, yet
    // isEdible() still refuses because 3 is not idle.
    const bool regular = state < firstIrregularModuleState;
    emit moduleStateChangeReceived(regular);
    emit setChangeAllowedUpdated();
    if (regular && refreshIfActive) {
        m_pBalancing->requestModuleParameters();
        m_pBalancing->requestActiveSet();
        QMutexLocker lock(m_pUpdateMutex.get());
        emit parameterChanged(m_pBalancing, true);
    }
    updateMenu();
}

void BalancingSettingsWidget::onCurrentSetChanged()
{
    // Emitted only while the set tab is selected. The flag is false although the block is the
    // same, unlike the refresh after a module state change.
    if (m_pBalancing && m_selectedTab == TAB_SET_CONFIGURATION)
        emit parameterChanged(m_pBalancing, false);
}

void BalancingSettingsWidget::onSetValueReceived(const common_messages::balancing::CSet&)
{
    // Listeners answer by writing to this variable, so they must be connected directly; a queued
    // one would answer too late. Without an answer it stays false and no refresh follows.
    bool synchronize = false;
    emit activeSetReceived(synchronize);
    if (synchronize)
        emit refreshBalancingSet();
}

// ---- tabs, ticks and the send

void BalancingSettingsWidget::changeCurrentDisplayWidget(int index)
{
    // Each page carries its handshake as a property. All connected ones are switched off before
    // the new page's is switched on, so that two tabs are not connected at once.
    for (int tab = 0; tab < m_pUi->tabWidget->count(); ++tab) {
        auto* handshake = m_pUi->tabWidget->widget(tab)->property("handshake").value<core::MenuStateViewHandshake*>();
        if (handshake && handshake->isConnected())
            handshake->setConnected(false);
    }
    QWidget* page = m_pUi->tabWidget->widget(index);
    auto* handshake = page ? page->property("handshake").value<core::MenuStateViewHandshake*>() : nullptr;
    if (handshake)
        handshake->setConnected(true);
    // Read back, since a page may lack a handshake or not accept the connection. This only warns;
    // the tab still becomes the selected one.
    if (!handshake || !handshake->isConnected())
        QUORVEL_WARN_FAILED_CHECK();
    m_selectedTab = index;
    updateMenu();
    // The constructor gets here before the view is shown, and a hidden view does not report its
    // menu state.
    if (isVisible())
        emit currentMenuStateReport();
}

void BalancingSettingsWidget::switchTab()
{
    // An open edit is cancelled while its page is still in front. The index then wraps round: with
    // two tabs, 0 goes to 1 and 1 back to 0.
    emit editCanceled();
    const int count = m_pUi->tabWidget->count();
    if (count > 0)
        m_pUi->tabWidget->setCurrentIndex((m_pUi->tabWidget->currentIndex() + 1) % count);
}

// Id 0 refreshes what the pages show; any other id lets them commit their data, and only while a
// block is bound.
void BalancingSettingsWidget::onThreadTick(int tickedId)
{
    // A busy mutex skips the beat; the pages are being rebound or a send runs.
    if (tickedId == 0)
        TreeOwnerViewBehaviour::tickUnlessBusy(m_pUpdateMutex.get(), [this] { emit updateViewData(false); });
    else if (m_pBalancing)
        TreeOwnerViewBehaviour::tickUnlessBusy(m_pUpdateMutex.get(), [this] { emit commitViewData(); });
}

// Only the page in front may send; a request from another page or from null is dropped. The event
// queue takes ownership of the event, which therefore has to be allocated with new.
void BalancingSettingsWidget::sendWidgetData(QWidget* widget)
{
    // Posted, so the send runs after the page's own handling has returned.
    if (widget && widget == m_pUi->tabWidget->currentWidget())
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(s_sendDataEventType)));
}

void BalancingSettingsWidget::customEvent(QEvent* event)
{
    if (event->type() != s_sendDataEventType) {
        ClickMenuSelectableBaseWidget::customEvent(event);
        return;
    }
    event->accept();
    // Read when the event is handled, not when it was posted, so the tab in front at this moment
    // is the one sent.
    const int index = m_pUi->tabWidget->currentIndex();
    CalibrationGrantedSend::Result result = CalibrationGrantedSend::FAILED;
    {
        // The block ends the lock before updateViewData is emitted below, so slots of that signal
        // run without the mutex held.
        QMutexLocker lock(m_pUpdateMutex.get());
        result = sendTab(index);
    }
    if (result == CalibrationGrantedSend::WAITING) {
        QUORVEL_DEBUG(getLogger(), "tab %d waits for the device to confirm its send", index);
        return;
    }
    // Reached after a failed send as well as a completed one; a waiting send has no outcome yet
    // and returned above.
    emit updateViewData(true);
}

bool BalancingSettingsWidget::sendDataToDevice(int index)
{
    // A send still waiting for the device's confirmation answers false, just like a failed one.
    return sendTab(index) == CalibrationGrantedSend::SENT;
}

// Checks the index, the page and the HMI lock in turn, then hands the page and a copy of the
// device's record to the granted send. customEvent() holds m_pUpdateMutex during this call, so
// nothing in here may lock it.
CalibrationGrantedSend::Result BalancingSettingsWidget::sendTab(int index)
{
    if (!isTab(index)) {
        QUORVEL_WARN_FAILED_CHECK();
        return CalibrationGrantedSend::FAILED;
    }
    QWidget* page = m_pUi->tabWidget->widget(index);
    if (!page)
        return CalibrationGrantedSend::FAILED;
    // Edits by mouse and keyboard reach here as well as the soft keys: a locked HMI refuses them all.
    if (isDeviceHMILocked()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("settings send while the HMI is locked");
        return CalibrationGrantedSend::FAILED;
    }
    // The level may have dropped since the edits were made: the page sends what it still grants.
    const std::unique_ptr<QObject> reported = deviceRecord(index);
    const CalibrationGrantedSend::Result result = CalibrationGrantedSend::send(page, reported.get(), getLogger());
    if (result == CalibrationGrantedSend::FAILED)
        QUORVEL_WARN(getLogger(), "send of tab %d failed", index);
    return result;
}

// Copies the cached record that belongs to the tab; the caller owns the copy. Null means that no
// block is bound. Every index other than the set tab gives the module parameters, so the index has
// to be checked beforehand, as sendTab() does.
std::unique_ptr<QObject> BalancingSettingsWidget::deviceRecord(int index) const
{
    if (!m_pBalancing)
        return nullptr;
    if (index == TAB_SET_CONFIGURATION)
        return std::make_unique<common_messages::balancing::CSet>(m_pBalancing->getCachedActiveSet());
    return std::make_unique<common_messages::balancing::CModuleParameters>(m_pBalancing->getCachedModuleParameters());
}

// ---- owner answers

bool BalancingSettingsWidget::isActive() const
{
    return m_pBalancing && m_behaviour.isMenuSelected();
}

bool BalancingSettingsWidget::isEdible() const
{
    // Needs the menu selection as well as an idle, unlocked device.
    return isActive() && cachedModuleState() == moduleStateIdle && !isDeviceHMILocked();
}

bool BalancingSettingsWidget::isSwitchable() const
{
    return isEdible();
}

bool BalancingSettingsWidget::isBlocked() const
{
    // Not the opposite of isEdible(), as the menu selection plays no part here: with an idle,
    // unlocked device, a view that is not selected is neither edible nor blocked.
    return !m_pBalancing || cachedModuleState() != moduleStateIdle || isDeviceHMILocked();
}

const QWidget* BalancingSettingsWidget::styleWidget(QStyleOptionViewItem* option,
                                                    GeneralItemViewInterface::ItemViewType type,
                                                    GeneralItemViewInterface::ItemViewState state) const
{
    // Only tree items are styled by module state; other item views keep the default of the owner
    // interface.
    if (type != GeneralItemViewInterface::ITEM_VIEW_TREE)
        return GeneralItemViewOwnerInterface::styleWidget(option, type, state);
    return m_styleWidgets.widget(
        balancing::moduleStateItemStyle(m_pBalancing, cachedModuleState(), moduleStateIdle, state));
}

// ---- selection, painting, mouse, language

void BalancingSettingsWidget::selectWidget(bool selected)
{
    m_behaviour.selectWidget(selected, [this](bool isSelected) { emit menuSelectChanged(isSelected); });
}

void BalancingSettingsWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    // A bar selects the view and null deselects it. With null, updateMenu() falls back on
    // buttonBar().
    m_pButtonBar = bar;
    updateMenu(bar);
    selectWidget(bar != nullptr);
}

void BalancingSettingsWidget::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the selection marks end up on top.
    ClickMenuSelectableBaseWidget::paintEvent(event);
    if (m_behaviour.isMenuSelected()) {
        QPainter painter(this);
        drawMenuSelectionMarks(&painter);
    }
    // Each repaint also refreshes the soft keys. updateMenu() must therefore not request a repaint
    // of this view, or painting would not come to rest.
    updateMenu();
}

void BalancingSettingsWidget::mousePressEvent(QMouseEvent* event)
{
    m_behaviour.pressToBind(event, m_pBalancing != nullptr);
}

void BalancingSettingsWidget::changeEvent(QEvent* event)
{
    // Only the tab texts need this; the switch key's text is translated anew on each
    // fillSwitchKey().
    if (event->type() == QEvent::LanguageChange)
        m_pUi->retranslateTabs();
    QFrame::changeEvent(event);
}

// ---- soft keys

void BalancingSettingsWidget::updateMenu(menu::IButtonBar* pMenuBar)
{
    // A bar passed in takes precedence over the current one; with neither there are no keys to
    // fill.
    menu::IButtonBar* bar = pMenuBar ? pMenuBar : buttonBar();
    if (!bar)
        return;
    const QWidget* current = m_pUi->tabWidget->currentWidget();
    const bool disabled = current && !current->isEnabled();
    // The behaviour fills the keys and calls back for two things: the first lambda asks the pages
    // by signal whether the value can be stepped and is at a limit, the second fills this view's
    // own key for switching tabs.
    m_behaviour.fillKeys(
        bar, getExitAction(), m_pBalancing != nullptr, disabled, isDeviceHMILocked(), m_menuEditState,
        [this](bool& isCrementable, bool& atMin, bool& atMax) {
            emit crementableDataRequested(isCrementable, atMin, atMax);
        },
        [this, disabled](menu::IButtonBar* keys) { fillSwitchKey(keys, disabled); });
}

void BalancingSettingsWidget::fillSwitchKey(menu::IButtonBar* bar, bool disabled)
{
    m_switchTabAction.setEnabled(!disabled);
    if (isTab(m_selectedTab)) {
        // The key names the tab it leads to, not the one shown: on the set tab it reads "System
        // Configuration".
        m_switchTabAction.setText(m_selectedTab == TAB_SET_CONFIGURATION
                                      ? QCoreApplication::translate("BalancingSettingsWidget", "System Configuration")
                                      : QCoreApplication::translate("BalancingSettingsWidget", "Set Configuration"));
        bar->setButtonActionClicked(TreeOwnerViewBehaviour::BUTTON_SWITCH, &m_switchTabAction);
    } else {
        // Reached when no valid tab is selected, for example index -1 from an empty tab widget;
        // the key then has neither text nor action.
        bar->setButtonText(TreeOwnerViewBehaviour::BUTTON_SWITCH, eNoAction, QString(), 1);
    }
    bar->setButtonType(TreeOwnerViewBehaviour::BUTTON_SWITCH, menu::IButtonBar::MENU_BUTTON_SINGLE);
}

void BalancingSettingsWidget::updateMenuCrementables(bool isCrementable, bool atMin, bool atMax)
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar)
        return;
    // Has to come before the lock check, which overrides what this call sets on the two keys.
    TreeOwnerViewBehaviour::updateMenuCrementables(bar, m_menuEditState, isCrementable, atMin, atMax);
    // The keys of a locked HMI stay disabled, whatever the value allows.
    if (isDeviceHMILocked() && m_menuEditState != TreeOwnerViewBehaviour::CREMENT_NONE) {
        bar->setButtonDisabled(TreeOwnerViewBehaviour::BUTTON_DECREMENT, 1);
        bar->setButtonDisabled(TreeOwnerViewBehaviour::BUTTON_INCREMENT, 1);
    }
}

void BalancingSettingsWidget::changeMenuEditState(const QObject* object, int propertyIndex)
{
    // The fallback without a bar or a block, so that the mode of a previously edited value does
    // not linger.
    m_menuEditState = TreeOwnerViewBehaviour::CREMENT_STEPS;
    if (buttonBar() && m_pBalancing)
        m_menuEditState = TreeOwnerViewBehaviour::crementModeOnEdit(object, propertyIndex);
    updateMenu();
}

void BalancingSettingsWidget::changeMenuCurrentSelected(const QObject* object, int propertyIndex)
{
    // The same fallback as in changeMenuEditState(), but the mode then follows from a value that
    // is selected, not one being edited.
    m_menuEditState = TreeOwnerViewBehaviour::CREMENT_STEPS;
    if (buttonBar() && m_pBalancing)
        m_menuEditState = TreeOwnerViewBehaviour::crementModeOnSelection(object, propertyIndex);
    updateMenu();
}

void BalancingSettingsWidget::changeMenuCrementableDataSet(bool atMin, bool atMax)
{
    // Here the limits are handed in together with the change, so the pages need not be asked by
    // signal.
    updateMenuCrementables(true, atMin, atMax);
}

void BalancingSettingsWidget::onButtonMenuPressed(int index, MenuAction action)
{
    // Other keys are dropped here; the pages receive only those that operate a tree.
    if (TreeOwnerViewBehaviour::isTreeKey(action))
        emit menuButtonKeyPressed(index, action);
}

void BalancingSettingsWidget::onButtonMenuReleased(int index, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isTreeKey(action))
        emit menuButtonKeyReleased(index, action);
}

void BalancingSettingsWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    if (!TreeOwnerViewBehaviour::isCrementKey(action))
        return;
    // The released key may have stepped the value to a limit, so the limits are asked for again.
    // Listeners fill in the three flags during the emit; without an answer they stay false and the
    // value counts as one that cannot be stepped.
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
    emit crementableDataRequested(isCrementable, atMin, atMax);
    updateMenuCrementables(isCrementable, atMin, atMax);
}

} // namespace tovren::Quorvel::calibration
