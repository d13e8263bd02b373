/*
 * Keeps the sensor's range, sensitivity, display factor and two unbalance limits, and publishes
 * the numbers an editor needs for them. Each setter writes one field and leaves the others alone,
 * so changing the range does not rescale the factor or the limits. Bounds are reported by separate
 * constant methods and are not enforced on writing.
 */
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
    Q_PROPERTY(double sensorRangeFactor READ getSensorRangeFactor WRITE setSensorRangeFactor)
    Q_PROPERTY(uint limit1 READ getLimit1 WRITE setLimit1)
    Q_PROPERTY(uint limit2 READ getLimit2 WRITE setLimit2)

public:
    // The number is a code and not the range itself: SENSOR_RANGE_50_UM is 4, not 50. Zero is
    // reserved for invalid, so a zeroed value does not pass for a real range.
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
    // The display range is this factor times 1000 µm/s.
    double getSensorRangeFactor() const { return m_sensorRangeFactor; }
    // A factor of 1.0 gives a display range of 1000 µm/s, and 0.25 gives 250 µm/s. One step of
    // 0.001 changes the range by 1 µm/s.
    void setSensorRangeFactor(double factor) { m_sensorRangeFactor = factor; }
    // The warning and the error limit of the unbalance, µm/s. The device keeps 32 bits; the displays
    // use the low 16.
    uint getLimit1() const { return m_limit1; }
    // The order of the two limits is not checked here; a caller that changes one has to compare it
    // with the other.
    void setLimit1(uint limit) { m_limit1 = limit; }
    uint getLimit2() const { return m_limit2; }
    void setLimit2(uint limit) { m_limit2 = limit; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE double getMinValueSensitivity() const { return 0.01; }
    Q_INVOKABLE double getMaxValueSensitivity() const { return 100.0; }
    Q_INVOKABLE double getMinStepSizeSensitivity() const { return 0.01; }
    Q_INVOKABLE int getDecimalsSensitivity() const { return 2; }
    Q_INVOKABLE double getMinValueSensorRangeFactor() const { return 0.001; }
    Q_INVOKABLE double getMaxValueSensorRangeFactor() const { return 100.0; }
    Q_INVOKABLE double getMinStepSizeSensorRangeFactor() const { return 0.001; }
    Q_INVOKABLE int getDecimalsSensorRangeFactor() const { return 3; }
    // The largest number that fits in 16 bits. One more, 65536, has only zeros in its low 16 bits
    // and would appear as 0 on a display.
    Q_INVOKABLE int getMaxValueLimit1() const { return 65535; }
    Q_INVOKABLE int getMaxValueLimit2() const { return 65535; }

private:
    // Starts from a real range and not from the invalid code, with the first limit below the
    // second.
    ESensorRange m_sensorRange = SENSOR_RANGE_10_UM;
    double m_sensitivity = 1.0;
    double m_sensorRangeFactor = 1.0;
    uint m_limit1 = 30;
    uint m_limit2 = 300;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CUnbalanceSensor)
Q_DECLARE_METATYPE(common_messages::balancing::CUnbalanceSensor*)
