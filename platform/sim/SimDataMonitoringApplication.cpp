#include "platform/sim/SimDataMonitoringApplication.h"

#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDataMonitoringModule.h"

#include <QPointer>

namespace tovren::Application::sim {

using common_messages::monitoring::ae::CAEParameters;

SimDataMonitoringApplication::SimDataMonitoringApplication(SimAnswerScript* script, QObject* parent)
    : DataMonitoringApplication(parent)
    , m_pScript(script)
{
    for (const Enums::MonitoringModule id : {Enums::MonitoringModule1, Enums::MonitoringModule2})
        addModule(new SimDataMonitoringModule(id, script));
}

SimDataMonitoringApplication::~SimDataMonitoringApplication() = default;

bool SimDataMonitoringApplication::sendParameters(const CAEParameters& parameters)
{
    m_sentParameters.append(parameters);
    const QPointer<SimDataMonitoringApplication> self(this);
    m_pScript->post([self, parameters] { if (self) self->reportParameters(parameters); return true; },
                    [self] { if (self) emit self->parametersChanged(); });
    return true;
}

SimDataMonitoringModule* SimDataMonitoringApplication::simModule(Enums::MonitoringModule module) const
{
    return static_cast<SimDataMonitoringModule*>(moduleById(module));
}

} // namespace tovren::Application::sim
