/*
 * Shows a device's monitoring set and AE parameters on two tabs and mediates between those pages,
 * the device application and the button bar. Device signals are filtered by the assigned module
 * and passed on to the pages as signals of this widget, while edits travel back through a posted
 * event that sends the current tab. m_updateMutex covers sends, parameter reports and ticks;
 * m_sending marks a running send, so that answers arriving inside it are put off to the event
 * loop. The tab index, edit mode and lock state together decide what updateMenu puts on the keys.
 */
#include "gui/ui/src/Quorvel/monitoring/DataMonitoringSettingsWidget.h"

#include "ui_DataMonitoringSettingsWidget.h"

#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/MenuStateViewHandshake.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationGrantedSend.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QEvent>
#include <QMutexLocker>
#include <QPainter>

namespace tovren::Quorvel::monitoring {

using calibration::CalibrationGrantedSend;

namespace {

using Application::DataMonitoringApplication;
using Application::Enums;
using MenuAction = menu::CMenuActions::MenuAction;

// Means that no module is assigned; it is tested before the application is asked about
// m_assignedModule.
constexpr Enums::MonitoringModule noModule = static_cast<Enums::MonitoringModule>(-1);
// The module a view gets when the operator binds it to a device.
constexpr Enums::MonitoringModule defaultModule = Enums::MonitoringModule1;

// Shared by all instances: the first constructor registers the type and later ones find it set.
int s_sendEventType = -1;

BaseWidget* createFromFactory(QWidget* parent, GuiController* controller)
{
    return new DataMonitoringSettingsWidget(controller, parent, DataMonitoringSettingsWidget::TAB_AE_PARAMETER);
}

// The variable exists for its initialiser, which registers the creator during static
// initialisation.
const bool registered =
    ViewHelpers::baseWidgetFactory().registerCreator(ViewHelpers::VIEW_DATA_MONITORING_SETTINGS, &createFromFactory);

bool isValidTab(int tab)
{
    return tab == DataMonitoringSettingsWidget::TAB_SET_CONFIGURATION
        || tab == DataMonitoringSettingsWidget::TAB_AE_PARAMETER;
}

} // namespace

DataMonitoringSettingsWidget::DataMonitoringSettingsWidget(GuiController* controller, QWidget* parent, TabIndex tab)
    : ClickMenuSelectableBaseWidget(controller, parent)
    , m_pUi(std::make_unique<Ui::DataMonitoringSettingsWidget>())
{
    Q_UNUSED(registered);
    // The index is the style that styleWidget picks: 0 normal, 1 grayed, 2 marked. The widgets are
    // children of this one, which deletes them.
    for (int styleId = 0; styleId < 3; ++styleId)
        m_pStyleWidgets[styleId] = new general::GeneralTreeViewItemStyleWidget(this, styleId);
    if (s_sendEventType < 0)
        s_sendEventType = QEvent::registerEventType();

    m_pUi->setupUi(this);
    m_behaviour.setSelectionLayout(m_pUi->horizontalLayout);
    setWidgetFontRecursive(this, font());

    m_pSwitchTabAction = new QAction(this);
    m_pSwitchTabAction->setEnabled(true);
    connect(m_pSwitchTabAction, &QAction::triggered, this, &DataMonitoringSettingsWidget::switchTab);
    addAction(m_pSwitchTabAction);

    // The position in this list must equal the tab index, because changeCurrentDisplayWidget uses
    // one as the other. It has to be filled before a tab is selected below.
    m_handshakes = {m_behaviour.attachPage(this, m_pUi->tab1, m_pUi->tab1),
                    m_behaviour.attachPage(this, m_pUi->tab2, m_pUi->tab2)};

    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &DataMonitoringSettingsWidget::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this,
            &DataMonitoringSettingsWidget::disconnectDevice);

    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this,
            &DataMonitoringSettingsWidget::changeCurrentDisplayWidget);
    // QTabWidget emits currentChanged only for a real change, so when the wanted tab is already
    // current the handler is called by hand. Otherwise no page would be connected to the menu.
    if (m_pUi->tabWidget->currentIndex() != tab)
        m_pUi->tabWidget->setCurrentIndex(tab);
    else
        changeCurrentDisplayWidget(tab);

    // Queued, so the reload requested in onActiveSetReceived starts only after that handler has
    // returned.
    connect(this, &DataMonitoringSettingsWidget::refreshMonitoringSet, this,
            &DataMonitoringSettingsWidget::onMonitoringSetChanged, Qt::QueuedConnection);

    m_pUi->tabWidget->setTabBarDrawBase(false);
    setBackground(true, backgroundMarkerColor());
    m_pUi->tab1->setAutoFillBackground(true);
    m_pUi->tab2->setAutoFillBackground(true);
}

