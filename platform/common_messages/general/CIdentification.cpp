/*
 * Copies the device identification record: the copy constructor builds a parentless record and
 * leaves the work to the assignment operator, so a new field needs adding to the copying in one
 * place.
 */
#include "platform/common_messages/general/CIdentification.h"

namespace common_messages::general {

CIdentification::CIdentification(QObject* parent) : Reflectable(parent)
{
}

CIdentification::CIdentification(const CIdentification& other) : CIdentification()
{
    *this = other;
}

CIdentification& CIdentification::operator=(const CIdentification& other)
{
    if (this == &other)
        return *this;
    m_deviceName = other.m_deviceName;
    m_deviceIdentification = other.m_deviceIdentification;
    // These members were built with their own record's this and are copied through assign rather
    // than with a plain assignment.
    m_moduleIdentification.assign(other.m_moduleIdentification);
    m_balIdentification.assign(other.m_balIdentification);
    m_balAdditionalIdentification.assign(other.m_balAdditionalIdentification);
    m_aeIdentification.assign(other.m_aeIdentification);
    m_additionalInfo = other.m_additionalInfo;
    return *this;
}

CIdentification::~CIdentification() = default;

} // namespace common_messages::general
