/*
 * Copies the identification of an AE module, with copy construction running through the assignment
 * operator.
 */
#include "platform/common_messages/monitoring/ae/CAEIdentification.h"

namespace common_messages::monitoring::ae {

CAEIdentification::CAEIdentification(QObject* parent) : Reflectable(parent)
{
}

CAEIdentification::CAEIdentification(const CAEIdentification& other) : CAEIdentification()
{
    *this = other;
}

// A member added to the class has to be added here too, or copies silently keep its default.
CAEIdentification& CAEIdentification::operator=(const CAEIdentification& other)
{
    if (this == &other)
        return *this;
    m_operationalHours = other.m_operationalHours;
    m_serialNumber = other.m_serialNumber;
    m_temperature = other.m_temperature;
    return *this;
}

CAEIdentification::~CAEIdentification() = default;

} // namespace common_messages::monitoring::ae