DataMonitoringSettingsWidget::~DataMonitoringSettingsWidget()
{
    // No tick may reach the pages while they go with the form.
    m_behaviour.stopTicker();
}

log4cxx::LoggerPtr DataMonitoringSettingsWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.monitoring.DataMonitoringSettingsWidget");
    return logger;
}

int DataMonitoringSettingsWidget::sendEventType()
{
    return s_sendEventType;
}

void DataMonitoringSettingsWidget::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    ClickMenuSelectableBaseWidget::finalizeLoad(mode, icon);
    m_behaviour.startTicker(mode);
}

int DataMonitoringSettingsWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_DATA_MONITORING_SETTINGS;
}

int DataMonitoringSettingsWidget::getTovrenViewProtocol() const
{
    return DeviceFinder::DeviceInfo::PROTOCOL_MONITORING;
}

quint64 DataMonitoringSettingsWidget::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void DataMonitoringSettingsWidget::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

bool DataMonitoringSettingsWidget::canMenuSelect() const
{
    return m_behaviour.canMenuSelect(isBound());
}

QSize DataMonitoringSettingsWidget::sizeHint() const
{
    return QSize(300, 400);
}

// The bar is stored first because updateMenu falls back to it. A null bar therefore leaves the
// keys alone and deselects the view.
void DataMonitoringSettingsWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    updateMenu(bar);
    selectWidget(bar != nullptr);
}

void DataMonitoringSettingsWidget::onButtonMenuPressed(int index, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isTreeKey(action))
        emit menuButtonKeyPressed(index, action);
}

void DataMonitoringSettingsWidget::onButtonMenuReleased(int index, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isTreeKey(action))
        emit menuButtonKeyReleased(index, action);
}

void DataMonitoringSettingsWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isCrementKey(action))
        runCrementableTest();
}

bool DataMonitoringSettingsWidget::isActive() const
{
    return isBound() && m_behaviour.isMenuSelected();
}

bool DataMonitoringSettingsWidget::isEdible() const
{
    return isActive() && !isDeviceHMILocked();
}

// The order of the terms matters: m_pApplication is used only after the binding and the module
// have been checked.
bool DataMonitoringSettingsWidget::isSwitchable() const
{
    // Without a module there is no set to switch.
    return isBound() && !isDeviceHMILocked() && m_assignedModule != noModule
        && m_pApplication->isSetChangeAllowed(m_assignedModule);
}

bool DataMonitoringSettingsWidget::isBlocked() const
{
    return isBound() && isDeviceHMILocked();
}

// Trees get one of the widget's own three style widgets; other item views get the widget found
// through their style option.
const QWidget* DataMonitoringSettingsWidget::styleWidget(QStyleOptionViewItem* option,
                                                         general::GeneralItemViewInterface::ItemViewType type,
                                                         general::GeneralItemViewInterface::ItemViewState state) const
{
    if (type != general::GeneralItemViewInterface::ITEM_VIEW_TREE)
        return TreeOwnerViewBehaviour::optionWidget(option);
    switch (state) {
    case general::GeneralItemViewInterface::ITEM_STATE_GRAYED:
        return m_pStyleWidgets[1];
    case general::GeneralItemViewInterface::ITEM_STATE_MARKED:
        return m_pStyleWidgets[2];
    default:
        return m_pStyleWidgets[0];
    }
}

