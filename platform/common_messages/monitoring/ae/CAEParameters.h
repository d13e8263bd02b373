/*
 * Holds the sensor and input parameters of an AE module and describes their permitted ranges to
 * code that looks them up by name. The setters only store: they do not check the range and do not
 * emit the sensor signal. Code that edits a sensor field therefore has to apply the limits itself
 * and raise the signal when other fields are affected.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"

#include <QMetaType>
#include <QString>

namespace common_messages::monitoring::ae {

// The parameters of the AE monitoring module of a device: its sensors and their input.
class CAEParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(ESensorType sensorType READ sensorType WRITE setSensorType)
    Q_PROPERTY(uint sensorCount READ sensorCount WRITE setSensorCount)
    Q_PROPERTY(double gain READ gain WRITE setGain)
    Q_PROPERTY(WORD measurementInterval READ measurementInterval WRITE setMeasurementInterval)
    Q_PROPERTY(int thresholdOffset READ thresholdOffset WRITE setThresholdOffset)
    Q_PROPERTY(QString sensorName READ sensorName WRITE setSensorName)
    Q_PROPERTY(bool preamplifierEnabled READ preamplifierEnabled WRITE setPreamplifierEnabled)

public:
    // Both ends of the enum are unusable, 0 for unknown and 4 for invalid, so a test for a real
    // sensor has to accept 1 to 3 and not merely anything but zero.
    enum ESensorType : int {
        eUnknownSensor = 0,
        eSensorWideband = 1,
        eSensorResonant = 2,
        eSensorIntegrated = 3,
        eInvalidSensor = 4,
    };
    Q_ENUM(ESensorType)

    explicit CAEParameters(QObject* parent = nullptr);
    CAEParameters(const CAEParameters& other);
    CAEParameters& operator=(const CAEParameters& other);
    ~CAEParameters() override;

    ESensorType sensorType() const { return m_sensorType; }
    // Listeners of aEParametersSensorsChanged hear nothing from this call.
    void setSensorType(ESensorType sensorType) { m_sensorType = sensorType; }
    uint sensorCount() const { return m_sensorCount; }
    // The count is unsigned, so a negative int passed in wraps to a very large number; compare
    // with the limits before the conversion.
    void setSensorCount(uint sensorCount) { m_sensorCount = sensorCount; }
    double gain() const { return m_gain; }
    void setGain(double gain) { m_gain = gain; }
    WORD measurementInterval() const { return m_measurementInterval; }
    void setMeasurementInterval(WORD measurementInterval) { m_measurementInterval = measurementInterval; }
    int thresholdOffset() const { return m_thresholdOffset; }
    void setThresholdOffset(int thresholdOffset) { m_thresholdOffset = thresholdOffset; }
    QString sensorName() const { return m_sensorName; }
    void setSensorName(const QString& sensorName) { m_sensorName = sensorName; }
    bool preamplifierEnabled() const { return m_preamplifierEnabled; }
    void setPreamplifierEnabled(bool preamplifierEnabled) { m_preamplifierEnabled = preamplifierEnabled; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueSensorCount() const { return 1; }
    // The limits are int while the property is uint, so a comparison of the two needs a
    // conversion.
    Q_INVOKABLE int getMaxValueSensorCount() const { return 4; }
    Q_INVOKABLE int getMinStepSizeSensorCount() const { return 1; }
    Q_INVOKABLE double getMinValueGain() const { return 0.0; }
    Q_INVOKABLE double getMaxValueGain() const { return 60.0; }
    Q_INVOKABLE double getMinStepSizeGain() const { return 0.5; }
    Q_INVOKABLE int getDecimalsGain() const { return 1; }
    Q_INVOKABLE int getMinValueMeasurementInterval() const { return 10; }
    Q_INVOKABLE int getMaxValueMeasurementInterval() const { return 10000; }
    // Counted from the minimum of 10, the steps run 10, 20, 30 up to 10000, which makes 1000
    // settings; 105 lies within the range but on no step.
    Q_INVOKABLE int getMinStepSizeMeasurementInterval() const { return 10; }
    Q_INVOKABLE int getMinValueThresholdOffset() const { return -100; }
    // An offset may lower the threshold as well as raise it, so code that handles this value has
    // to keep the sign.
    Q_INVOKABLE int getMaxValueThresholdOffset() const { return 100; }
    Q_INVOKABLE int getMinStepSizeThresholdOffset() const { return 1; }
    Q_INVOKABLE int getMinLengthInBytesSensorName() const { return 1; }
    // Counted in bytes and not in characters, and not enforced by the setter.
    Q_INVOKABLE int getMaxLengthInBytesSensorName() const { return 24; }

signals:
    // The sensor fields were edited in a way that changes which other fields apply; names the
    // record and the property index.
    void aEParametersSensorsChanged(const QObject* object, int propertyIndex);

private:
    // The numeric defaults lie within the limits above and on their steps: one sensor, a gain of
    // 20.0 and an interval of 100.
    ESensorType m_sensorType = eSensorWideband;
    uint m_sensorCount = 1;
    double m_gain = 20.0;
    WORD m_measurementInterval = 100;
    int m_thresholdOffset = 0;
    QString m_sensorName;
    bool m_preamplifierEnabled = true;
};

} // namespace common_messages::monitoring::ae

// A QVariant can hold the record by value because it can be default constructed and copied; the
// pointer type is registered separately.
Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEParameters)
Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEParameters*)
