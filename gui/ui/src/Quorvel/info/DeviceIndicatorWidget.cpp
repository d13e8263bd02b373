#include "gui/ui/src/Quorvel/info/DeviceIndicatorWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "gui/ui/src/Quorvel/info/ConnectionColours.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/info/ManualConnectedMaster.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace tovren::Quorvel::info {

namespace {

using Application::Device;
using Application::DevicePtr;

const BaseWidgetFactory::Registrar<DeviceIndicatorWidget> registrar(ViewHelpers::VIEW_DEVICE_INDICATOR);

const QColor PadlockColour(0x33, 0x33, 0x33);

constexpr int BoxHeight = 22;

const char* const MenuStyleSheet = "QMenu {    background-color: #cccccc;}"
                                   "QMenu::item {    background-color: transparent;}"
                                   "QMenu::item:selected {    background-color: #004686;    color: #ffffff;}";

} // namespace

DeviceIndicatorWidget::DeviceIndicatorWidget(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    const auto repaint = qOverload<>(&QWidget::update);
    connect(manager, &DeviceConnectionManager::devicePresenceChanged, this, repaint);
    connect(manager, &DeviceConnectionManager::deviceConnectionStateChanged, this, repaint);
    connect(manager, &DeviceConnectionManager::deviceAliveStateChanged, this, repaint);
    connect(manager, &DeviceConnectionManager::devicePresenceChanged, this,
            &DeviceIndicatorWidget::onDevicePresenceChanged);
    connect(this, &DeviceIndicatorWidget::displayNameChanged, this, repaint);
    connect(this, &DeviceIndicatorWidget::contextMenuRequired, this, &DeviceIndicatorWidget::onContextMenu);
}

DeviceIndicatorWidget::~DeviceIndicatorWidget() = default;

log4cxx::LoggerPtr DeviceIndicatorWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.info.DeviceIndicatorWidget");
    return logger;
}

void DeviceIndicatorWidget::setDisplayName(const QString& name)
{
    if (name == m_displayName)
        return;
    m_displayName = name;
    emit displayNameChanged();
}

void DeviceIndicatorWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
    update();
}

bool DeviceIndicatorWidget::isDeviceConnected() const
{
    return connectionManager()->hasDevice() && connectionManager()->connectState() == Device::CONNECT_STATE_CONNECTED;
}

int DeviceIndicatorWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_DEVICE_INDICATOR;
}

int DeviceIndicatorWidget::getTovrenViewProtocol() const
{
    return 0;
}

quint64 DeviceIndicatorWidget::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void DeviceIndicatorWidget::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

QSize DeviceIndicatorWidget::sizeHint() const
{
    return QSize(140, 72);
}

bool DeviceIndicatorWidget::mayConnectByHand() const
{
    return guiController() && guiController()->can(privileges::ConnectDeviceByHand);
}

bool DeviceIndicatorWidget::isManualConnected(quint64 deviceId) const
{
    return m_pMaster && m_pMaster->isManualConnected(deviceId);
}

void DeviceIndicatorWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event || !mayConnectByHand())
        return;
    if (event->button() == Qt::LeftButton)
        emit itemSelectRequired(static_cast<int>(connectionManager()->deviceId()));
    else if (event->button() == Qt::RightButton)
        emit contextMenuRequired(event->pos());
}

void DeviceIndicatorWidget::onContextMenu(QPoint point)
{
    if (!connectionManager()->hasDevice() || !mayConnectByHand())
        return;
    // Heap-made: the bar may delete the indicator, and the menu with it, while the menu runs.
    auto* menu = new menu::DMenu(this);
    setStyleSheet(QLatin1String(MenuStyleSheet));
    {
        // Not held across the menu's run: the device must be free to go meanwhile.
        const DevicePtr device = connectionManager()->device();
        const quint64 id = connectionManager()->deviceId();
        const bool manual = isManualConnected(id);
        const bool automatic = connectionManager()->connectState() == Device::CONNECT_STATE_CONNECTION_LOST;
        if (device->isConnected()) {
            menu->addAction(tr("Disconnect"))->setData(DISCONNECT_ENTRY);
        } else if (device->isDisconnected() || device->isConnecting()) {
            menu->addAction(tr("Connect"))->setData(CONNECT_ENTRY);
            if (manual || automatic)
                menu->addAction(tr("Remove Auto-Connect"))->setData(REMOVE_AUTO_CONNECT_ENTRY);
        }
    }

    const QPointer<DeviceIndicatorWidget> alive(this);
    QAction* chosen = menu::MenuRunner::exec(menu, mapToGlobal(point));
    if (!alive)
        return;
    const int choice = chosen ? chosen->data().toInt() : -1;
    delete menu;
    if (choice < 0)
        return;
    // The level may have dropped while the menu was open.
    if (!mayConnectByHand()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("connecting by hand is no longer granted");
        return;
    }
    // The device may have gone, or changed its state, while the menu was open.
    const DevicePtr device = connectionManager()->device();
    if (!device)
        return;
    const quint64 id = connectionManager()->deviceId();
    if (choice == CONNECT_ENTRY) {
        if (device->isConnected())
            return;
        device->activateDeviceConnection();
        emit deviceConnectedManually(id);
    } else {
        device->disconnectDevice(true);
        emit deviceDisconnectedManually(id);
    }
}

void DeviceIndicatorWidget::onDevicePresenceChanged()
{
    disconnect(m_lockConnection);
    m_lockConnection = {};
    if (const DevicePtr device = connectionManager()->device())
        m_lockConnection = connect(device.data(), &Device::lockHMIStateChanged, this, qOverload<>(&QWidget::update));
}

QColor DeviceIndicatorWidget::boxColour() const
{
    const int state = connectionManager()->connectState();
    switch (state) {
    case Device::CONNECT_STATE_CONNECTION_LOST:
        return ConnectionColours::red();
    case Device::CONNECT_STATE_CONNECTING:
        return ConnectionColours::orange();
    case Device::CONNECT_STATE_CONNECTED: {
        const DevicePtr device = connectionManager()->device();
        return ConnectionColours::connected(device && device->isConnectionAlive());
    }
    default:
        // Nothing known: red only for a device the operator wants connected.
        return isManualConnected(connectionManager()->deviceId()) ? ConnectionColours::red()
                                                                  : ConnectionColours::grey();
    }
}

bool DeviceIndicatorWidget::isLocked() const
{
    const DevicePtr device = connectionManager()->device();
    return device && device->isConnected() && device->isConnectionAlive() && device->isHMILocked();
}

void DeviceIndicatorWidget::drawPadlock(QPainter* painter) const
{
    painter->save();
    painter->translate(width() - 12, 5);
    painter->scale(0.9, 0.9);
    painter->fillRect(QRectF(0, 3, 7, 5), PadlockColour);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(PadlockColour, 1.2));
    painter->drawEllipse(QRectF(2, 0, 3, 4));
    painter->restore();
}

void DeviceIndicatorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect box(0, 0, width(), BoxHeight);
    QColor colour = boxColour();
    if (m_selected)
        colour = colour.lighter(115);
    painter.setPen(QPen(colour.darker(150), m_selected ? 1 : 2));
    painter.setBrush(colour);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, m_displayName);
    if (isLocked())
        drawPadlock(&painter);
    painter.restore();
}

} // namespace tovren::Quorvel::info
