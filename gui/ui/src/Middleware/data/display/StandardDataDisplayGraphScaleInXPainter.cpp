/*
 * Draws the time axis just below the row of the value 0, whose position is read afresh from
 * DataDisplayGraphValueAxis on each call. paint and paintedRegion work from the same base and plot
 * width and both heed the enabled flag, so a change to what is drawn needs the same change in the
 * region.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QPainter>

#include <cmath>

namespace tovren::Quorvel::data {

StandardDataDisplayGraphScaleInXPainter::StandardDataDisplayGraphScaleInXPainter(DataDisplayGraphWidget* parent,
                                                                                 QPen* textPen,
                                                                                 QBrush* backgroundBrush)
    : StandardDataDisplayGraphScaleInXPainter(parent, backgroundBrush ? *backgroundBrush : defaultBrush(),
                                              textPen ? *textPen : defaultPen())
{
}

StandardDataDisplayGraphScaleInXPainter::StandardDataDisplayGraphScaleInXPainter(DataDisplayGraphWidget* parent,
                                                                                 const QBrush& brush,
                                                                                 const QPen& pen)
    : DataDisplayGraphAbstractScalePainter(parent, brush, pen)
{
    // The pointer constructor delegates to this one, so the argument types are registered on both
    // paths.
    registerPainterArgumentTypes();
}

StandardDataDisplayGraphScaleInXPainter::~StandardDataDisplayGraphScaleInXPainter() = default;

void StandardDataDisplayGraphScaleInXPainter::paint(QPainter* painter)
{
    if (!m_drawEnabled)
        return;
    painter->setPen(pen());
    const double base = DataDisplayGraphValueAxis::of(*graph()).base;
    const double width = graph()->plotWidth();
    painter->drawLine(QPointF(0.0, base + 1.0), QPointF(width, base + 1.0));
    painter->drawLine(QPointF(0.0, base + 2.0), QPointF(width, base + 2.0));

    // A plot under 2 pixels wide has no tick step and gets no ticks; otherwise at most twenty.
    const double dx = (width - 1.0) / 10.0;
    // With a width of 1 the step is 0 and the loop below would never end; a negative step or a NaN
    // is turned away too.
    if (!(dx > 0.0))
        return;
    // A width of 101 gives a step of 10 and ticks at 10, 20 up to 100. Each is a pair of lines at
    // x - 1 and x, which puts the last at the plot's right edge.
    for (double x = dx; x <= width; x += dx) {
        painter->drawLine(QPointF(x - 1.0, base + 3.0), QPointF(x - 1.0, base + 7.0));
        painter->drawLine(QPointF(x, base + 3.0), QPointF(x, base + 7.0));
    }
}

QRegion StandardDataDisplayGraphScaleInXPainter::paintedRegion() const
{
    if (!m_drawEnabled)
        return QRegion();
    // The base lines and the ticks lie in rows base + 1 to base + 7; a row or two of margin on each
    // side holds their rounding.
    const double base = DataDisplayGraphValueAxis::of(*graph()).base;
    const int width = int(std::ceil(graph()->plotWidth()));
    // With a base of 50.4 this covers rows 49 to 59, while the drawing runs from 51.4 to 57.4. The
    // column added on each side takes in the first tick's left line and the rounding at the ends.
    return QRegion(-1, int(std::floor(base)) - 1, width + 2, 11);
}

QPen StandardDataDisplayGraphScaleInXPainter::defaultPen()
{
    return QPen(QBrush(QColor(0xFF, 0xFF, 0xFF)), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QBrush StandardDataDisplayGraphScaleInXPainter::defaultBrush()
{
    return QBrush(Qt::transparent, Qt::SolidPattern);
}

} // namespace tovren::Quorvel::data
