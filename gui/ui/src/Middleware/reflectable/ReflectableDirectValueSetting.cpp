#include "gui/ui/src/Middleware/reflectable/ReflectableDirectValueSetting.h"

#include "core/ValueSpinRange.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemEditing.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>
#include <QtMath>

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

// The property behind the item, found without a word: these entries answer false and leave the
// logging to the setter's own type tests.
bool itemProperty(const GeneralDataClass* item, QObject*& record, QMetaProperty& property)
{
    record = item ? item->dataObject() : nullptr;
    const int index = item ? item->dataIndex() : -1;
    if (!record || index < 0 || index >= record->metaObject()->propertyCount())
        return false;
    property = record->metaObject()->property(index);
    return true;
}

bool isReadOnly(const GeneralDataClass* item)
{
    return (item->flags() & GeneralDataClass::READ_ONLY) != 0;
}

int intAttribute(const GeneralDataClass* item, const char* name, int fallback)
{
    const QVariant value = item->attribute(QLatin1String(name));
    return value.isValid() ? value.toInt() : fallback;
}

double doubleAttribute(const GeneralDataClass* item, const char* name, double fallback)
{
    const QVariant value = item->attribute(QLatin1String(name));
    return value.isValid() ? value.toDouble() : fallback;
}

// Scaled integers count in units of 10^-decimals; no decimals, or fewer, scale by 1.
double decimalScale(int decimals)
{
    return decimals > 0 ? std::pow(10.0, decimals) : 1.0;
}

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
    if (isReadOnly(item))
        return true;
    QObject* record = nullptr;
    QMetaProperty property;
    if (!itemProperty(item, record, property))
        return false;
    const QVariant value = property.read(record);
    if (!value.isValid())
        return false;
    if (value.toBool() == from)
        changed = toggleBoolValue(item);
    return true;
}

bool sameInt(int a, int b)
{
    return a == b;
}

bool sameDouble(double a, double b)
{
    return qFuzzyCompare(a, b);
}

// One step from value towards a limit. Wide holds the sums without overflow: min + step and
// max - step would leave the int range for a large step and let the value jump past the limit.
template <class Number, class Wide>
Number steppedValue(Number value, Number minimum, Number maximum, Wide step, Direction direction, bool& wrap,
                    bool (*same)(Number, Number))
{
    if (direction == Direction::Down) {
        if (same(value, minimum))
            return wrap ? maximum : minimum;
        wrap = false;
        return Wide(minimum) + step >= Wide(value) ? minimum : Number(Wide(value) - step);
    }
    if (same(value, maximum))
        return wrap ? minimum : maximum;
    wrap = false;
    return Wide(maximum) - step > Wide(value) ? Number(Wide(value) + step) : maximum;
}

bool integerStep(GeneralDataClass* item, QObject* record, const QMetaProperty& property, Direction direction,
                 int step, bool& changed, bool& wrap)
{
    changed = false;
    const QVariant before = property.read(record);
    if (!before.isValid())
        return false;
    const int value = before.toInt();
    const int next = steppedValue<int, qint64>(value, intAttribute(item, "minimum", lowestInt),
                                               intAttribute(item, "maximum", highestInt), step, direction, wrap,
                                               &sameInt);
    if (!property.write(record, QVariant(next)))
        return false;
    item->setFlag(GeneralDataClass::MODIFIED, QVariant(next) != item->fixedAttribute(QStringLiteral("originalValue")));
    changed = next != value;
    return true;
}

bool floatingStep(GeneralDataClass* item, QObject* record, const QMetaProperty& property, Direction direction,
                  int step, bool& changed, bool& wrap)
{
    changed = false;
    const QVariant before = property.read(record);
    if (!before.isValid())
        return false;
    const double value = before.toDouble();
    const double stepValue = double(step) / decimalScale(intAttribute(item, "decimals", 1));
    const double next = steppedValue<double, double>(value, doubleAttribute(item, "minimum", -highestDouble),
                                                     doubleAttribute(item, "maximum", highestDouble), stepValue,
                                                     direction, wrap, &sameDouble);
    if (!property.write(record, QVariant(next)))
        return false;
    const double original = item->fixedAttribute(QStringLiteral("originalValue")).toDouble();
    item->setFlag(GeneralDataClass::MODIFIED, !qFuzzyCompare(next, original));
    changed = !qFuzzyCompare(value, next);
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
    QObject* record = nullptr;
    QMetaProperty property;
    if (itemProperty(item, record, property)) {
        if (property.userType() == QMetaType::Int)
            return integerStep(item, record, property, direction, step, changed, wrap);
        if (property.userType() == QMetaType::Double)
            return floatingStep(item, record, property, direction, step, changed, wrap);
    }
    if (direction == Direction::Down)
        wrap = false;
    else
        changed = false;
    return false;
}

void loadIntegerRange(const GeneralDataClass* item, const QVariant& value, core::ValueSpinRange& range)
{
    const int step = intAttribute(item, "singleStep", 1);
    range.minimum = intAttribute(item, "minimum", lowestInt);
    range.maximum = intAttribute(item, "maximum", highestInt);
    range.step = step == 0 ? 1 : step;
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

bool loadStepRange(GeneralDataClass* item, core::ValueSpinRange& range)
{
    if (!item || !item->isNumeric())
        return false;
    QObject* record = nullptr;
    QMetaProperty property;
    if (!itemProperty(item, record, property))
        return false;
    const int type = property.userType();
    if (type != QMetaType::Int && type != QMetaType::Double)
        return false;
    const QVariant value = property.read(record);
    if (!value.isValid())
        return false;
    const int decimals = intAttribute(item, "decimals", 0);
    if (type == QMetaType::Int || decimals == 0) {
        loadIntegerRange(item, value, range);
        return true;
    }
    const double minimum = doubleAttribute(item, "minimum", -highestDouble);
    const double maximum = doubleAttribute(item, "maximum", highestDouble);
    const double clamped = std::max(minimum, std::min(maximum, value.toDouble()));
    const double scale = decimalScale(decimals);
    const int step = truncatedToInt(doubleAttribute(item, "singleStep", 1.0) * scale);
    range.minimum = truncatedToInt(minimum * scale);
    range.maximum = truncatedToInt(maximum * scale);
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
