/*
 * Draws a disc whose colour tells the connection state of one device. The connection manager made
 * in the constructor holds the device id and answers for the state; its change signals just ask
 * for a repaint, and paintEvent works the colour out afresh each time, so no colour is stored that
 * could go stale.
 */
#include "gui/ui/src/Quorvel/info/ConnectionStateWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "gui/ui/src/Quorvel/info/ConnectionColours.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <QMouseEvent>
#include <QPainter>

namespace tovren::Quorvel::info {

namespace {

using Application::Device;

const BaseWidgetFactory::Registrar<ConnectionStateWidget> registrar(ViewHelpers::VIEW_CONNECTION_STATE);

const QColor Outline(110, 110, 110);

} // namespace

ConnectionStateWidget::ConnectionStateWidget(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    // qOverload<>() picks the update() without arguments from its overloads. Qt merges pending
    // updates, so both signals arriving together normally cost one repaint.
    connect(manager, &DeviceConnectionManager::deviceConnectionStateChanged, this, qOverload<>(&QWidget::update));
    connect(manager, &DeviceConnectionManager::deviceAliveStateChanged, this, qOverload<>(&QWidget::update));
    setBackground(true, backgroundMarkerColor());
}

ConnectionStateWidget::~ConnectionStateWidget() = default;

int ConnectionStateWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_CONNECTION_STATE;
}

int ConnectionStateWidget::getTovrenViewProtocol() const
{
    return DeviceFinder::DeviceInfo::PROTOCOL_GENERAL;
}

quint64 ConnectionStateWidget::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void ConnectionStateWidget::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

bool ConnectionStateWidget::isProportionalWidget() const
{
    // The class name in front matters: a bare call would reach this override again and recurse
    // without end. The next two methods do the same.
    return ProportionalResizePolicy::isProportionalWidget();
}

QCursor ConnectionStateWidget::getCursor(MousePositions position)
{
    return ProportionalResizePolicy::getCursor(position);
}

bool ConnectionStateWidget::moveOperationPossible(MousePositions position) const
{
    return ProportionalResizePolicy::moveOperationPossible(position);
}

QSize ConnectionStateWidget::sizeHint() const
{
    return QSize(50, 50);
}

QColor ConnectionStateWidget::stateColour() const
{
    // A copy held for the whole test: the device may go while it is looked at.
    const Application::DevicePtr device = connectionManager()->device();
    if (!connectionManager()->hasDevice())
        return ConnectionColours::grey();
    switch (connectionManager()->connectState()) {
    case Device::CONNECT_STATE_DISCONNECTED:
    case Device::CONNECT_STATE_CONNECTION_LOST:
        return ConnectionColours::red();
    case Device::CONNECT_STATE_CONNECTING:
        return ConnectionColours::orange();
    case Device::CONNECT_STATE_CONNECTED:
        // The pointer was fetched before the state was read, so it can still be null here; that
        // counts as a dead connection and gives red.
        return ConnectionColours::connected(device && device->isConnectionAlive());
    default:
        return ConnectionColours::grey();
    }
}

void ConnectionStateWidget::paintEvent(QPaintEvent*)
{
    {
        // The inner block ends this painter before drawFrame runs, since a widget takes only one
        // active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Outline, 3));
        painter.setBrush(stateColour());
        const int inset = frameWidth();
        // A 50 by 50 widget with no frame gives an area from 3 to 48, centre 25 and radius 23. The
        // disc spans 2 to 48, and half the pen's width of 3 still fits around it.
        const QRect area = rect().adjusted(3 + inset, 3 + inset, -1 - inset, -1 - inset);
        const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
        // The shorter side decides, so the disc stays round in an oblong widget.
        const int radius = qMin(area.width() / 2, area.height() / 2);
        painter.drawEllipse(centre, radius, radius);
    }
    drawFrame();
}

void ConnectionStateWidget::mousePressEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton)
        emit selectRequired(this);
}

} // namespace tovren::Quorvel::info
