#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphGridPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphValueAxis.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QPainter>

namespace tovren::Quorvel::data {

StandardDataDisplayGraphGridPainter::StandardDataDisplayGraphGridPainter(DataDisplayGraphWidget* parent, QPen* textPen,
                                                                         QBrush* backgroundBrush)
    : StandardDataDisplayGraphGridPainter(parent, backgroundBrush ? *backgroundBrush : defaultBrush(),
                                          textPen ? *textPen : defaultPen())
{
}

StandardDataDisplayGraphGridPainter::StandardDataDisplayGraphGridPainter(DataDisplayGraphWidget* parent,
                                                                         const QBrush& brush, const QPen& pen)
    : DataDisplayGraphAbstractGridPainter(parent, brush, pen)
{
    registerPainterArgumentTypes();
}

StandardDataDisplayGraphGridPainter::~StandardDataDisplayGraphGridPainter() = default;

void StandardDataDisplayGraphGridPainter::paint(QPainter* painter)
{
    const DataDisplayGraphWidget* widget = graph();
    if (!m_drawEnabled || widget->recordingMode() == DataDisplayGraphWidget::RECORDING)
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(pen());

    const DataDisplayGraphValueAxis axis = DataDisplayGraphValueAxis::of(*widget);
    const double base = axis.base;
    const double top = axis.row(widget->maxYValue());
    const int width = widget->width();
    const double dx = (width - 1) / 10.0;
    const double dy = (base - top) / 10.0;

    // A plot under 2 pixels wide has no column step, and below half a pixel of value range the rows
    // would pile up on the top line: either draws no grid rather than loop on a step of no size.
    // Within these bounds each loop runs at most twenty times.
    if (!(dx > 0.0) || !(base - top >= 0.5))
        return;
    for (double x = dx; x <= width; x += dx)
        painter->drawLine(QPointF(x, base), QPointF(x, top));
    for (double y = base - dy; y > top - 0.5; y -= dy)
        painter->drawLine(QPointF(0.0, y), QPointF(width, y));
}

QRegion StandardDataDisplayGraphGridPainter::paintedRegion() const
{
    // A recording graph has no grid; otherwise it spans the whole plot.
    if (!m_drawEnabled || graph()->recordingMode() == DataDisplayGraphWidget::RECORDING)
        return QRegion();
    return wholeGraph();
}

QPen StandardDataDisplayGraphGridPainter::defaultPen()
{
    QPen pen(QBrush(QColor(0x86, 0x86, 0x86)), 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({3.0, 3.0});
    return pen;
}

QBrush StandardDataDisplayGraphGridPainter::defaultBrush()
{
    return QBrush(Qt::transparent, Qt::SolidPattern);
}

} // namespace tovren::Quorvel::data
