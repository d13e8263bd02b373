/*
 * Describes a sensor input by its type and its sensitiveness, and gives the editing limits for the
 * latter. The two values are stored separately, and a change of type leaves the sensitiveness as
 * it was. The same limits are reported whichever type is selected, and the setters do not apply
 * them.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// The sensor inputs of a balancing module.
class ModuleSensorParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(EUnbalanceSensorType unbalanceSensorType READ unbalanceSensorType WRITE setUnbalanceSensorType)
    Q_PROPERTY(double unbalanceSensorSensitiveness READ unbalanceSensorSensitiveness WRITE setUnbalanceSensorSensitiveness)

public:
    // The explicit numbers keep each type's value fixed when the list is extended; new types
    // should take unused numbers. Zero means invalid, not the first sensor type.
    enum EUnbalanceSensorType : int {
        SENSOR_TYPE_INVALID = 0,
        SENSOR_TYPE_VELOCITY = 1,
        SENSOR_TYPE_ACCELERATION = 2,
        SENSOR_TYPE_ACCELERATION_HIGH_GAIN = 3,
        SENSOR_TYPE_DISPLACEMENT = 4,
        SENSOR_TYPE_PIEZO = 5,
        SENSOR_TYPE_CALIBRATION = 6,
    };
    Q_ENUM(EUnbalanceSensorType)

    explicit ModuleSensorParameters(QObject* parent = nullptr);
    ModuleSensorParameters(const ModuleSensorParameters& other);
    ModuleSensorParameters& operator=(const ModuleSensorParameters& other);
    ~ModuleSensorParameters() override;

    EUnbalanceSensorType unbalanceSensorType() const { return m_unbalanceSensorType; }
    void setUnbalanceSensorType(EUnbalanceSensorType unbalanceSensorType) { m_unbalanceSensorType = unbalanceSensorType; }
    double unbalanceSensorSensitiveness() const { return m_unbalanceSensorSensitiveness; }
    void setUnbalanceSensorSensitiveness(double unbalanceSensorSensitiveness) { m_unbalanceSensorSensitiveness = unbalanceSensorSensitiveness; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueUnbalanceSensorSensitiveness() const { return 0.001; }
    // The range begins at one step, 0.001, so zero lies outside it. Three decimals show each step.
    Q_INVOKABLE double getMaxValueUnbalanceSensorSensitiveness() const { return 10.0; }
    Q_INVOKABLE double getMinStepSizeUnbalanceSensorSensitiveness() const { return 0.001; }
    Q_INVOKABLE int getDecimalsUnbalanceSensorSensitiveness() const { return 3; }

private:
    // A new record names a usable type and a factor of 1.0 within the limits; the invalid type
    // appears only when it is set.
    EUnbalanceSensorType m_unbalanceSensorType = SENSOR_TYPE_VELOCITY;
    double m_unbalanceSensorSensitiveness = 1.0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::ModuleSensorParameters)
Q_DECLARE_METATYPE(common_messages::balancing::ModuleSensorParameters*)
