#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"

#include <QtGlobal>

namespace tovren::Quorvel {

// The interface of a dense row-major table of fixed width, as the collectors hold their converted
// packet blocks. Rows are sample instants, columns channels.
template <class T>
class Fixed2DArray
{
public:
    virtual ~Fixed2DArray() = default;
    virtual quint32 blockRows() const = 0;
    virtual quint32 setBlockRows(quint32 rows) = 0;
    virtual quint32 columnCount() const { return 0; }
    virtual quint32 rowCount() const { return 0; }
    virtual quint32 count() const { return 0; }
    virtual bool isEmpty() const { return true; }
    virtual quint32 capacity() const { return 0; }
    virtual quint32 growthStep() const { return 0; }
    virtual T fillValue() const { return T(0); }
    virtual quint32 release() = 0;
    virtual void resize(quint32 rows) = 0;
    virtual void clear() = 0;
    virtual void reserve(quint32 rows) = 0;
    virtual void squeeze() = 0;
    virtual T* row(quint32 row) = 0;
    virtual const T* at(quint32 row, quint32 column) const = 0;
    virtual const T* atUnchecked(quint32 row, quint32 column) const = 0;
    virtual T* atUnchecked(quint32 row, quint32 column) = 0;
    virtual void removeRows(quint32 first, quint32 count) = 0;
    virtual void insertBlock(quint32 at, const Fixed2DConstantColumnsPointer<T>* source) = 0;
    virtual void insertRows(quint32 at, const T* row, quint32 count) = 0;
    virtual const T* constRow(quint32 row) const = 0;
    virtual Fixed2DConstantColumnsPointer<T> columnsPointer(quint32 row) const = 0;
    virtual void copyRow(quint32 to, quint32 from) = 0;
    virtual void setRows(quint32 at, const T* row, quint32 count) = 0;
    virtual const T* data() const = 0;
    virtual T* data() = 0;
};

} // namespace tovren::Quorvel
