/*
 * Keeps the identification values of a module as Qt properties over plain members, so that they
 * can be reached both by typed calls and by name through the meta-object. The invokable methods
 * add byte lengths and decimals for some of the properties, matched by the property name inside
 * the method name. Setters store what they get, so keeping to those limits is up to the caller.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>
#include <QString>

namespace common_messages::balancing {

// The identification of the balancing module of a device.
class CBalIdentification : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(uint operationalHours READ operationalHours WRITE setOperationalHours)
    Q_PROPERTY(QString senderSoftwareVersion READ senderSoftwareVersion WRITE setSenderSoftwareVersion)
    Q_PROPERTY(QString balancingCardSerialNumber READ balancingCardSerialNumber WRITE setBalancingCardSerialNumber)
    Q_PROPERTY(double maxTemperature READ maxTemperature WRITE setMaxTemperature)
    Q_PROPERTY(double temperature READ temperature WRITE setTemperature)

public:
    // Leave the parent out for a record held by value, since a QObject parent deletes its
    // children.
    explicit CBalIdentification(QObject* parent = nullptr);
    CBalIdentification(const CBalIdentification& other);
    CBalIdentification& operator=(const CBalIdentification& other);
    ~CBalIdentification() override;

    uint operationalHours() const { return m_operationalHours; }
    void setOperationalHours(uint operationalHours) { m_operationalHours = operationalHours; }
    QString senderSoftwareVersion() const { return m_senderSoftwareVersion; }
    void setSenderSoftwareVersion(const QString& senderSoftwareVersion) { m_senderSoftwareVersion = senderSoftwareVersion; }
    QString balancingCardSerialNumber() const { return m_balancingCardSerialNumber; }
    void setBalancingCardSerialNumber(const QString& balancingCardSerialNumber) { m_balancingCardSerialNumber = balancingCardSerialNumber; }
    double maxTemperature() const { return m_maxTemperature; }
    void setMaxTemperature(double maxTemperature) { m_maxTemperature = maxTemperature; }
    double temperature() const { return m_temperature; }
    void setTemperature(double temperature) { m_temperature = temperature; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinLengthInBytesSenderSoftwareVersion() const { return 0; }
    // Counts bytes, whereas QString::length() counts UTF-16 units; a longer text is stored uncut.
    Q_INVOKABLE int getMaxLengthInBytesSenderSoftwareVersion() const { return 16; }
    Q_INVOKABLE int getMinLengthInBytesBalancingCardSerialNumber() const { return 0; }
    Q_INVOKABLE int getMaxLengthInBytesBalancingCardSerialNumber() const { return 16; }
    // Storing does not round to this one decimal: 41.27 stays 41.27.
    Q_INVOKABLE int getDecimalsMaxTemperature() const { return 1; }
    Q_INVOKABLE int getDecimalsTemperature() const { return 1; }

private:
    uint m_operationalHours = 0;
    QString m_senderSoftwareVersion;
    QString m_balancingCardSerialNumber;
    double m_maxTemperature = 0.0;
    // Also 0.0 before anything was set; the record has no flag to tell that from a measured 0.0.
    double m_temperature = 0.0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CBalIdentification)
Q_DECLARE_METATYPE(common_messages::balancing::CBalIdentification*)
