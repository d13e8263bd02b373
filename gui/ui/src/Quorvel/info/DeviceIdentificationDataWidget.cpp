#include "gui/ui/src/Quorvel/info/DeviceIdentificationDataWidget.h"

#include "ui_DeviceIdentificationDataWidget.h"

#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/MenuStateViewHandshake.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QEvent>
#include <QMetaProperty>
#include <QMutexLocker>
#include <QPainter>

namespace tovren::Quorvel::info {

namespace {

using Application::BalancingApplication;
using Application::Device;
using MenuAction = menu::CMenuActions::MenuAction;

const BaseWidgetFactory::Registrar<DeviceIdentificationDataWidget> registrar(
    ViewHelpers::VIEW_DEVICE_IDENTIFICATION_DATA);

} // namespace

DeviceIdentificationDataWidget::DeviceIdentificationDataWidget(GuiController* controller, QWidget* parent)
    : ClickMenuSelectableBaseWidget(controller, parent)
    , m_pUi(std::make_unique<Ui::DeviceIdentificationDataWidget>())
{
    for (int styleId = 0; styleId < 2; ++styleId)
        m_pStyleWidgets[styleId] = new general::GeneralTreeViewItemStyleWidget(this, styleId);
    m_recordWaitTimer.setObjectName(QStringLiteral("recordWaitTimer"));
    m_recordWaitTimer.setSingleShot(true);
    m_recordWaitTimer.setInterval(recordWaitMs);
    connect(&m_recordWaitTimer, &QTimer::timeout, this, &DeviceIdentificationDataWidget::endRefreshWait);

    m_pUi->setupUi(this);
    m_behaviour.setSelectionLayout(m_pUi->horizontalLayout);
    setWidgetFontRecursive(this, font());

    m_pRefreshAction = new QAction(this);
    m_pRefreshAction->setEnabled(true);
    connect(m_pRefreshAction, &QAction::triggered, this, &DeviceIdentificationDataWidget::refreshIdentificationTriggered);
    addAction(m_pRefreshAction);

    m_pHandshake = m_behaviour.attachPage(this, m_pUi->tab1, m_pUi->tab1);

    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &DeviceIdentificationDataWidget::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this,
            &DeviceIdentificationDataWidget::disconnectDevice);

    setCurrentDisplayWidget();
    connect(this, &DeviceIdentificationDataWidget::refreshIdentificationSet, this,
            &DeviceIdentificationDataWidget::identificationParametersChanged, Qt::QueuedConnection);

    m_pUi->tabWidget->setTabBarDrawBase(false);
    setBackground(true, backgroundMarkerColor());
    m_pUi->tab1->setAutoFillBackground(true);
}

DeviceIdentificationDataWidget::~DeviceIdentificationDataWidget()
{
    // No tick may reach the tree while it goes with the form.
    m_behaviour.stopTicker();
}

log4cxx::LoggerPtr DeviceIdentificationDataWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.info.DeviceIdentificationDataWidget");
    return logger;
}

void DeviceIdentificationDataWidget::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    ClickMenuSelectableBaseWidget::finalizeLoad(mode, icon);
    m_behaviour.startTicker(mode);
}

int DeviceIdentificationDataWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_DEVICE_IDENTIFICATION_DATA;
}

int DeviceIdentificationDataWidget::getTovrenViewProtocol() const
{
    return DeviceFinder::DeviceInfo::PROTOCOL_GENERAL;
}

quint64 DeviceIdentificationDataWidget::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void DeviceIdentificationDataWidget::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

bool DeviceIdentificationDataWidget::canMenuSelect() const
{
    return m_behaviour.canMenuSelect(m_pDevice != nullptr);
}

QSize DeviceIdentificationDataWidget::sizeHint() const
{
    return QSize(300, 300);
}

void DeviceIdentificationDataWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    updateMenu(bar);
    selectWidget(bar != nullptr);
}

void DeviceIdentificationDataWidget::onButtonMenuPressed(int index, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isTreeKey(action))
        emit menuButtonKeyPressed(index, action);
}

void DeviceIdentificationDataWidget::onButtonMenuReleased(int index, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isTreeKey(action))
        emit menuButtonKeyReleased(index, action);
}

void DeviceIdentificationDataWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    if (TreeOwnerViewBehaviour::isCrementKey(action))
        TreeOwnerViewBehaviour::runCrementableTest(m_pButtonBar, m_crementMode,
                                                   [this](bool& isCrementable, bool& atMin, bool& atMax) {
                                                       emit crementableDataRequested(isCrementable, atMin, atMax);
                                                   });
}

bool DeviceIdentificationDataWidget::isActive() const
{
    return m_pDevice && m_behaviour.isMenuSelected();
}

