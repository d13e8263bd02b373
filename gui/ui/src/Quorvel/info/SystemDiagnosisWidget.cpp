/*
 * Draws the front panel of a device with its cards and lamps, and opens a detail panel when a
 * connector is clicked. The connection manager's signals attach and detach the balancing
 * application; its parameter signal, and a timer once at the start, decide which channel cards are
 * shown. Resizing fits the picture rectangle into the view, and painting, clicks and cursor all
 * work from that rectangle and the current detail view. The geometry comes from FrontPanelLayout,
 * the pin rows from ConnectorPinTable.
 */
#include "gui/ui/src/Quorvel/info/SystemDiagnosisWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Quorvel/info/FrontPanelLayout.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include <algorithm>

namespace tovren::Quorvel::info {

namespace {

using Application::BalancingApplication;
using Layout = FrontPanelLayout;

const BaseWidgetFactory::Registrar<SystemDiagnosisWidget> registrar(ViewHelpers::VIEW_SYSTEM_DIAGNOSIS);

// Where a detail panel opens; its size is the connector's.
const QPoint detailPanelCorner(10, 10);

// The inputs 2, 5 and 10 and the outputs 3, 7 and 9 of the second static interface are set.
ConnectorPinTable::InterfaceStates secondInterfaceStates()
{
    // Inputs and outputs share one array, with the outputs behind the inputs: output 3 is stored
    // at inputCount + 3. The braces set every entry to false first.
    ConnectorPinTable::InterfaceStates states{};
    for (int input : {2, 5, 10})
        states[size_t(input)] = true;
    for (int output : {3, 7, 9})
        states[size_t(ConnectorPinTable::inputCount + output)] = true;
    return states;
}

} // namespace

SystemDiagnosisWidget::SystemDiagnosisWidget(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
    , m_interface2States(secondInterfaceStates())
{
    // The states are copied by table index, so lampCount may not exceed the number of rows in the
    // lamp table.
    const QVector<Layout::Lamp>& lamps = Layout::lamps();
    for (int i = 0; i < lampCount; ++i)
        m_lampStates[size_t(i)] = lamps.at(i).lit;

    // The manager has to exist first: the overlay and both connections use it, and the
    // communication getter and setter call it without a check.
    auto* manager = DeviceConnectionManager::createForView(this);
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &SystemDiagnosisWidget::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &SystemDiagnosisWidget::disconnectDevice);

    m_indicationTimer.setObjectName(QStringLiteral("indicationTimer"));
    // Fires once, so that the cards are brought up to date even if the device sends no parameter
    // signal.
    m_indicationTimer.setSingleShot(true);
    connect(&m_indicationTimer, &QTimer::timeout, this, &SystemDiagnosisWidget::onModuleParametersIndication);
    m_indicationTimer.start(firstIndicationMs);

    loadPicture();
    // Without tracking, move events would come only while a button is held, and the cursor could
    // not change on hovering.
    setMouseTracking(true);
    setBackground(true, backgroundMarkerColor());
}

SystemDiagnosisWidget::~SystemDiagnosisWidget() = default;

log4cxx::LoggerPtr SystemDiagnosisWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.info.SystemDiagnosisWidget");
    return logger;
}

int SystemDiagnosisWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_SYSTEM_DIAGNOSIS;
}

int SystemDiagnosisWidget::getTovrenViewProtocol() const
{
    return DeviceFinder::DeviceInfo::PROTOCOL_GENERAL;
}

quint64 SystemDiagnosisWidget::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void SystemDiagnosisWidget::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

QSize SystemDiagnosisWidget::sizeHint() const
{
    return QSize(200, 200);
}

void SystemDiagnosisWidget::applicationPathChanged()
{
    // The picture rect keeps its size until the next resize, even when the new picture's aspect
    // differs.
    loadPicture();
    update();
}

// A null device, or one without a balancing application, just drops the current one. The new
// connection is queued, so the slot runs from this view's event loop and not inside the sender's
// call.
void SystemDiagnosisWidget::connectDevice(Application::DevicePtr device)
{
    BalancingApplication* balancing = device ? device->balancing() : nullptr;
    // Reporting the same application again must not add a second connection, or each signal would
    // run the slot twice.
    if (balancing == m_pBalancing && m_parametersConnection)
        return;
    if (m_pBalancing)
        disconnect(m_parametersConnection);
    m_pBalancing = balancing;
    if (!m_pBalancing)
        return;
    // The cards change only with the next indication.
    m_parametersConnection =
        connect(m_pBalancing.data(), &BalancingApplication::moduleParametersValueChanged, this,
                &SystemDiagnosisWidget::onModuleParametersIndication, Qt::QueuedConnection);
    if (!m_parametersConnection)
        QUORVEL_WARN(getLogger(), "connect failed!");
}

