/*
 * Gives the identification record value semantics although a QObject cannot be copied: the copy
 * constructor builds a fresh object without a parent, then lets the assignment take over the
 * values one by one.
 */
#include "platform/common_messages/balancing/CBalIdentification.h"

namespace common_messages::balancing {

CBalIdentification::CBalIdentification(QObject* parent) : Reflectable(parent)
{
}

CBalIdentification::CBalIdentification(const CBalIdentification& other) : CBalIdentification()
{
    *this = other;
}

CBalIdentification& CBalIdentification::operator=(const CBalIdentification& other)
{
    if (this == &other)
        return *this;
    // A new field needs its own line here, or copies keep its default.
    m_operationalHours = other.m_operationalHours;
    m_senderSoftwareVersion = other.m_senderSoftwareVersion;
    m_balancingCardSerialNumber = other.m_balancingCardSerialNumber;
    m_maxTemperature = other.m_maxTemperature;
    m_temperature = other.m_temperature;
    return *this;
}

CBalIdentification::~CBalIdentification() = default;

} // namespace common_messages::balancing
