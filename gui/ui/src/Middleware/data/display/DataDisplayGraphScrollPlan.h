#pragma once

#include <QPointF>
#include <QSize>
#include <QVector>

namespace tovren::Quorvel::data {

// Decides how much of the last live picture a scrolled frame can keep. The raster engine draws an
// aliased hairline polyline segment by segment in 26.6 fixed point, and each segment depends on the
// ones before it (where the last one ended, its direction, points it left out). So the picture is
// kept only between two points of resynchronisation, where any history gives the same segments
// afterwards, and only while the kept points are the earlier frame's points moved by whole pixels
// in fixed point, unclipped and clear of the length test's threshold. Everything else is redrawn.
class DataDisplayGraphScrollPlan
{
public:
    // Columns [0, left) and [right, width) are redrawn; the ones between are kept.
    int left() const { return m_left; }
    int right() const { return m_right; }

    // Checks one channel's points of the earlier frame against the current ones, the picture moved
    // left by shift pixels; narrows the kept columns. False when nothing of it can be kept.
    bool addChannel(const QVector<QPointF>& before, const QVector<QPointF>& now, int shift, const QSize& size);
    // The last point to draw for the columns left of left(); the polyline starts at the first.
    int headEnd(const QVector<QPointF>& now) const;
    // The point to start the polyline at for the columns from right() on.
    int tailStart(const QVector<QPointF>& now) const;
    void reset(const QSize& size);

    // Whether the segments from index - 1 on are drawn the same whatever came before index - 1.
    static bool resynchronises(const QVector<QPointF>& points, int index, const QSize& size);

private:
    int m_left = 0;
    int m_right = 0;
    QSize m_size;
};

} // namespace tovren::Quorvel::data
