/*
 * Draws a sensor's unbalance as a horizontal bar with ticks, labels and limit marks, next to a box
 * holding the value text. A change of the range factor only renews m_fullScale; the next paint
 * derives m_scale from it, and the bar's height, labels and fill depend on m_scale. That is why
 * paintDisplay() settles the scale before it asks for the bar's rectangle. Without a usable scale
 * just the value box is painted.
 */
#include "gui/ui/src/Quorvel/balancing/LinearBarGraphBalancingWidget.h"

#include "core/BaseWidgetFactory.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceLimitMarks.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceScale.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::balancing {

namespace {

// Constructed during static initialisation, which ties the widget to its view identifier.
const BaseWidgetFactory::Registrar<LinearBarGraphBalancingWidget> registrar(
    ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING);

const QColor scaleGrey(180, 180, 180);

} // namespace

LinearBarGraphBalancingWidget::LinearBarGraphBalancingWidget(GuiController* controller, QWidget* parent)
    : UnbalanceBarWidget(controller, parent, ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, getLogger())
{
    update();
}

LinearBarGraphBalancingWidget::~LinearBarGraphBalancingWidget() = default;

log4cxx::LoggerPtr LinearBarGraphBalancingWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.LinearBarGraphBalancingWidget");
    return logger;
}

double LinearBarGraphBalancingWidget::rangeFactorWithoutSensor() const
{
    return common_messages::balancing::CUnbalanceSensor().getSensorRangeFactor();
}

void LinearBarGraphBalancingWidget::rangeFactorChanged()
{
    m_fullScale = UnbalanceScale::fullScale(sensorRangeFactor());
}

QRect LinearBarGraphBalancingWidget::barArea() const
{
    // Ten pixels stay free on each side and about three quarters of the rest go to the bar: a
    // width of 420 gives w = 400 and an area of 285 pixels, from x = 10 to 294.
    const int w = width() - 20;
    return QRect(10, 10, (3 * w - 60) / 4, height() - 20);
}

QRect LinearBarGraphBalancingWidget::barRect() const
{
    // The bar takes the second quarter of the area's height and leaves the first to ticks and
    // labels. In a view 120 high it runs from y = 35 to 59; zoomed, a fifth of its 25 pixels is
    // added and it ends at 64.
    const QRect area = barArea();
    QRect bar(QPoint(area.left() + 10, area.top() + area.height() / 4),
              QPoint(area.left() + area.right() - 21, area.top() + area.height() / 4 + area.height() / 4 - 1));
    // The longer bar tells the zoomed scale apart at a glance.
    if (isZoomed())
        bar.setBottom(int(std::trunc(bar.bottom() + 0.2 * bar.height())));
    return bar;
}

int LinearBarGraphBalancingWidget::barLength() const
{
    if (m_scale < 1)
        return 0;
    // Multiplying before dividing keeps the integer result from collapsing to 0: with left 20,
    // right 283, value 250 and scale 1000 it is 263 * 250 / 1000 = 65. A value above the scale is
    // capped, so the fill stops at the bar's end.
    const QRect bar = barRect();
    return (bar.right() - bar.left()) * std::min(unbalance(), m_scale) / m_scale;
}

void LinearBarGraphBalancingWidget::paintDisplay(QPainter* painter)
{
    const int w = width() - 20;
    const QRect area = barArea();
    const QRect valueArea(area.right() + 20, 10, (w - 20) / 4, height() - 20);
    if (hasUsableScale()) {
        // Must precede barRect(): the new scale decides isZoomed(), and with it the bar's height.
        m_scale = UnbalanceScale::adjustedScale(m_fullScale, m_scale, unbalance());
        const QRect bar = barRect();
        paintScale(painter, area, bar);
        paintBar(painter, bar);
        UnbalanceLimitMarks(UnbalanceLimitMarks::Kind::Linear, bar, limit1(), limit2(), m_scale).paint(painter);
        if (isZoomed())
            paintZoomGlyph(painter, bar);
    }
    paintValueBox(painter, valueArea);
}

