#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueStepping.h"

#include <QMetaProperty>

#include <cmath>
#include <limits>

namespace tovren::Quorvel::reflectable {

namespace {

constexpr qint32 intLowest = std::numeric_limits<qint32>::min();
constexpr qint32 intHighest = std::numeric_limits<qint32>::max();
constexpr double doubleHighest = std::numeric_limits<double>::max();

// The step the distance from the run's start calls for, before the single step has its say.
qint64 integerLawStep(qint64 distance, qint64 singleStep)
{
    if (distance < 10)
        return singleStep;
    if (distance < 100)
        return 10;
    if (distance < 1000)
        return 100;
    if (distance < 10000)
        return 1000;
    return 10000;
}

double floatingLawStep(double distance, double singleStep)
{
    if (distance < 1.0)
        return singleStep;
    if (distance < 10.0)
        return 1.0;
    if (distance < 100.0)
        return 10.0;
    if (distance < 1000.0)
        return 100.0;
    if (distance < 10000.0)
        return 1000.0;
    return 10000.0;
}

} // namespace

ReflectableDataStepSizeAccelerator::ReflectableDataStepSizeAccelerator(QObject* parent, bool respectLimits,
                                                                       int inactivityInterval)
    : QObject(parent)
    , m_inactivityInterval(inactivityInterval)
    , m_respectLimits(respectLimits)
{
    reset();
    m_inactivityTimer.setInterval(m_inactivityInterval);
    connect(&m_inactivityTimer, SIGNAL(timeout()), this, SLOT(onInactivityTimerTimeout()));
}

ReflectableDataStepSizeAccelerator::~ReflectableDataStepSizeAccelerator() = default;

void ReflectableDataStepSizeAccelerator::reset()
{
    m_singleStep = QVariant(m_defaultIntStep);
    m_currentStep = m_singleStep;
    m_pItem = nullptr;
    m_type = NumberType::None;
    m_intMin = intLowest;
    m_intMax = intHighest;
    m_doubleMin = -doubleHighest;
    m_doubleMax = doubleHighest;
    m_restartPending = false;
}

void ReflectableDataStepSizeAccelerator::setDataClass(general::GeneralDataClass* item)
{
    if (item == m_pItem)
        return;
    reset();
    QMetaProperty property;
    if (!item || !itemProperty(item, &property, PropertyCheck::TypedIfBound))
        return;
    const int type = property.userType();
    NumberType numberType = NumberType::None;
    if (property.isEnumType())
        numberType = NumberType::None;
    else if (type == QMetaType::Int)
        numberType = NumberType::Int;
    else if (type == QMetaType::UInt)
        numberType = NumberType::UInt;
    else if (type == QMetaType::type("WORD"))
        numberType = NumberType::Word;
    else if (type == QMetaType::Double)
        numberType = NumberType::Double;
    if (numberType == NumberType::None)
        return;
    m_pItem = item;
    m_type = numberType;
    loadLimits(type);
    m_restartPending = true;
}

void ReflectableDataStepSizeAccelerator::loadLimits(int propertyType)
{
    const QVariant singleStep = m_pItem->attribute(QStringLiteral("singleStep"));
    const NumericLimits limits = numericLimits(m_pItem, propertyType, m_respectLimits);
    if (m_type == NumberType::Double) {
        m_singleStep = singleStep.isValid() ? singleStep.toDouble() : m_defaultDoubleStep;
        m_doubleMin = limits.lower.toDouble();
        m_doubleMax = limits.upper.toDouble();
    } else if (m_type == NumberType::Int) {
        m_singleStep = singleStep.isValid() ? singleStep.toInt() : m_defaultIntStep;
        m_intMin = limits.lower.toInt();
        m_intMax = limits.upper.toInt();
    } else {
        m_singleStep = singleStep.isValid() ? singleStep.toInt() : m_defaultIntStep;
        m_uintMin = limits.lower.toUInt();
        m_uintMax = limits.upper.toUInt();
    }
    m_currentStep = m_singleStep;
}

QVariant ReflectableDataStepSizeAccelerator::decrement(const QVariant& value)
{
    return step(value, -1);
}

QVariant ReflectableDataStepSizeAccelerator::increment(const QVariant& value)
{
    return step(value, +1);
}

QVariant ReflectableDataStepSizeAccelerator::step(const QVariant& value, int direction)
{
    if (!value.isValid())
        return value;
    return m_pItem ? stepAttached(value, direction) : stepDetached(value, direction);
}

QVariant ReflectableDataStepSizeAccelerator::stepAttached(const QVariant& value, int direction)
{
    const bool floating = m_type == NumberType::Double;
    if (m_restartPending) {
        m_restartPending = false;
        m_currentStep = m_singleStep;
        m_startValue = value;
    } else if (floating) {
        const double single = m_singleStep.toDouble();
        double found = floatingLawStep(std::fabs(value.toDouble() - m_startValue.toDouble()), single);
        if (found < single)
            found = single;
        m_currentStep = found == 0.0 ? m_defaultDoubleStep : found;
    } else {
        // 64 bits: the distance across the whole int or unsigned range does not fit 32.
        const qint64 single = m_singleStep.toLongLong();
        qint64 found = integerLawStep(qAbs(value.toLongLong() - m_startValue.toLongLong()), single);
        if (found < single)
            found = single;
        m_currentStep = found == 0 ? qint64(m_defaultIntStep) : found;
    }
    m_inactivityTimer.stop();
    m_inactivityTimer.start();

    if (floating) {
        const double result = value.toDouble() + direction * m_currentStep.toDouble();
        return qBound(m_doubleMin, result, m_doubleMax);
    }
    const qint64 result = value.toLongLong() + direction * m_currentStep.toLongLong();
    if (m_type == NumberType::Int)
        return int(qBound<qint64>(m_intMin, result, m_intMax));
    return uint(qBound<qint64>(m_uintMin, result, m_uintMax));
}

QVariant ReflectableDataStepSizeAccelerator::stepDetached(const QVariant& value, int direction) const
{
    const int type = value.userType();
    if (type == QMetaType::Int) {
        const int current = value.toInt();
        // The lowest int stays where it is, as the highest does, instead of wrapping round.
        if ((direction > 0 && current == m_intMax) || (direction < 0 && current == intLowest))
            return current;
        return current + direction;
    }
    if (type == QMetaType::Double) {
        const double current = value.toDouble();
        if (direction > 0 && fuzzyEqual(current, m_doubleMax))
            return current;
        return current + direction * m_defaultDoubleStep;
    }
    if (type == QMetaType::UInt || type == QMetaType::type("WORD")) {
        const quint32 current = value.toUInt();
        quint32 result = current;
        if (direction < 0 && current > 0)
            result = current - 1;
        else if (direction > 0 && current != m_uintMax)
            result = current + 1;
        // A word goes back to the same 16-bit type it came in.
        return type == QMetaType::UInt ? QVariant(result) : QVariant::fromValue(quint16(result % 65536));
    }
    return value;
}

void ReflectableDataStepSizeAccelerator::onInactivityTimerTimeout()
{
    m_inactivityTimer.stop();
    m_restartPending = true;
}

} // namespace tovren::Quorvel::reflectable
