#include "gui/ui/src/Quorvel/info/DeviceSelectionBar.h"

#include "ui_DeviceSelectionBar.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/DeviceIndicatorWidget.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QHBoxLayout>
#include <QHostAddress>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSpacerItem>

namespace tovren::Quorvel::info {

namespace {

using DeviceFinder::DeviceInfoPtr;
using DeviceFinder::DeviceInfoPtrList;
using management::DeviceSelectionManager;

const BaseWidgetFactory::Registrar<DeviceSelectionBar> registrar(ViewHelpers::VIEW_DEVICE_SELECTION_BAR);

constexpr int BarHeightHint = 80;

} // namespace

DeviceSelectionBar::DeviceSelectionBar(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
    , m_pUi(std::make_unique<Ui::DeviceSelectionBar>())
{
    m_pUi->setupUi(this);
    setBackground(true, backgroundMarkerColor());
    m_lastUndockedRect = QRect(QPoint(0, 0), size());

    m_pIndicatorLayout = new QHBoxLayout;
    m_pUi->horizontalLayout_3->addLayout(m_pIndicatorLayout, 0);
    m_pUi->horizontalLayout_3->addItem(new QSpacerItem(20, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(m_pUi->buttonFindDevices, &QPushButton::clicked, this, &DeviceSelectionBar::findDevices);

    if (DeviceSelectionManager* manager = selectionManager()) {
        if (!connect(manager, &DeviceSelectionManager::devicesUpdated, this, &DeviceSelectionBar::updateWidgets))
            QUORVEL_WARN(getLogger(), "signal/slot connect failed! (line: %d)", __LINE__);
    }
    if (auto* page = qobject_cast<OXMAWidget*>(parent)) {
        if (!connect(page, &OXMAWidget::resized, this, &DeviceSelectionBar::onParentResized))
            QUORVEL_WARN(getLogger(), "signal/slot connect failed! (line: %d)", __LINE__);
    }
    initializeDevices();
    updateFindButton();
}

DeviceSelectionBar::~DeviceSelectionBar()
{
    if (DeviceSelectionManager* manager = selectionManager())
        disconnect(manager, &DeviceSelectionManager::devicesUpdated, this, &DeviceSelectionBar::updateWidgets);
    if (Application::DeviceInterface* devices = deviceInterface()) {
        if (QObject* receiver = devices->deviceInterfaceObject())
            disconnect(this, nullptr, receiver, nullptr);
    }
    for (const Entry& entry : qAsConst(m_indicators)) {
        disconnectIndicator(entry.second);
        entry.second->deleteLater();
    }
    m_indicators.clear();
    m_pSelected = nullptr;
}

log4cxx::LoggerPtr DeviceSelectionBar::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.info.DeviceSelectionBar");
    return logger;
}

DeviceSelectionManager* DeviceSelectionBar::selectionManager() const
{
    DeviceSelectionManager* manager = guiController() ? guiController()->deviceSelectionManager() : nullptr;
    if (!manager)
        QUORVEL_WARN_FAILED_CHECK_MSG("the device selection bar has no device selection manager");
    return manager;
}

Application::DeviceInterface* DeviceSelectionBar::deviceInterface() const
{
    Application::DeviceInterface* devices = guiController() ? guiController()->deviceInterface() : nullptr;
    if (!devices)
        QUORVEL_WARN_FAILED_CHECK_MSG("the device selection bar has no device interface");
    return devices;
}

Application::ApplicationInterface* DeviceSelectionBar::applicationInterface() const
{
    return guiController() ? guiController()->applicationInterface() : nullptr;
}

QList<DeviceIndicatorWidget*> DeviceSelectionBar::indicators() const
{
    QList<DeviceIndicatorWidget*> found;
    for (int index = 0; index < m_pIndicatorLayout->count(); ++index) {
        if (auto* indicator = qobject_cast<DeviceIndicatorWidget*>(m_pIndicatorLayout->itemAt(index)->widget()))
            found.append(indicator);
    }
    return found;
}

int DeviceSelectionBar::getTovrenViewType() const
{
    return ViewHelpers::VIEW_DEVICE_SELECTION_BAR;
}

int DeviceSelectionBar::getTovrenViewProtocol() const
{
    return 0;
}

QSize DeviceSelectionBar::sizeHint() const
{
    return QSize(parentWidget() ? parentWidget()->width() : 200, BarHeightHint);
}

QSize DeviceSelectionBar::minimumSizeHint() const
{
    return QSize(220, minimumHeight());
}

void DeviceSelectionBar::initWidgets()
{
    updateWidgets();
}

void DeviceSelectionBar::initializeDevices()
{
    DeviceSelectionManager* manager = selectionManager();
    if (!manager)
        return;
    const QList<unsigned int> ids = manager->managedDevices();
    for (const unsigned int id : ids) {
        const DeviceInfoPtr* info = manager->deviceInfo(id);
        if (!info || !*info)
            continue;
        QUORVEL_TRACE(getLogger(), "processing device in connectionRequestList: device (id=%s, ip=%s)",
                      QByteArray::number(id).constData(), QHostAddress(id).toString().toLatin1().constData());
        // A copy: the manager's own entry goes when its devices change, which creating may cause.
        createIndicator(DeviceInfoPtr(*info));
    }
}

void DeviceSelectionBar::createIndicator(const DeviceInfoPtr& info)
{
    auto* indicator = new DeviceIndicatorWidget(guiController(), this);
    indicator->setDisplayName(info->getDeviceName());
    indicator->setProperty("tovrenCommunication", quint64(info->uniqueId()));
    indicator->setDeviceInfo(info);
    indicator->setManualConnectedMaster(guiController() ? guiController()->deviceSelectionManager() : nullptr);
    m_pIndicatorLayout->addWidget(indicator);
    m_indicators.insert(info->uniqueId(), Entry(info, indicator));
    connect(indicator, &DeviceIndicatorWidget::itemSelectRequired, this, &DeviceSelectionBar::onItemSelectRequired);
    connect(indicator, &DeviceIndicatorWidget::deviceConnectedManually, this,
            &DeviceSelectionBar::deviceConnectManually);
    connect(indicator, &DeviceIndicatorWidget::deviceDisconnectedManually, this,
            &DeviceSelectionBar::deviceDisconnectManually);
}

void DeviceSelectionBar::disconnectIndicator(DeviceIndicatorWidget* indicator)
{
    disconnect(indicator, &DeviceIndicatorWidget::itemSelectRequired, this, &DeviceSelectionBar::onItemSelectRequired);
    disconnect(indicator, &DeviceIndicatorWidget::deviceConnectedManually, this,
               &DeviceSelectionBar::deviceConnectManually);
    disconnect(indicator, &DeviceIndicatorWidget::deviceDisconnectedManually, this,
               &DeviceSelectionBar::deviceDisconnectManually);
}

void DeviceSelectionBar::updateWidgets()
{
    Application::DeviceInterface* devices = deviceInterface();
    Application::DeviceManager* deviceManager = devices ? devices->deviceManager() : nullptr;
    if (!deviceManager) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the device selection bar has no device manager");
        return;
    }
    DeviceInfoPtrList gone;
    for (auto it = m_indicators.cbegin(); it != m_indicators.cend(); ++it) {
        if (!deviceManager->device(it.key()) && !gone.contains(it.value().first))
            gone.append(it.value().first);
    }
    removeDevices(gone);

    DeviceInfoPtrList added;
    const Application::DeviceList present = deviceManager->deviceList();
    for (const Application::DevicePtr& device : present) {
        if (!device || m_indicators.contains(device->deviceId()))
            continue;
        const DeviceInfoPtr info = device->deviceInfo();
        if (info && !added.contains(info))
            added.append(info);
    }
    addDevices(added);
}

void DeviceSelectionBar::addDevices(DeviceInfoPtrList addedDevices)
{
    for (const DeviceInfoPtr& info : qAsConst(addedDevices)) {
        if (info && !m_indicators.contains(info->uniqueId()))
            createIndicator(info);
    }
}

void DeviceSelectionBar::removeDevices(DeviceInfoPtrList removedDevices)
{
    for (const DeviceInfoPtr& info : qAsConst(removedDevices)) {
        if (!info)
            continue;
        auto it = m_indicators.find(info->uniqueId());
        if (it == m_indicators.end())
            continue;
        DeviceIndicatorWidget* indicator = it.value().second;
        m_indicators.erase(it);
        disconnectIndicator(indicator);
        removeWidgetFromLayout(indicator);
    }
}

void DeviceSelectionBar::removeWidgetFromLayout(DeviceIndicatorWidget* indicator)
{
    for (int index = 0; index < m_pIndicatorLayout->count(); ++index) {
        QLayoutItem* item = m_pIndicatorLayout->itemAt(index);
        if (item->widget() != indicator)
            continue;
        delete m_pIndicatorLayout->takeAt(index);
        break;
    }
    if (m_pSelected == indicator)
        m_pSelected = nullptr;
    indicator->hide();
    // Later, not now: the indicator may be the one whose signal led here, or its menu may be running.
    indicator->deleteLater();
}

void DeviceSelectionBar::updateChildWidgets()
{
    for (const Entry& entry : qAsConst(m_indicators))
        entry.second->update();
}

void DeviceSelectionBar::onItemSelectRequired(int key)
{
    if (m_pSelected)
        m_pSelected->setSelected(false);
    auto it = m_indicators.constFind(static_cast<quint32>(key));
    if (it != m_indicators.constEnd())
        m_pSelected = it.value().second == m_pSelected ? nullptr : it.value().second;
    if (m_pSelected)
        m_pSelected->setSelected(true);
}

void DeviceSelectionBar::deviceConnectManually(quint64 deviceId)
{
    recordManualConnection(deviceId, true);
}

void DeviceSelectionBar::deviceDisconnectManually(quint64 deviceId)
{
    recordManualConnection(deviceId, false);
}

void DeviceSelectionBar::recordManualConnection(quint64 deviceId, bool connected)
{
    DeviceSelectionManager* manager = selectionManager();
    if (!manager)
        return;
    if (manager->isDeviceManaged(deviceId))
        manager->connectDeviceManually(deviceId, connected);
    else
        QUORVEL_ERROR(getLogger(), "impossible");
}

void DeviceSelectionBar::findDevices()
{
    // The search runs through the device interface; without one it would end unheard.
    DeviceSelectionManager* manager = selectionManager();
    if (manager && deviceInterface())
        manager->findDevices();
}

void DeviceSelectionBar::onAccessLevelChanged()
{
    BaseWidget::onAccessLevelChanged();
    updateFindButton();
}

void DeviceSelectionBar::updateFindButton()
{
    m_pUi->buttonFindDevices->setEnabled(guiController() && guiController()->can(privileges::FindDevices));
}

void DeviceSelectionBar::handleDocking(QPoint position, bool keepGeometry)
{
    if (m_docked && position.y() > UndockBelow) {
        m_docked = false;
        if (!keepGeometry) {
            resize(m_lastUndockedRect.size());
            move(position);
        }
        m_lastUndockedRect = QRect(QPoint(0, 0), size());
        return;
    }
    QWidget* page = parentWidget();
    if (!page)
        return;
    // Judged by where the bar is: the page moves it first and reports the move afterwards.
    const QRect band(QPoint(0, -DockingBandAbove), QPoint(page->width() - 1, DockingBandBelow));
    if (!geometry().intersects(band))
        return;
    m_docked = true;
    resize(page->width(), height());
    move(0, 0);
}

void DeviceSelectionBar::onParentResized(QResizeEvent*)
{
    handleDocking(QPoint(0, 0), false);
}

void DeviceSelectionBar::mousePressEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton)
        emit selectRequired(this);
}

void DeviceSelectionBar::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    if (!m_docked)
        m_lastUndockedRect = QRect(QPoint(0, 0), event->size());
}

} // namespace tovren::Quorvel::info
