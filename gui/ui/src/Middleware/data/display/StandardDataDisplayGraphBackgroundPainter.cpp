/*
 * Fills the rectangles it is handed with the brush passed in at construction. The constructor
 * taking pointers settles null arguments and then delegates to the one taking references, so the
 * argument types are registered on either route.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QPainter>

namespace tovren::Quorvel::data {

// Pen and brush swap places in the delegated call. Each conditional yields a copy, so the caller's
// pointers are not kept.
StandardDataDisplayGraphBackgroundPainter::StandardDataDisplayGraphBackgroundPainter(DataDisplayGraphWidget* parent,
                                                                                     QPen* textPen,
                                                                                     QBrush* backgroundBrush)
    : StandardDataDisplayGraphBackgroundPainter(parent, backgroundBrush ? *backgroundBrush : defaultBrush(),
                                                textPen ? *textPen : defaultPen())
{
}

StandardDataDisplayGraphBackgroundPainter::StandardDataDisplayGraphBackgroundPainter(DataDisplayGraphWidget* parent,
                                                                                     const QBrush& brush,
                                                                                     const QPen& pen)
    : DataDisplayGraphAbstractBackgroundPainter(parent, brush, pen)
{
    registerPainterArgumentTypes();
}

StandardDataDisplayGraphBackgroundPainter::~StandardDataDisplayGraphBackgroundPainter() = default;

void StandardDataDisplayGraphBackgroundPainter::fillBackground(QPainter* painter, const QRectF& rect)
{
    // fillRect draws no outline and leaves the painter's own pen and brush as they were, so the
    // pen of this class has no effect here.
    painter->fillRect(rect, brush());
}

void StandardDataDisplayGraphBackgroundPainter::fillBackground(QPainter* painter, const QRect& rect)
{
    painter->fillRect(rect, brush());
}

QPen StandardDataDisplayGraphBackgroundPainter::defaultPen()
{
    // This is a solid pen in a fully transparent colour, not Qt::NoPen, so its style still reads
    // as a drawing pen.
    return QPen(QColor(Qt::transparent));
}

QBrush StandardDataDisplayGraphBackgroundPainter::defaultBrush()
{
    return DataDisplayGraphPaintResources::blackBrush();
}

} // namespace tovren::Quorvel::data