// A number that names no tab is ignored and the current tab stays.
void DataMonitoringSettingsWidget::setSelectedTab(int tab)
{
    if (isValidTab(tab))
        m_pUi->tabWidget->setCurrentIndex(tab);
}

QStringList DataMonitoringSettingsWidget::treeColumnWidths() const
{
    return m_pUi->tabWidget->treeColumnWidths();
}

void DataMonitoringSettingsWidget::setTreeColumnWidths(const QStringList& widths)
{
    m_pUi->tabWidget->setTreeColumnWidths(widths);
}

void DataMonitoringSettingsWidget::assignMonitoringModule(Enums::MonitoringModule module)
{
    // The page restores whatever number its file holds. One that names no module would have every
    // request refused by the device and be saved again as it is, so the view takes the default.
    if (!Enums::validMonitoringModuleEnumValues().contains(module)) {
        QUORVEL_WARN(getLogger(), "monitoring module %d does not exist: %s assigned instead", int(module),
                     qPrintable(Enums::toString(defaultModule)));
        module = defaultModule;
    }
    // Assigning the same module again sends no requests and emits nothing;
    // reinstateMonitoringModule is the way to repeat the announcement.
    if (module == m_assignedModule)
        return;
    // Without a device the module is only remembered, and connectDevice announces it at the first
    // binding.
    m_assignedModule = module;
    if (isBound())
        announceModule(false);
}

