#pragma once

#include <QMetaType>
#include <QPair>
#include <QString>

namespace tovren::Quorvel::general {

// The rows of the pre-balancing list tables and of their catalogue: a delta row (rotation speed,
// angle), a screw row (name, mass) and a stored list (id, name).
using Pair_Uint_Uint = QPair<unsigned int, unsigned int>;
using Pair_String_Double = QPair<QString, double>;
using Pair_Int_String = QPair<int, QString>;

// The meta-type id of Pair_Int_String, registered under that name on the first call; the catalogue
// model calls it wherever a pair goes into or comes out of a QVariant, so that signals and
// properties named by the short name resolve.
int pairIntStringMetaTypeId();

} // namespace tovren::Quorvel::general
