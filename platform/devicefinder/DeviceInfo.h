#pragma once

#include "platform/devicefinder/DeviceIdentification.h"

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace tovren::DeviceFinder {

// What the device search found out about one device on the network: identity, family and address.
class DeviceInfo
{
    Q_GADGET

public:
    // The protocols a device speaks; views declare the ones they need as a combination of these flags.
    enum SupportedProtocol : unsigned {
        PROTOCOL_NONE = 0x0,
        PROTOCOL_GENERAL = 0x1,
        PROTOCOL_BALANCING = 0x10,
        PROTOCOL_MONITORING = 0x100,
    };
    Q_ENUM(SupportedProtocol)

    // The device families by the number the search reports.
    enum DeviceFamily : int {
        FAMILY_KTR410 = 0,
        FAMILY_KTR520 = 1,
    };
    Q_ENUM(DeviceFamily)

    DeviceInfo() = default;
    DeviceInfo(quint32 uniqueId, const QString& deviceName, const QHostAddress& deviceIP, int deviceFamily,
               quint16 deviceAddress = 0, const QString& identifierString = QString());
    virtual ~DeviceInfo();

    // The text that names a family in lists and tables: "KTR410" for the KTR410, "KTR520" for every
    // other number, since only the two families reach the network.
    static QString familyName(int deviceFamily);

    virtual quint32 uniqueId() const { return m_uniqueId; }
    virtual QHostAddress getDeviceIP() const { return m_deviceIP; }
    virtual QString getDeviceName() const { return m_deviceName; }
    // The text that names the device in lists: the given identifier, else "<family name> <name>".
    virtual QString getIdentifierString() const;
    virtual int getDeviceFamily() const { return m_deviceFamily; }
    // The device's address on its field bus.
    virtual quint16 getDeviceAddress() const { return m_deviceAddress; }
    // A record is valid when it names a device: a non-zero id.
    virtual bool valid() const { return m_uniqueId != 0; }

private:
    quint32 m_uniqueId = 0;
    QString m_deviceName;
    QHostAddress m_deviceIP;
    int m_deviceFamily = FAMILY_KTR410;
    quint16 m_deviceAddress = 0;
    QString m_identifierString;
};

using DeviceInfoPtr = QSharedPointer<DeviceInfo>;
using DeviceInfoPtrList = QList<DeviceInfoPtr>;

} // namespace tovren::DeviceFinder

Q_DECLARE_METATYPE(tovren::DeviceFinder::DeviceInfoPtr)
Q_DECLARE_METATYPE(tovren::DeviceFinder::DeviceInfoPtrList)
