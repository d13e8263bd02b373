#pragma once

#include "manual_balancing/BoundedName.h"

#include <QString>

namespace tovren::Quorvel::prebalancing::supplier {

// The names of the device's store as the screens show them and as they hand them back. The store
// keeps UTF-8, but a name written by another program may hold bytes that are not: the screens show
// those as replacement characters, and such a name goes back with its own bytes as long as its text
// is the one shown. A name the operator types goes to the store in UTF-8.
class PreBalancingStoredName
{
public:
    static QString text(const manual_balancing::BoundedName& name);
    // The typed text in UTF-8, cut at a character boundary to the bound.
    static manual_balancing::BoundedName typed(const QString& text, unsigned maxLength);
    // The stored name when the text is still the one it is shown as, else the text as typed.
    static manual_balancing::BoundedName kept(const manual_balancing::BoundedName& stored, const QString& text,
                                              unsigned maxLength);
};

} // namespace tovren::Quorvel::prebalancing::supplier
