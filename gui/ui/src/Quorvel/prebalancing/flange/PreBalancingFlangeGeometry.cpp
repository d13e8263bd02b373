#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// n brought into 0..359.
int reduced(int degrees)
{
    const int rest = degrees % 360;
    return rest < 0 ? rest + 360 : rest;
}

} // namespace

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

QPen PreBalancingFlangeGeometry::pen(const QBrush& brush, double width, Qt::PenCapStyle cap, Qt::PenStyle style)
{
    return QPen(brush, width, style, cap, Qt::BevelJoin);
}

double PreBalancingFlangeGeometry::screenAngle(int degree, int countingFlag)
{
    const int d = countingFlag == 0 ? reduced(degree) : 360 - reduced(degree);
    const int theta = d - 90;
    return theta < 0 ? theta + 360 : theta;
}

double PreBalancingFlangeGeometry::arcAngle(int degree, int countingFlag)
{
    const int a = reduced(180 - degree);
    return (countingFlag == 0 ? a : 360 - a) - 90;
}

double PreBalancingFlangeGeometry::holeAngle(int index, int count, int countingFlag)
{
    const double position = index * (360.0 / count) - 90.0;
    return countingFlag == 0 ? position : 180.0 - position;
}

QRectF PreBalancingFlangeGeometry::holeRect(const QRectF& outer, double scale, int index, int count, int countingFlag)
{
    const double radius = outer.height() / 2.0 - scaled(PreBalancingStaticData::flangeRadius() * 0.5, scale);
    const double side = PreBalancingStaticData::screwRingRadius() * scale;
    return centredOn(QSizeF(side, side), onCircle(outer.center(), radius, holeAngle(index, count, countingFlag)));
}

QPointF PreBalancingFlangeGeometry::labelCentre(const QRectF& outer, double scale, int index, int count,
                                                int countingFlag)
{
    const double radius = outer.height() / 2.0 - scaled(PreBalancingStaticData::flangeRadius() * 1.5, scale);
    return onCircle(outer.center(), radius, holeAngle(index, count, countingFlag));
}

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

bool PreBalancingFlangeGeometry::nearlyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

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
