#include "platform/common_messages/monitoring/CLimitConfiguration.h"

namespace common_messages::monitoring {

CLimitConfiguration::CLimitConfiguration(QObject* parent) : Reflectable(parent)
{
}

CLimitConfiguration::CLimitConfiguration(const CLimitConfiguration& other) : CLimitConfiguration()
{
    *this = other;
}

CLimitConfiguration& CLimitConfiguration::operator=(const CLimitConfiguration& other)
{
    if (this == &other)
        return *this;
    m_hysteresis = other.m_hysteresis;
    m_warningLimit.assign(other.m_warningLimit);
    m_alarmLimit.assign(other.m_alarmLimit);
    return *this;
}

CLimitConfiguration::~CLimitConfiguration() = default;

} // namespace common_messages::monitoring