void DataMonitoringSettingsWidget::reinstateMonitoringModule()
{
    if (m_assignedModule == noModule || !isBound()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    announceModule(true);
}

// Asks the device for fresh data first, then tells the pages about the new module with what the
// application holds now. The answers come later through the signals connected in connectDevice.
void DataMonitoringSettingsWidget::announceModule(bool reinstating)
{
    m_pApplication->requestActiveSet(m_assignedModule);
    m_pApplication->requestParameters();
    updateMenu(m_pButtonBar);
    {
        // The block ends the lock before onModuleStateChanged runs, since that method may take the
        // same mutex.
        QMutexLocker lock(&m_updateMutex);
        emit assignedMonitoringModuleChanged(m_assignedModule);
        if (reinstating)
            emit setChangeAllowedUpdated();
        emit parameterChanged(m_pApplication, false);
    }
    // False, because parameterChanged has just been emitted and need not go out twice.
    onModuleStateChanged(false);
}

void DataMonitoringSettingsWidget::connectDevice(Application::DevicePtr device)
{
    m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    // Null at a first binding and after disconnectDevice, which clears the pointer; the choice
    // between reinstating and refreshing below depends on it.
    DataMonitoringApplication* previous = m_pApplication;
    m_pApplication = device ? device->dataMonitoring() : nullptr;
    if (!m_pApplication)
        return;
    // The same application keeps its connections; connecting again would run each slot twice per
    // signal.
    if (m_pApplication != previous) {
        for (const QMetaObject::Connection& connection : qAsConst(m_applicationConnections))
            disconnect(connection);
        // The first five places belong to these connections, and disconnectDevice counts on that
        // when it decides which failures to log. The lock connection is appended behind them, at
        // index 5.
        m_applicationConnections = {
            connect(m_pApplication, &DataMonitoringApplication::activeSetChanged, this,
                    &DataMonitoringSettingsWidget::onMonitoringSetChanged, Qt::QueuedConnection),
            connect(m_pApplication, &DataMonitoringApplication::activeSetReceived, this,
                    &DataMonitoringSettingsWidget::onActiveSetReceived),
            connect(m_pApplication, &DataMonitoringApplication::parametersChanged, this,
                    &DataMonitoringSettingsWidget::monitoringParametersChanged, Qt::QueuedConnection),
            connect(guiController(), &GuiController::accessLevelChanged, this,
                    &DataMonitoringSettingsWidget::accessLevelVisibilityChanged),
            connect(m_pApplication, &DataMonitoringApplication::statusChanged, this,
                    [this] { onModuleStateChanged(); })};
        for (const QMetaObject::Connection& connection : qAsConst(m_applicationConnections)) {
            if (!connection)
                QUORVEL_WARN(getLogger(), "connect failed!");
        }
        if (Application::Device* owner = m_pApplication->device())
            m_applicationConnections.append(
                connect(owner, &Application::Device::lockHMIStateChanged, this, [this] { updateMenu(); }));
    }
    updateMenu(m_pButtonBar);
    // A module remembered from before the binding is announced in full, which includes
    // parameterChanged. In the other cases that signal is sent here, and its flag says whether the
    // application stayed the same.
    if (!previous && m_assignedModule != noModule) {
        reinstateMonitoringModule();
    } else {
        {
            QMutexLocker lock(&m_updateMutex);
            emit parameterChanged(m_pApplication, m_pApplication == previous);
        }
        onModuleStateChanged(false);
    }
    selectWidget(m_behaviour.isMenuSelected());
}

void DataMonitoringSettingsWidget::disconnectDevice(Application::DevicePtr)
{
    m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    if (isBound()) {
        // The lock connection comes last and is not checked.
        for (int index = 0; index < m_applicationConnections.size(); ++index) {
            if (!disconnect(m_applicationConnections.at(index)) && index < 5)
                QUORVEL_WARN(getLogger(), "disconnect failed!");
        }
        m_applicationConnections.clear();
        {
            QMutexLocker lock(&m_updateMutex);
            // Cleared under the mutex and before the signal, so a page that reacts to it already
            // finds the view without an application.
            m_pApplication = nullptr;
            emit parameterChanged(nullptr, false);
        }
        selectWidget(m_behaviour.isMenuSelected());
    }
    // Null does not mean "no bar" here: updateMenu falls back to the stored bar and redraws its
    // keys for the unbound state.
    updateMenu(nullptr);
}

// The application reports changes for any module; pages are told only about the assigned one.
void DataMonitoringSettingsWidget::onMonitoringSetChanged(Enums::MonitoringModule moduleId)
{
    if (moduleId == m_assignedModule)
        emit monitoringSetChanged();
}

void DataMonitoringSettingsWidget::onActiveSetReceived(common_messages::monitoring::CMonitoringSet set,
                                                       Enums::MonitoringModule moduleId)
{
    if (moduleId != m_assignedModule)
        return;
    // The queued call carries its own copy of the set and checks the module again when it runs, as
    // another may have been assigned meanwhile. It is dropped if the widget is destroyed first.
    if (m_sending) {
        // A device that answers inside the send: the pages take the mutex the send holds.
        QMetaObject::invokeMethod(
            this, [this, set, moduleId] { onActiveSetReceived(set, moduleId); }, Qt::QueuedConnection);
        return;
    }
    // Handed to the slots by reference: a directly connected page sets it to true to ask for a
    // reload. With no such page it stays false and nothing more happens.
    bool synchronize = false;
    emit activeSetReceived(synchronize);
    if (synchronize)
        emit refreshMonitoringSet(moduleId);
}

// Tells the pages whether they may go idle, which is the case unless an automatic offset is
// running for the assigned module. With refreshIfActive the parameters are reported again too, but
// only in the idle case.
void DataMonitoringSettingsWidget::onModuleStateChanged(bool refreshIfActive)
{
    if (!isBound())
        return;
    if (m_sending) {
        // A device that answers inside the send: the report needs the mutex the send holds.
        QMetaObject::invokeMethod(
            this, [this, refreshIfActive] { onModuleStateChanged(refreshIfActive); }, Qt::QueuedConnection);
        return;
    }
    // Without a module no automatic offset can run for it.
    const bool enterIdle = m_assignedModule == noModule
                        || !m_pApplication->getCachedStatus().isAutoOffsetStarted(m_assignedModule);
    emit moduleStateChangeReceived(enterIdle);
    emit setChangeAllowedUpdated();
    if (enterIdle && refreshIfActive) {
        QMutexLocker lock(&m_updateMutex);
        emit parameterChanged(m_pApplication, true);
    }
    updateMenu(nullptr);
}

// Moves the menu handshake to the page of the new tab. The old page is let go first, so two pages
// are not connected to the menu at the same time.
void DataMonitoringSettingsWidget::changeCurrentDisplayWidget(int index)
{
    for (core::MenuStateViewHandshake* handshake : qAsConst(m_handshakes)) {
        if (handshake->isConnected())
            handshake->setConnected(false);
    }
    // QTabWidget reports -1 when it has no current tab. The number is still stored below, and
    // fillSwitchTabKey then empties the switch key.
    if (index >= 0 && index < m_handshakes.size()) {
        m_handshakes[index]->setConnected(true);
        if (!m_handshakes[index]->isConnected())
            QUORVEL_WARN_FAILED_CHECK();
    } else {
        QUORVEL_WARN_FAILED_CHECK();
    }
    m_selectedTab = index;
    updateMenu(m_pButtonBar);
    // During construction the widget is not yet visible, so the first tab selection sends no
    // report.
    if (isVisible())
        emit currentMenuStateReport();
}

// Tick 0 refreshes what the pages show and tick 1 lets them commit their edits; other ids are
// ignored.
void DataMonitoringSettingsWidget::onThreadTick(int tickedId)
{
    if (tickedId == 0)
        updateTick();
    else if (tickedId == 1)
        commitTick();
}

void DataMonitoringSettingsWidget::updateTick()
{
    TreeOwnerViewBehaviour::tickUnlessBusy(&m_updateMutex, [this] { emit updateViewData(false); });
}

void DataMonitoringSettingsWidget::commitTick()
{
    // Without a device there is nothing to commit to, whereas updateTick runs regardless.
    if (isBound())
        TreeOwnerViewBehaviour::tickUnlessBusy(&m_updateMutex, [this] { emit commitViewData(); });
}

// Either a disabled page or a locked device HMI is enough. Without a current page only the device
// counts.
bool DataMonitoringSettingsWidget::isLocked() const
{
    const QWidget* page = m_pUi->tabWidget->currentWidget();
    return (page && !page->isEnabled()) || isDeviceHMILocked();
}

// Refills the keys from the present state, so it can be called at any time and as often as needed.
// A null argument means the stored bar; if there is none either, nothing happens.
void DataMonitoringSettingsWidget::updateMenu(menu::IButtonBar* pMenuBar)
{
    menu::IButtonBar* bar = pMenuBar ? pMenuBar : m_pButtonBar;
    if (!bar)
        return;
    // An unbound view does not count as locked, even if its page is disabled.
    const bool locked = isBound() && isLocked();
    m_behaviour.fillKeys(
        bar, getExitAction(), isBound(), locked, isBound() && isDeviceHMILocked(), m_crementMode,
        [this](bool& isCrementable, bool& atMin, bool& atMax) { emit crementableDataRequested(isCrementable, atMin, atMax); },
        [this, locked](menu::IButtonBar* keys) {
            m_pSwitchTabAction->setEnabled(!locked);
            fillSwitchTabKey(keys);
        });
}

// The key names the tab it leads to, not the one shown: on the AE parameter tab it reads "AE Set
// Configuration".
void DataMonitoringSettingsWidget::fillSwitchTabKey(menu::IButtonBar* bar)
{
    switch (m_selectedTab) {
    case TAB_AE_PARAMETER:
        m_pSwitchTabAction->setText(tr("AE Set Configuration"));
        break;
    case TAB_SET_CONFIGURATION:
        m_pSwitchTabAction->setText(tr("AE Parameter"));
        break;
    default:
        bar->setButtonText(TreeOwnerViewBehaviour::BUTTON_SWITCH, menu::CMenuActions::eNoAction, QString(), 1);
        bar->setButtonType(TreeOwnerViewBehaviour::BUTTON_SWITCH, menu::IButtonBar::MENU_BUTTON_SINGLE);
        return;
    }
    bar->setButtonActionClicked(TreeOwnerViewBehaviour::BUTTON_SWITCH, m_pSwitchTabAction);
    bar->setButtonType(TreeOwnerViewBehaviour::BUTTON_SWITCH, menu::IButtonBar::MENU_BUTTON_SINGLE);
}

void DataMonitoringSettingsWidget::runCrementableTest()
{
    TreeOwnerViewBehaviour::runCrementableTest(
        m_pButtonBar, m_crementMode,
        [this](bool& isCrementable, bool& atMin, bool& atMax) { emit crementableDataRequested(isCrementable, atMin, atMax); });
}

void DataMonitoringSettingsWidget::updateMenuCrementables(bool isCrementable, bool atMin, bool atMax)
{
    TreeOwnerViewBehaviour::updateMenuCrementables(m_pButtonBar, m_crementMode, isCrementable, atMin, atMax);
}

void DataMonitoringSettingsWidget::changeMenuCrementableDataSet(bool atMin, bool atMax)
{
    TreeOwnerViewBehaviour::applyCrementableLimits(m_pButtonBar, m_crementMode, atMin, atMax);
}

void DataMonitoringSettingsWidget::changeMenuEditState(const QObject* object, int propertyIndex)
{
    setEditorMenu(object, propertyIndex);
}

void DataMonitoringSettingsWidget::changeMenuCurrentSelected(const QObject* object, int propertyIndex)
{
    setCurrentSelectedMenu(object, propertyIndex);
}

void DataMonitoringSettingsWidget::setEditorMenu(const QObject* object, int propertyIndex)
{
    // The steps mode is set first, so a view without a bar or device does not keep the mode of an
    // earlier editor.
    m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    if (m_pButtonBar && isBound())
        m_crementMode = TreeOwnerViewBehaviour::crementModeOnEdit(object, propertyIndex);
    updateMenu(m_pButtonBar);
}

void DataMonitoringSettingsWidget::setCurrentSelectedMenu(const QObject* object, int propertyIndex)
{
    m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    if (m_pButtonBar && isBound())
        m_crementMode = TreeOwnerViewBehaviour::crementModeOnSelection(object, propertyIndex);
    updateMenu(m_pButtonBar);
}

void DataMonitoringSettingsWidget::switchTab()
{
    // Emitted while the page being left is still current, so its open editor is cancelled before
    // the tab changes.
    emit editCanceled();
    nextStackedWidget();
}

void DataMonitoringSettingsWidget::nextStackedWidget()
{
    const int count = m_pUi->tabWidget->count();
    // Wraps round: with two tabs, index 1 leads to (1 + 1) % 2 = 0. The check keeps an empty tab
    // widget from dividing by zero.
    if (count > 0)
        m_pUi->tabWidget->setCurrentIndex((m_pUi->tabWidget->currentIndex() + 1) % count);
}

void DataMonitoringSettingsWidget::selectWidget(bool selected)
{
    m_behaviour.selectWidget(selected, [this](bool isSelected) { emit menuSelectChanged(isSelected); });
}

// Only posts an event, so the caller returns before the send starts in customEvent. Requests from
// a page that is not current are ignored.
void DataMonitoringSettingsWidget::sendWidgetData(QWidget* widget)
{
    if (widget && widget == m_pUi->tabWidget->currentWidget())
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(s_sendEventType)));
}

