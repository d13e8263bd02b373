#pragma once

#include <QtGlobal>

namespace common_messages {

// The 16-bit unsigned field type of the device protocol. Record fields declare it by this name, and the
// record library registers the name with the meta-type system, so the trees can tell such a field from
// other numbers.
using WORD = quint16;

} // namespace common_messages
