/*
 * Gathers the points of one pixel column as a run and appends at most four of them to the ring
 * when the run closes. A point in another column closes it through startRun and the destructor
 * closes the last, so the ring must outlive the reducer.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnReducer.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"

#include <utility>

namespace tovren::Quorvel::data {

DataDisplayGraphColumnReducer::DataDisplayGraphColumnReducer(DataDisplayGraphPointRing& ring)
    : m_ring(ring)
{
}

DataDisplayGraphColumnReducer::~DataDisplayGraphColumnReducer()
{
    finish();
}

void DataDisplayGraphColumnReducer::startRun(const QPointF& point, qint64 index, int column, int row)
{
    finish();
    m_open = true;
    m_column = column;
    m_first = m_highest = m_lowest = m_last = Kept{point, index, row};
}

void DataDisplayGraphColumnReducer::finish()
{
    if (!m_open)
        return;
    m_open = false;
    m_ring.append(m_first.point);
    const Kept* inner[2] = {&m_highest, &m_lowest};
    if (m_lowest.index < m_highest.index)
        std::swap(inner[0], inner[1]);
    qint64 passed = m_first.index;
    for (const Kept* kept : inner) {
        // The strict bounds keep a point from being appended twice: with first 4, highest 7,
        // lowest 4 and last 9, the ring gets 4, 7, 9.
        if (kept->index > passed && kept->index < m_last.index) {
            m_ring.append(kept->point);
            passed = kept->index;
        }
    }
    if (m_last.index > m_first.index)
        m_ring.append(m_last.point);
}

} // namespace tovren::Quorvel::data
