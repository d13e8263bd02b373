#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"

#include <QPointF>
#include <QVector>

namespace tovren::Quorvel::data {

// The runs of walked points that lie in one pixel column, in walk order, collected while the
// points are walked; and whether any point was a gap marker.
class DataDisplayGraphColumnRuns
{
public:
    struct Run
    {
        int column = 0;
        int first = 0;
        int count = 0;
        // What the run's first point was made from (see the value processor's point keys).
        qint64 key = -1;
    };

    void clear()
    {
        m_runs.clear();
        m_points = 0;
        m_marker = false;
    }
    void add(const QPointF& point)
    {
        const int column = DataDisplayGraphColumnRaster::pixelCoordinate(point.x());
        m_marker = m_marker || point.y() <= 0.0;
        if (m_points == 0 || column != m_column) {
            m_runs.append(Run{column, m_points, 0, -1});
            m_column = column;
        }
        ++m_runs.last().count;
        ++m_points;
    }

    const QVector<Run>& runs() const { return m_runs; }
    QVector<Run>& runs() { return m_runs; }
    int pointCount() const { return m_points; }
    bool hasMarker() const { return m_marker; }

private:
    QVector<Run> m_runs;
    int m_points = 0;
    int m_column = 0;
    bool m_marker = false;
};

} // namespace tovren::Quorvel::data
