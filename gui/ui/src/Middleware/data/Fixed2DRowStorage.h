#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <limits>

namespace tovren::Quorvel {

// The row-major element storage behind the fixed arrays and the block buffers: growth in steps,
// the fill of unused rows and the bulk row moves. Every growing operation either reaches its size
// or leaves everything as it was and answers false, so the callers never copy behind the allocation.
// Rows are physical here; rings and blocks are the callers' business.
template <class T>
class Fixed2DRowStorage
{
public:
    Fixed2DRowStorage(quint32 columns, quint32 growthStep)
        : m_columnCount(columns)
        , m_growthStep(growthStep)
    {
    }
    ~Fixed2DRowStorage() { delete[] m_pStorage; }
    Fixed2DRowStorage(const Fixed2DRowStorage&) = delete;
    Fixed2DRowStorage& operator=(const Fixed2DRowStorage&) = delete;

    T* storage() const { return m_pStorage; }
    quint32 columnCount() const { return m_columnCount; }
    quint32 rowCount() const { return m_rowCount; }
    quint32 capacity() const { return m_capacity; }
    quint32 growthStep() const { return m_growthStep; }
    void setGrowthStep(quint32 step) { m_growthStep = step; }
    // Only for taking back rows that were allocated and filled (reserve).
    void setRowCount(quint32 rows) { m_rowCount = std::min(rows, m_capacity); }

    T* physicalRow(quint32 row) const { return m_pStorage + std::size_t(row) * m_columnCount; }

    void release()
    {
        delete[] m_pStorage;
        m_pStorage = nullptr;
        m_capacity = 0;
        m_rowCount = 0;
    }

    bool resize(quint64 rows, T fill)
    {
        if (rows > kMaxRows)
            return false;
        if (rows == 0) {
            release();
            return true;
        }
        if (!m_pStorage) {
            if (!fits(rows))
                return false;
            m_pStorage = new T[std::size_t(rows) * m_columnCount];
            m_capacity = m_rowCount = quint32(rows);
            fillRows(0, m_capacity, fill);
            return true;
        }
        if (rows > m_capacity) {
            const quint64 step = m_growthStep ? m_growthStep : qBound<quint32>(4, m_rowCount / 8, 1024);
            quint64 newCapacity = std::max<quint64>(quint64(m_capacity) + step, rows);
            if (!fits(newCapacity))
                newCapacity = rows;
            if (!fits(newCapacity))
                return false;
            T* grown = new T[std::size_t(newCapacity) * m_columnCount];
            std::memcpy(grown, m_pStorage, elementBytes(m_rowCount));
            delete[] m_pStorage;
            m_pStorage = grown;
            m_capacity = quint32(newCapacity);
            fillRows(m_rowCount, m_capacity, fill);
            m_rowCount = quint32(rows);
            return true;
        }
        if (m_rowCount > rows)
            fillRows(quint32(rows), m_rowCount, fill);
        m_rowCount = quint32(rows);
        return true;
    }

    void squeeze()
    {
        if (m_capacity == m_rowCount)
            return;
        if (m_rowCount == 0) {
            release();
            return;
        }
        T* exact = new T[std::size_t(m_rowCount) * m_columnCount];
        std::memcpy(exact, m_pStorage, elementBytes(m_rowCount));
        delete[] m_pStorage;
        m_pStorage = exact;
        m_capacity = m_rowCount;
    }

    void fillRows(quint32 first, quint32 end, T fill)
    {
        if (first < end)
            std::fill(physicalRow(first), physicalRow(end), fill);
    }

    // Physical rows [from, from + rows) to [to, to + rows); the ranges may overlap.
    void moveRows(quint32 to, quint32 from, quint32 rows)
    {
        if (rows && to != from)
            std::memmove(physicalRow(to), physicalRow(from), elementBytes(rows));
    }

    void copyRowsIn(quint32 at, const T* source, quint32 rows)
    {
        if (source && rows)
            std::memmove(physicalRow(at), source, elementBytes(rows));
    }

    // Rows [at, at + n) become copies of `row`, or fill values when `row` is null.
    void repeatRow(quint32 at, quint32 n, const T* row, T fill)
    {
        if (!row) {
            fillRows(at, at + n, fill);
            return;
        }
        for (quint32 r = at; r < at + n; ++r)
            std::memmove(physicalRow(r), row, elementBytes(1));
    }

    void removeRows(quint32 first, quint32 n, T fill)
    {
        if (first >= m_rowCount || n == 0 || quint64(first) + n > kMaxRows)
            return;
        const quint32 end = std::min(first + n, m_rowCount);
        moveRows(first, end, m_rowCount - end);
        const quint32 removed = end - first;
        // Keeps the rows behind the row count at the fill value, which a later resize relies on.
        fillRows(m_rowCount - removed, m_rowCount, fill);
        m_rowCount -= removed;
    }

    // Opens n filled rows at `at` (moving the rows from `at` on up by n) or, behind the end, grows
    // to at + n. False, and nothing changed, when the grown size does not fit.
    bool openRows(quint32 at, quint32 n, T fill)
    {
        const quint32 oldRows = m_rowCount;
        if (at < oldRows) {
            if (!resize(quint64(oldRows) + n, fill))
                return false;
            moveRows(at + n, at, oldRows - at);
            fillRows(at, at + n, fill);
            return true;
        }
        return resize(quint64(at) + n, fill);
    }

    bool insertRows(quint32 at, const T* row, quint32 n, T fill)
    {
        if (n == 0)
            return false;
        // A row of our own storage moves with a reallocation and with the opened gap.
        const qint64 ownRow = ownRowIndex(row);
        if (!openRows(at, n, fill))
            return false;
        if (ownRow >= 0)
            row = physicalRow(quint32(ownRow >= qint64(at) ? ownRow + n : ownRow));
        if (row)
            repeatRow(at, n, row, fill);
        return true;
    }

    bool setRows(quint32 at, const T* row, quint32 n, T fill)
    {
        if (n == 0)
            return false;
        if (at >= m_rowCount)
            return insertRows(at, row, n, fill);
        const qint64 ownRow = ownRowIndex(row);
        if (quint64(at) + n > m_rowCount && !resize(quint64(at) + n, fill))
            return false;
        if (ownRow >= 0)
            row = physicalRow(quint32(ownRow));
        repeatRow(at, n, row, fill);
        return true;
    }

private:
    static constexpr quint64 kMaxRows = std::numeric_limits<quint32>::max();
    static constexpr quint64 kMaxBytes = std::numeric_limits<quint32>::max();

    // Whether rows × columns × element size fits in 32 bits.
    bool fits(quint64 rows) const
    {
        return m_columnCount == 0 || rows <= kMaxBytes / m_columnCount / sizeof(T);
    }
    std::size_t elementBytes(quint32 rows) const { return std::size_t(rows) * m_columnCount * sizeof(T); }
    qint64 ownRowIndex(const T* row) const
    {
        if (!row || !m_pStorage || m_columnCount == 0 || row < m_pStorage || row >= physicalRow(m_capacity))
            return -1;
        return (row - m_pStorage) / m_columnCount;
    }

    T* m_pStorage = nullptr;
    quint32 m_columnCount = 0;
    quint32 m_rowCount = 0;
    quint32 m_capacity = 0;
    quint32 m_growthStep = 0;
};

} // namespace tovren::Quorvel
