#pragma once

#include <QPoint>
#include <QPointF>
#include <QVector>

#include <algorithm>
#include <cmath>

class QColor;
class QPainter;

namespace tovren::Quorvel::data {

// Draws an opaque hairline curve column by column. A point lights the pixel it lies in; a segment
// between two pixels lights the pixels of the line between their centres, one a column where it
// runs flat and one a row where it runs steep. Each pixel column of the curve is then one span,
// from the highest to the lowest pixel lit in it, and what a column gets depends only on the
// points that lie in it and the segments that cross it: the first, highest, lowest and last point
// of each run of points inside one column draw exactly what all of them draw.
class DataDisplayGraphColumnRaster
{
public:
    // The pixel a point lies in; coordinates beyond any device are held at a far bound, and a
    // coordinate that is not a number counts as the bound before the device.
    static QPoint pixelOf(const QPointF& point) { return {pixelCoordinate(point.x()), pixelCoordinate(point.y())}; }
    static int pixelCoordinate(double value)
    {
        if (!(value > -kBound))
            return -int(kBound);
        if (!(value < kBound))
            return int(kBound);
        return int(std::floor(value));
    }
    // Whether the painter puts one pixel of ours on one device pixel: a raster device at a pixel
    // ratio of 1, moved by whole pixels at most.
    static bool drawsDevicePixels(const QPainter* painter);

    // Forgets the curve; columns [0, width) are kept, rows beyond [-1, height] are cut off.
    void reset(int width, int height);
    // Takes the other curve's columns from `shift` on as its own from 0 on, of the other's size;
    // the columns that move in from the right are empty.
    void resetShifted(const DataDisplayGraphColumnRaster& other, int shift);
    // Forgets what column x holds.
    void clearColumn(int x);
    int width() const { return m_width; }
    // Adds a polyline through the points, one pixel for a single point.
    void addPolyline(const QPointF* points, int count);
    // Lights column x from row top to row bottom, as a polyline inside the column does.
    void addSpan(int x, int top, int bottom) { mark(x, std::min(top, bottom), std::max(top, bottom)); }
    // Adds the segment between two pixels, as a polyline does.
    void addLine(const QPoint& from, const QPoint& to);
    // The span of column x; false where the curve lights nothing.
    bool span(int x, int& top, int& bottom) const;
    bool sameSpan(int x, const DataDisplayGraphColumnRaster& other, int otherX) const;
    // Fills the spans of columns [from, to) inside the plot's rows, equal neighbours as one rectangle.
    void fill(QPainter* painter, const QColor& colour, int from, int to, int offset = 0) const;

private:
    // Far beyond any plot, and small enough that differences of two bounds multiply in 64 bits.
    static constexpr double kBound = double(1 << 24);

    void mark(qint64 x, qint64 top, qint64 bottom);
    void addSegment(QPoint a, QPoint b);

    int m_width = 0;
    int m_height = 0;
    QVector<int> m_top;
    QVector<int> m_bottom;
};

} // namespace tovren::Quorvel::data
