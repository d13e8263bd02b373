#pragma once

#include <QVariant>

namespace tovren::Quorvel::core {
struct ValueSpinRange;
}

namespace tovren::Quorvel::general {
class GeneralDataClass;
}

namespace tovren::Quorvel::reflectable {

// The entries of the direct value setter, which steps single fields of a record outside any tree.
// The setter tells the kind of the field first and calls only the entries of that kind. A stepping
// entry answers whether it handled the item: a read-only item counts as handled and keeps its value;
// an item whose record is gone, an unreadable value or a refused write answer false and leave the
// record as it was. changed tells whether the value now differs from the one before.

bool boolDecrement(general::GeneralDataClass* item, bool& changed);
bool boolIncrement(general::GeneralDataClass* item, bool& changed);

// An int or double field moved by step, in units of 10^-"decimals" for a double (one decimal when
// the attribute is missing), and held within "minimum" and "maximum". With wrap set, a value already
// at the limit it moves towards jumps to the other limit and wrap stays set; any other move clears
// wrap. A negative step is refused: false, nothing written.
bool numericStepDown(general::GeneralDataClass* item, int step, bool& changed, bool& wrap);
bool numericStepUp(general::GeneralDataClass* item, int step, bool& changed, bool& wrap);

// Fills range from the value and the attributes, scaled to integers by 10^"decimals" and truncated
// towards zero, for the spin acceleration; the caller's flag is kept. False for a field that is not
// an int or a double.
bool loadStepRange(general::GeneralDataClass* item, core::ValueSpinRange& range);

QVariant valueUnitText(general::GeneralDataClass* item);

} // namespace tovren::Quorvel::reflectable
