/*
 * Turns flange degrees, hole indices and the paint scale into points, rectangles and paths. Two
 * angle conventions are in use: screenAngle() and holeAngle() grow clockwise and feed onCircle(),
 * while arcAngle() grows counter-clockwise and feeds ringPiece() and ringPieceBounds(); mixing
 * them mirrors the drawing top to bottom. Sizes come from PreBalancingStaticData and are
 * multiplied by the result of scale(). The functions keep no state.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// n brought into 0..359.
int reduced(int degrees)
{
    // The remainder keeps the sign of degrees: -30 % 360 is -30, which becomes 330.
    const int rest = degrees % 360;
    return rest < 0 ? rest + 360 : rest;
}

} // namespace

// Without a flange the design size, 1.0, applies.
double PreBalancingFlangeGeometry::scale(const PreBalancingFlange* flange)
{
    return flange ? std::min(flange->paintStretch(), 1.0) : 1.0;
}

int PreBalancingFlangeGeometry::scaled(double length, double scale)
{
    return static_cast<int>(std::ceil(length * scale));
}

int PreBalancingFlangeGeometry::ringWidth(double scale)
{
    return scaled(PreBalancingStaticData::flangeRadius(), scale);
}

// Built from left, top, width and height, since QRect::right() and bottom() lie one less than left
// plus width and top plus height.
QRectF PreBalancingFlangeGeometry::outerRect(const QRect& paintRect)
{
    return QRectF(paintRect.left() + 1, paintRect.top() + 1, paintRect.width() - 2, paintRect.height() - 2);
}

QRectF PreBalancingFlangeGeometry::shrunk(const QRectF& rect, double inset)
{
    return rect.adjusted(inset, inset, -inset, -inset);
}

QRectF PreBalancingFlangeGeometry::centredOn(const QSizeF& size, const QPointF& centre)
{
    return QRectF(centre.x() - size.width() / 2.0, centre.y() - size.height() / 2.0, size.width(), size.height());
}

QRect PreBalancingFlangeGeometry::toRect(const QRectF& rect)
{
    return QRect(static_cast<int>(std::floor(rect.x())), static_cast<int>(std::floor(rect.y())),
                 static_cast<int>(std::ceil(rect.width())), static_cast<int>(std::ceil(rect.height())));
}

// The sine is added because y points down on screen; that makes growing angles run clockwise.
QPointF PreBalancingFlangeGeometry::onCircle(const QPointF& centre, double radius, double screenDegrees)
{
    const double radians = qDegreesToRadians(screenDegrees);
    return QPointF(centre.x() + radius * std::cos(radians), centre.y() + radius * std::sin(radians));
}

QFont PreBalancingFlangeGeometry::font(const PreBalancingFlange* flange, PreBalancingStaticData::SizePair sizes,
                                       double scale)
{
    QFont font = flange ? flange->font() : QFont();
    font.setPointSizeF(sizes.atScale(scale));
    font.setWeight(75);
    return font;
}

// Takes the cap before the style, while QPen's constructor wants the style first.
QPen PreBalancingFlangeGeometry::pen(const QBrush& brush, double width, Qt::PenCapStyle cap, Qt::PenStyle style)
{
    return QPen(brush, width, style, cap, Qt::BevelJoin);
}

// With flag 0, degree 90 gives 0 (3 o'clock); with another flag it gives 360 - 90 - 90 = 180 (9
// o'clock). Degree 0 gives 270 (12 o'clock) either way, since 360 - 90 and -90 + 360 agree.
double PreBalancingFlangeGeometry::screenAngle(int degree, int countingFlag)
{
    const int d = countingFlag == 0 ? reduced(degree) : 360 - reduced(degree);
    const int theta = d - 90;
    return theta < 0 ? theta + 360 : theta;
}

// The result lies between -90 and 270 and is not brought into 0..359. With flag 0, degree 0 gives
// 180 - 90 = 90 (12 o'clock) and degree 90 gives 0; with another flag degree 90 gives 180.
double PreBalancingFlangeGeometry::arcAngle(int degree, int countingFlag)
{
    const int a = reduced(180 - degree);
    return (countingFlag == 0 ? a : 360 - a) - 90;
}

// Subtracting from 180 mirrors left and right and leaves 12 o'clock in place: hole 1 of 4 stands
// at 0 with flag 0 and at 180 otherwise, hole 0 at -90 or 270, the same direction. count must not
// be 0.
double PreBalancingFlangeGeometry::holeAngle(int index, int count, int countingFlag)
{
    const double position = index * (360.0 / count) - 90.0;
    return countingFlag == 0 ? position : 180.0 - position;
}

// Half a ring width in from the outer edge is rounded up to whole pixels, whereas the side of the
// hole's square scales without rounding.
QRectF PreBalancingFlangeGeometry::holeRect(const QRectF& outer, double scale, int index, int count, int countingFlag)
{
    const double radius = outer.height() / 2.0 - scaled(PreBalancingStaticData::flangeRadius() * 0.5, scale);
    const double side = PreBalancingStaticData::screwRingRadius() * scale;
    return centredOn(QSizeF(side, side), onCircle(outer.center(), radius, holeAngle(index, count, countingFlag)));
}

QPointF PreBalancingFlangeGeometry::labelCentre(const QRectF& outer, double scale, int index, int count,
                                                int countingFlag)
{
    // One and a half ring widths in from the outer edge puts the label half a ring width inside
    // the ring's inner edge.
    const double radius = outer.height() / 2.0 - scaled(PreBalancingStaticData::flangeRadius() * 1.5, scale);
    return onCircle(outer.center(), radius, holeAngle(index, count, countingFlag));
}

QPainterPath PreBalancingFlangeGeometry::ringPiece(const QRectF& outer, double width, double from, double sweep)
{
    QPainterPath piece;
    const QRectF inner = shrunk(outer, width);
    // A full turn has no ends to join. QPainterPath fills odd-even by default, so the second
    // ellipse cuts the hole out of the first.
    if (std::abs(sweep) >= 360.0) {
        piece.addEllipse(outer);
        piece.addEllipse(inner);
        return piece;
    }
    if (sweep == 0.0)
        return piece;
    piece.arcMoveTo(outer, from);
    // The outer arc goes forward and the inner one back, so the outline does not cross itself:
    // from 80 with sweep 20 the outer arc runs 80 to 100, the inner one 100 to 80.
    piece.arcTo(outer, from, sweep);
    // arcTo joins the inner arc's start to the outer arc's end with the straight side.
    piece.arcTo(inner, from + sweep, -sweep);
    piece.closeSubpath();
    return piece;
}

QRectF PreBalancingFlangeGeometry::ringPieceBounds(const QRectF& outer, double width, double from, double sweep)
{
    if (std::abs(sweep) >= 360.0)
        return outer;
    if (sweep == 0.0)
        return QRectF();
    const QRectF inner = shrunk(outer, width);
    // A negative sweep is turned round so that first is below last: from 100 with sweep -20
    // becomes 80 to 100.
    const double first = sweep > 0.0 ? from : from + sweep;
    const double last = first + std::abs(sweep);
    // A point of an ellipse at an arc angle: counter-clockwise, the y axis pointing down.
    const auto at = [](const QRectF& rect, double degrees) {
        const double radians = qDegreesToRadians(degrees);
        return QPointF(rect.center().x() + rect.width() / 2.0 * std::cos(radians),
                       rect.center().y() - rect.height() / 2.0 * std::sin(radians));
    };
    // Start values that the first point taken replaces on all four sides.
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    const auto take = [&](const QPointF& point) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    };
    for (const QRectF& rect : {outer, inner}) {
        take(at(rect, first));
        take(at(rect, last));
    }
    // Where the outer arc passes 3, 12, 9 or 6 o'clock it reaches past its ends.
    for (double quarter = std::ceil(first / 90.0) * 90.0; quarter < last; quarter += 90.0) {
        switch (static_cast<int>(std::fmod(std::fmod(quarter, 360.0) + 360.0, 360.0))) {
        case 0:
            right = outer.right();
            break;
        case 90:
            top = outer.top();
            break;
        case 180:
            left = outer.left();
            break;
        default:
            bottom = outer.bottom();
            break;
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The number is written in the painter's current font, and the painter keeps the number pen
// afterwards, so a caller that has to hand back the old pen must save it first.
QPainterPath PreBalancingFlangeGeometry::drawHole(QPainter* painter, const QRectF& circle, int hole, const QBrush& fill,
                                                  const QPen& outline, const QPen& number)
{
    QPainterPath path;
    path.addEllipse(circle);
    painter->fillPath(path, fill);
    painter->strokePath(path, outline);
    painter->setPen(number);
    painter->drawText(circle, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(hole + 1));
    return path;
}

// The tolerance is relative, so 0 equals only 0, and values of opposite sign are never equal.
bool PreBalancingFlangeGeometry::nearlyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// Asked of the data supplier on each call and not kept here. The angle functions only tell 0 from
// any other value.
int PreBalancingFlangeGeometry::countingFlag(bool isPlane2)
{
    return supplier::PreBalancingDataSupplier::compensationInfo(isPlane2);
}

bool PreBalancingFlangeGeometry::isMeasurementState(int appState)
{
    return appState == manual_balancing::InitialPosition_Measurement || appState == manual_balancing::ReBalancing_Measurement
           || appState == manual_balancing::Compensation_Measurement
           || appState == manual_balancing::TestUnbalance_Measurement;
}

} // namespace tovren::Quorvel::prebalancing::flange
