#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"

#include <QtGlobal>

namespace tovren::Quorvel {

// The interface of a sample window that receives whole blocks and can run as a sliding window of
// fixed length (ring mode) whose rows always lie contiguously, so a painter reads it as an array.
template <class T>
class Fixed2DBlockBuffer
{
public:
    virtual ~Fixed2DBlockBuffer() = default;
    virtual quint32 blockRows() const = 0;
    virtual quint32 setBlockRows(quint32 rows) = 0;
    virtual quint32 columnCount() const { return 0; }
    virtual quint32 rowCount() const { return 0; }
    virtual quint32 count() const { return 0; }
    virtual bool isEmpty() const { return true; }
    virtual quint32 capacity() const { return 0; }
    virtual quint32 growthStep() const { return 0; }
    virtual bool isRing() const { return false; }
    virtual void release() = 0;
    virtual void resize(quint32 rows) = 0;
    virtual void clear() = 0;
    virtual void setGrowthStep(quint32 step) = 0;
    virtual void reserve(quint32 rows) = 0;
    virtual void startRing() = 0;
    virtual const T* at(quint32 row, quint32 column) const = 0;
    virtual const T* atUnchecked(quint32 row, quint32 column) const = 0;
    virtual T* atUnchecked(quint32 row, quint32 column) = 0;
    virtual void appendBlock(const Fixed2DConstantColumnsPointer<T>* source) = 0;
    virtual const T* row(quint32 row) const = 0;
    virtual T* row(quint32 row) = 0;
    virtual Fixed2DConstantColumnsPointer<T> columnsPointer(quint32 row) const = 0;
    virtual const T* data() const = 0;
    virtual T* data() = 0;
    virtual const T* fillValuePointer() const = 0;
    virtual void setFillValue(T value) = 0;
    virtual quint32 ringStart() const = 0;
};

} // namespace tovren::Quorvel
