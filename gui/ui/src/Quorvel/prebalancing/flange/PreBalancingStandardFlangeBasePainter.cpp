#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingStandardFlangeBasePainter.h"

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QPainter>
#include <QPainterPath>

namespace tovren::Quorvel::prebalancing::flange {

using Geometry = PreBalancingFlangeGeometry;

PreBalancingStandardFlangeBasePainter::PreBalancingStandardFlangeBasePainter(QObject* parent)
    : PreBalancingFlangePaintDelegate(parent)
{
}

PreBalancingStandardFlangeBasePainter::~PreBalancingStandardFlangeBasePainter() = default;

QRect PreBalancingStandardFlangeBasePainter::boundingRect(PreBalancingFlange* flange)
{
    return flange ? flange->paintRect() : QRect();
}

void PreBalancingStandardFlangeBasePainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    const QPalette palette = flange->paintPalette();
    const double s = Geometry::scale(flange);
    const QRectF outer = Geometry::outerRect(flange->paintRect());
    QPainterPath ring;
    ring.addEllipse(outer);
    QPainterPath hole;
    hole.addEllipse(Geometry::shrunk(outer, Geometry::ringWidth(s)));
    ring = ring.subtracted(hole);
    painter->fillPath(ring, palette.brush(QPalette::Button));
    painter->strokePath(ring, Geometry::pen(palette.brush(QPalette::Text), 2.0));
    painter->setPen(previousPen);
    painter->setFont(previousFont);
}

} // namespace tovren::Quorvel::prebalancing::flange
