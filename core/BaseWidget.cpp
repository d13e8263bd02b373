/*
 * Gives a page view its default behaviour: frame, background, selection marks, stacking and the
 * first reaction to a mouse press. Frame settings run from the stored text through
 * setFrameStyleProperty and adjustFrame into the frame fields, which paintEvent draws by way of
 * drawFrame. A background colour runs from setBackground through applyBackgroundColor into the
 * palette, and adaptBackground then asks for the repaint. Signals of the controller end in virtual
 * hooks that do nothing here, so a derived view overrides just those it needs.
 */
#include "core/BaseWidget.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/Device.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStringList>

#include <algorithm>

namespace tovren::Quorvel {

namespace {

bool isKnownPenStyle(int style)
{
    // The pen styles are consecutive from 0 to 5, so a range check is enough; Qt::CustomDashLine,
    // which needs a dash pattern, falls outside.
    return style >= Qt::NoPen && style <= Qt::DashDotDotLine;
}

bool isKnownCapStyle(int style)
{
    // Cap styles are bit values with gaps (0, 0x10, 0x20), so each is compared by itself; a range
    // check would let 5 through.
    return style == Qt::FlatCap || style == Qt::SquareCap || style == Qt::RoundCap;
}

bool isKnownJoinStyle(int style)
{
    return style == Qt::MiterJoin || style == Qt::BevelJoin || style == Qt::RoundJoin;
}

} // namespace

BaseWidget::BaseWidget(GuiController* controller, QWidget* parent)
    : QFrame(parent)
    , m_pController(controller)
{
    // A view may be built without a controller and then gets neither signal. The connected slot
    // onAccessLevelChanged is virtual, so an override in a derived view is the one that runs.
    if (m_pController) {
        connect(m_pController, &GuiController::accessLevelChanged, this, &BaseWidget::onAccessLevelChanged);
        connect(m_pController, &GuiController::applicationRootDirChanged, this,
                &BaseWidget::applicationRootDirChange);
    }
}

BaseWidget::~BaseWidget() = default;

log4cxx::LoggerPtr BaseWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.BaseWidget");
    return logger;
}

QSize BaseWidget::minimumWidgetSize()
{
    return QSize(50, 24);
}

QColor BaseWidget::backgroundMarkerColor()
{
    // This QColor constructor ignores the alpha byte, so the marker is the opaque colour 2, 4, 6.
    // It is meant for comparison in setBackground, not for painting.
    return QColor(QRgb(0x99020406));
}