void SystemDiagnosisWidget::disconnectDevice(Application::DevicePtr)
{
    if (!m_pBalancing)
        return;
    if (!disconnect(m_parametersConnection))
        QUORVEL_WARN(getLogger(), "disconnect failed!");
    // The handle is reset along with the pointer, since connectDevice tests both to see whether it
    // is already connected.
    m_parametersConnection = QMetaObject::Connection();
    // The cards stay as the device last told.
    m_pBalancing = nullptr;
}

// Channel A counts as present as soon as there is a balancing application; channel B also needs
// the cached parameters to say so. Without an application both turn absent. The AE card is not
// touched here.
void SystemDiagnosisWidget::onModuleParametersIndication()
{
    m_channelAPresent = !m_pBalancing.isNull();
    m_channelBPresent = m_pBalancing && m_pBalancing->getCachedModuleParameters().getHasChannelB();
    update();
}

// Fits the largest rectangle of the picture's aspect into the view, at its top-left corner. For an
// 800 x 400 picture the aspect is 2: a 500 x 300 view gives 500 x 250, a 500 x 200 view gives 400
// x 200. Adding 0.5 rounds to the nearest pixel. Without a picture the aspect is 1, which gives a
// square.
void SystemDiagnosisWidget::resizeEvent(QResizeEvent*)
{
    const double aspect = m_picture.isNull() ? 1.0 : double(m_picture.width()) / m_picture.height();
    const int w = std::min(width(), int(height() * aspect + 0.5));
    const int h = int(w / aspect + 0.5);
    m_pictureRect = QRect(0, 0, w, h);
}

void SystemDiagnosisWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QSize size = m_pictureRect.size();
    // An empty rectangle would make a null pixmap, on which no painter can work, so only the frame
    // is drawn.
    if (size.isEmpty()) {
        drawFrame();
        return;
    }
    // Drawn on a canvas of the picture's size, so that nothing reaches beyond the picture.
    QPixmap canvas(size);
    // A new pixmap has undefined content; unfilled, it would show wherever the picture is missing
    // or transparent.
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (!m_picture.isNull())
            painter.drawImage(QRect(QPoint(0, 0), size), m_picture);
        const std::pair<bool, Layout::Card> cards[] = {{m_channelAPresent, Layout::CHANNEL_A_CARD},
                                                       {m_channelBPresent, Layout::CHANNEL_B_CARD},
                                                       {m_aeCardPresent, Layout::AE_CARD}};
        // The covers go over the picture but under the lamps and the detail panel, so this step
        // has to stay between them.
        for (const auto& [present, card] : cards) {
            if (!present)
                painter.fillRect(Layout::slotCover(card, size), Qt::white);
        }
        if (m_detailView == Layout::FRONT_PANEL)
            drawLamps(painter);
        else
            drawDetailPanel(painter);
    }
    {
        // The canvas painter has ended with its block, so the finished canvas can be drawn; this
        // painter in turn ends before drawFrame.
        QPainter painter(this);
        painter.drawPixmap(m_pictureRect, canvas);
    }
    drawFrame();
}

// A left click on a connector opens its panel, and one outside an open panel closes it. The
// closing click does nothing else, even when it lands on another connector. Positions need no
// conversion, because the picture starts at the view's own origin.
void SystemDiagnosisWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        if (m_detailView == Layout::FRONT_PANEL) {
            const Layout::DetailView view = Layout::connectorAt(event->pos(), m_pictureRect.size());
            // Null when the click hit no connector; the front panel then stays as it is.
            if (const Layout::Connector* connector = Layout::connector(view)) {
                m_detailView = view;
                // For a 315 x 500 panel the rectangle runs from (10, 10) to (324, 509).
                m_detailPanelRect = QRect(detailPanelCorner, connector->panelSize);
            }
        } else if (isOutsideDetailPanel(event->pos())) {
            m_detailView = Layout::FRONT_PANEL;
            // A bottom-right corner one pixel before the top-left one makes an empty rectangle of
            // size 0 x 0.
            m_detailPanelRect = QRect(detailPanelCorner, detailPanelCorner - QPoint(1, 1));
        }
    }
    // The click may have changed what lies under a resting mouse, so the cursor is worked out
    // again without waiting for a move.
    mouseMoveEvent(event);
    update();
}

void SystemDiagnosisWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // These are the same tests as in mousePressEvent and must stay so, or the hand would appear
    // where a click does nothing.
    const bool clickable = m_detailView == Layout::FRONT_PANEL
                               ? Layout::connectorAt(event->pos(), m_pictureRect.size()) != Layout::FRONT_PANEL
                               : isOutsideDetailPanel(event->pos());
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SystemDiagnosisWidget::loadPicture()
{
    m_imagesFolder = applicationPath() + QStringLiteral("/images/");
    // A missing picture leaves none: the covers, lamps and panels are drawn over an empty square.
    m_picture.load(m_imagesFolder + Layout::pictureFile());
}