void DataMonitoringSettingsWidget::customEvent(QEvent* event)
{
    // Other custom events belong to the base class and must be passed on.
    if (event->type() != s_sendEventType) {
        ClickMenuSelectableBaseWidget::customEvent(event);
        return;
    }
    event->accept();
    const int index = m_pUi->tabWidget->currentIndex();
    CalibrationGrantedSend::Result result = CalibrationGrantedSend::FAILED;
    {
        QMutexLocker lock(&m_updateMutex);
        // Set only while the mutex is held; onActiveSetReceived and onModuleStateChanged read it
        // to see that they were called from inside sendTab.
        m_sending = true;
        result = sendTab(static_cast<TabIndex>(index));
        m_sending = false;
    }
    // The outcome is still open, so the forced view update at the end is skipped.
    if (result == CalibrationGrantedSend::WAITING) {
        QUORVEL_DEBUG(getLogger(), "tab %d waits for the device to confirm its send", index);
        return;
    }
    // Without this the operator's edit would vanish without a trace; a record without edits had
    // nothing to lose.
    if (result == CalibrationGrantedSend::NOT_GRANTED || result == CalibrationGrantedSend::FAILED)
        QUORVEL_WARN(getLogger(), "the data of tab %d were not sent", index);
    // Comes after the lock's block, so slots that take the mutex can run.
    emit updateViewData(true);
}

