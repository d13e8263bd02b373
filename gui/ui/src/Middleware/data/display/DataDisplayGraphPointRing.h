#pragma once

#include <QPointF>
#include <QtGlobal>

namespace tovren::Quorvel::data {

// A bounded list of points kept contiguous in its storage, so that one polyline is drawn straight
// from it; appending never allocates.
class DataDisplayGraphPointRing
{
public:
    DataDisplayGraphPointRing() = default;
    ~DataDisplayGraphPointRing();
    DataDisplayGraphPointRing(const DataDisplayGraphPointRing&) = delete;
    DataDisplayGraphPointRing& operator=(const DataDisplayGraphPointRing&) = delete;

    int capacity() const { return m_capacity; }
    int startIndex() const { return m_start; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    int storageSize() const { return m_storageSize; }
    // The stored points, oldest first; count() of them follow contiguously.
    const QPointF* points() const { return m_pStorage ? m_pStorage + m_start : nullptr; }
    const QPointF& at(int index) const { return m_pStorage[m_start + index]; }

    // Empties the ring; the storage is re-allocated only when the capacity changes.
    void setCapacity(int capacity, bool zeroFill);
    // The index of the point among the stored ones, or -1 when the ring has no capacity.
    int append(const QPointF& point)
    {
        if (m_count < m_capacity) {
            m_pStorage[m_start + m_count] = point;
            return m_count++;
        }
        return appendToFull(point);
    }

private:
    int appendToFull(const QPointF& point);

    int m_capacity = 0;
    int m_start = 0;
    int m_count = 0;
    int m_storageSize = 0;
    QPointF* m_pStorage = nullptr;
};

} // namespace tovren::Quorvel::data
