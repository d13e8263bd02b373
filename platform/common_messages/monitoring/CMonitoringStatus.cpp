#include "platform/common_messages/monitoring/CMonitoringStatus.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace common_messages::monitoring {

using tovren::Application::Enums;

bool CMonitoringStatus::isValid(Enums::MonitoringModule module)
{
    return module == Enums::MonitoringModule1 || module == Enums::MonitoringModule2;
}

bool CMonitoringStatus::isStarted(Enums::MonitoringModule module) const
{
    if (!isValid(module)) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return m_started[module];
}

void CMonitoringStatus::setStarted(Enums::MonitoringModule module, bool started)
{
    if (!isValid(module)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_started[module] = started;
}

void CMonitoringStatus::setSupervisionStarted(Enums::MonitoringModule module)
{
    if (!isValid(module)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_state = NormalState;
    m_started[module] = true;
}

bool CMonitoringStatus::isAutoOffsetStarted(Enums::MonitoringModule module) const
{
    if (!isValid(module)) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return m_autoOffsetStarted[module];
}

void CMonitoringStatus::setAutoOffsetStarted(Enums::MonitoringModule module, bool started)
{
    if (!isValid(module)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_autoOffsetStarted[module] = started;
}

bool CMonitoringStatus::operator==(const CMonitoringStatus& other) const
{
    return m_state == other.m_state && m_started[0] == other.m_started[0] && m_started[1] == other.m_started[1]
        && m_autoOffsetStarted[0] == other.m_autoOffsetStarted[0]
        && m_autoOffsetStarted[1] == other.m_autoOffsetStarted[1]
        && m_supervisionPossible == other.m_supervisionPossible;
}

} // namespace common_messages::monitoring