bool DataMonitoringSettingsWidget::sendDataToDevice(TabIndex tab)
{
    // A send that still waits for confirmation also yields false, so false does not prove that the
    // send failed.
    return sendTab(tab) == CalibrationGrantedSend::SENT;
}

// Checks the tab, its page and the HMI lock before anything is sent; each failed check ends in
// FAILED.
CalibrationGrantedSend::Result DataMonitoringSettingsWidget::sendTab(TabIndex tab)
{
    if (!isValidTab(tab)) {
        QUORVEL_WARN_FAILED_CHECK();
        return CalibrationGrantedSend::FAILED;
    }
    QWidget* page = m_pUi->tabWidget->widget(tab);
    if (!page)
        return CalibrationGrantedSend::FAILED;
    if (isDeviceHMILocked()) {
        QUORVEL_WARN(getLogger(), "the device's HMI is locked, nothing is sent");
        return CalibrationGrantedSend::FAILED;
    }
    // The level may have dropped since the edits were made: the page sends what it still grants.
    const std::unique_ptr<QObject> reported = deviceRecord(tab);
    // The send gets a bare pointer to the record, which is deleted when this method returns. It is
    // null when deviceRecord has nothing to offer.
    return CalibrationGrantedSend::send(page, reported.get(), getLogger());
}

