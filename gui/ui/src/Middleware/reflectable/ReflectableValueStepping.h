#pragma once

#include <QVariant>

namespace tovren::Quorvel::general {
class GeneralDataClass;
class GeneralDataClassStepSizeAcceleratorInterface;
} // namespace tovren::Quorvel::general

namespace tovren::Quorvel::reflectable {

// How the value of an item is stepped, decided by its record property: an enum steps through its
// sequence, a number through the accelerator, a bool between its two values; text and everything
// else is never stepped.
enum class ValueKind { Enumerated, Numeric, Boolean, Text, Other };

// The lower and upper end of a number property of the given meta-type: "minimum" and "maximum" when
// the item has them and they are to be respected, else the ends of the type. The unsigned types end one
// below their top, which the device reserves for "not set". Held as int, uint or double by the type;
// both invalid for a type that is no number.
struct NumericLimits
{
    QVariant lower;
    QVariant upper;
};
NumericLimits numericLimits(const general::GeneralDataClass* item, int propertyType, bool respectLimits);

// The kind of the item's property; Other, with a warning, for an item without a typed property.
ValueKind valueKind(const general::GeneralDataClass* item);

// One step of the item's value written into its record. The answer tells whether the step was
// taken care of (a read-only item is, without a change); changed whether the value moved. The modified
// mark follows the new value against "originalValue". Numbers step through accelerator, which is
// attached to the item first.
bool incrementValue(general::GeneralDataClass* item, general::GeneralDataClassStepSizeAcceleratorInterface* accelerator,
                    bool& changed);
bool decrementValue(general::GeneralDataClass* item, general::GeneralDataClassStepSizeAcceleratorInterface* accelerator,
                    bool& changed);

// The enumerated step alone, for callers that step items outside a tree; circulate lets the walk
// wrap around at the ends.
bool enumIncrement(general::GeneralDataClass* item, bool& changed, bool circulate);
bool enumDecrement(general::GeneralDataClass* item, bool& changed, bool circulate);

// Whether the item's value can be stepped, and whether it sits at its lower or upper end. A row
// that holds no steppable value follows its expansion when it can be expanded (expandable).
bool valueStepState(general::GeneralDataClass* item, bool expandable, bool& atMin, bool& atMax);

} // namespace tovren::Quorvel::reflectable
