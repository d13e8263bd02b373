#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QPainter>

namespace tovren::Quorvel::data {

namespace {

// The meta-object makes the painter from the type names alone, so they must be known before the
// first painter is made by name.
const int registeredArgumentTypes = [] {
    qRegisterMetaType<tovren::Quorvel::data::DataDisplayGraphWidget*>(
        "tovren::Quorvel::data::DataDisplayGraphWidget*");
    qRegisterMetaType<QPen*>("QPen*");
    qRegisterMetaType<QBrush*>("QBrush*");
    return 0;
}();

} // namespace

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
    Q_UNUSED(registeredArgumentTypes);
}

StandardDataDisplayGraphBackgroundPainter::~StandardDataDisplayGraphBackgroundPainter() = default;

void StandardDataDisplayGraphBackgroundPainter::fillBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, brush());
}

void StandardDataDisplayGraphBackgroundPainter::fillBackground(QPainter* painter, const QRect& rect)
{
    painter->fillRect(rect, brush());
}

QPen StandardDataDisplayGraphBackgroundPainter::defaultPen()
{
    return QPen(QColor(Qt::transparent));
}

QBrush StandardDataDisplayGraphBackgroundPainter::defaultBrush()
{
    return DataDisplayGraphPaintResources::blackBrush();
}

} // namespace tovren::Quorvel::data
