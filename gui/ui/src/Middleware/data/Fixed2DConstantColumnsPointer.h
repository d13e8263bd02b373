#pragma once

#include <QMetaType>

namespace tovren::Quorvel {

// A read-only reference to a row-major block handed from a sender to a receiver without a copy.
// It carries no dimensions: both sides agreed on the column count and the block rows beforehand,
// and the memory stays the sender's, valid only during the call that passes it.
template <class T>
struct Fixed2DConstantColumnsPointer
{
    const T* pointer = nullptr;
};

// The name the signals and slots of the sample blocks use.
using Fixed2DConstantShortColumnsPointer = Fixed2DConstantColumnsPointer<short>;

} // namespace tovren::Quorvel

Q_DECLARE_METATYPE(tovren::Quorvel::Fixed2DConstantShortColumnsPointer)
