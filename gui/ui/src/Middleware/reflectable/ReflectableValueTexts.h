#pragma once

#include <QVariant>

class QObject;

namespace tovren::Quorvel::general {
class GeneralDataClass;
}

namespace tovren::Quorvel::reflectable {

// The texts of a record tree's three columns. Translations of property names may carry a group value
// between "{" and "}" and a unit after "[": "Gain {AE} [dB]" is the name Gain, the group value AE and
// the unit dB. An invalid QVariant means no text.

// The name of the field propertyIndex of record.
QVariant propertyNameText(const QObject* record, int propertyIndex);
// The value of a value row, by the kind of its field.
QVariant valueText(const general::GeneralDataClass* item);
// The value column of a channel group row: the group value of its translated name.
QVariant groupValueText(const general::GeneralDataClass* item);
// The unit column: the translated name after its "[".
QVariant itemUnitText(const general::GeneralDataClass* item);
// The text of a column of the tree, by the row's node kind; a record row keeps it between calls.
QVariant columnText(const general::GeneralDataClass* item, int column);
// The same text, made anew.
QVariant freshColumnText(const general::GeneralDataClass* item, int column);

// For the direct value setter, which shows one field outside any tree.
QVariant fieldNameText(const general::GeneralDataClass* item);
QVariant itemDisplayText(const general::GeneralDataClass* item);

} // namespace tovren::Quorvel::reflectable
