#pragma once

#include "platform/application/Enums.h"

#include <QMetaType>

namespace common_messages::monitoring {

// The run state of a device's AE monitoring: normal or setup state, which modules run (supervise
// in the normal state, stream setup data in the setup state) and which run an automatic offset.
// Views change a copy and send it; the device answers with the status it runs.
class CMonitoringStatus
{
public:
    enum State { NormalState = 0, SetupState = 1 };

    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }

    bool isStarted(tovren::Application::Enums::MonitoringModule module) const { return flag(m_started, module); }
    void setStarted(tovren::Application::Enums::MonitoringModule module, bool started)
    {
        setFlag(m_started, module, started);
    }
    // Supervision runs in the normal state only, so this also leaves the setup state.
    void setSupervisionStarted(tovren::Application::Enums::MonitoringModule module);
    bool isAnyStarted() const { return m_started[0] || m_started[1]; }
    bool isSupervisionForAnyModuleStarted() const { return m_state == NormalState && isAnyStarted(); }
    bool isSetupStarted() const { return m_state == SetupState && isAnyStarted(); }

    // The device can supervise: it runs a set and nothing blocks its inputs.
    bool isSupervisionPossible() const { return m_supervisionPossible; }
    void setSupervisionPossible(bool possible) { m_supervisionPossible = possible; }

    bool isAutoOffsetStarted(tovren::Application::Enums::MonitoringModule module) const
    {
        return flag(m_autoOffsetStarted, module);
    }
    void setAutoOffsetStarted(tovren::Application::Enums::MonitoringModule module, bool started)
    {
        setFlag(m_autoOffsetStarted, module, started);
    }

    bool operator==(const CMonitoringStatus& other) const;
    bool operator!=(const CMonitoringStatus& other) const { return !(*this == other); }

private:
    static bool flag(const bool (&flags)[2], tovren::Application::Enums::MonitoringModule module);
    // False, and nothing set, for a module the device does not have.
    static bool setFlag(bool (&flags)[2], tovren::Application::Enums::MonitoringModule module, bool set);

    int m_state = NormalState;
    bool m_started[2] = {false, false};
    bool m_autoOffsetStarted[2] = {false, false};
    bool m_supervisionPossible = false;
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CMonitoringStatus)
