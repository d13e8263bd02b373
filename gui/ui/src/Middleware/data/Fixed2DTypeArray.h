/*
 * Implements the array interface by forwarding to the shared row storage and passing the fill
 * value into the calls that open or vacate rows. Checked and unchecked reads use the same
 * row-major layout; only the checked ones compare against the row count. Pointers into the array
 * last until a call reallocates or releases the storage.
 */
#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DArray.h"
#include "gui/ui/src/Middleware/data/Fixed2DRowContainer.h"

#include <algorithm>

namespace tovren::Quorvel {

// A growing row-major table whose unused rows hold the fill value, so a row that was never written
// reads as "no sample" (for the lost-packet block every sample reads as the missing marker).
template <class T, int Fill>
class Fixed2DTypeArray : public Fixed2DRowContainer<Fixed2DArray<T>, T>
{
public:
    Fixed2DTypeArray(quint32 columns, quint32 growthStep = 0, quint32 blockRows = 1, T fillValue = T(Fill))
        : Fixed2DRowContainer<Fixed2DArray<T>, T>(columns, growthStep, blockRows)
        , m_fillValue(fillValue)
    {
    }

    T fillValue() const override { return m_fillValue; }
    quint32 release() override
    {
        this->m_rows.release();
        return 0;
    }
    // Zero rows frees the allocation. A size that does not fit leaves the array unchanged, which
    // the caller can see only from the row count.
    void resize(quint32 rows) override { this->m_rows.resize(rows, m_fillValue); }
    void clear() override
    {
        // Refill before the count drops to 0, because a later growth within the capacity hands
        // these rows out without filling them.
        this->m_rows.fillRows(0, this->m_rows.rowCount(), m_fillValue);
        this->m_rows.setRowCount(0);
    }
    void reserve(quint32 rows) override
    {
        const quint32 inUse = this->m_rows.rowCount();
        // The storage's resize fills the new rows but also raises the row count, so the old count
        // is put back: with 10 rows in use, reserve(50) leaves 10 rows and room for at least 50.
        if (rows > inUse && this->m_rows.resize(rows, m_fillValue))
            this->m_rows.setRowCount(inUse);
    }
    void squeeze() override { this->m_rows.squeeze(); }
    T* row(quint32 row) override { return row < this->m_rows.rowCount() ? this->m_rows.physicalRow(row) : nullptr; }
    const T* at(quint32 row, quint32 column) const override
    {
        // Out of range yields the address of the single fill value, not null, so only one element
        // may be read through it.
        if (row >= this->m_rows.rowCount() || column >= this->m_rows.columnCount())
            return &m_fillValue;
        return this->m_rows.physicalRow(row) + column;
    }
    const T* atUnchecked(quint32 row, quint32 column) const override { return this->m_rows.physicalRow(row) + column; }
    T* atUnchecked(quint32 row, quint32 column) override { return this->m_rows.physicalRow(row) + column; }
    void removeRows(quint32 first, quint32 count) override { this->m_rows.removeRows(first, count, m_fillValue); }
    void insertBlock(quint32 at, const Fixed2DConstantColumnsPointer<T>* source) override
    {
        // Opening behind the end also adds filled rows in between; a null source or pointer leaves
        // the opened block at the fill value.
        if (this->m_rows.openRows(at, this->m_blockRows, m_fillValue) && source)
            this->m_rows.copyRowsIn(at, source->pointer, this->m_blockRows);
    }
    void insertRows(quint32 at, const T* row, quint32 count) override
    {
        this->m_rows.insertRows(at, row, count, m_fillValue);
    }
    const T* constRow(quint32 row) const override
    {
        return row < this->m_rows.rowCount() ? this->m_rows.physicalRow(row) : nullptr;
    }
    Fixed2DConstantColumnsPointer<T> columnsPointer(quint32 row) const override { return {constRow(row)}; }
    // A source row out of range is null and so writes fill values. With 3 rows, copyRow(5, 1)
    // grows the array to 6: rows 3 and 4 hold the fill value and row 5 equals row 1.
    void copyRow(quint32 to, quint32 from) override { setRows(to, row(from), 1); }
    void setRows(quint32 at, const T* row, quint32 count) override { this->m_rows.setRows(at, row, count, m_fillValue); }
    const T* data() const override { return this->m_rows.storage(); }
    T* data() override { return this->m_rows.storage(); }

private:
    T m_fillValue = T(Fill);
};

} // namespace tovren::Quorvel
