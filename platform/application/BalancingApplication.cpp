#include "platform/application/BalancingApplication.h"

#include "platform/application/Device.h"
#include "platform/common_messages/RecordMetaTypes.h"

namespace tovren::Application {

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::CRotationSpeed;
using common_messages::balancing::CSet;
using common_messages::balancing::CUnbalance;

BalancingApplication::BalancingApplication(QObject* parent)
    : QObject(parent)
{
    // The diagnosis record travels by value through queued connections.
    common_messages::registerRecordMetaTypes();
}

BalancingApplication::~BalancingApplication() = default;

log4cxx::LoggerPtr BalancingApplication::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.BalancingApplication");
    return logger;
}

CSet BalancingApplication::getCachedActiveSet() const
{
    return m_sets.activeSet();
}

CSet BalancingApplication::getCachedSet(int setNumber) const
{
    return m_sets.set(setNumber);
}

QList<int> BalancingApplication::cachedSetNumbers() const
{
    return m_sets.setNumbers();
}

CModuleParameters BalancingApplication::getCachedModuleParameters() const
{
    return m_moduleParameters;
}

CModuleState BalancingApplication::getCachedModuleState() const
{
    return m_moduleState;
}

CUnbalance BalancingApplication::getCachedUnbalanceValues() const
{
    return m_unbalance;
}

CRotationSpeed BalancingApplication::getCachedRotationSpeedValues() const
{
    return m_rotationSpeed;
}

Device* BalancingApplication::device() const
{
    return qobject_cast<Device*>(parent());
}

ManualBalancingApplication* BalancingApplication::manualBalancing() const
{
    return nullptr;
}

bool BalancingApplication::sendActiveSet(const CSet&)
{
    return false;
}

bool BalancingApplication::sendModuleParameters(const CModuleParameters&)
{
    return false;
}

bool BalancingApplication::switchActiveSet(unsigned char)
{
    return false;
}

bool BalancingApplication::switchModuleState(const CModuleState&)
{
    return false;
}

void BalancingApplication::reportSet(const CSet& set, bool active)
{
    announce(m_sets.store(set, active));
    if (active)
        emit setValueReceived(set);
}

bool BalancingApplication::reportActiveSetNumber(int setNumber)
{
    if (!m_sets.hasSet(setNumber))
        return false;
    announce(m_sets.activate(setNumber));
    return true;
}

void BalancingApplication::reportModuleParameters(const CModuleParameters& parameters)
{
    m_moduleParameters = parameters;
    emit moduleParametersValueChanged();
}

void BalancingApplication::reportModuleState(const CModuleState& state)
{
    m_moduleState = state;
    emit moduleStateChanged();
}

void BalancingApplication::reportUnbalance(const CUnbalance& unbalance)
{
    m_unbalance = unbalance;
    emit unbalanceValueChanged();
}

void BalancingApplication::reportRotationSpeed(const CRotationSpeed& rotationSpeed)
{
    m_rotationSpeed = rotationSpeed;
    emit rotationSpeedValueChanged();
}

void BalancingApplication::announce(const DeviceSetCache<CSet>::Change& change)
{
    if (change.activeSwitched)
        emit currentSetChanged();
    if (change.activeValues)
        emit setValueChanged();
}

// Diagnosis stream and requests.

CDiagnosisValues BalancingApplication::getCachedDiagnosisValues() const
{
    return m_diagnosisValues;
}

bool BalancingApplication::requestModuleState()
{
    return false;
}

bool BalancingApplication::requestModuleParameters()
{
    return false;
}

bool BalancingApplication::requestActiveSet()
{
    return false;
}

void BalancingApplication::reportDiagnosisValues(const CDiagnosisValues& values)
{
    m_diagnosisValues = values;
    emit diagnosisValueChanged();
    emit diagnosisValueReceived(values);
}

} // namespace tovren::Application
