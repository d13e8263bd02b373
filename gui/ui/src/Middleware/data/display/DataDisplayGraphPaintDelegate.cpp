/*
 * Makes the painter a QObject child of its graph and keeps its own copies of pen and brush.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintDelegate.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

namespace tovren::Quorvel::data {

DataDisplayGraphPaintDelegate::DataDisplayGraphPaintDelegate(DataDisplayGraphWidget* graph, const QBrush& brush,
                                                             const QPen& pen)
    : QObject(graph), m_pGraph(graph), m_pen(pen), m_brush(brush)
{
}

DataDisplayGraphPaintDelegate::~DataDisplayGraphPaintDelegate() = default;

QRegion DataDisplayGraphPaintDelegate::wholeGraph() const
{
    // Read on each call in the widget's own coordinates, so the region follows a resize.
    return QRegion(m_pGraph->rect());
}

} // namespace tovren::Quorvel::data
