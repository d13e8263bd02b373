/*
 * Draws a sensor's unbalance on a wedge with a logarithmic axis, next to a box with the value
 * text. The wedge is first filled whole with the colour ramp, then a white cover hides the part
 * beyond the current value, so the colour at a given place depends on the limits and the scale but
 * not on the value. Geometry and scale are computed afresh on each call instead of being stored.
 */
#include "gui/ui/src/Quorvel/balancing/LogarithmicBalancingWidget.h"

#include "core/BaseWidgetFactory.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceLimitMarks.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceScale.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::balancing {

namespace {

const BaseWidgetFactory::Registrar<LogarithmicBalancingWidget> registrar(ViewHelpers::VIEW_LOGARITHMIC_BALANCING);

const QColor outlineGrey(200, 200, 200);
const QColor shadowGrey(220, 220, 220);

} // namespace

LogarithmicBalancingWidget::LogarithmicBalancingWidget(GuiController* controller, QWidget* parent)
    : UnbalanceBarWidget(controller, parent, ViewHelpers::VIEW_LOGARITHMIC_BALANCING, getLogger())
{
    update();
}

LogarithmicBalancingWidget::~LogarithmicBalancingWidget() = default;

log4cxx::LoggerPtr LogarithmicBalancingWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.LogarithmicBalancingWidget");
    return logger;
}

double LogarithmicBalancingWidget::rangeFactorWithoutSensor() const
{
    return 1.0;
}

int LogarithmicBalancingWidget::fullScale() const
{
    return UnbalanceScale::fullScale(sensorRangeFactor());
}

QRect LogarithmicBalancingWidget::wedgeArea() const
{
    const QRect r = rect();
    // In a view of 400 by 200, r.right() / 4 is 99, so the area spans x = 10 to 306 and y = 0 to
    // 198.
    return QRect(QPoint(r.left() + 10, r.top()),
                 QPoint(r.left() + 10 + 3 * (r.right() / 4) - 1, r.top() + r.bottom() - 1));
}

QPolygonF LogarithmicBalancingWidget::wedge() const
{
    const QRect area = wedgeArea();
    // The wedge uses the upper half only: at that size its base lies at y = 99, its left edge
    // rises to 25.5 and its right edge to 0.
    const int middle = area.bottom() / 2;
    return QPolygonF({QPointF(area.left(), middle), QPointF(area.left(), area.top() + area.height() / 8 + 1.5),
                      QPointF(area.right(), area.top()), QPointF(area.right(), middle + 0.5)});
}

int LogarithmicBalancingWidget::coverStart() const
{
    const QRect area = wedgeArea();
    // Adding 0.5 rounds to the nearest pixel. Position 0.5 in an area 297 wide gives 10 + 149 =
    // 159; position 1 gives 307, one past the right edge, which leaves nothing to cover.
    return area.left()
           + int(std::trunc(UnbalanceScale::logarithmicPosition(unbalance(), fullScale()) * area.width() + 0.5));
}

void LogarithmicBalancingWidget::paintDisplay(QPainter* painter)
{
    const QRect area = wedgeArea();
    const QPolygonF shape = wedge();
    const bool usable = hasUsableScale();
    const int scale = fullScale();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shadowGrey);
    painter->setBrush(Qt::gray);
    painter->drawPolygon(shape.translated(2, 2));

    painter->setPen(outlineGrey);
    if (usable) {
        QLinearGradient ramp(0, area.height() / 2, area.width(), area.height() / 2);
        ramp.setColorAt(0, QColor(0, 120, 0));
        // Gradient stops must lie between 0 and 1, hence the cap at the scale. When both limits
        // reach the scale their stops coincide and red replaces yellow.
        ramp.setColorAt(UnbalanceScale::logarithmicPosition(std::min(limit1(), scale), scale), QColor(255, 222, 0));
        ramp.setColorAt(UnbalanceScale::logarithmicPosition(std::min(limit2(), scale), scale), QColor(220, 40, 0));
        painter->setBrush(ramp);
    } else {
        // Without a scale there is no value to ramp up to: the wedge stays empty.
        painter->setBrush(Qt::white);
    }
    painter->drawPolygon(shape);

    if (usable) {
        // A polygon made from a QRect reaches one pixel past its bottom(), so the cover ends on
        // the wedge's base. Intersecting it with the wedge keeps the white off the background
        // above the slope.
        const QRect cover(QPoint(coverStart(), area.top()),
                          QPoint(area.right(), int(std::trunc(0.5 * area.bottom() + 0.5)) + area.top() - 1));
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawPolygon(QPolygon(cover, true).intersected(shape.toPolygon()));
        UnbalanceLimitMarks(UnbalanceLimitMarks::Kind::Logarithmic, area, limit1(), limit2(), scale).paint(painter);
    }

    // The cover overlaps the first outline, so the outline is drawn again last.
    painter->setPen(outlineGrey);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(shape);
    painter->restore();

    paintValueBox(painter);
}

void LogarithmicBalancingWidget::paintValueBox(QPainter* painter) const
{
    const QRect r = rect();
    const QRect box(r.left() + 3 * (r.right() / 4) + 15, r.top() + 1, r.right() / 4 - 20, r.height() / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shadowGrey);
    painter->setBrush(Qt::gray);
    painter->drawRoundedRect(box.translated(2, 2), 10, 10, Qt::AbsoluteSize);
    painter->setPen(outlineGrey);
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(box, 10, 10, Qt::AbsoluteSize);
    painter->setFont(UnbalanceLimitMarks::fontOfSize(r.height() / 6));
    painter->setPen(Qt::black);
    painter->drawText(box, Qt::AlignCenter, valueText());
    painter->restore();
}

} // namespace tovren::Quorvel::balancing
