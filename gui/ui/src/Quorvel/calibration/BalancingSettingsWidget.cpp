#include "gui/ui/src/Quorvel/calibration/BalancingSettingsWidget.h"

#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/MenuStateViewHandshake.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_BalancingSettingsWidget.h"

#include <QEvent>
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

constexpr int tabCount = 2;
constexpr int moduleStateIdle = 0;
// States from here on are no regular module states: nothing is edited then.
constexpr int firstIrregularModuleState = 7;

enum StyleId { StyleStandard = 0, StyleGray = 1, StyleRed = 2, StyleFaded = 3 };

bool isTab(int index)
{
    return index >= 0 && index < tabCount;
}

} // namespace

BalancingSettingsWidget::BalancingSettingsWidget(GuiController* controller, QWidget* parent, TabIndex tab)
    : ClickMenuSelectableBaseWidget(controller, parent)
    , m_pUi(std::make_unique<Ui::BalancingSettingsWidget>())
    , m_switchTabAction(this)
    , m_pUpdateMutex(std::make_unique<QMutex>())
{
    for (int id = 0; id < 4; ++id)
        m_styleWidgets[id] = new general::GeneralTreeViewItemStyleWidget(this, id);
    if (s_sendDataEventType < 1)
        s_sendDataEventType = QEvent::registerEventType(-1);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BalancingSettingsWidget"));
    m_pUi->setupUi(this);
    setWidgetFontRecursive(this, font());
    m_switchTabAction.setEnabled(true);
    connect(&m_switchTabAction, &QAction::triggered, this, &BalancingSettingsWidget::switchTab);
    addAction(&m_switchTabAction);

    const struct
    {
        QWidget* page;
        general::GeneralItemViewInterface* itemView;
    } tabs[] = {{m_pUi->tab1, m_pUi->tab1}, {m_pUi->tab2, m_pUi->tab2}};
    for (const auto& page : tabs) {
        auto* handshake = new core::MenuStateViewHandshake(this);
        handshake->setMenuSide(this, SLOT(changeMenuEditState(const QObject*, int)),
                               SLOT(changeMenuCurrentSelected(const QObject*, int)),
                               SLOT(changeMenuCrementableDataSet(bool, bool)),
                               SIGNAL(crementableDataRequested(bool&, bool&, bool&)),
                               SIGNAL(currentMenuStateReport()), nullptr);
        page.page->setProperty("handshake", QVariant::fromValue(handshake));
        page.itemView->setItemViewOwner(this);
    }

    m_pFilter = new BaseWidgetDeviceConnectionFilter(this);
    Application::DeviceManager* deviceManager = nullptr;
    if (controller && controller->deviceInterface())
        deviceManager = controller->deviceInterface()->deviceManager();
    auto* manager = new DeviceConnectionManager(this, deviceManager, m_pFilter);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &BalancingSettingsWidget::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &BalancingSettingsWidget::disconnectDevice);

    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &BalancingSettingsWidget::changeCurrentDisplayWidget);
    if (m_pUi->tabWidget->currentIndex() != tab)
        m_pUi->tabWidget->setCurrentIndex(tab);
    else
        changeCurrentDisplayWidget(tab);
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
    if (m_pTicker) {
        m_pTicker->stop();
        delete m_pTicker;
        m_pTicker = nullptr;
    }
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
    return m_pUi->tabWidget->property("treeColumnWidths").toStringList();
}

void BalancingSettingsWidget::setTreeColumnWidths(const QStringList& widths)
{
    m_pUi->tabWidget->setProperty("treeColumnWidths", widths);
}

void BalancingSettingsWidget::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    ClickMenuSelectableBaseWidget::finalizeLoad(mode, icon);
    if ((mode != FINALIZE_LOADED && mode != FINALIZE_DROPPED) || m_pTicker)
        return;
    m_pTicker = new reflectable::ReflectableDataSettingsWidgetTickerThread(this, SLOT(onThreadTick(int)),
                                                                          TickerInitialDelayMs);
    if (!m_pTicker->isConnected()) {
        QUORVEL_WARN_FAILED_CHECK();
        delete m_pTicker;
        m_pTicker = nullptr;
        return;
    }
    m_pTicker->start(QThread::InheritPriority);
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
    return m_pBalancing && !getTovrenMenuSelected();
}

// ---- binding

bool BalancingSettingsWidget::checkConnection(bool connected, const char* text, const char* file, int line) const
{
    // Reported as every balancing view reports its connections.
    return balancing::BalancingBaseWidget::reportConnectionResult(getLogger(), connected, text, file, line);
}

