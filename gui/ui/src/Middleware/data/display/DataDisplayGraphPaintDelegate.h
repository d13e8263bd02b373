#pragma once

#include <QBrush>
#include <QObject>
#include <QPen>
#include <QRegion>

namespace tovren::Quorvel::data {

class DataDisplayGraphWidget;

// The base of the graph's painters: the graph they read their geometry from, a pen and a brush.
class DataDisplayGraphPaintDelegate : public QObject
{
    Q_OBJECT

public:
    // The graph is also the parent: a painter lives no longer than its graph.
    DataDisplayGraphPaintDelegate(DataDisplayGraphWidget* graph, const QBrush& brush, const QPen& pen);
    ~DataDisplayGraphPaintDelegate() override;

    DataDisplayGraphWidget* graph() const { return m_pGraph; }
    const QPen& pen() const { return m_pen; }
    const QBrush& brush() const { return m_brush; }

protected:
    // The whole graph: what a painter that cannot tell where it paints gives for its painted region,
    // so that a live frame repaints all of the graph around it.
    QRegion wholeGraph() const;

private:
    DataDisplayGraphWidget* m_pGraph = nullptr;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace tovren::Quorvel::data
