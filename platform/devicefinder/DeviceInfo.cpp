/*
 * Stores what the search reported about one device and derives its display text.
 */
#include "platform/devicefinder/DeviceInfo.h"

namespace tovren::DeviceFinder {

DeviceInfo::DeviceInfo(quint32 uniqueId, const QString& deviceName, const QHostAddress& deviceIP, int deviceFamily,
                       quint16 deviceAddress, const QString& identifierString)
    : m_uniqueId(uniqueId)
    , m_deviceName(deviceName)
    , m_deviceIP(deviceIP)
    , m_deviceFamily(deviceFamily)
    , m_deviceAddress(deviceAddress)
    , m_identifierString(identifierString)
{
}

DeviceInfo::~DeviceInfo() = default;

QString DeviceInfo::familyName(int deviceFamily)
{
    return deviceFamily == FAMILY_KTR410 ? QStringLiteral("KTR410") : QStringLiteral("KTR520");
}

QString DeviceInfo::getIdentifierString() const
{
    // A given identifier wins; otherwise family 1 and the name "Line" give "KTR520 Line".
    if (!m_identifierString.isEmpty())
        return m_identifierString;
    // The two-argument arg() replaces both places in one pass, so a "%1" inside the device name
    // stays as it is.
    return QStringLiteral("%1 %2").arg(familyName(m_deviceFamily), m_deviceName);
}

} // namespace tovren::DeviceFinder
