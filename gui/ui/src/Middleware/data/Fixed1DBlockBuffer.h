#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"

namespace tovren::Quorvel {

// A block buffer of one column, for one value per row such as a block's time stamp.
template <class T, int Fill>
class Fixed1DBlockBuffer : public Fixed2DTypeBlockBuffer<T, Fill>
{
public:
    explicit Fixed1DBlockBuffer(quint32 growthStep = 0, quint32 blockRows = 1, T fillValue = T(Fill))
        : Fixed2DTypeBlockBuffer<T, Fill>(1, growthStep, blockRows, fillValue)
    {
    }
};

} // namespace tovren::Quorvel