void LinearBarGraphBalancingWidget::paintScale(QPainter* painter, const QRect& area, const QRect& bar) const
{
    const int tick = int(std::trunc((bar.top() - area.top()) * 0.4));
    const int shortTick = int(std::trunc(tick * 0.5));
    for (int i = 1; i <= 9; ++i) {
        if (i == 5)
            continue;
        const int x = int(std::trunc(i * bar.width() / 10.0 + bar.left()));
        painter->fillRect(QRect(x, bar.top() - shortTick, 1, shortTick), scaleGrey);
    }
    for (int x : {bar.left(), bar.left() + bar.width() / 2 - 1, bar.right() + 1})
        painter->fillRect(QRect(x, bar.top() - tick, 1, tick), scaleGrey);

    QFont font = UnbalanceLimitMarks::fontOfSize(bar.top() - area.top() - tick);
    // The last label is centred on the bar's right end, so it may be twice as wide as the margin
    // there. Measuring m_fullScale instead of m_scale keeps the font size steady when the bar
    // zooms.
    const int available = 2 * (area.right() - bar.right());
    const int widest = QFontMetrics(font).horizontalAdvance(QString::number(m_fullScale));
    if (widest > available && widest > 0)
        font.setPixelSize(std::max(int(std::trunc(double(font.pixelSize()) * available / widest)), 1));
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(font);
    for (int i = 0; i <= 5; ++i) {
        const QString label = QString::number((m_scale / 5) * i);
        const int x = int(std::trunc(i * bar.width() / 5.0 + bar.left())) - metrics.horizontalAdvance(label) / 2;
        painter->drawText(QPoint(x, bar.top() - tick - 1), label);
    }
    painter->restore();
}

void LinearBarGraphBalancingWidget::paintBar(QPainter* painter, const QRect& bar) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QBrush(scaleGrey), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::white);
    painter->drawRect(bar);
    // A value equal to a limit belongs to the higher band: at limit1() it is already orange, at
    // limit2() red.
    const QColor colour = unbalance() < limit1()   ? QColor(0, 150, 0)
                          : unbalance() < limit2() ? QColor(255, 128, 0)
                                                   : QColor(200, 0, 0);
    // The outline covers the bar's first column and row and those just past its right and bottom,
    // so a fill that starts one pixel in stays inside it even at full length.
    painter->fillRect(QRect(QPoint(bar.left() + 1, bar.top() + 1), QSize(barLength(), bar.bottom() - bar.top())),
                      colour);
    painter->restore();
}

void LinearBarGraphBalancingWidget::paintZoomGlyph(QPainter* painter, const QRect& bar) const
{
    // The lens is drawn in 16 by 16 units and scaled to at most 12 pixels, centred in the 30
    // pixels between the bar and the value box.
    const int z = int(std::trunc(std::min(bar.height(), 16) * 0.75));
    painter->save();
    painter->translate(bar.right() + (30 - z) / 2, bar.top() + (bar.height() - z) / 2);
    painter->scale(z / 16.0, z / 16.0);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::gray, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(0, 0, 10, 10));
    painter->drawLine(QPointF(16, 16), QPointF(10, 10));
    painter->restore();
}

void LinearBarGraphBalancingWidget::paintValueBox(QPainter* painter, const QRect& area) const
{
    const QRect box(area.topLeft(), QSize(area.width(), int(std::trunc(area.height() * 3 * 0.25))));
    painter->save();
    painter->setPen(scaleGrey);
    painter->setBrush(Qt::white);
    painter->drawRect(box);
    painter->setFont(UnbalanceLimitMarks::fontOfSize(std::min(box.width() / 5, box.height() / 3)));
    painter->setPen(Qt::black);
    painter->drawText(box, Qt::AlignCenter, valueText());
    painter->restore();
}

} // namespace tovren::Quorvel::balancing
