#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DBlockBuffer.h"
#include "gui/ui/src/Middleware/data/Fixed2DRowContainer.h"

#include <algorithm>
#include <limits>

namespace tovren::Quorvel {

// The graph's sample window. Outside ring mode it grows block by block; in ring mode it keeps its
// length and slides: a block is written behind the window and the window start moves on, and once
// the start has travelled a whole window the window is copied back to the front. So an append
// costs one block copy, one bulk copy every window length, and never an allocation.
template <class T, int Fill>
class Fixed2DTypeBlockBuffer : public Fixed2DRowContainer<Fixed2DBlockBuffer<T>, T>
{
public:
    Fixed2DTypeBlockBuffer(quint32 columns, quint32 growthStep = 0, quint32 blockRows = 1,
                           T fillValue = T(Fill))
        : Fixed2DRowContainer<Fixed2DBlockBuffer<T>, T>(columns, growthStep, blockRows)
        , m_fillValue(fillValue)
    {
    }
    ~Fixed2DTypeBlockBuffer() override = default;

    bool isRing() const override { return m_ring; }
    void release() override
    {
        m_ring = false;
        m_ringStart = 0;
        this->m_rows.release();
    }
    void resize(quint32 rows) override
    {
        if (!m_ring)
            this->m_rows.resize(rows, m_fillValue);
    }
    void clear() override
    {
        this->m_rows.fillRows(m_ringStart, m_ringStart + this->m_rows.rowCount(), m_fillValue);
        this->m_rows.setRowCount(0);
    }
    void setGrowthStep(quint32 step) override
    {
        this->m_rows.setGrowthStep(step == std::numeric_limits<quint32>::max() ? 4096 * this->m_rows.columnCount() : step);
    }
    void reserve(quint32 rows) override
    {
        const quint32 inUse = this->m_rows.rowCount();
        if (!m_ring && rows > inUse && this->m_rows.resize(rows, m_fillValue))
            this->m_rows.setRowCount(inUse);
    }
    void startRing() override
    {
        if (m_ring)
            return;
        const quint64 needed = 2 * quint64(this->m_rows.rowCount()) + this->m_blockRows + 1;
        if (needed > std::numeric_limits<quint32>::max())
            return;
        reserve(quint32(needed));
        // Without the room behind the window an append would write past the allocation.
        if (this->m_rows.capacity() >= needed)
            m_ring = true;
    }
    const T* at(quint32 row, quint32 column) const override
    {
        const quint32 length = this->m_rows.rowCount();
        if (column >= this->m_rows.columnCount() || length == 0 || (!m_ring && row >= length))
            return &m_fillValue;
        return atUnchecked(row, column);
    }
    const T* atUnchecked(quint32 row, quint32 column) const override
    {
        return this->m_rows.physicalRow(physicalRow(row)) + column;
    }
    T* atUnchecked(quint32 row, quint32 column) override { return this->m_rows.physicalRow(physicalRow(row)) + column; }
    void appendBlock(const Fixed2DConstantColumnsPointer<T>* source) override
    {
        const T* rows = source ? source->pointer : nullptr;
        if (!m_ring) {
            const quint32 end = this->m_rows.rowCount();
            if (this->m_rows.resize(quint64(end) + this->m_blockRows, m_fillValue))
                this->m_rows.copyRowsIn(end, rows, this->m_blockRows);
            return;
        }
        const quint32 length = this->m_rows.rowCount();
        const quint32 behind = m_ringStart + length;
        if (rows)
            this->m_rows.copyRowsIn(behind, rows, this->m_blockRows);
        else
            this->m_rows.fillRows(behind, behind + this->m_blockRows, m_fillValue);
        m_ringStart += this->m_blockRows;
        if (m_ringStart >= length) {
            this->m_rows.moveRows(0, m_ringStart, length);
            m_ringStart = 0;
            this->m_rows.fillRows(length, 2 * length + this->m_blockRows, m_fillValue);
        }
    }
    const T* row(quint32 row) const override { return rowPointer(row); }
    T* row(quint32 row) override { return rowPointer(row); }
    Fixed2DConstantColumnsPointer<T> columnsPointer(quint32 row) const override { return {rowPointer(row)}; }
    const T* data() const override { return windowStart(); }
    T* data() override { return windowStart(); }
    const T* fillValuePointer() const override { return &m_fillValue; }
    void setFillValue(T value) override { m_fillValue = value; }
    quint32 ringStart() const override { return m_ringStart; }

private:
    // In ring mode every row index is taken modulo the window length; a window of no rows maps
    // to its start row, which lies inside the allocation.
    quint32 physicalRow(quint32 row) const
    {
        if (!m_ring)
            return row;
        const quint32 length = this->m_rows.rowCount();
        return (length ? row % length : 0) + m_ringStart;
    }
    T* rowPointer(quint32 row) const
    {
        const quint32 length = this->m_rows.rowCount();
        if (m_ring ? length == 0 : row >= length)
            return nullptr;
        return this->m_rows.physicalRow(physicalRow(row));
    }
    T* windowStart() const { return this->m_rows.storage() ? this->m_rows.physicalRow(m_ringStart) : nullptr; }

    quint32 m_ringStart = 0;
    bool m_ring = false;
    T m_fillValue = T(Fill);
};

} // namespace tovren::Quorvel
