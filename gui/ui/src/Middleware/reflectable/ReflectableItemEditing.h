#pragma once

#include <QVariant>

namespace tovren::Quorvel::general {
class GeneralDataClass;
}

namespace tovren::Quorvel::reflectable {

// Writing a row's value back to its record. A record may refuse a value (its setter ignores it);
// the value read back tells, and a refused value is reported as not set.

// Writes value to the row's property; true when the record now holds a different value. The
// modified bit follows the value read back against "originalValue".
bool setItemValue(general::GeneralDataClass* item, const QVariant& value);
// Negates a boolean value.
bool toggleBoolValue(general::GeneralDataClass* item);
// Only the value column of writable, unlocked value rows and channel groups is edited.
bool isItemEditable(const general::GeneralDataClass* item, int column);
// The nested record of a channel group, as a QVariant of its registered pointer type.
QVariant nestedRecordValue(const general::GeneralDataClass* item);

} // namespace tovren::Quorvel::reflectable
