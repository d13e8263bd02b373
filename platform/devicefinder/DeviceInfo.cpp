#include "platform/devicefinder/DeviceInfo.h"

namespace tovren::DeviceFinder {

DeviceInfo::DeviceInfo(quint32 uniqueId, const QString& deviceName, const QHostAddress& deviceIP,
                       const QString& deviceFamily, const QString& deviceAddress,
                       const QString& identifierString)
    : m_uniqueId(uniqueId)
    , m_deviceName(deviceName)
    , m_deviceIP(deviceIP)
    , m_deviceFamily(deviceFamily)
    , m_deviceAddress(deviceAddress)
    , m_identifierString(identifierString)
{
}

DeviceInfo::~DeviceInfo() = default;

QString DeviceInfo::getIdentifierString() const
{
    if (!m_identifierString.isEmpty())
        return m_identifierString;
    if (m_deviceFamily.isEmpty())
        return m_deviceName;
    return QStringLiteral("%1 %2").arg(m_deviceFamily, m_deviceName);
}

} // namespace tovren::DeviceFinder
