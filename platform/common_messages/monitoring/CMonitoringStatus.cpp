/*
 * Checks the module before a per-module flag is read or written, and ties the start of supervision
 * to the normal state. The started and automatic-offset flags share the same two helpers, which
 * differ only in the array they are given.
 */
#include "platform/common_messages/monitoring/CMonitoringStatus.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace common_messages::monitoring {

using tovren::Application::Enums;

// A module the device does not have reads as stopped after the warning.
bool CMonitoringStatus::flag(const bool (&flags)[2], Enums::MonitoringModule module)
{
    if (module != Enums::MonitoringModule1 && module != Enums::MonitoringModule2) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // The enum value is the subscript, so the two accepted modules must have the values 0 and 1.
    return flags[module];
}

bool CMonitoringStatus::setFlag(bool (&flags)[2], Enums::MonitoringModule module, bool set)
{
    if (module != Enums::MonitoringModule1 && module != Enums::MonitoringModule2) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    flags[module] = set;
    return true;
}

void CMonitoringStatus::setSupervisionStarted(Enums::MonitoringModule module)
{
    // The state changes only when the module was accepted. The other module's started flag stays
    // as it is, so if it was running in the setup state it now counts as supervising.
    if (setFlag(m_started, module, true))
        m_state = NormalState;
}

bool CMonitoringStatus::operator==(const CMonitoringStatus& other) const
{
    // The arrays are compared element by element, since comparing them directly would compare
    // addresses.
    return m_state == other.m_state && m_started[0] == other.m_started[0] && m_started[1] == other.m_started[1]
        && m_autoOffsetStarted[0] == other.m_autoOffsetStarted[0]
        && m_autoOffsetStarted[1] == other.m_autoOffsetStarted[1]
        && m_supervisionPossible == other.m_supervisionPossible;
}

} // namespace common_messages::monitoring