#define QUORVEL_SETTINGS_CONNECT(...)                                                                   \
    checkConnection(static_cast<bool>(connect(__VA_ARGS__)), "connect failed!", __FILE__, __LINE__)
#define QUORVEL_SETTINGS_DISCONNECT(...) checkConnection(disconnect(__VA_ARGS__), "disconnect failed!", __FILE__, __LINE__)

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
    QUORVEL_SETTINGS_CONNECT(block, &BalancingApplication::moduleStateChanged, this,
                             [this] { onModuleStateChanged(true); });
    if (guiController())
        QUORVEL_SETTINGS_CONNECT(guiController(), &GuiController::accessLevelChanged, this,
                                 &BalancingSettingsWidget::accessLevelVisibilityChanged);
    m_pFollowedDevice = block->device();
    if (m_pFollowedDevice)
        connect(m_pFollowedDevice.data(), &Application::Device::lockHMIStateChanged, this, [this] { updateMenu(); });
}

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
    if (m_pBalancing != previous)
        followBalancing();
    updateMenu();
    {
        QMutexLocker lock(m_pUpdateMutex.get());
        emit parameterChanged(m_pBalancing, m_pBalancing == previous);
    }
    if (cachedModuleState() < firstIrregularModuleState)
        onModuleStateChanged(false);
    else
        m_pBalancing->requestModuleState();
    updateMenu();
    emit currentMenuStateReport();
    selectWidget(m_menuSelected);
}

void BalancingSettingsWidget::disconnectDevice(Application::DevicePtr)
{
    if (m_pBalancing) {
        unfollowBalancing();
        {
            QMutexLocker lock(m_pUpdateMutex.get());
            m_pBalancing = nullptr;
            emit parameterChanged(nullptr, false);
        }
        selectWidget(m_menuSelected);
    }
    updateMenu();
}

int BalancingSettingsWidget::cachedModuleState() const
{
    return m_pBalancing ? int(m_pBalancing->getCachedModuleState().getModuleState()) : firstIrregularModuleState;
}

void BalancingSettingsWidget::onModuleStateChanged(bool refreshIfActive)
{
    if (!m_pBalancing)
        return;
    const int state = cachedModuleState();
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
    if (m_pBalancing && m_selectedTab == TAB_SET_CONFIGURATION)
        emit parameterChanged(m_pBalancing, false);
}

void BalancingSettingsWidget::onSetValueReceived(const common_messages::balancing::CSet&)
{
    bool synchronize = false;
    emit activeSetReceived(synchronize);
    if (synchronize)
        emit refreshBalancingSet();
}

// ---- tabs, ticks and the send

void BalancingSettingsWidget::changeCurrentDisplayWidget(int index)
{
    for (int tab = 0; tab < m_pUi->tabWidget->count(); ++tab) {
        auto* handshake = m_pUi->tabWidget->widget(tab)->property("handshake").value<core::MenuStateViewHandshake*>();
        if (handshake && handshake->isConnected())
            handshake->setConnected(false);
    }
    QWidget* page = m_pUi->tabWidget->widget(index);
    auto* handshake = page ? page->property("handshake").value<core::MenuStateViewHandshake*>() : nullptr;
    if (handshake)
        handshake->setConnected(true);
    if (!handshake || !handshake->isConnected())
        QUORVEL_WARN_FAILED_CHECK();
    m_selectedTab = index;
    updateMenu();
    if (isVisible())
        emit currentMenuStateReport();
}

void BalancingSettingsWidget::switchTab()
{
    emit editCanceled();
    const int count = m_pUi->tabWidget->count();
    if (count > 0)
        m_pUi->tabWidget->setCurrentIndex((m_pUi->tabWidget->currentIndex() + 1) % count);
}

void BalancingSettingsWidget::onThreadTick(int tickedId)
{
    // A busy mutex skips the beat; the pages are being rebound or a send runs.
    if (tickedId == 0) {
        if (!m_pUpdateMutex->tryLock())
            return;
        emit updateViewData(false);
        m_pUpdateMutex->unlock();
        return;
    }
    if (!m_pBalancing || !m_pUpdateMutex->tryLock())
        return;
    emit commitViewData();
    m_pUpdateMutex->unlock();
}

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
    const int index = m_pUi->tabWidget->currentIndex();
    {
        QMutexLocker lock(m_pUpdateMutex.get());
        sendDataToDevice(index);
    }
    emit updateViewData(true);
}

