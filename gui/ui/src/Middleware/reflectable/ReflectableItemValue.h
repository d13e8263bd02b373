#pragma once

#include <QVariant>

class QMetaProperty;

namespace tovren::Quorvel::general {
class GeneralDataClass;
}

namespace tovren::Quorvel::reflectable {

class ReflectablePropertyType;

// Shown for a property of a type the tree does not edit (lists, nested records, other types).
extern const char* const uneditableValueText;

// The current value of the item's record property, read from the record each time: the value for
// enums, bool, int, unsigned int, double, "WORD" and text; uneditableValueText for any other type;
// invalid, with a warning, when the item has no property of a registered type.
QVariant itemValue(const general::GeneralDataClass* item);

// GROUP_NODE, CHANNEL_GROUP_NODE or VALUE_NODE of general::GeneralTreeNodeHandlerInterface by the
// item's flag word; 0, with a warning, for a null item.
int itemNodeKind(const general::GeneralDataClass* item);

// Grayed: a read-only row (flag bit), and a value row whose property has no setter. False for a null
// item or one without a property.
bool isItemGrayed(const general::GeneralDataClass* item);

// How strictly itemProperty judges the item.
enum class PropertyCheck {
    // Warns for every failure: no record or index, no meta-object, no registered type.
    Typed,
    // As Typed, but an item without record or index is no error (its record may have died).
    TypedIfBound,
    // Warns for a missing record, index or meta-object; the type may be unregistered.
    Bound
};

// The record property the item stands for, its type resolved once for the record's class; null,
// with a warning as check says, when there is none.
const ReflectablePropertyType* itemPropertyType(const general::GeneralDataClass* item, PropertyCheck check);
// The same as a QMetaProperty; false, with a warning as check says, when there is none.
bool itemProperty(const general::GeneralDataClass* item, QMetaProperty* property, PropertyCheck check);

// Values of one property compared as the tree compares them: an enum value equals its int.
bool sameItemValue(const QVariant& left, const QVariant& right);

// Doubles equal but for rounding; unlike qFuzzyCompare, also near zero.
bool fuzzyEqual(double left, double right);

} // namespace tovren::Quorvel::reflectable
