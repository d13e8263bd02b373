#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"

#include <QPointF>
#include <QtGlobal>

namespace tovren::Quorvel::data {

class DataDisplayGraphPointRing;

// Thins a curve's points, given in time order, while they are collected: of each run of points
// that lie in one pixel column it passes on the first, the highest, the lowest and the last, in
// time order. The column raster draws the thinned curve exactly as the whole one.
class DataDisplayGraphColumnReducer
{
public:
    explicit DataDisplayGraphColumnReducer(DataDisplayGraphPointRing& ring);
    ~DataDisplayGraphColumnReducer();
    DataDisplayGraphColumnReducer(const DataDisplayGraphColumnReducer&) = delete;
    DataDisplayGraphColumnReducer& operator=(const DataDisplayGraphColumnReducer&) = delete;

    void add(const QPointF& point)
    {
        const int column = DataDisplayGraphColumnRaster::pixelCoordinate(point.x());
        const int row = DataDisplayGraphColumnRaster::pixelCoordinate(point.y());
        const qint64 index = m_index++;
        if (!m_open || column != m_column) {
            startRun(point, index, column, row);
            return;
        }
        // Rows grow downwards: the highest point has the smallest row.
        if (row < m_highest.row)
            m_highest = {point, index, row};
        else if (row > m_lowest.row)
            m_lowest = {point, index, row};
        m_last = {point, index, row};
    }
    // Passes on the open run; the reducer then starts afresh. Also done when it goes.
    void finish();

private:
    void startRun(const QPointF& point, qint64 index, int column, int row);

    struct Kept
    {
        QPointF point;
        qint64 index = 0;
        int row = 0;
    };

    DataDisplayGraphPointRing& m_ring;
    bool m_open = false;
    int m_column = 0;
    qint64 m_index = 0;
    Kept m_first;
    Kept m_highest;
    Kept m_lowest;
    Kept m_last;
};

} // namespace tovren::Quorvel::data
