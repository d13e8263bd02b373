/*
 * Turns a curve into one span of rows per pixel column and paints the spans as rectangles. Points
 * are floored to pixels, addSegment splits each line between two pixels into row ranges per
 * column, and mark merges every range into its column's span. A column whose top lies below its
 * bottom is empty, so no separate flag is kept. The size has to be set by reset or resetShifted
 * before anything is added, because marks outside the width are dropped.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovren::Quorvel::data {

namespace {

// The largest int as top and the smallest as bottom let the first min and max in mark take over
// the marked rows unchanged.
constexpr int kNoTop = std::numeric_limits<int>::max();
constexpr int kNoBottom = std::numeric_limits<int>::min();

// The smallest whole number at or above numerator / denominator, for a positive denominator.
qint64 ceilDiv(qint64 numerator, qint64 denominator)
{
    // Integer division truncates towards zero, which already rounds a negative quotient up: 7 / 2
    // gives 3 with remainder 1, hence 4, while -7 / 2 stays at -3.
    const qint64 quotient = numerator / denominator;
    return quotient + (numerator % denominator > 0 ? 1 : 0);
}

} // namespace

bool DataDisplayGraphColumnRaster::drawsDevicePixels(const QPainter* painter)
{
    if (!painter || !painter->isActive() || !painter->device() || !painter->paintEngine())
        return false;
    if (painter->paintEngine()->type() != QPaintEngine::Raster || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const QTransform& transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
           && transform.dy() == std::floor(transform.dy());
}

void DataDisplayGraphColumnRaster::reset(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_top.fill(kNoTop, m_width);
    m_bottom.fill(kNoBottom, m_width);
}

void DataDisplayGraphColumnRaster::resetShifted(const DataDisplayGraphColumnRaster& other, int shift)
{
    m_width = other.m_width;
    m_height = other.m_height;
    m_top.resize(m_width);
    m_bottom.resize(m_width);
    // With width 10 and shift 3, kept is 7: columns 3 to 9 land on 0 to 6, and 7 to 9 are emptied
    // below. A shift of the whole width or more keeps nothing.
    const int kept = std::clamp(m_width - shift, 0, m_width);
    std::copy(other.m_top.constBegin() + (m_width - kept), other.m_top.constEnd(), m_top.begin());
    std::copy(other.m_bottom.constBegin() + (m_width - kept), other.m_bottom.constEnd(), m_bottom.begin());
    std::fill(m_top.begin() + kept, m_top.end(), kNoTop);
    std::fill(m_bottom.begin() + kept, m_bottom.end(), kNoBottom);
}

void DataDisplayGraphColumnRaster::clearColumn(int x)
{
    if (x < 0 || x >= m_width)
        return;
    m_top[x] = kNoTop;
    m_bottom[x] = kNoBottom;
}

void DataDisplayGraphColumnRaster::addPolyline(const QPointF* points, int count)
{
    if (!points || count < 1)
        return;
    QPoint previous = pixelOf(points[0]);
    mark(previous.x(), previous.y(), previous.y());
    for (int i = 1; i < count; ++i) {
        const QPoint pixel = pixelOf(points[i]);
        // The pixel was lit as the end of the step before, so points crowding into it add nothing.
        if (pixel == previous)
            continue;
        addSegment(previous, pixel);
        previous = pixel;
    }
}

void DataDisplayGraphColumnRaster::addLine(const QPoint& from, const QPoint& to)
{
    if (from == to)
        mark(from.x(), from.y(), from.y());
    else
        addSegment(from, to);
}

bool DataDisplayGraphColumnRaster::span(int x, int& top, int& bottom) const
{
    if (x < 0 || x >= m_width || m_top.at(x) > m_bottom.at(x))
        return false;
    top = m_top.at(x);
    bottom = m_bottom.at(x);
    return true;
}

bool DataDisplayGraphColumnRaster::sameSpan(int x, const DataDisplayGraphColumnRaster& other, int otherX) const
{
    // Both columns must lie inside their rasters, as no range is checked here. Two empty columns
    // compare equal, since they hold the same sentinels.
    return m_top.at(x) == other.m_top.at(otherX) && m_bottom.at(x) == other.m_bottom.at(otherX);
}

void DataDisplayGraphColumnRaster::fill(QPainter* painter, const QColor& colour, int from, int to, int offset) const
{
    from = std::max(from, 0);
    to = std::min(to, m_width);
    const int lastRow = m_height - 1;
    int x = from;
    while (x < to) {
        // Cutting to the plot's rows can turn a span inside out: one held at row -1 becomes top 0
        // and bottom -1, and like an empty column it fails the test below and paints nothing.
        const int top = std::max(m_top.at(x), 0);
        const int bottom = std::min(m_bottom.at(x), lastRow);
        int end = x + 1;
        while (end < to && m_top.at(end) == m_top.at(x) && m_bottom.at(end) == m_bottom.at(x))
            ++end;
        if (top <= bottom)
            painter->fillRect(QRect(x + offset, top, end - x, bottom - top + 1), colour);
        x = end;
    }
}

void DataDisplayGraphColumnRaster::mark(qint64 x, qint64 top, qint64 bottom)
{
    if (x < 0 || x >= m_width)
        return;
    // Cut rows keep one row beyond each edge, so a span leaving the plot still reaches its border.
    const int cutTop = int(std::clamp<qint64>(top, -1, m_height));
    const int cutBottom = int(std::clamp<qint64>(bottom, -1, m_height));
    int& spanTop = m_top[int(x)];
    int& spanBottom = m_bottom[int(x)];
    spanTop = std::min(spanTop, cutTop);
    spanBottom = std::max(spanBottom, cutBottom);
}

void DataDisplayGraphColumnRaster::addSegment(QPoint a, QPoint b)
{
    // From the left end, so that a segment draws the same either way round.
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y()))
        std::swap(a, b);
    const qint64 columns = qint64(b.x()) - a.x();
    const qint64 rise = qint64(b.y()) - a.y();
    if (columns == 0) {
        mark(a.x(), a.y(), b.y());
        return;
    }
    const qint64 rows = rise < 0 ? -rise : rise;
    const qint64 sign = rise < 0 ? -1 : 1;
    if (columns == 1) {
        // Neighbouring columns, the usual step of a dense curve: the rows split at the middle as
        // in the walk below, without its divisions.
        if (rows == 0) {
            mark(a.x(), a.y(), a.y());
            mark(b.x(), b.y(), b.y());
            return;
        }
        // From row 10 to row 15, rows is 5 and half is 3: the left column gets 10 to 12, the right
        // one 13 to 15. With an even distance the middle row goes to the right column.
        const qint64 half = (rows + 1) / 2;
        const qint64 end = a.y() + sign * (half - 1);
        const qint64 next = a.y() + sign * half;
        mark(a.x(), std::min<qint64>(a.y(), end), std::max<qint64>(a.y(), end));
        mark(b.x(), std::min<qint64>(next, b.y()), std::max<qint64>(next, b.y()));
        return;
    }
    // Only the columns inside the plot are walked, however long the segment.
    const qint64 first = std::max<qint64>(0, -qint64(a.x()));
    const qint64 last = std::min<qint64>(columns, qint64(m_width) - 1 - a.x());
    for (qint64 k = first; k <= last; ++k) {
        qint64 low;
        qint64 high;
        if (rows < columns) {
            // Flat: the row nearest the line at the column's centre, halves rounded away from a.
            low = high = (2 * k * rows + columns) / (2 * columns);
        } else {
            // Steep: each row goes to the column nearest the line at the row's centre.
            low = k == 0 ? 0 : ceilDiv((2 * k - 1) * rows, 2 * columns);
            high = k == columns ? rows : ceilDiv((2 * k + 1) * rows, 2 * columns) - 1;
        }
        const qint64 y1 = a.y() + sign * low;
        const qint64 y2 = a.y() + sign * high;
        mark(a.x() + k, std::min(y1, y2), std::max(y1, y2));
    }
}

} // namespace tovren::Quorvel::data
