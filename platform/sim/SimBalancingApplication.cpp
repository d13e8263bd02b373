#include "platform/sim/SimBalancingApplication.h"

#include "platform/application/Device.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimAnswerScript.h"

#include <QPointer>

namespace tovren::Application::sim {

using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::CSet;
using common_messages::balancing::CStatus;
using common_messages::balancing::CUnbalanceSensor;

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
    reportStatus(currentStatus());
}

bool SimBalancingApplication::isReporting() const
{
    const Device* owner = device();
    return !owner || owner->isConnected();
}

void SimBalancingApplication::setStatusFlag(Plane plane, int flag, bool set)
{
    if (plane != Plane::Plane1 && plane != Plane::Plane2) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    CStatus::Status status = m_scriptedStatus.planeFilteredData(plane);
    status.setFlag(flag, set);
    m_scriptedStatus.setPlaneData(plane, status);
}

CStatus SimBalancingApplication::currentStatus() const
{
    using Flag = CStatus::Status::Flag;
    const CSet active = getCachedActiveSet();
    CStatus result;
    for (const Plane plane : {Plane(Plane::Plane1), Plane(Plane::Plane2)}) {
        CStatus::Status status = m_scriptedStatus.planeFilteredData(plane);
        if (m_rotor.isRamping())
            status.setFlag(Flag::RotationSpeedOutOfLockShortTime);
        const CUnbalanceSensor* sensor =
            plane == Plane::Plane1 ? active.getUnbalanceSensor1() : active.getUnbalanceSensor2();
        if (sensor && m_rotor.unbalanceMagnitude(plane) > sensor->getLimit2())
            status.setFlag(Flag::UnbalanceLimit2Exceeded);
        // The sync marker is news, not a fault; the other flags of a group are its errors.
        const bool speedError = status.anyFlag(Flag::RotationSpeedSensorFailure, Flag::RotationSpeedReserved6);
        const bool unbalanceError = status.anyFlag(Flag::UnbalanceSensorFailure, Flag::UnbalanceLimit2Exceeded);
        const bool headError = status.anyFlag(Flag::TransmitterShortCircuit, Flag::TestUnbalanceNull);
        status.setFlag(Flag::RotationSpeedGroupError, speedError || status.flag(Flag::RotationSpeedGroupError));
        status.setFlag(Flag::UnbalanceGroupError, unbalanceError || status.flag(Flag::UnbalanceGroupError));
        status.setFlag(Flag::BalancingHeadGroupError, headError || status.flag(Flag::BalancingHeadGroupError));
        // The balancing-time warning alone is no error.
        const bool ungroupedError = status.flag(Flag::StrategyNotSupported)
            || status.anyFlag(Flag::UnbalanceIncreases, Flag::UnbalanceNotReducible);
        status.setFlag(Flag::OverallError, status.flag(Flag::OverallError) || ungroupedError
                           || status.anyFlag(Flag::RotationSpeedGroupError, Flag::BalancingHeadGroupError));
        result.setPlaneData(plane, status);
    }
    return result;
}

} // namespace tovren::Application::sim
