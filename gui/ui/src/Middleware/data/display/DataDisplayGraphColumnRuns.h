#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"

#include <QPointF>
#include <QVector>
#include <QtGlobal>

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
        m_first = 0;
        m_marker = false;
    }
    class Adder
    {
    public:
        explicit Adder(DataDisplayGraphColumnRuns& runs)
            : m_runs(runs), m_left(runs.m_left), m_right(runs.m_right), m_index(runs.m_points)
        {
        }
        ~Adder()
        {
            m_runs.m_points = m_index;
            m_runs.m_marker = m_runs.m_marker || m_marker;
        }
        Adder(const Adder&) = delete;
        Adder& operator=(const Adder&) = delete;

        // Runs for every sample of a long recording: kept inline, the rare new run out of line.
        Q_ALWAYS_INLINE void add(double x, bool marker)
        {
            m_marker = m_marker || marker;
            // Most points fall into the open run's column; only the others need their column.
            if (!(x >= m_left && x < m_right) || m_index == 0)
                startRun(x);
            ++m_index;
        }
        // `count` points, the first at x and all in its column.
        Q_ALWAYS_INLINE void addInColumn(double x, int count)
        {
            add(x, false);
            m_index += count - 1;
        }

    private:
        Q_NEVER_INLINE void startRun(double x)
        {
            const int column = DataDisplayGraphColumnRaster::pixelCoordinate(x);
            if (column == m_runs.m_column && m_index > 0)
                return;
            m_runs.m_points = m_index;
            m_runs.finish();
            m_runs.m_column = column;
            m_runs.m_first = m_index;
            m_left = m_runs.m_left = column;
            m_right = m_runs.m_right = column + 1.0;
        }

        DataDisplayGraphColumnRuns& m_runs;
        double m_left;
        double m_right;
        int m_index;
        bool m_marker = false;
    };

    void add(const QPointF& point)
    {
        Adder adder(*this);
        adder.add(point.x(), point.y() <= 0.0);
    }
    // Closes the open run.
    void finish()
    {
        if (m_points > m_first)
            m_runs.append(Run{m_column, m_first, m_points - m_first, -1});
        m_first = m_points;
    }

    const QVector<Run>& runs() const { return m_runs; }
    QVector<Run>& runs() { return m_runs; }
    int pointCount() const { return m_points; }
    bool hasMarker() const { return m_marker; }

private:
    QVector<Run> m_runs;
    int m_points = 0;
    int m_first = 0;
    int m_column = 0;
    // The open run's column as the x values inside it; beyond the bounds no x lies inside.
    double m_left = 0.0;
    double m_right = 0.0;
    bool m_marker = false;
};

} // namespace tovren::Quorvel::data
