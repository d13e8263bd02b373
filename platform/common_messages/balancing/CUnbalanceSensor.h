#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// Settings of the unbalance sensor of a balancing set.
class CUnbalanceSensor : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(ESensorRange sensorRange READ sensorRange WRITE setSensorRange)
    Q_PROPERTY(double sensitivity READ sensitivity WRITE setSensitivity)

public:
    enum ESensorRange : int {
        SENSOR_RANGE_INVALID = 0,
        SENSOR_RANGE_5_UM = 1,
        SENSOR_RANGE_10_UM = 2,
        SENSOR_RANGE_20_UM = 3,
        SENSOR_RANGE_50_UM = 4,
        SENSOR_RANGE_100_UM = 5,
        SENSOR_RANGE_200_UM = 6,
        SENSOR_RANGE_500_UM = 7,
    };
    Q_ENUM(ESensorRange)

    explicit CUnbalanceSensor(QObject* parent = nullptr);
    CUnbalanceSensor(const CUnbalanceSensor& other);
    CUnbalanceSensor& operator=(const CUnbalanceSensor& other);
    ~CUnbalanceSensor() override;

    ESensorRange sensorRange() const { return m_sensorRange; }
    void setSensorRange(ESensorRange sensorRange) { m_sensorRange = sensorRange; }
    double sensitivity() const { return m_sensitivity; }
    void setSensitivity(double sensitivity) { m_sensitivity = sensitivity; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueSensitivity() const { return 0.01; }
    Q_INVOKABLE double getMaxValueSensitivity() const { return 100.0; }
    Q_INVOKABLE double getMinStepSizeSensitivity() const { return 0.01; }
    Q_INVOKABLE int getDecimalsSensitivity() const { return 2; }

private:
    ESensorRange m_sensorRange = SENSOR_RANGE_10_UM;
    double m_sensitivity = 1.0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CUnbalanceSensor)
Q_DECLARE_METATYPE(common_messages::balancing::CUnbalanceSensor*)
