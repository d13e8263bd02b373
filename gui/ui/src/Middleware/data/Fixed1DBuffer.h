#pragma once

#include "gui/ui/src/Middleware/data/Fixed1DBlockBuffer.h"

namespace tovren::Quorvel {

// A one-column buffer filled row by row: its blocks are always single rows.
template <class T, int Fill>
class Fixed1DBuffer : public Fixed1DBlockBuffer<T, -1>
{
public:
    explicit Fixed1DBuffer(quint32 growthStep = 0)
        : Fixed1DBlockBuffer<T, -1>(growthStep, 1, T(Fill))
    {
    }

    quint32 setBlockRows(quint32 rows) override
    {
        Q_UNUSED(rows);
        return this->blockRows();
    }
};

} // namespace tovren::Quorvel
