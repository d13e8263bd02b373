#include "platform/sim/SimDataMonitoringModule.h"

#include "platform/sim/SimAnswerScript.h"

#include <QPointer>

namespace tovren::Application::sim {

using common_messages::monitoring::CMonitoringSet;

SimDataMonitoringModule::SimDataMonitoringModule(Enums::MonitoringModule moduleId, SimAnswerScript* script,
                                                 QObject* parent)
    : DataMonitoringModule(moduleId, parent)
    , m_pScript(script)
{
}

SimDataMonitoringModule::~SimDataMonitoringModule() = default;

bool SimDataMonitoringModule::sendActiveSet(const CMonitoringSet& set)
{
    m_sentSets.append(set);
    const QPointer<SimDataMonitoringModule> self(this);
    m_pScript->post([self, set] { if (self) self->reportSet(set, true); },
                    [self] { if (self) emit self->activeSetChanged(self->moduleId()); });
    return true;
}

bool SimDataMonitoringModule::switchActiveSet(unsigned char setNumber)
{
    m_switchRequests.append(setNumber);
    const QPointer<SimDataMonitoringModule> self(this);
    const auto refuse = [self] { if (self) emit self->activeSetChanged(self->moduleId()); };
    m_pScript->post(
        [self, setNumber, refuse] {
            if (self && !self->reportActiveSetNumber(setNumber))
                refuse();
        },
        refuse);
    return true;
}


} // namespace tovren::Application::sim