// Builds a new object from the application's cached values, and the caller owns it. Null means
// that the view is unbound or that the application knows no module of the assigned id.
std::unique_ptr<QObject> DataMonitoringSettingsWidget::deviceRecord(TabIndex tab) const
{
    if (!isBound())
        return nullptr;
    if (tab == TAB_AE_PARAMETER)
        return std::make_unique<common_messages::monitoring::ae::CAEParameters>(m_pApplication->getCachedParameters());
    // The set tree sends to the assigned module only.
    const Application::DataMonitoringModule* module = m_pApplication->moduleById(m_assignedModule);
    return module ? std::make_unique<common_messages::monitoring::CMonitoringSet>(module->getCachedActiveSet()) : nullptr;
}

void DataMonitoringSettingsWidget::mousePressEvent(QMouseEvent* event)
{
    m_behaviour.pressToBind(event, isBound());
}

void DataMonitoringSettingsWidget::paintEvent(QPaintEvent* event)
{
    ClickMenuSelectableBaseWidget::paintEvent(event);
    // The marks go on top of what the base class painted. The painter lives only in this block, so
    // painting has ended before the keys are refreshed.
    if (m_behaviour.isMenuSelected()) {
        QPainter painter(this);
        drawMenuSelectionMarks(&painter);
    }
    updateMenu(m_pButtonBar);
}

void DataMonitoringSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ClickMenuSelectableBaseWidget::changeEvent(event);
}

void DataMonitoringSettingsWidget::retranslate()
{
    // This covers the form's texts only. The switch key gets its translated text from
    // fillSwitchTabKey at the next updateMenu, for example on a repaint.
    m_pUi->retranslateUi(this);
}

} // namespace tovren::Quorvel::monitoring
