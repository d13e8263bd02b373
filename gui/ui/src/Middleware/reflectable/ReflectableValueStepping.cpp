/*
 * Moves a row's value one step up or down and tells whether it can move further. The property's
 * kind picks the path: enums walk their sequence, numbers ask the accelerator for the next value,
 * and both are written by writeStep, while a bool is toggled through the editing helper. The
 * return value says whether the step was handled and changed says whether the value moved, so a
 * handled step may leave changed false. The limits and the end test use the same item attributes.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableValueStepping.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassStepSizeAcceleratorInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableEnumWalk.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemEditing.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "platform/common_messages/ReflectableEnumSequence.h"

#include <QMetaProperty>

#include <limits>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;

namespace {

// The enumerated move of the current value, or invalid when there is none to make.
QVariant enumTarget(const GeneralDataClass* item, const QVariant& value, bool up, bool circulate)
{
    const auto sequence = item->attribute(QStringLiteral("enumSequence")).value<common_messages::ReflectableEnumSequence>();
    const QStringList invalidKeys = item->attribute(QStringLiteral("invalidList")).toStringList();
    // A list that is present but empty differs from no list: the first is passed on as an empty
    // restriction, the second as a null pointer. Hence the separate hasAttribute test.
    const bool restricted = item->hasAttribute(QStringLiteral("restrictedList"));
    const QVariantList restrictedValues = item->attribute(QStringLiteral("restrictedList")).toList();
    return enumWalk(sequence, value.toInt(), up, circulate, invalidKeys, restricted ? &restrictedValues : nullptr);
}

// Steps 3 to 7 of every step: the read-only row is handled without a change, the new value is
// written and the modified mark follows it. target computes the new value from the one read.
template <typename Target>
bool writeStep(GeneralDataClass* item, const QMetaProperty& property, bool& changed, Target target)
{
    // Tested before the record is read and before target runs, so a read-only row never reaches
    // the accelerator. The callers have already set changed to false, which is what this return
    // reports.
    if (item->flags() & GeneralDataClass::READ_ONLY)
        return true;
    QObject* record = item->dataObject();
    const QVariant value = property.read(record);
    if (!value.isValid())
        return false;
    const QVariant newValue = target(value);
    // An invalid target means there is no move, as for an enum at its end. The step is then
    // reported as not handled, and the modified mark stays as it was.
    if (!newValue.isValid() || !property.write(record, newValue))
        return false;
    // The two comparisons have different partners: the mark looks at the original value, changed
    // at the value before the step. With an original of 4 and a current 5, a step down to 4 clears
    // the mark and still reports a change.
    item->setFlag(GeneralDataClass::MODIFIED,
                  !sameItemValue(newValue, item->fixedAttribute(QStringLiteral("originalValue"))));
    changed = !sameItemValue(newValue, value);
    return true;
}

bool enumStep(GeneralDataClass* item, bool up, bool circulate, bool& changed)
{
    changed = false;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Typed))
        return false;
    return writeStep(item, property, changed,
                     [&](const QVariant& value) { return enumTarget(item, value, up, circulate); });
}

bool valueStep(GeneralDataClass* item, general::GeneralDataClassStepSizeAcceleratorInterface* accelerator, bool up,
               bool& changed)
{
    changed = false;
    if (!item)
        return false;
    const ValueKind kind = valueKind(item);
    // Passing false for circulate stops the tree's steps at the ends of the sequence; wrapping is
    // left to enumIncrement and enumDecrement.
    if (kind == ValueKind::Enumerated)
        return enumStep(item, up, false, changed);
    if (kind != ValueKind::Numeric && kind != ValueKind::Boolean)
        return false;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Typed))
        return false;
    if (kind == ValueKind::Numeric) {
        if (!accelerator)
            return false;
        // Attached only once the row is known to step, so a read-only row leaves another row's run alone;
        // attaching the row already attached lets its run go on.
        return writeStep(item, property, changed, [&](const QVariant& value) {
            accelerator->setDataClass(item);
            return up ? accelerator->increment(value) : accelerator->decrement(value);
        });
    }
    // A bool steps only towards the value it does not have yet; at that value the key is handled
    // with nothing to change.
    if (item->flags() & GeneralDataClass::READ_ONLY)
        return true;
    const QVariant value = property.read(item->dataObject());
    if (!value.isValid())
        return false;
    // The direction doubles as the wanted value: up asks for true, down for false. False with up
    // goes on to the toggle, true with up ends here.
    if (value.toBool() == up)
        return true;
    if (!property.isWritable())
        return false;
    // The check box's write-back, so a record that keeps its value leaves the row unchanged and unmarked.
    changed = toggleBoolValue(item);
    return true;
}

} // namespace

NumericLimits numericLimits(const GeneralDataClass* item, int propertyType, bool respectLimits)
{
    const QVariant minimum = respectLimits ? item->attribute(QStringLiteral("minimum")) : QVariant();
    const QVariant maximum = respectLimits ? item->attribute(QStringLiteral("maximum")) : QVariant();
    if (propertyType == QMetaType::Int) {
        return {minimum.isValid() ? minimum.toInt() : std::numeric_limits<int>::min(),
                maximum.isValid() ? maximum.toInt() : std::numeric_limits<int>::max()};
    }
    if (propertyType == QMetaType::Double) {
        // The lower end is the negated maximum because numeric_limits<double>::min() is the
        // smallest positive normal number, not the most negative one.
        const double highest = std::numeric_limits<double>::max();
        return {minimum.isValid() ? minimum.toDouble() : -highest, maximum.isValid() ? maximum.toDouble() : highest};
    }
    const bool word = propertyType == QMetaType::type("WORD");
    if (propertyType != QMetaType::UInt && !word)
        return {};
    const auto unsignedLimit = [](const QVariant& limit, uint fallback) {
        // Clamped in 64 bits before the cast, since a plain cast would wrap: a minimum of -5
        // becomes 0 and a maximum of 5000000000 becomes 4294967295. The reserved top value is left
        // out of the fallbacks only; a limit set on the item may name it.
        return limit.isValid() ? uint(qBound<qint64>(0, limit.toLongLong(), 0xFFFFFFFFll)) : fallback;
    };
    return {unsignedLimit(minimum, 0), unsignedLimit(maximum, word ? 0xFFFEu : 0xFFFFFFFEu)};
}

ValueKind valueKind(const GeneralDataClass* item)
{
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Typed))
        return ValueKind::Other;
    const int type = property.userType();
    // Must come before the number test: an enum whose type is not registered reports Int as its
    // user type and would otherwise be stepped as a plain number, past its sequence.
    if (property.isEnumType())
        return ValueKind::Enumerated;
    if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double
        || type == QMetaType::type("WORD"))
        return ValueKind::Numeric;
    if (type == QMetaType::Bool)
        return ValueKind::Boolean;
    if (type == QMetaType::QString)
        return ValueKind::Text;
    return ValueKind::Other;
}

bool incrementValue(GeneralDataClass* item, general::GeneralDataClassStepSizeAcceleratorInterface* accelerator,
                    bool& changed)
{
    return valueStep(item, accelerator, true, changed);
}

bool decrementValue(GeneralDataClass* item, general::GeneralDataClassStepSizeAcceleratorInterface* accelerator,
                    bool& changed)
{
    return valueStep(item, accelerator, false, changed);
}

bool enumIncrement(GeneralDataClass* item, bool& changed, bool circulate)
{
    // Cleared before the null test, so a null item also leaves a defined answer.
    changed = false;
    return item && enumStep(item, true, circulate, changed);
}

bool enumDecrement(GeneralDataClass* item, bool& changed, bool circulate)
{
    changed = false;
    return item && enumStep(item, false, circulate, changed);
}

bool valueStepState(GeneralDataClass* item, bool expandable, bool& atMin, bool& atMax)
{
    atMin = false;
    atMax = false;
    if (!item)
        return false;
    const ValueKind kind = valueKind(item);
    if (kind == ValueKind::Other) {
        if (!expandable)
            return false;
        // Expansion stands in for a value here: an expanded row is at its upper end and can only
        // be collapsed, a collapsed one is at its lower end and can only be expanded.
        atMax = (item->flags() & GeneralDataClass::EXPANDED) != 0;
        atMin = !atMax;
        return true;
    }
    QMetaProperty property;
    if (kind == ValueKind::Text || !itemProperty(item, &property, PropertyCheck::Typed)
        || (item->flags() & GeneralDataClass::READ_ONLY) || !property.isWritable()) {
        // Both ends at once means no step is possible in either direction, yet the row still
        // counts as one with a value, so the answer is true.
        atMin = true;
        atMax = true;
        return true;
    }
    const QVariant value = property.read(item->dataObject());
    if (!value.isValid())
        return true;
    if (kind == ValueKind::Enumerated) {
        // Uses the same walk as the step itself, without wrapping, so the ends agree with what a
        // step would do. If the walk finds no move either way, both are set.
        atMin = !enumTarget(item, value, false, false).isValid();
        atMax = !enumTarget(item, value, true, false).isValid();
    } else if (kind == ValueKind::Boolean) {
        atMax = value.toBool();
        atMin = !atMax;
    } else {
        // The item's own limits count here whatever the accelerator is told to respect.
        const int type = property.userType();
        const NumericLimits limits = numericLimits(item, type, true);
        // Doubles are compared with a tolerance, as repeated steps of a binary fraction may miss
        // the limit by a rounding error. Integers are compared exactly in 64 bits, because an
        // unsigned limit such as 4294967294 does not fit an int.
        if (type == QMetaType::Double) {
            atMin = fuzzyEqual(value.toDouble(), limits.lower.toDouble());
            atMax = fuzzyEqual(value.toDouble(), limits.upper.toDouble());
        } else {
            atMin = value.toLongLong() == limits.lower.toLongLong();
            atMax = value.toLongLong() == limits.upper.toLongLong();
        }
    }
    return true;
}

} // namespace tovren::Quorvel::reflectable
