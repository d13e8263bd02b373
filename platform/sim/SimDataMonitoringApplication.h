#pragma once

#include "platform/application/DataMonitoringApplication.h"

#include <QList>

namespace tovren::Application::sim {

class SimAnswerScript;
class SimDataMonitoringModule;

// The AE monitoring block of a simulated device: both modules, and AE parameters answered as the
// device's answer script says (see SimBalancingApplication).
class SimDataMonitoringApplication : public DataMonitoringApplication
{
    Q_OBJECT

public:
    explicit SimDataMonitoringApplication(SimAnswerScript* script, QObject* parent = nullptr);
    ~SimDataMonitoringApplication() override;

    // DataMonitoringApplication
    bool sendParameters(const common_messages::monitoring::ae::CAEParameters& parameters) override;

    SimDataMonitoringModule* simModule(Enums::MonitoringModule module) const;

    // Script: the device reports its AE parameters by itself, at once.
    void holdParameters(const common_messages::monitoring::ae::CAEParameters& parameters)
    {
        reportParameters(parameters);
    }

    QList<common_messages::monitoring::ae::CAEParameters> sentParameters() const { return m_sentParameters; }

private:
    SimAnswerScript* m_pScript = nullptr;
    QList<common_messages::monitoring::ae::CAEParameters> m_sentParameters;
};

} // namespace tovren::Application::sim
