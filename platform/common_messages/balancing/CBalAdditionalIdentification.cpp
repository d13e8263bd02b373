/*
 * Builds and copies a record of balancing-head count and serial number; the copy constructor
 * default-constructs without a parent and leaves the copying to operator=.
 */
#include "platform/common_messages/balancing/CBalAdditionalIdentification.h"

namespace common_messages::balancing {

CBalAdditionalIdentification::CBalAdditionalIdentification(QObject* parent) : Reflectable(parent)
{
}

CBalAdditionalIdentification::CBalAdditionalIdentification(const CBalAdditionalIdentification& other) : CBalAdditionalIdentification()
{
    *this = other;
}

CBalAdditionalIdentification& CBalAdditionalIdentification::operator=(const CBalAdditionalIdentification& other)
{
    if (this == &other)
        return *this;
    // QObject cannot be assigned, so the fields are listed by hand, and a new one must be added.
    m_balancingHeadCount = other.m_balancingHeadCount;
    m_balancingHeadSerialNumber = other.m_balancingHeadSerialNumber;
    return *this;
}

CBalAdditionalIdentification::~CBalAdditionalIdentification() = default;

} // namespace common_messages::balancing
