#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DArray.h"
#include "gui/ui/src/Middleware/data/Fixed2DRowStorage.h"

#include <algorithm>

namespace tovren::Quorvel {

// A growing row-major table whose unused rows hold the fill value, so a row that was never written
// reads as "no sample" (for the lost-packet block every sample reads as the missing marker).
template <class T, int Fill>
class Fixed2DTypeArray : public Fixed2DArray<T>
{
public:
    Fixed2DTypeArray(quint32 columns, quint32 growthStep = 0, quint32 blockRows = 1, T fillValue = T(Fill))
        : m_rows(columns, growthStep)
        , m_blockRows(std::max<quint32>(blockRows, 1))
        , m_fillValue(fillValue)
    {
    }

    quint32 blockRows() const override { return m_blockRows; }
    quint32 setBlockRows(quint32 rows) override
    {
        if (rows)
            m_blockRows = rows;
        return rows;
    }
    quint32 columnCount() const override { return m_rows.columnCount(); }
    quint32 rowCount() const override { return m_rows.rowCount(); }
    quint32 count() const override { return m_rows.rowCount(); }
    bool isEmpty() const override { return m_rows.rowCount() == 0; }
    quint32 capacity() const override { return m_rows.capacity(); }
    quint32 growthStep() const override { return m_rows.growthStep(); }
    T fillValue() const override { return m_fillValue; }
    quint32 release() override
    {
        m_rows.release();
        return 0;
    }
    void resize(quint32 rows) override { m_rows.resize(rows, m_fillValue); }
    void clear() override
    {
        m_rows.fillRows(0, m_rows.rowCount(), m_fillValue);
        m_rows.setRowCount(0);
    }
    void reserve(quint32 rows) override
    {
        const quint32 inUse = m_rows.rowCount();
        if (rows > inUse && m_rows.resize(rows, m_fillValue))
            m_rows.setRowCount(inUse);
    }
    void squeeze() override { m_rows.squeeze(); }
    T* row(quint32 row) override { return row < m_rows.rowCount() ? m_rows.physicalRow(row) : nullptr; }
    const T* at(quint32 row, quint32 column) const override
    {
        if (row >= m_rows.rowCount() || column >= m_rows.columnCount())
            return &m_fillValue;
        return m_rows.physicalRow(row) + column;
    }
    const T* atUnchecked(quint32 row, quint32 column) const override { return m_rows.physicalRow(row) + column; }
    T* atUnchecked(quint32 row, quint32 column) override { return m_rows.physicalRow(row) + column; }
    void removeRows(quint32 first, quint32 count) override { m_rows.removeRows(first, count, m_fillValue); }
    void insertBlock(quint32 at, const Fixed2DConstantColumnsPointer<T>* source) override
    {
        if (m_rows.openRows(at, m_blockRows, m_fillValue) && source)
            m_rows.copyRowsIn(at, source->pointer, m_blockRows);
    }
    void insertRows(quint32 at, const T* row, quint32 count) override
    {
        m_rows.insertRows(at, row, count, m_fillValue);
    }
    const T* constRow(quint32 row) const override
    {
        return row < m_rows.rowCount() ? m_rows.physicalRow(row) : nullptr;
    }
    Fixed2DConstantColumnsPointer<T> columnsPointer(quint32 row) const override { return {constRow(row)}; }
    void copyRow(quint32 to, quint32 from) override { setRows(to, row(from), 1); }
    void setRows(quint32 at, const T* row, quint32 count) override { m_rows.setRows(at, row, count, m_fillValue); }
    const T* data() const override { return m_rows.storage(); }
    T* data() override { return m_rows.storage(); }

private:
    Fixed2DRowStorage<T> m_rows;
    quint32 m_blockRows = 1;
    T m_fillValue = T(Fill);
};

} // namespace tovren::Quorvel
