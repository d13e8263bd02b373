#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"

#include <algorithm>

namespace tovren::Quorvel::data {

DataDisplayGraphPointRing::~DataDisplayGraphPointRing()
{
    delete[] m_pStorage;
}

void DataDisplayGraphPointRing::setCapacity(int capacity, bool zeroFill)
{
    capacity = std::max(capacity, 0);
    m_start = 0;
    m_count = 0;
    if (capacity != m_capacity) {
        delete[] m_pStorage;
        m_pStorage = nullptr;
        m_storageSize = 0;
        m_capacity = capacity;
        if (capacity > 0) {
            m_storageSize = 2 * capacity + 1;
            m_pStorage = new QPointF[m_storageSize];
        }
    }
    if (zeroFill && m_pStorage)
        std::fill(m_pStorage, m_pStorage + m_storageSize, QPointF(0.0, 0.0));
}

int DataDisplayGraphPointRing::appendToFull(const QPointF& point)
{
    if (m_capacity == 0)
        return -1;
    // Full: the oldest point leaves. Twice the capacity of room lets the window slide for a whole
    // capacity of appends before one move back to the front keeps it contiguous.
    ++m_start;
    if (m_start + m_capacity > m_storageSize) {
        std::copy(m_pStorage + m_start, m_pStorage + m_start + m_capacity - 1, m_pStorage);
        m_start = 0;
    }
    m_pStorage[m_start + m_capacity - 1] = point;
    return m_capacity - 1;
}

} // namespace tovren::Quorvel::data
