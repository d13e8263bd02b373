/*
 * Copies a set of three limits by handing each nested record to its counterpart, with copy
 * construction running through assignment.
 */
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"

namespace common_messages::monitoring {

MappedCLimitConfiguration::MappedCLimitConfiguration(QObject* parent) : Reflectable(parent)
{
}

MappedCLimitConfiguration::MappedCLimitConfiguration(const MappedCLimitConfiguration& other) : MappedCLimitConfiguration()
{
    *this = other;
}

MappedCLimitConfiguration& MappedCLimitConfiguration::operator=(const MappedCLimitConfiguration& other)
{
    if (this == &other)
        return *this;
    // Limits pair by position, so limit 2 goes to limit 2 whether or not it is configured.
    m_limit1.assign(other.m_limit1);
    m_limit2.assign(other.m_limit2);
    m_limit3.assign(other.m_limit3);
    return *this;
}

MappedCLimitConfiguration::~MappedCLimitConfiguration() = default;

} // namespace common_messages::monitoring
