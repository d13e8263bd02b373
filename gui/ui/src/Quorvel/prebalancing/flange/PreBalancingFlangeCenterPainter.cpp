/*
 * Fills a small circle in the middle of the flange's paint rectangle. boundingRect() and paint()
 * both take it from dot(), which works it out anew from the current rectangle, so there is no
 * layout to refresh after a resize.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeCenterPainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QPainter>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeCenterPainter> registrar;

} // namespace

PreBalancingFlangeCenterPainter::PreBalancingFlangeCenterPainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
{
    // The painter starts switched off, so it stays out of the drawing until doesPaint is set.
    setDoesPaint(false);
    setIsPlane2(false);
}

PreBalancingFlangeCenterPainter::~PreBalancingFlangeCenterPainter() = default;

QPainterPath PreBalancingFlangeCenterPainter::dot(PreBalancingFlange* flange)
{
    const QRect r = flange->paintRect();
    // centerRadius() serves as the full side of the square around the circle, so it is the dot's
    // diameter. The centre is halved in floating point: a rectangle at 0 with width 101 gives
    // 50.5, where QRect::center() would give 50.
    const double side = PreBalancingStaticData::centerRadius();
    QPainterPath path;
    path.addEllipse(PreBalancingFlangeGeometry::centredOn(
        QSizeF(side, side), QPointF(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0)));
    return path;
}

QRect PreBalancingFlangeCenterPainter::boundingRect(PreBalancingFlange* flange)
{
    return flange ? PreBalancingFlangeGeometry::toRect(dot(flange).boundingRect()) : QRect();
}

void PreBalancingFlangeCenterPainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    painter->fillPath(dot(flange), flange->paintPalette().brush(QPalette::Text));
}

} // namespace tovren::Quorvel::prebalancing::flange
