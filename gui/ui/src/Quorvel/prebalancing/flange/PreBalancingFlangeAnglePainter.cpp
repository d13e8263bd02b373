/*
 * Strokes one dashed line along a ray of the flange. boundingRect() and paint() both build it
 * through pointer(), so the reported area and the drawn line come from the same scale, degree and
 * counting flag. No path is kept between calls, so a new degree or flange size takes effect at the
 * next call.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAnglePainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeAnglePainter> registrar;

} // namespace

using Geometry = PreBalancingFlangeGeometry;

PreBalancingFlangeAnglePainter::PreBalancingFlangeAnglePainter(QObject* parent)
    : PreBalancingFlangeAngleFollowingPainter(parent)
{
}

PreBalancingFlangeAnglePainter::~PreBalancingFlangeAnglePainter() = default;

// Runs inwards, from the ring's side to the hub radius, so the dash pattern starts at the outer
// end. It dereferences flange, so callers test for null first.
QPainterPath PreBalancingFlangeAnglePainter::pointer(PreBalancingFlange* flange) const
{
    const double s = Geometry::scale(flange);
    const auto geometry = PreBalancingStaticData::angleScaleGeometry();
    // The gap shrinks with the scale down to its lower bound: a nominal 4 with a bound of 2 would
    // give 4 at scale 1 and still 2 at scale 0.2, where ceil(0.8) is 1.
    const int gap = std::max(static_cast<int>(std::ceil(geometry[0].nominal * s)), static_cast<int>(geometry[0].lowerBound));
    const int inset = Geometry::ringWidth(s) + gap;
    // The extra 1 is the pixel that outerRect() also takes off each side.
    const QRectF inner = QRectF(flange->paintRect().adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1));
    const QPointF centre(inner.left() + inner.width() / 2.0, inner.top() + inner.height() / 2.0);
    const double theta = Geometry::screenAngle(degree(), Geometry::countingFlag(isPlane2()));
    QPainterPath path;
    path.moveTo(Geometry::onCircle(centre, inner.width() / 2.0, theta));
    path.lineTo(Geometry::onCircle(centre, geometry[1].atScale(s), theta));
    return path;
}

QRect PreBalancingFlangeAnglePainter::boundingRect(PreBalancingFlange* flange)
{
    return flange ? Geometry::toRect(pointer(flange).boundingRect()) : QRect();
}

void PreBalancingFlangeAnglePainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    const double s = Geometry::scale(flange);
    QPen pen = Geometry::pen(flange->paintPalette().brush(QPalette::Dark), 1.0, Qt::FlatCap, Qt::CustomDashLine);
    // Dashes count in pen widths, here 1.0: scale 1 gives 3, scale 0.5 gives 2 (1.495 rounded up),
    // and 0.99 keeps at least 1.
    const double dash = std::ceil(std::max(2.99 * s, 0.99));
    pen.setDashPattern({dash, dash});
    painter->strokePath(pointer(flange), pen);
}

} // namespace tovren::Quorvel::prebalancing::flange
