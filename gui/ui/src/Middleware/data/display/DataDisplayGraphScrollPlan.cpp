#include "gui/ui/src/Middleware/data/display/DataDisplayGraphScrollPlan.h"

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::data {

namespace {

// Margins far above the few units in the last place by which moved coordinates differ.
constexpr double kSafe = 1e-6;

// The engine's conversion of a device coordinate.
int fixed(double value)
{
    return static_cast<int>(value * 64.0);
}

bool inside(const QPointF& point, const QSize& size)
{
    return point.x() >= 0.0 && point.y() >= 0.0 && point.x() <= size.width() - 1.0
           && point.y() <= size.height() - 1.0;
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
}

double majorExtent(const QPointF& a, const QPointF& b)
{
    return std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

// The index of the earlier frame's point that lies on the given one once moved, or -1. The x values
// grow along the polyline.
int matchingPoint(const QVector<QPointF>& before, const QPointF& point, int shift)
{
    const double movedX = point.x() + shift;
    auto it = std::lower_bound(before.begin(), before.end(), movedX - 1.0,
                               [](const QPointF& p, double x) { return p.x() < x; });
    for (; it != before.end() && it->x() <= movedX + 1.0; ++it)
        if (fixed(it->x()) - 64 * shift == fixed(point.x()) && fixed(it->y()) == fixed(point.y()))
            return int(it - before.begin());
    return -1;
}

// The engine's test whether a segment is long enough to start the next one from its end.
bool longEnough(const QPointF& from, const QPointF& to)
{
    return qAbs(to.x() - from.x()) + qAbs(to.y() - from.y()) >= 1.0;
}

// Whether the engine's length test could come out differently in the two frames for a segment to
// the point, from any earlier point it may still be drawing from. Such a start lies within a pixel
// and follows only points left out; a long run of them counts as a difference, which only costs
// redrawing.
bool lengthTestDiffers(const QVector<QPointF>& before, const QVector<QPointF>& now, int index, int offset, int first)
{
    constexpr int kLongestRun = 64;
    const QPointF& is = now.at(index);
    const QPointF& was = before.at(index + offset);
    for (int q = index - 1, run = 0; q >= first; --q, ++run) {
        if (is.x() - now.at(q).x() > 1.0 + kSafe)
            return false;
        if (longEnough(now.at(q), is) != longEnough(before.at(q + offset), was) || run > kLongestRun)
            return true;
        if (q > first && longEnough(now.at(q - 1), now.at(q)) && longEnough(before.at(q - 1 + offset), before.at(q + offset)))
            return false;
    }
    return false;
}

} // namespace

void DataDisplayGraphScrollPlan::reset(const QSize& size)
{
    m_size = size;
    m_left = 0;
    m_right = size.width();
}

bool DataDisplayGraphScrollPlan::resynchronises(const QVector<QPointF>& points, int index, const QSize& size)
{
    // A step of two pixels makes the point start the next segment, whichever earlier point the
    // engine was still drawing from; two segments of two pixels inside the device then settle the
    // direction and the last pixel.
    if (index < 1 || index + 2 >= points.size())
        return false;
    if (distance(points.at(index - 1), points.at(index)) < 2.0 + kSafe)
        return false;
    for (int i = index; i <= index + 2; ++i)
        if (!inside(points.at(i), size))
            return false;
    return majorExtent(points.at(index), points.at(index + 1)) >= 2.0 + kSafe
           && majorExtent(points.at(index + 1), points.at(index + 2)) >= 2.0 + kSafe;
}

bool DataDisplayGraphScrollPlan::addChannel(const QVector<QPointF>& before, const QVector<QPointF>& now, int shift,
                                            const QSize& size)
{
    const int countBefore = before.size();
    const int countNow = now.size();
    if (countBefore < 4 || countNow < 4)
        return false;
    // The first point after the left edge where both frames resynchronise: from there on the
    // engine draws the same segments in both, as far as their points agree.
    int start = 0;
    int offset = -1;
    while (offset < 0) {
        ++start;
        while (start + 2 < countNow && !resynchronises(now, start, size))
            ++start;
        if (start + 2 >= countNow || now.at(start).x() > size.width() / 2)
            return false;
        offset = matchingPoint(before, now.at(start), shift) - start;
        if (offset >= 0 && !resynchronises(before, start + offset, size))
            offset = -1;
    }
    const int left = int(std::floor(std::max(now.at(start + 1).x(), now.at(start + 2).x()))) + 3;

    // The frames agree up to the last point before the first that lies elsewhere in fixed point,
    // outside the device in either frame (its segments are clipped, in floating point), or whose
    // segment's length is on the threshold below which the engine leaves a segment out, where
    // the two frames could fall on either side.
    const int end = std::min(countBefore - offset, countNow);
    int last = start;
    for (int i = start; i < end; ++i) {
        const QPointF& was = before.at(i + offset);
        const QPointF& is = now.at(i);
        if (fixed(was.x()) - 64 * shift != fixed(is.x()) || fixed(was.y()) != fixed(is.y()) || !inside(is, size)
            || !inside(was, size) || lengthTestDiffers(before, now, i, offset, start))
            break;
        last = i;
    }
    if (last - 1 <= start + 2)
        return false;
    // The earlier frame's last segment started at most a pixel before its last but one point and
    // may carry an end cap; the segments after it are new.
    const int right = int(std::floor(now.at(last - 1).x())) - 4;
    m_left = std::max(m_left, left);
    m_right = std::min({m_right, right, size.width() - shift});
    return m_left < m_right;
}

int DataDisplayGraphScrollPlan::headEnd(const QVector<QPointF>& now) const
{
    // The last segment drawn lies wholly right of the kept edge, so that its end cap, which the
    // full polyline does not give it, stays out of the redrawn columns.
    int end = 0;
    while (end + 1 < now.size() && (end == 0 || now.at(end - 1).x() < m_left + 3.0))
        ++end;
    return end;
}

int DataDisplayGraphScrollPlan::tailStart(const QVector<QPointF>& now) const
{
    int start = now.size() - 3;
    while (start > 0 && !(now.at(start + 2).x() + 3.0 <= m_right && now.at(start + 1).x() + 3.0 <= m_right))
        --start;
    while (start > 0 && !resynchronises(now, start, m_size))
        --start;
    return std::max(start, 0);
}

} // namespace tovren::Quorvel::data
