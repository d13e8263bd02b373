/*
 * Gathers the identification of a device in one object that can be read through Qt properties.
 * Plain values are kept here and have a write accessor, while the module, balancing and AE parts
 * are nested records handed out as pointers and edited in place. A caller first switches an
 * optional part on or off with its presence setter and then fetches the pointer. Copying goes
 * through the assignment operator, so values and nested records travel together.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/CBalAdditionalIdentification.h"
#include "platform/common_messages/balancing/CBalIdentification.h"
#include "platform/common_messages/general/CModuleIdentification.h"
#include "platform/common_messages/monitoring/ae/CAEIdentification.h"
#include "platform/devicefinder/DeviceIdentification.h"

#include <QMetaType>
#include <QString>

namespace common_messages::general {

// The identification a device reports about itself, as one record; a module the device lacks has no record.
class CIdentification : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName)
    Q_PROPERTY(tovren::DeviceFinder::DeviceIdentification deviceIdentification READ deviceIdentification WRITE setDeviceIdentification)
    Q_PROPERTY(common_messages::general::CModuleIdentification* moduleIdentification READ moduleIdentification)
    Q_PROPERTY(common_messages::balancing::CBalIdentification* balIdentification READ balIdentification)
    Q_PROPERTY(common_messages::balancing::CBalAdditionalIdentification* balAdditionalIdentification READ balAdditionalIdentification)
    Q_PROPERTY(common_messages::monitoring::ae::CAEIdentification* aeIdentification READ aeIdentification)
    Q_PROPERTY(QString additionalInfo READ additionalInfo WRITE setAdditionalInfo)

public:
    explicit CIdentification(QObject* parent = nullptr);
    // QObject cannot be copied, so the copy starts from the default constructor and has no parent;
    // whoever makes it decides its lifetime.
    CIdentification(const CIdentification& other);
    CIdentification& operator=(const CIdentification& other);
    ~CIdentification() override;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& deviceName) { m_deviceName = deviceName; }
    tovren::DeviceFinder::DeviceIdentification deviceIdentification() const { return m_deviceIdentification; }
    void setDeviceIdentification(tovren::DeviceFinder::DeviceIdentification deviceIdentification) { m_deviceIdentification = deviceIdentification; }
    // There is no presence setter for this one, unlike the three nested records below, so this
    // class offers no direct way to drop it.
    CModuleIdentification* moduleIdentification() const { return m_moduleIdentification.get(); }
    common_messages::balancing::CBalIdentification* balIdentification() const { return m_balIdentification.get(); }
    // Passing false removes the record, after which the getter yields null; fetch and test the
    // pointer after this call, not before.
    void setBalIdentificationPresent(bool present) { m_balIdentification.setPresent(present); }
    common_messages::balancing::CBalAdditionalIdentification* balAdditionalIdentification() const { return m_balAdditionalIdentification.get(); }
    void setBalAdditionalIdentificationPresent(bool present) { m_balAdditionalIdentification.setPresent(present); }
    common_messages::monitoring::ae::CAEIdentification* aeIdentification() const { return m_aeIdentification.get(); }
    void setAeIdentificationPresent(bool present) { m_aeIdentification.setPresent(present); }
    // What the balancing block tells of itself only when asked for it, as one text; empty until then.
    QString additionalInfo() const { return m_additionalInfo; }
    void setAdditionalInfo(const QString& additionalInfo) { m_additionalInfo = additionalInfo; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinLengthInBytesDeviceName() const { return 0; }
    // The method name is a prefix plus the property name, here getMaxLengthInBytes and DeviceName,
    // so renaming a property means renaming its limit methods too. The limit is in bytes and is
    // reported only: setDeviceName stores the text as given.
    Q_INVOKABLE int getMaxLengthInBytesDeviceName() const { return 32; }
    Q_INVOKABLE int getMinLengthInBytesAdditionalInfo() const { return 0; }
    Q_INVOKABLE int getMaxLengthInBytesAdditionalInfo() const { return 64; }

private:
    QString m_deviceName;
    tovren::DeviceFinder::DeviceIdentification m_deviceIdentification = 0;
    NestedRecord<CModuleIdentification> m_moduleIdentification{this};
    NestedRecord<common_messages::balancing::CBalIdentification> m_balIdentification{this};
    NestedRecord<common_messages::balancing::CBalAdditionalIdentification> m_balAdditionalIdentification{this};
    NestedRecord<common_messages::monitoring::ae::CAEIdentification> m_aeIdentification{this};
    QString m_additionalInfo;
};

} // namespace common_messages::general

// Declared by value, the type needs its public default constructor, copy constructor and
// destructor for use in a QVariant; such a copy is a separate object without a parent.
Q_DECLARE_METATYPE(common_messages::general::CIdentification)
Q_DECLARE_METATYPE(common_messages::general::CIdentification*)
