#pragma once

#include <QBrush>
#include <QMetaType>
#include <QPen>

namespace tovren::Quorvel::data {

// The argument types of the painters' invokable constructors. The meta-object makes a painter from
// the type names alone, so they are registered when the library loads, before any painter is made by
// name; calling this again is harmless.
void registerPainterArgumentTypes();

} // namespace tovren::Quorvel::data

Q_DECLARE_METATYPE(QPen*)
Q_DECLARE_METATYPE(QBrush*)