void BaseWidget::drawMenuSelectionMarks(QPainter* painter)
{
    if (!painter) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int w = width();
    const int h = height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    // The pen is 2 pixels wide and centred on its line, so lines at 1 and at w - 1 keep the marks
    // inside the view's edges.
    painter->setPen(QPen(QBrush(QColor(QRgb(0xFFFF7F27))), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(1, 1, 8, 1);
    painter->drawLine(1, 1, 1, 8);
    painter->drawLine(w - 1, 1, w - 8, 1);
    painter->drawLine(w - 1, 1, w - 1, 8);
    painter->drawLine(1, h - 1, 8, h - 1);
    painter->drawLine(1, h - 1, 1, h - 8);
    painter->drawLine(w - 1, h - 1, w - 8, h - 1);
    painter->drawLine(w - 1, h - 1, w - 1, h - 8);
    painter->restore();
}

bool BaseWidget::hasFixPosition() const
{
    return false;
}

bool BaseWidget::isDocked() const
{
    return false;
}

QCursor BaseWidget::getCursor(MousePositions position)
{
    switch (position) {
    case MOUSE_TOP_LEFT:
    case MOUSE_BOTTOM_RIGHT:
        return QCursor(Qt::SizeFDiagCursor);
    case MOUSE_TOP_RIGHT:
    case MOUSE_BOTTOM_LEFT:
        return QCursor(Qt::SizeBDiagCursor);
    case MOUSE_TOP:
    case MOUSE_BOTTOM:
        return QCursor(Qt::SizeVerCursor);
    case MOUSE_RIGHT:
    case MOUSE_LEFT:
        return QCursor(Qt::SizeHorCursor);
    case MOUSE_INSIDE:
        return QCursor(Qt::SizeAllCursor);
    }
    return QCursor();
}

bool BaseWidget::moveOperationPossible(MousePositions) const
{
    return true;
}

bool BaseWidget::isProportionalWidget() const
{
    return false;
}

void BaseWidget::finalizeLoad(FinalizeMode mode, const QIcon*)
{
    // Both fields are private, so an override has to call this version for isLoaded() to turn
    // true.
    m_finalizeMode = mode;
    m_loaded = true;
}

void BaseWidget::handleDocking(QPoint, bool)
{
}

quint64 BaseWidget::getTovrenCommunication() const
{
    return 0;
}

bool BaseWidget::getTovrenMenuAvailable() const
{
    return false;
}

bool BaseWidget::isTemporaryPageWidget() const
{
    return false;
}

void BaseWidget::applicationPathChanged()
{
}

void BaseWidget::adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle)
{
    // The values are stored as given. drawFrame casts the styles straight to Qt's enumerations, so
    // a caller hands in checked ones, as setFrameStyleProperty does.
    m_frameWidth = width;
    m_frameColor = colour;
    m_framePenStyle = penStyle;
    m_frameCapStyle = capStyle;
    m_frameJoinStyle = joinStyle;
}

void BaseWidget::adaptBackground()
{
    // A hidden view needs no request, since it is painted when it is shown.
    if (isVisible())
        update();
}

void BaseWidget::drawFrame()
{
    // Width 0 means no frame; Qt would draw a pen of width 0 as a line one pixel wide.
    if (m_frameWidth < 1)
        return;
    const qreal f = m_frameWidth;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(m_frameColor), f, static_cast<Qt::PenStyle>(m_framePenStyle),
                        static_cast<Qt::PenCapStyle>(m_frameCapStyle),
                        static_cast<Qt::PenJoinStyle>(m_frameJoinStyle)));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    // The stroke is centred on the path, so the rectangle is inset by half the width. For a frame
    // of 4 in a view 100 wide it starts at 2 and is 96 wide, and the stroke covers 0 to 4.
    path.addRect(QRectF(f / 2.0, f / 2.0, width() - f, height() - f));
    painter.drawPath(path);
}

QString BaseWidget::frameStyleProperty() const
{
    // The colour is written unsigned with its alpha, so opaque black becomes 4278190080, which
    // toUInt reads back.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(m_frameWidth)
        .arg(static_cast<quint32>(m_frameColor.rgba()))
        .arg(m_framePenStyle)
        .arg(m_frameCapStyle)
        .arg(m_frameJoinStyle);
}

void BaseWidget::setFrameStyleProperty(const QString& text)
{
    // These defaults stand for an empty text and for parts missing at the end. With width 0,
    // drawFrame then draws nothing.
    int width = 0;
    QColor colour;
    int penStyle = 0;
    int capStyle = 0;
    int joinStyle = 0;
    if (!text.isEmpty()) {
        // Empty parts are kept so that later ones hold their position: "3||1" still gives pen
        // style 1. A width of 40 ends as 25, and an unknown pen style as 0, Qt::NoPen.
        const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        const int count = parts.size();
        if (count > 0)
            width = parts.at(0).toInt();
        if (count > 1)
            colour = QColor::fromRgba(parts.at(1).toUInt());
        if (count > 2)
            penStyle = parts.at(2).toInt();
        if (count > 3)
            capStyle = parts.at(3).toInt();
        if (count > 4)
            joinStyle = parts.at(4).toInt();
        // A damaged page file may hold any number; frame and layout arithmetic would overflow on it.
        width = std::clamp(width, 0, maximumFrameWidth);
        if (!isKnownPenStyle(penStyle))
            penStyle = 0;
        if (!isKnownCapStyle(capStyle))
            capStyle = 0;
        if (!isKnownJoinStyle(joinStyle))
            joinStyle = 0;
    }
    adjustFrame(width, colour, penStyle, capStyle, joinStyle);
}

bool BaseWidget::applyBackgroundColor(const QColor& colour)
{
    // An invalid colour changes nothing, neither the stored colour nor the palette.
    if (!colour.isValid())
        return false;
    m_backgroundColor = colour;
    QPalette pal = palette();
    const QBrush brush(colour, Qt::SolidPattern);
    pal.setBrush(QPalette::Active, QPalette::Window, brush);
    pal.setBrush(QPalette::Inactive, QPalette::Window, brush);
    pal.setBrush(QPalette::Disabled, QPalette::Base, brush);
    pal.setBrush(QPalette::Disabled, QPalette::Window, brush);
    setPalette(pal);
    adaptBackground();
    return true;
}

