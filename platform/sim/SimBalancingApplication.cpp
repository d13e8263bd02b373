#include "platform/sim/SimBalancingApplication.h"

#include "platform/application/Device.h"
#include "platform/sim/SimAnswerScript.h"

#include <QPointer>

namespace tovren::Application::sim {

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::CSet;

SimBalancingApplication::SimBalancingApplication(SimAnswerScript* script, QObject* parent)
    : BalancingApplication(parent)
    , m_pScript(script)
{
    connect(&m_reportTimer, &QTimer::timeout, this, [this] { advance(m_reportTimer.interval()); });
}

SimBalancingApplication::~SimBalancingApplication() = default;

bool SimBalancingApplication::sendActiveSet(const CSet& set)
{
    m_sentSets.append(set);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post([self, set] { if (self) self->reportSet(set, true); return true; },
                    [self] { if (self) emit self->setValueChanged(); });
    return true;
}

bool SimBalancingApplication::sendModuleParameters(const CModuleParameters& parameters)
{
    m_sentModuleParameters.append(parameters);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post([self, parameters] { if (self) self->reportModuleParameters(parameters); return true; },
                    [self] { if (self) emit self->moduleParametersValueChanged(); });
    return true;
}

bool SimBalancingApplication::switchActiveSet(unsigned char setNumber)
{
    m_switchRequests.append(setNumber);
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post([self, setNumber] { return self && self->reportActiveSetNumber(setNumber); },
                    [self] { if (self) emit self->setValueChanged(); });
    return true;
}

bool SimBalancingApplication::switchModuleState(const CModuleState& state)
{
    m_sentModuleStates.append(state);
    const Device* owner = device();
    if (owner && !owner->isConnected())
        return false;
    const bool refusedAtOnce = m_pScript->answer() == SimAnswerScript::Refuse;
    const QPointer<SimBalancingApplication> self(this);
    m_pScript->post(
        [self, state] {
            if (!self || !self->m_machine.command(state))
                return false;
            self->reportModuleState(self->m_machine.state());
            return true;
        },
        [self] { if (self) self->reportModuleState(self->m_machine.state()); });
    return !refusedAtOnce;
}

void SimBalancingApplication::holdModuleState(const CModuleState& state)
{
    m_machine.holdState(state);
    reportModuleState(m_machine.state());
}

void SimBalancingApplication::advance(int ms)
{
    m_rotor.advance(ms);
    m_machine.advance(ms, m_rotor);
    if (!isReporting())
        return;
    // Compared with what was last reported, so that a change made while the device was away
    // reaches the library with the next report.
    const CModuleState state = m_machine.state();
    if (state != getCachedModuleState())
        reportModuleState(state);
    reportUnbalance(m_rotor.measureUnbalance());
    reportRotationSpeed(m_rotor.measureRotationSpeed());
    for (const CDiagnosisValues& values : m_diagnosisStream.advance(ms, getCachedModuleParameters(), m_rotor))
        reportDiagnosisValues(values);
}

bool SimBalancingApplication::isReporting() const
{
    const Device* owner = device();
    return !owner || owner->isConnected();
}

// Diagnosis stream and requests.

bool SimBalancingApplication::postReportAgain(void (*report)(SimBalancingApplication&))
{
    if (!isReporting())
        return false;
    // Taken or refused, the device answers with what it holds.
    const QPointer<SimBalancingApplication> self(this);
    const auto answer = [self, report] { if (self) report(*self); };
    m_pScript->post([answer] { answer(); return true; }, answer);
    return true;
}

bool SimBalancingApplication::requestModuleState()
{
    return postReportAgain([](SimBalancingApplication& block) { block.reportModuleState(block.m_machine.state()); });
}

bool SimBalancingApplication::requestModuleParameters()
{
    return postReportAgain(
        [](SimBalancingApplication& block) { block.reportModuleParameters(block.getCachedModuleParameters()); });
}

bool SimBalancingApplication::requestActiveSet()
{
    if (!isReporting())
        return false;
    const QPointer<SimBalancingApplication> self(this);
    // A device that runs no set has nothing to send; it answers as to a refused command.
    m_pScript->post(
        [self] {
            if (!self)
                return false;
            const CSet active = self->getCachedActiveSet();
            if (!self->cachedSetNumbers().contains(active.setNumber()))
                return false;
            self->reportSet(active, true);
            return true;
        },
        [self] { if (self) emit self->setValueChanged(); });
    return true;
}

} // namespace tovren::Application::sim