const QWidget* DeviceIdentificationDataWidget::styleWidget(QStyleOptionViewItem* option,
                                                           general::GeneralItemViewInterface::ItemViewType type,
                                                           general::GeneralItemViewInterface::ItemViewState state) const
{
    if (type != general::GeneralItemViewInterface::ITEM_VIEW_TREE)
        return TreeOwnerViewBehaviour::optionWidget(option);
    const bool greyed = !m_pDevice || state == general::GeneralItemViewInterface::ITEM_STATE_GRAYED;
    return m_pStyleWidgets[greyed ? 1 : 0];
}

QStringList DeviceIdentificationDataWidget::treeColumnWidths() const
{
    return m_pUi->tabWidget->treeColumnWidths();
}

void DeviceIdentificationDataWidget::setTreeColumnWidths(const QStringList& widths)
{
    m_pUi->tabWidget->setTreeColumnWidths(widths);
}

void DeviceIdentificationDataWidget::setCurrentDisplayWidget()
{
    m_pUi->tabWidget->setCurrentIndex(0);
    m_pHandshake->setConnected(true);
    if (!m_pHandshake->isConnected())
        QUORVEL_WARN_FAILED_CHECK();
    if (isVisible())
        emit currentMenuStateReport();
}

void DeviceIdentificationDataWidget::connectDevice(Application::DevicePtr device)
{
    Device* previous = m_pDevice;
    m_pDevice = device.data();
    if (!m_pDevice)
        return;
    if (m_pDevice != previous) {
        for (const QMetaObject::Connection& connection : qAsConst(m_deviceConnections))
            disconnect(connection);
        m_deviceConnections = {
            connect(m_pDevice, &Device::identificationChanged, this,
                    &DeviceIdentificationDataWidget::identificationParametersChanged),
            connect(m_pDevice, &Device::identificationReceived, this,
                    &DeviceIdentificationDataWidget::onSetValueReceived),
            connect(guiController(), &GuiController::accessLevelChanged, this,
                    &DeviceIdentificationDataWidget::accessLevelVisibilityChanged)};
        for (const QMetaObject::Connection& connection : qAsConst(m_deviceConnections)) {
            if (!connection)
                QUORVEL_WARN(getLogger(), "connect failed!");
        }
        m_deviceConnections.append(connect(m_pDevice, &Device::lockHMIStateChanged, this,
                                           qOverload<>(&DeviceIdentificationDataWidget::updateMenu)));
        if (BalancingApplication* balancing = m_pDevice->balancing()) {
            const QMetaObject::Connection connection =
                connect(balancing, &BalancingApplication::moduleStateChanged, this,
                        &DeviceIdentificationDataWidget::onBalancingStateChanged);
            if (!connection)
                QUORVEL_WARN(getLogger(), "connect failed!");
            m_deviceConnections.append(connection);
        }
    }
    updateMenu(m_pButtonBar);
    {
        QMutexLocker lock(&m_updateMutex);
        emit parameterChanged(m_pDevice, m_pDevice == previous);
    }
    updateMenu(m_pButtonBar);
    emit currentMenuStateReport();
    selectWidget(m_behaviour.isMenuSelected());
}

void DeviceIdentificationDataWidget::disconnectDevice(Application::DevicePtr)
{
    if (m_pDevice) {
        for (int index = 0; index < m_deviceConnections.size(); ++index) {
            // The balancing block's connection, fifth, is not checked.
            if (!disconnect(m_deviceConnections.at(index)) && index < 4)
                QUORVEL_WARN(getLogger(), "disconnect failed!");
        }
        m_deviceConnections.clear();
        {
            QMutexLocker lock(&m_updateMutex);
            m_pDevice = nullptr;
            emit parameterChanged(nullptr, false);
        }
        // No record of the device that went will end the wait.
        endRefreshWait();
        selectWidget(m_behaviour.isMenuSelected());
    }
    updateMenu(nullptr);
}

void DeviceIdentificationDataWidget::onSetValueReceived(common_messages::general::CIdentification)
{
    bool synchronize = false;
    emit activeSetReceived(synchronize);
    if (synchronize)
        emit refreshIdentificationSet();
    endRefreshWait();
}

void DeviceIdentificationDataWidget::onBalancingStateChanged()
{
    updateMenuRefreshButton();
}

void DeviceIdentificationDataWidget::endRefreshWait()
{
    m_recordWaitTimer.stop();
    m_refreshPending = false;
    updateMenuRefreshButton();
}

QString DeviceIdentificationDataWidget::getCurrentPropertyName() const
{
    auto* model = qobject_cast<general::GeneralTreeDataModel*>(m_pUi->tab1->model());
    const QModelIndex current = m_pUi->tab1->currentIndex();
    if (!model || !current.isValid())
        return QString();
    const general::GeneralDataClass* item = model->dataClass(current);
    const QObject* record = item ? item->dataObject() : nullptr;
    if (!record || item->dataIndex() < 0 || item->dataIndex() >= record->metaObject()->propertyCount())
        return QString();
    return QString::fromLatin1(record->metaObject()->property(item->dataIndex()).name());
}

