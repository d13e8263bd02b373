/*
 * Implements construction and copying for the module identification record; both ways of copying
 * end in operator=, which takes over the two version texts and the serial number but not the
 * QObject parent.
 */
#include "platform/common_messages/general/CModuleIdentification.h"

namespace common_messages::general {

CModuleIdentification::CModuleIdentification(QObject* parent) : Reflectable(parent)
{
}

CModuleIdentification::CModuleIdentification(const CModuleIdentification& other) : CModuleIdentification()
{
    *this = other;
}

CModuleIdentification& CModuleIdentification::operator=(const CModuleIdentification& other)
{
    if (this == &other)
        return *this;
    m_hardwareVersion = other.m_hardwareVersion;
    m_firmwareVersion = other.m_firmwareVersion;
    m_moduleSerialNumber = other.m_moduleSerialNumber;
    return *this;
}

CModuleIdentification::~CModuleIdentification() = default;

} // namespace common_messages::general