// The border pixels count as outside: in a panel from x = 10 to 324 only 11 to 324 - 1 = 323 are
// inside.
bool SystemDiagnosisWidget::isOutsideDetailPanel(const QPoint& position) const
{
    const QRect& panel = m_detailPanelRect;
    return position.x() <= panel.left() || position.x() >= panel.right() || position.y() <= panel.top()
           || position.y() >= panel.bottom();
}

void SystemDiagnosisWidget::drawLamps(QPainter& painter)
{
    const double w = m_pictureRect.width();
    const double h = m_pictureRect.height();
    const QVector<Layout::Lamp>& lamps = Layout::lamps();
    for (int i = 0; i < lampCount; ++i) {
        const Layout::Lamp& lamp = lamps.at(i);
        // Lamps of an absent card are skipped, as they would otherwise sit on the white cover of
        // its slot.
        const bool shown = lamp.card == Layout::NO_CARD || (lamp.card == Layout::AE_CARD && m_aeCardPresent)
                           || (lamp.card == Layout::CHANNEL_A_CARD && m_channelAPresent)
                           || (lamp.card == Layout::CHANNEL_B_CARD && m_channelBPresent);
        if (shown)
            drawLED(painter, lamp.x * w, lamp.y * h, int(lamp.size * h), m_lampStates[size_t(i)] ? lamp.on : lamp.off);
    }
}

void SystemDiagnosisWidget::drawDetailPanel(QPainter& painter)
{
    const Layout::Connector* connector = Layout::connector(m_detailView);
    if (!connector) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const QPoint topLeft = m_detailPanelRect.topLeft();
    const QPoint bottomRight = m_detailPanelRect.bottomRight();
    // Dims the whole panel picture to about a fifth of its brightness (alpha 200 of 255) so that
    // the white detail panel stands out.
    painter.fillRect(QRect(QPoint(0, 0), m_pictureRect.size()), QColor(0, 0, 0, 200));
    painter.fillRect(m_detailPanelRect, Qt::white);

    // Read each time, so that an exchanged picture shows at the next opening.
    const QImage picture(m_imagesFolder + QString::fromLatin1(connector->picture));
    // If the connector's picture cannot be read, the panel still opens with its title and pin
    // rows.
    if (!picture.isNull())
        painter.drawImage(topLeft + QPoint(20, 50), picture);

    QFont font = QGuiApplication::font();
    font.setPixelSize(17);
    painter.setFont(font);
    // The title's box is given by two corners: with a 315 x 500 panel it runs from (30, 20) to
    // (304, 499).
    painter.drawText(QRect(topLeft + QPoint(20, 10), bottomRight - QPoint(20, 10)), Qt::AlignLeft,
                     tr(connector->title));

    font.setPixelSize(11);
    painter.setFont(font);
    // Only the second static interface has its own states; the other views all pass those of the
    // first.
    const ConnectorPinTable::InterfaceStates& states =
        m_detailView == Layout::STATIC_INTERFACE_2 ? m_interface2States : m_interface1States;
    ConnectorPinTable::draw(painter, topLeft + QPoint(20, 120),
                            ConnectorPinTable::rows(m_detailView, m_channelBPresent, states));
}

// The coordinates are the centre of the lamp. With size 20 the disc has radius 10, and the
// highlight, with radius 5, lies 2 pixels up and left, since 20 / 7 is an integer division. An odd
// size loses a pixel: 13 gives a disc 12 wide.
void SystemDiagnosisWidget::drawLED(QPainter& painter, double x, double y, int size, QColor colour)
{
    const int cx = int(x);
    const int cy = int(y);
    const int r = size / 2;
    const QRect disc(cx - r, cy - r, 2 * r, 2 * r);
    // Pen and brush are restored at the end, so the caller's painter comes back unchanged.
    painter.save();
    painter.setPen(Qt::NoPen);
    // The highlight towards the upper left ...
    QRadialGradient light(QPointF(x - size / 7, y - size / 7), size / 4);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, colour);
    painter.setBrush(light);
    painter.drawEllipse(disc);
    // ... and the darkened rim.
    QRadialGradient shade(QPointF(x, y), 0.95 * size);
    // The gradient reaches 0.95 of the size, but the disc ends at half of it, so the rim gets only
    // about half of the full darkening. It has to be painted over the coloured disc.
    shade.setColorAt(0, QColor(255, 255, 255, 0));
    shade.setColorAt(1, Qt::black);
    painter.setBrush(shade);
    painter.drawEllipse(disc);
    painter.restore();
}

} // namespace tovren::Quorvel::info
