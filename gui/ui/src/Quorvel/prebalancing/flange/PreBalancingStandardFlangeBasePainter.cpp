/*
 * Draws the fixed part of a flange: the ring is filled and outlined first, then the plane's title
 * is set against the bottom left of the paint square. Ring width and title font share one scale
 * taken from the flange, while the colours follow its palette and status. The painter's pen and
 * font are put back at the end, so the caller's next drawing does not inherit the title's.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingStandardFlangeBasePainter.h"

#include "gui/ui/src/Middleware/utils/TextLayout.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tovren::Quorvel::prebalancing::flange {

using Geometry = PreBalancingFlangeGeometry;

PreBalancingStandardFlangeBasePainter::PreBalancingStandardFlangeBasePainter(QObject* parent)
    : PreBalancingFlangePaintDelegate(parent)
{
}

PreBalancingStandardFlangeBasePainter::~PreBalancingStandardFlangeBasePainter() = default;

QColor PreBalancingStandardFlangeBasePainter::titleColour(QPalette::ColorGroup status)
{
    // QPalette::Normal is the same value as Active, so the default branch gives an active flange
    // the darkest grey.
    switch (status) {
    case QPalette::Inactive:
        return QColor(110, 110, 110);
    case QPalette::Disabled:
        return QColor(154, 154, 154);
    default:
        return QColor(67, 67, 67);
    }
}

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
    // Saved only after the null check; the early return has changed nothing that would need
    // restoring.
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    const QPalette palette = flange->paintPalette();
    const double s = Geometry::scale(flange);
    const QRectF outer = Geometry::outerRect(flange->paintRect());
    // The two circles as curves: cutting the hole out would leave polygons of short chords, whose
    // outline costs the wide pen many times the curves'.
    const QPainterPath ring = Geometry::ringPiece(outer, Geometry::ringWidth(s), 0.0, 360.0);
    painter->fillPath(ring, palette.brush(QPalette::Button));
    // Stroked after the fill, because the inner half of the outline lies on the ring and the fill
    // would cover it.
    painter->strokePath(ring, Geometry::pen(palette.brush(QPalette::Text), 2.0));

    // The plane's title in the lower left corner of the paint square, outside the ring.
    const QFont font = Geometry::font(flange, PreBalancingStaticData::flangeTextSizes(), s);
    painter->setFont(font);
    painter->setPen(Geometry::pen(titleColour(flange->status()), 1.0));
    const QString title = supplier::PreBalancingTextSupplier::planeTitle(flange->plane());
    const QRectF size = multiLineBoundingRect(QFontMetricsF(font), title);
    const QRect area = boundingRect(flange);
    // QRect::bottom() is top + height - 1: in a square from 0 with height 400, a title 40 high
    // runs from 359 to 399.
    const QRectF place(area.left(), area.bottom() - size.height(), size.width(), size.height());
    painter->drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, title);
    painter->setPen(previousPen);
    painter->setFont(previousFont);
}

} // namespace tovren::Quorvel::prebalancing::flange
