#include "platform/sim/SimDataMonitoringModule.h"

#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimMonitoringStream.h"
#include "platform/sim/SimSupervisionExport.h"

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
    m_pScript->post([self, set] { if (self) self->reportOwnSet(set, true); return true; },
                    [self] { if (self) emit self->activeSetChanged(self->moduleId()); });
    return true;
}

bool SimDataMonitoringModule::switchActiveSet(unsigned char setNumber)
{
    m_switchRequests.append(setNumber);
    const QPointer<SimDataMonitoringModule> self(this);
    m_pScript->post([self, setNumber] { return self && self->reportActiveSetNumber(setNumber); },
                    [self] { if (self) emit self->activeSetChanged(self->moduleId()); });
    return true;
}

bool SimDataMonitoringModule::canExport() const
{
    const auto* block = qobject_cast<const SimDataMonitoringApplication*>(parent());
    common_messages::monitoring::CMeasurementData newest;
    return block && block->stream()->newestPacket(newest)
        && !SimSupervisionExport::channelColumns(newest, Enums::mapFromLocalToTypes(moduleId())).isEmpty();
}

bool SimDataMonitoringModule::exportSupervisionData(const QString& path)
{
    const auto* block = qobject_cast<const SimDataMonitoringApplication*>(parent());
    return block
        && SimSupervisionExport::write(path, block->stream()->history(), Enums::mapFromLocalToTypes(moduleId()));
}

void SimDataMonitoringModule::reportOwnSet(CMonitoringSet set, bool active)
{
    set.setActiveModule(moduleId());
    reportSet(set, active);
}

} // namespace tovren::Application::sim