void BaseWidget::setTovrenMenuSelected(bool on)
{
    if (!getTovrenMenuAvailable()) {
        m_menuSelected = false;
        return;
    }
    m_menuSelected = on;
    if (on)
        raise();
}

void BaseWidget::setTovrenMenuPageSelected(bool on)
{
    m_menuPageSelected = getTovrenMenuAvailable() && on;
}

void BaseWidget::setButtonBarMenu(menu::IButtonBar*)
{
}

void BaseWidget::onButtonMenuPressed(int, menu::CMenuActions::MenuAction)
{
}

void BaseWidget::onButtonMenuReleased(int, menu::CMenuActions::MenuAction)
{
}

void BaseWidget::stackBehind()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // Qt keeps the child list in stacking order, lowest first, so the view before this one lies
    // directly beneath it. At index 0 there is nothing to go under.
    const QList<BaseWidget*> views = parent->findChildren<BaseWidget*>();
    const int i = views.indexOf(this);
    if (views.size() >= 2 && i > 0)
        stackUnder(views.at(i - 1));
}

void BaseWidget::stackBefore()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QList<BaseWidget*> views = parent->findChildren<BaseWidget*>();
    const int i = views.indexOf(this);
    if (views.size() >= 2 && i >= 0 && i < views.size() - 1)
        views.at(i + 1)->stackUnder(this);
}

void BaseWidget::onAccessLevelChanged()
{
}

void BaseWidget::paintEvent(QPaintEvent* event)
{
    // QWidget's version is called instead of QFrame's, so QFrame's own frame is not drawn beside
    // that of drawFrame.
    QWidget::paintEvent(event);
    drawFrame();
}

void BaseWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event || event->button() != Qt::LeftButton)
        return;
    // Without a connection manager the view is not bound to a device, and a press simply selects
    // it.
    if (m_pConnectionManager && !m_pConnectionManager->hasDeviceId())
        emit connectRequired(this, event->pos());
    else
        emit selectRequired(this);
}

bool BaseWidget::setBackground(bool autoFill, QColor colour)
{
    // The marker is replaced before the colour is applied, so a caller can switch the filling
    // alone and keep the colour.
    if (colour == backgroundMarkerColor())
        colour = m_backgroundColor;
    setAutoFillBackground(autoFill);
    return applyBackgroundColor(colour);
}

QString BaseWidget::applicationPath() const
{
    if (!m_pController || !m_pController->applicationInterface()) {
        QUORVEL_WARN_FAILED_CHECK();
        return QString();
    }
    return m_pController->applicationInterface()->applicationRootDir();
}

QAction* BaseWidget::getExitAction()
{
    QAction* action = GuiController::exitActionFromObject(this);
    if (!action)
        QUORVEL_WARN(getLogger(), "retrieving application exit action failed!");
    return action;
}

bool BaseWidget::isDeviceHMILocked() const
{
    // Whatever cannot be established counts as locked: device id 0, no connection manager or no
    // device.
    if (getTovrenCommunication() == 0 || !m_pConnectionManager)
        return true;
    const tovren::Application::DevicePtr device = m_pConnectionManager->device();
    if (!device)
        return true;
    return device->isHMILocked();
}

void BaseWidget::drawInactivePattern(QPainter* painter)
{
    if (!painter) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int w = width();
    const int h = height();
    painter->save();
    QPen pen(QColor(230, 230, 230));
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    // The corner point of a QRect is inclusive and the pen adds one pixel, so for w = 100 the
    // outline runs from pixel 0 to pixel 99.
    painter->drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
    pen.setWidth(5);
    painter->setPen(pen);
    const int extent = std::max(w, h);
    // Each line joins the points where x + y = d, and the far corner has w + h, at most twice the
    // longer side. At 100 x 60, d runs to 180 and passes the corner at 160.
    for (int d = 0; d / 2 < extent; d += 20)
        painter->drawLine(0, d, d, 0);
    painter->restore();
}

void BaseWidget::applicationRootDirChange()
{
    applicationPathChanged();
}

} // namespace tovren::Quorvel