bool DeviceIdentificationDataWidget::doesCurrentRowRequestAdditionalBalancingIdentificationData() const
{
    const QString name = getCurrentPropertyName();
    return name == QLatin1String("additionalInfo") || name == QLatin1String("loadAdditionalInfo");
}

void DeviceIdentificationDataWidget::refreshIdentificationTriggered()
{
    m_refreshPending = true;
    updateMenuRefreshButton();
    m_recordWaitTimer.start();
    if (!m_pDevice)
        return;
    BalancingApplication* balancing = m_pDevice->balancing();
    // A device without balancing block has no additional data: its ordinary identification is the
    // only record that can end the wait.
    const bool sent = doesCurrentRowRequestAdditionalBalancingIdentificationData() && balancing
                          ? balancing->requestAdditionalIdentificationData()
                          : m_pDevice->requestIdentification();
    if (!sent)
        endRefreshWait();
}

void DeviceIdentificationDataWidget::updateMenuRefreshButton()
{
    if (!m_pButtonBar)
        return;
    const QWidget* page = m_pUi->tabWidget->currentWidget();
    const BalancingApplication* balancing = m_pDevice ? m_pDevice->balancing() : nullptr;
    const bool busyBalancing = doesCurrentRowRequestAdditionalBalancingIdentificationData() && balancing
                               && balancing->getCachedModuleState().isNotIdle();
    m_pRefreshAction->setEnabled(!m_refreshPending && !(page && !page->isEnabled()) && !busyBalancing);
    m_pRefreshAction->setText(tr("refresh"));
    m_pButtonBar->setButtonActionClicked(TreeOwnerViewBehaviour::BUTTON_SWITCH, m_pRefreshAction);
    m_pButtonBar->setButtonType(TreeOwnerViewBehaviour::BUTTON_SWITCH, menu::IButtonBar::MENU_BUTTON_SINGLE);
}

void DeviceIdentificationDataWidget::onThreadTick(int tickedId)
{
    if (tickedId == 0)
        updateTick();
}

void DeviceIdentificationDataWidget::updateTick()
{
    TreeOwnerViewBehaviour::tickUnlessBusy(&m_updateMutex, [this] { emit updateViewData(false); });
}

bool DeviceIdentificationDataWidget::isGreyed() const
{
    const QWidget* page = m_pUi->tabWidget->currentWidget();
    return page && !page->isEnabled();
}

void DeviceIdentificationDataWidget::updateMenu()
{
    updateMenu(nullptr);
}

void DeviceIdentificationDataWidget::updateMenu(menu::IButtonBar* pMenuBar)
{
    menu::IButtonBar* bar = pMenuBar ? pMenuBar : m_pButtonBar;
    if (!bar)
        return;
    m_behaviour.fillKeys(
        bar, getExitAction(), m_pDevice != nullptr, isGreyed(), m_pDevice && isDeviceHMILocked(), m_crementMode,
        [this](bool& isCrementable, bool& atMin, bool& atMax) { emit crementableDataRequested(isCrementable, atMin, atMax); },
        [this](menu::IButtonBar*) { updateMenuRefreshButton(); });
}

void DeviceIdentificationDataWidget::updateMenuCrementables(bool isCrementable, bool atMin, bool atMax)
{
    TreeOwnerViewBehaviour::updateMenuCrementables(m_pButtonBar, m_crementMode, isCrementable, atMin, atMax);
}

void DeviceIdentificationDataWidget::changeMenuCrementableDataSet(bool atMin, bool atMax)
{
    TreeOwnerViewBehaviour::applyCrementableLimits(m_pButtonBar, m_crementMode, atMin, atMax);
}

void DeviceIdentificationDataWidget::changeMenuCurrentSelected(const QObject* object, int propertyIndex)
{
    setCurrentSelectedMenu(object, propertyIndex);
}

void DeviceIdentificationDataWidget::setCurrentSelectedMenu(const QObject* object, int propertyIndex)
{
    m_crementMode = TreeOwnerViewBehaviour::CREMENT_STEPS;
    if (m_pButtonBar && m_pDevice)
        m_crementMode = TreeOwnerViewBehaviour::crementModeOnSelection(object, propertyIndex);
    updateMenu(m_pButtonBar);
}

void DeviceIdentificationDataWidget::selectWidget(bool selected)
{
    m_behaviour.selectWidget(selected, [this](bool isSelected) { emit menuSelectChanged(isSelected); });
}

void DeviceIdentificationDataWidget::mousePressEvent(QMouseEvent* event)
{
    m_behaviour.pressToBind(event, m_pDevice != nullptr);
}

void DeviceIdentificationDataWidget::paintEvent(QPaintEvent* event)
{
    ClickMenuSelectableBaseWidget::paintEvent(event);
    if (m_behaviour.isMenuSelected()) {
        QPainter painter(this);
        drawMenuSelectionMarks(&painter);
    }
    updateMenu(m_pButtonBar);
}

void DeviceIdentificationDataWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        updateMenuRefreshButton();
    }
    ClickMenuSelectableBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::info