bool BalancingSettingsWidget::sendDataToDevice(int index)
{
    if (!isTab(index)) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    QWidget* page = m_pUi->tabWidget->widget(index);
    if (!page)
        return false;
    // Edits by mouse and keyboard reach here as well as the soft keys: a locked HMI refuses them all.
    if (isDeviceHMILocked()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("settings send while the HMI is locked");
        return false;
    }
    const bool sent = findValueTreeView(page);
    if (!sent)
        QUORVEL_WARN(getLogger(), "send of tab %d failed", index);
    return sent;
}

// ---- owner answers

bool BalancingSettingsWidget::isActive() const
{
    return m_pBalancing && m_menuSelected;
}

bool BalancingSettingsWidget::isEdible() const
{
    return isActive() && cachedModuleState() == moduleStateIdle && !isDeviceHMILocked();
}

bool BalancingSettingsWidget::isSwitchable() const
{
    return isEdible();
}

bool BalancingSettingsWidget::isBlocked() const
{
    return !m_pBalancing || cachedModuleState() != moduleStateIdle || isDeviceHMILocked();
}

const QWidget* BalancingSettingsWidget::styleWidget(QStyleOptionViewItem* option,
                                                    GeneralItemViewInterface::ItemViewType type,
                                                    GeneralItemViewInterface::ItemViewState state) const
{
    if (type != GeneralItemViewInterface::ITEM_VIEW_TREE)
        return GeneralItemViewOwnerInterface::styleWidget(option, type, state);
    if (!m_pBalancing || state == GeneralItemViewInterface::ITEM_STATE_GRAYED)
        return m_styleWidgets[StyleGray];
    const int moduleState = cachedModuleState();
    if (moduleState == moduleStateIdle)
        return m_styleWidgets[state == GeneralItemViewInterface::ITEM_STATE_MARKED ? StyleRed : StyleStandard];
    if (moduleState < firstIrregularModuleState)
        return m_styleWidgets[StyleFaded];
    return m_styleWidgets[StyleGray];
}

// ---- selection, painting, mouse, language

void BalancingSettingsWidget::selectWidget(bool selected)
{
    if (selected != m_menuSelected) {
        m_menuSelected = selected;
        const int margin = selected ? 2 : 0;
        m_pUi->horizontalLayout->setContentsMargins(margin, margin, margin, margin);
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

void BalancingSettingsWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    updateMenu(bar);
    selectWidget(bar != nullptr);
}

void BalancingSettingsWidget::paintEvent(QPaintEvent* event)
{
    ClickMenuSelectableBaseWidget::paintEvent(event);
    if (m_menuSelected) {
        QPainter painter(this);
        drawMenuSelectionMarks(&painter);
    }
    updateMenu();
}

void BalancingSettingsWidget::mousePressEvent(QMouseEvent* event)
{
    if (event && !m_pBalancing && parent() && parent()->objectName() == QLatin1String("m_pOXMAWidget"))
        emit connectRequired(this, event->pos());
}

void BalancingSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->tabWidget->setTabText(m_pUi->tabWidget->indexOf(m_pUi->tab1),
                                     QCoreApplication::translate("BalancingSettingsWidget", "Set Configuration"));
        m_pUi->tabWidget->setTabText(m_pUi->tabWidget->indexOf(m_pUi->tab2),
                                     QCoreApplication::translate("BalancingSettingsWidget", "System Configuration"));
    }
    QFrame::changeEvent(event);
}

// ---- soft keys

