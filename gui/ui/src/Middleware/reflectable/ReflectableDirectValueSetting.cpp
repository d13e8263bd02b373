/*
 * Steps bool, int and double properties directly in the record behind an item, and describes a
 * number's range in integers for a spin control. Numeric steps run from numericStep, which picks
 * the number type and turns the step into value units, through valueStep, which reads, writes and
 * updates the modified mark, to steppedValue, which decides limits and wrapping. Bool steps share
 * boolStep. Nothing is kept between calls: limits and decimals come from the item's attributes
 * each time, and wrap travels by reference from the caller down to steppedValue.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableDirectValueSetting.h"

#include "core/ValueSpinRange.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemEditing.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovren::Quorvel::reflectable {

namespace {

using general::GeneralDataClass;

constexpr int lowestInt = std::numeric_limits<int>::min();
constexpr int highestInt = std::numeric_limits<int>::max();
constexpr double highestDouble = std::numeric_limits<double>::max();

enum class Direction { Down, Up };

bool isReadOnly(const GeneralDataClass* item)
{
    return (item->flags() & GeneralDataClass::READ_ONLY) != 0;
}

// Scaled integers count in units of 10^-decimals; no decimals, or fewer, scale by 1.
double decimalScale(int decimals)
{
    return decimals > 0 ? std::pow(10.0, decimals) : 1.0;
}

// Converting a double outside the int range is undefined, so such values end at the nearest int
// limit. NaN would pass both comparisons and is taken as 0 first.
int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(lowestInt))
        return lowestInt;
    if (value >= double(highestInt))
        return highestInt;
    return int(value);
}

bool boolStep(GeneralDataClass* item, bool& changed, bool from)
{
    changed = false;
    if (!item)
        return false;
    // Checked before the property lookup, so a read-only item counts as handled even when its
    // property can't be found.
    if (isReadOnly(item))
        return true;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::TypedIfBound))
        return false;
    const QVariant value = property.read(item->dataObject());
    if (!value.isValid())
        return false;
    // A decrement passes true and an increment false, so a value already at its end is left alone:
    // handled, but not changed.
    if (value.toBool() == from)
        changed = toggleBoolValue(item);
    return true;
}

bool sameNumber(int left, int right)
{
    return left == right;
}

bool sameNumber(double left, double right)
{
    return fuzzyEqual(left, right);
}

// One step from value towards a limit. Wide holds the sums without overflow: min + step and
// max - step would leave the int range for a large step and let the value jump past the limit.
template <class Number, class Wide>
Number steppedValue(Number value, Number minimum, Number maximum, Wide step, Direction direction, bool& wrap)
{
    if (direction == Direction::Down) {
        if (sameNumber(value, minimum))
            return wrap ? maximum : minimum;
        wrap = false;
        // With minimum 0 and step 5, a value of 3 lands on 0, since 0 + 5 >= 3; a value of 8
        // becomes 3.
        return Wide(minimum) + step >= Wide(value) ? minimum : Number(Wide(value) - step);
    }
    if (sameNumber(value, maximum))
        return wrap ? minimum : maximum;
    wrap = false;
    // The limit is moved back by the step instead of the value forward: with maximum 10 and step
    // 3, 6 becomes 9, while 8 fails 7 > 8 and stops at 10.
    return Wide(maximum) - step > Wide(value) ? Number(Wide(value) + step) : maximum;
}

template <class Number>
Number numberAttribute(const GeneralDataClass* item, const char* name, Number fallback)
{
    // The fallback stands in only for a missing attribute; one that can't be converted gives zero.
    const QVariant value = item->attribute(QLatin1String(name));
    return value.isValid() ? value.value<Number>() : fallback;
}

// Steps an int or a double by step, in value units; the modified mark follows the new value.
template <class Number, class Wide>
bool valueStep(GeneralDataClass* item, const QMetaProperty& property, Direction direction, Wide step,
               bool& changed, bool& wrap)
{
    changed = false;
    QObject* record = item->dataObject();
    const QVariant before = property.read(record);
    if (!before.isValid())
        return false;
    const Number value = before.value<Number>();
    // For a double, min() would be the smallest positive number, so the open lower limit needs
    // lowest().
    constexpr Number lowest = std::numeric_limits<Number>::lowest();
    constexpr Number highest = std::numeric_limits<Number>::max();
    const Number next = steppedValue<Number, Wide>(value, numberAttribute(item, "minimum", lowest),
                                                   numberAttribute(item, "maximum", highest), step, direction, wrap);
    // The modified mark and changed follow only once the record has accepted the value.
    if (!property.write(record, QVariant::fromValue(next)))
        return false;
    const QVariant original = item->fixedAttribute(QStringLiteral("originalValue"));
    // Stepping back to the original value clears the mark; without a known original the item
    // counts as modified.
    item->setFlag(GeneralDataClass::MODIFIED, !original.isValid() || !sameNumber(next, original.value<Number>()));
    changed = !sameNumber(value, next);
    return true;
}

bool numericStep(GeneralDataClass* item, Direction direction, int step, bool& changed, bool& wrap)
{
    // Taken as unsigned, a negative step would become a huge one.
    if (step < 0) {
        QUORVEL_WARN_FAILED_CHECK_MSG("negative step");
        changed = false;
        return false;
    }
    if (!item)
        return false;
    if (isReadOnly(item))
        return true;
    QMetaProperty property;
    if (itemProperty(item, &property, PropertyCheck::TypedIfBound)) {
        if (property.userType() == QMetaType::Int)
            return valueStep<int, qint64>(item, property, direction, step, changed, wrap);
        if (property.userType() == QMetaType::Double) {
            // The step counts in units of the last decimal shown; one decimal when none is given.
            const double units = double(step) / decimalScale(numberAttribute(item, "decimals", 1));
            // With decimals 2, a step of 5 moves the value by 5 / 100 = 0.05.
            return valueStep<double, double>(item, property, direction, units, changed, wrap);
        }
    }
    if (direction == Direction::Down)
        wrap = false;
    else
        changed = false;
    return false;
}

void loadIntegerRange(const GeneralDataClass* item, const QVariant& value, core::ValueSpinRange& range)
{
    const int step = numberAttribute<int>(item, "singleStep", 1);
    range.minimum = numberAttribute<int>(item, "minimum", lowestInt);
    range.maximum = numberAttribute<int>(item, "maximum", highestInt);
    range.step = step == 0 ? 1 : step;
    // The minimum is applied last and so wins if the limits cross.
    range.value = std::max(range.minimum, std::min(range.maximum, value.toInt()));
    range.decimals = 0;
}

} // namespace

bool boolDecrement(GeneralDataClass* item, bool& changed)
{
    return boolStep(item, changed, true);
}

bool boolIncrement(GeneralDataClass* item, bool& changed)
{
    return boolStep(item, changed, false);
}

bool numericStepDown(GeneralDataClass* item, int step, bool& changed, bool& wrap)
{
    return numericStep(item, Direction::Down, step, changed, wrap);
}

bool numericStepUp(GeneralDataClass* item, int step, bool& changed, bool& wrap)
{
    return numericStep(item, Direction::Up, step, changed, wrap);
}

// The range is written only after the checks have passed, so a false answer leaves it untouched.
bool loadStepRange(GeneralDataClass* item, core::ValueSpinRange& range)
{
    if (!item || !item->isNumeric())
        return false;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::TypedIfBound))
        return false;
    const int type = property.userType();
    if (type != QMetaType::Int && type != QMetaType::Double)
        return false;
    const QVariant value = property.read(item->dataObject());
    if (!value.isValid())
        return false;
    const int decimals = numberAttribute<int>(item, "decimals", 0);
    // A double without decimals is loaded like an int, with its limits and step read as ints too.
    if (type == QMetaType::Int || decimals == 0) {
        loadIntegerRange(item, value, range);
        return true;
    }
    const double minimum = numberAttribute<double>(item, "minimum", -highestDouble);
    const double maximum = numberAttribute<double>(item, "maximum", highestDouble);
    const double clamped = std::max(minimum, std::min(maximum, value.toDouble()));
    const double scale = decimalScale(decimals);
    const int step = truncatedToInt(numberAttribute<double>(item, "singleStep", 1.0) * scale);
    // A missing limit is the largest double, which scaling may push to infinity; truncatedToInt
    // brings it back to the int limit.
    range.minimum = truncatedToInt(minimum * scale);
    range.maximum = truncatedToInt(maximum * scale);
    // A step finer than the last decimal would truncate to 0 and stall: 0.04 with decimals 1 gives
    // 0.4, then 0, so 1 is used.
    range.step = step == 0 ? 1 : step;
    range.value = truncatedToInt(clamped * scale);
    range.decimals = decimals;
    return true;
}

QVariant valueUnitText(GeneralDataClass* item)
{
    return itemUnitText(item);
}

} // namespace tovren::Quorvel::reflectable
