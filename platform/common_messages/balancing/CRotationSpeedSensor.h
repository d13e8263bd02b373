/*
 * Holds the sensor settings as Qt properties and publishes limits for the numeric ones beside them
 * as invokable methods. A limit's name is a prefix such as getMinValue followed by the property
 * name with a capital first letter, so renaming a property means renaming its limits too. The
 * setters do not consult the limits; they store what they are given.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"

#include <QMetaType>

namespace common_messages::balancing {

// Settings of the rotation-speed sensor of a balancing set.
class CRotationSpeedSensor : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(WORD pulsesPerRevolution READ pulsesPerRevolution WRITE setPulsesPerRevolution)
    Q_PROPERTY(uint maxRotationSpeed READ maxRotationSpeed WRITE setMaxRotationSpeed)
    Q_PROPERTY(bool directionReversed READ directionReversed WRITE setDirectionReversed)

public:
    explicit CRotationSpeedSensor(QObject* parent = nullptr);
    CRotationSpeedSensor(const CRotationSpeedSensor& other);
    CRotationSpeedSensor& operator=(const CRotationSpeedSensor& other);
    ~CRotationSpeedSensor() override;

    WORD pulsesPerRevolution() const { return m_pulsesPerRevolution; }
    void setPulsesPerRevolution(WORD pulsesPerRevolution) { m_pulsesPerRevolution = pulsesPerRevolution; }
    uint maxRotationSpeed() const { return m_maxRotationSpeed; }
    void setMaxRotationSpeed(uint maxRotationSpeed) { m_maxRotationSpeed = maxRotationSpeed; }
    bool directionReversed() const { return m_directionReversed; }
    void setDirectionReversed(bool directionReversed) { m_directionReversed = directionReversed; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValuePulsesPerRevolution() const { return 1; }
    Q_INVOKABLE int getMaxValuePulsesPerRevolution() const { return 1024; }
    Q_INVOKABLE int getMinStepSizePulsesPerRevolution() const { return 1; }
    Q_INVOKABLE int getMinValueMaxRotationSpeed() const { return 100; }
    Q_INVOKABLE int getMaxValueMaxRotationSpeed() const { return 30000; }
    // Counted from the minimum of 100, the default of 3000 lies 290 steps up and the maximum of
    // 30000 lies 2990 steps up, so both can be reached exactly.
    Q_INVOKABLE int getMinStepSizeMaxRotationSpeed() const { return 10; }

private:
    // Starts at the lower limit, so a fresh record already lies within the published range.
    WORD m_pulsesPerRevolution = 1;
    uint m_maxRotationSpeed = 3000;
    bool m_directionReversed = false;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CRotationSpeedSensor)
Q_DECLARE_METATYPE(common_messages::balancing::CRotationSpeedSensor*)
