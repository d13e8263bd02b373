/*
 * Keeps the hardware version, firmware version and serial number of a module as plain values
 * behind Qt properties. The setters store what they are given, and the length limits are offered
 * as invokable methods for code that finds them by name. CIdentification holds one such record and
 * copies it along with itself.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>
#include <QString>

namespace common_messages::general {

// The identification of one function module of a device.
class CModuleIdentification : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(QString hardwareVersion READ hardwareVersion WRITE setHardwareVersion)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion)
    Q_PROPERTY(uint moduleSerialNumber READ moduleSerialNumber WRITE setModuleSerialNumber)

public:
    explicit CModuleIdentification(QObject* parent = nullptr);
    // Built without a parent even if the source has one, since the QObject part is not copied.
    CModuleIdentification(const CModuleIdentification& other);
    CModuleIdentification& operator=(const CModuleIdentification& other);
    ~CModuleIdentification() override;

    QString hardwareVersion() const { return m_hardwareVersion; }
    void setHardwareVersion(const QString& hardwareVersion) { m_hardwareVersion = hardwareVersion; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& firmwareVersion) { m_firmwareVersion = firmwareVersion; }
    uint moduleSerialNumber() const { return m_moduleSerialNumber; }
    void setModuleSerialNumber(uint moduleSerialNumber) { m_moduleSerialNumber = moduleSerialNumber; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinLengthInBytesHardwareVersion() const { return 0; }
    // Counts bytes, not QString characters: sixteen characters fit only while each takes one byte
    // in the target encoding.
    Q_INVOKABLE int getMaxLengthInBytesHardwareVersion() const { return 16; }
    Q_INVOKABLE int getMinLengthInBytesFirmwareVersion() const { return 0; }
    Q_INVOKABLE int getMaxLengthInBytesFirmwareVersion() const { return 16; }

private:
    QString m_hardwareVersion;
    QString m_firmwareVersion;
    uint m_moduleSerialNumber = 0;
};

} // namespace common_messages::general

Q_DECLARE_METATYPE(common_messages::general::CModuleIdentification)
Q_DECLARE_METATYPE(common_messages::general::CModuleIdentification*)
