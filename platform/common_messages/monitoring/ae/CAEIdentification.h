/*
 * Carries the operating hours, serial number and temperature of an AE module as properties that
 * can be read and written by name. The values are plain storage: the setters neither check nor
 * announce a change.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>
#include <QString>

namespace common_messages::monitoring::ae {

// The identification of the AE monitoring module of a device.
class CAEIdentification : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(uint operationalHours READ operationalHours WRITE setOperationalHours)
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber)
    Q_PROPERTY(double temperature READ temperature WRITE setTemperature)

public:
    explicit CAEIdentification(QObject* parent = nullptr);
    CAEIdentification(const CAEIdentification& other);
    CAEIdentification& operator=(const CAEIdentification& other);
    ~CAEIdentification() override;

    uint operationalHours() const { return m_operationalHours; }
    void setOperationalHours(uint operationalHours) { m_operationalHours = operationalHours; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& serialNumber) { m_serialNumber = serialNumber; }
    double temperature() const { return m_temperature; }
    void setTemperature(double temperature) { m_temperature = temperature; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinLengthInBytesSerialNumber() const { return 0; }
    // The limit counts bytes, while QString::size() counts UTF-16 units, so the two can differ for
    // text outside ASCII. The setter does not shorten a longer number.
    Q_INVOKABLE int getMaxLengthInBytesSerialNumber() const { return 16; }
    Q_INVOKABLE int getDecimalsTemperature() const { return 1; }

private:
    // A fresh record reads 0 hours, an empty serial number and 0.0 degrees; no member tells these
    // defaults from values that were really reported.
    uint m_operationalHours = 0;
    QString m_serialNumber;
    double m_temperature = 0.0;
};

} // namespace common_messages::monitoring::ae

Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEIdentification)
Q_DECLARE_METATYPE(common_messages::monitoring::ae::CAEIdentification*)
