#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DRowStorage.h"

#include <algorithm>

namespace tovren::Quorvel {

// The sizes and the block rows that the fixed arrays and the block buffers answer alike, over
// their shared row storage; Interface is the abstract container the concrete one implements.
template <class Interface, class T>
class Fixed2DRowContainer : public Interface
{
public:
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

protected:
    Fixed2DRowContainer(quint32 columns, quint32 growthStep, quint32 blockRows)
        : m_rows(columns, growthStep)
        , m_blockRows(std::max<quint32>(blockRows, 1))
    {
    }

    Fixed2DRowStorage<T> m_rows;
    quint32 m_blockRows = 1;
};

} // namespace tovren::Quorvel
