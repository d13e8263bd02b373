#include "platform/sim/SimDataMonitoringApplication.h"

#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimMonitoringStream.h"

#include <QPointer>

namespace tovren::Application::sim {

using common_messages::monitoring::CErrorStatus;
using common_messages::monitoring::CMeasurementData;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::CMonitoringStatus;
using common_messages::monitoring::CSetupData;
using common_messages::monitoring::ae::CAEParameters;

SimDataMonitoringApplication::SimDataMonitoringApplication(SimAnswerScript* script, QObject* parent)
    : DataMonitoringApplication(parent)
    , m_pScript(script)
{
    for (const Enums::MonitoringModule id : Enums::validMonitoringModuleEnumValues())
        addModule(new SimDataMonitoringModule(id, script));
    // The sinks run in the streaming thread; the signals reach each receiver as its connection says.
    m_stream = std::make_unique<SimMonitoringStream>(
        [this](const CMeasurementData& data) { emit measurementDataReceived(data); },
        [this](const CSetupData& data) { emit setupDataReceived(data); });
    connect(this, &DataMonitoringApplication::activeSetChanged, this, &SimDataMonitoringApplication::refreshStream);
    refreshStream();
}

SimDataMonitoringApplication::~SimDataMonitoringApplication()
{
    m_stream->stop();
}

bool SimDataMonitoringApplication::sendParameters(const CAEParameters& parameters)
{
    m_sentParameters.append(parameters);
    const QPointer<SimDataMonitoringApplication> self(this);
    m_pScript->post([self, parameters] { if (self) self->reportParameters(parameters); return true; },
                    [self] { if (self) emit self->parametersChanged(); });
    return true;
}

bool SimDataMonitoringApplication::sendStatus(const CMonitoringStatus& status)
{
    m_sentStatuses.append(status);
    const QPointer<SimDataMonitoringApplication> self(this);
    m_pScript->post([self, status] { if (self) self->runStatus(status); return true; },
                    [self] { if (self) emit self->statusChanged(); });
    return true;
}

bool SimDataMonitoringApplication::requestActiveSet(Enums::MonitoringModule module)
{
    if (!moduleById(module)) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // A request changes nothing on the device, so a refusal answers the same.
    const QPointer<SimDataMonitoringApplication> self(this);
    const auto answer = [self, module] {
        if (self)
            emit self->activeSetReceived(self->getCachedActiveSet(module), module);
    };
    m_pScript->post([answer] { answer(); return true; }, answer);
    return true;
}

bool SimDataMonitoringApplication::requestParameters()
{
    const QPointer<SimDataMonitoringApplication> self(this);
    const auto answer = [self] {
        if (self)
            emit self->parametersChanged();
    };
    m_pScript->post([answer] { answer(); return true; }, answer);
    return true;
}

SimDataMonitoringModule* SimDataMonitoringApplication::simModule(Enums::MonitoringModule module) const
{
    return static_cast<SimDataMonitoringModule*>(moduleById(module));
}

void SimDataMonitoringApplication::holdStatus(const CMonitoringStatus& status)
{
    reportStatus(status);
    refreshStream();
}

void SimDataMonitoringApplication::setChannelAssignments(const std::array<qint32, 6>& assignments)
{
    m_assignments = assignments;
    refreshStream();
}

void SimDataMonitoringApplication::assignAllChannelsTo(Enums::MonitoringModule module)
{
    std::array<qint32, 6> assignments;
    assignments.fill(Enums::mapFromLocalToTypes(module));
    setChannelAssignments(assignments);
}

void SimDataMonitoringApplication::runStatus(CMonitoringStatus status)
{
    status.setSupervisionPossible(true);
    reportStatus(status);
    refreshStream();
}

void SimDataMonitoringApplication::refreshStream()
{
    const CMonitoringStatus status = getCachedStatus();
    SimMonitoringSnapshot snapshot;
    snapshot.supervising = status.isSupervisionForAnyModuleStarted();
    snapshot.settingUp = status.isSetupStarted();
    snapshot.assignments = m_assignments;
    for (int input = 0; input < 2; ++input) {
        const qint32 owner = m_assignments[std::size_t(CMeasurementData::AE1Source + input)];
        if (!moduleById(Enums::MonitoringModule(owner)))
            continue;
        const CMonitoringSet set = getCachedActiveSet(Enums::MonitoringModule(owner));
        if (const auto* channel = set.internalGetAEChannel(input)) {
            SimMonitoringSnapshot::AEInput& settings = snapshot.aeInputs[std::size_t(input)];
            settings.crashLimit = channel->getCrashLimitThreshold() / 100;
            settings.bandPass = channel->getAEBandPass();
            settings.offset = channel->getAEOffset();
            settings.gain = channel->gain();
        }
    }
    m_stream->setSnapshot(snapshot);
}

} // namespace tovren::Application::sim
