/*
 * Numbers a voltage channel's two nested limits, copies them along with the plain fields, and
 * hands them out by position. A limit's own index is one above its position: the warning has index
 * 1 and is found at position 0, the alarm has index 2 and is found at position 1.
 */
#include "platform/common_messages/monitoring/CLimitConfiguration.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace common_messages::monitoring {

CLimitConfiguration::CLimitConfiguration(QObject* parent) : Reflectable(parent)
{
    m_warningLimit.get()->setIndex(1);
    m_alarmLimit.get()->setIndex(2);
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
    m_supervisionType = other.m_supervisionType;
    m_warningLimit.assign(other.m_warningLimit);
    m_alarmLimit.assign(other.m_alarmLimit);
    return *this;
}

CLimitConfiguration::~CLimitConfiguration() = default;

CSingleLimitConfiguration* CLimitConfiguration::internalGetLimitConfiguration(int index) const
{
    // Only a position outside 0 to 9 is warned about; 2 to 9 are valid questions answered with
    // null.
    if (index < 0 || index > 9) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    if (index == 0)
        return m_warningLimit.get();
    return index == 1 ? m_alarmLimit.get() : nullptr;
}

} // namespace common_messages::monitoring