void BalancingSettingsWidget::updateMenu(menu::IButtonBar* pMenuBar)
{
    menu::IButtonBar* bar = pMenuBar ? pMenuBar : buttonBar();
    if (!bar)
        return;
    if (QAction* exit = getExitAction())
        bar->setButtonActionClicked(7, exit);
    if (!m_pBalancing) {
        for (int button = 0; button <= 5; ++button)
            bar->clearButton(button, true);
    } else {
        const QWidget* current = m_pUi->tabWidget->currentWidget();
        const bool disabled = current && !current->isEnabled();
        bar->setButtonIcon(0, eMenuDown, QIcon(QStringLiteral(":/settings/down2.png")), disabled);
        bar->allowButtonActionPressedRepeat(0, !disabled);
        bar->setButtonIcon(1, eMenuUp, QIcon(QStringLiteral(":/settings/up2.png")), disabled);
        bar->allowButtonActionPressedRepeat(1, !disabled);
        bar->clearButton(2, false);
        bar->clearButton(3, false);
        switch (m_menuEditState) {
        case 0:
            bar->setButtonIcon(2, eMenuDec, QIcon(QStringLiteral(":/settings/minus.png")), disabled);
            bar->allowButtonActionPressedRepeat(2, !disabled);
            bar->setButtonIcon(3, eMenuInc, QIcon(QStringLiteral(":/settings/plus.png")), disabled);
            bar->allowButtonActionPressedRepeat(3, !disabled);
            if (!disabled) {
                bool isCrementable = false;
                bool atMin = false;
                bool atMax = false;
                emit crementableDataRequested(isCrementable, atMin, atMax);
                updateMenuCrementables(isCrementable, atMin, atMax);
            }
            break;
        case 1:
            bar->setButtonIcon(2, eMenuDec, QIcon(QStringLiteral(":/settings/minusplus.png")), 0);
            bar->allowButtonActionPressedRepeat(2, false);
            bar->setButtonIcon(3, eMenuInc, QIcon(QStringLiteral(":/settings/poplist.png")), 0);
            bar->allowButtonActionPressedRepeat(3, false);
            break;
        default:
            bar->setButtonDisabled(2, 1);
            bar->setButtonDisabled(3, 1);
            break;
        }
        m_switchTabAction.setEnabled(!disabled);
        if (isTab(m_selectedTab)) {
            m_switchTabAction.setText(m_selectedTab == TAB_SET_CONFIGURATION
                                          ? QCoreApplication::translate("BalancingSettingsWidget", "System Configuration")
                                          : QCoreApplication::translate("BalancingSettingsWidget", "Set Configuration"));
            bar->setButtonActionClicked(4, &m_switchTabAction);
        } else {
            bar->setButtonText(4, eNoAction, QString(), 1);
        }
        bar->setButtonType(4, menu::IButtonBar::MENU_BUTTON_SINGLE);
        bar->clearButton(5, true);
    }
    if (isDeviceHMILocked()) {
        for (int button = 0; button <= 5; ++button)
            bar->setButtonDisabled(button, 1);
    }
}

void BalancingSettingsWidget::updateMenuCrementables(bool isCrementable, bool atMin, bool atMax)
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar || m_menuEditState == 2)
        return;
    if (isCrementable) {
        bar->setButtonDisabled(2, atMin);
        bar->allowButtonActionPressedRepeat(2, !atMin);
        bar->setButtonDisabled(3, atMax);
        bar->allowButtonActionPressedRepeat(3, !atMax);
    } else {
        bar->setButtonDisabled(2, 0);
        bar->allowButtonActionPressedRepeat(2, false);
        bar->setButtonDisabled(3, 0);
        bar->allowButtonActionPressedRepeat(3, false);
    }
    // The keys of a locked HMI stay disabled, whatever the value allows.
    if (isDeviceHMILocked()) {
        bar->setButtonDisabled(2, 1);
        bar->setButtonDisabled(3, 1);
    }
}

void BalancingSettingsWidget::changeMenuEditState(const QObject* object, int propertyIndex)
{
    m_menuEditState = 0;
    if (buttonBar() && m_pBalancing && object && propertyIndex >= 0) {
        const QMetaProperty property = object->metaObject()->property(propertyIndex);
        if (property.isEnumType() && !property.isFlagType())
            m_menuEditState = 1;
        else if (property.type() == QVariant::String)
            m_menuEditState = 2;
        else if (property.type() == QVariant::UserType)
            m_menuEditState = 1;
    }
    updateMenu();
}

void BalancingSettingsWidget::changeMenuCurrentSelected(const QObject* object, int propertyIndex)
{
    m_menuEditState = 0;
    if (buttonBar() && m_pBalancing && object && propertyIndex >= 0
        && object->metaObject()->property(propertyIndex).type() == QVariant::String)
        m_menuEditState = 2;
    updateMenu();
}

void BalancingSettingsWidget::changeMenuCrementableDataSet(bool atMin, bool atMax)
{
    updateMenuCrementables(true, atMin, atMax);
}

void BalancingSettingsWidget::onButtonMenuPressed(int index, MenuAction action)
{
    if (action >= eMenuUp && action <= eMenuDec)
        emit menuButtonKeyPressed(index, action);
}

void BalancingSettingsWidget::onButtonMenuReleased(int index, MenuAction action)
{
    if (action >= eMenuUp && action <= eMenuDec)
        emit menuButtonKeyReleased(index, action);
}

void BalancingSettingsWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    if (action != eMenuInc && action != eMenuDec)
        return;
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
    emit crementableDataRequested(isCrementable, atMin, atMax);
    updateMenuCrementables(isCrementable, atMin, atMax);
}

} // namespace tovren::Quorvel::calibration
