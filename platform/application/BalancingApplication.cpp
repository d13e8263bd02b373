/*
 * Keeps the latest reported balancing records and hands out copies of them. Data comes in through
 * the report methods, which write the cache first and emit afterwards, so a directly connected
 * slot that calls the matching getter already reads the new value. Sets take a longer path: the
 * set cache returns a change description, and announce turns it into signals. The send, switch and
 * request methods here transmit nothing and return false, leaving the cache untouched.
 */
#include "platform/application/BalancingApplication.h"

#include "platform/application/Device.h"
#include "platform/common_messages/RecordMetaTypes.h"

namespace tovren::Application {

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::CRotationSpeed;
using common_messages::balancing::CSet;
using common_messages::balancing::CStatus;
using common_messages::balancing::CUnbalance;
using common_messages::balancing::CBalancingHeadPositions;
using common_messages::balancing::CSenderState;
using common_messages::balancing::CStrategyStat;
using common_messages::balancing::CXYValues;

namespace {

// Guards the per-plane members: toTypes() serves as an index only after this check has passed, so
// another plane value never reaches them.
bool isOnePlane(Plane plane)
{
    return plane == Plane::Plane1 || plane == Plane::Plane2;
}

} // namespace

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

CStatus BalancingApplication::getCachedStatus() const
{
    return m_status;
}

CXYValues BalancingApplication::getCachedXYValues() const
{
    return m_xyValues;
}

CStrategyStat BalancingApplication::getCachedStrategyStat() const
{
    return m_strategyStat;
}

CSenderState BalancingApplication::getCachedSenderState(Plane plane) const
{
    // Another plane gives a default-constructed record rather than an error, whereas
    // reportSenderState answers false for it.
    return isOnePlane(plane) ? m_senderStates[plane.toTypes()] : CSenderState();
}

CBalancingHeadPositions BalancingApplication::getCachedBalancingHeadPositions(Plane plane) const
{
    return isOnePlane(plane) ? m_headPositions[plane.toTypes()] : CBalancingHeadPositions();
}

Device* BalancingApplication::device() const
{
    // The device is found through the QObject parent and not stored; the result is null when there
    // is no parent or it is not a Device.
    return qobject_cast<Device*>(parent());
}

ManualBalancingApplication* BalancingApplication::manualBalancing() const
{
    return nullptr;
}

bool BalancingApplication::sendActiveSet(const CSet&)
{
    // False tells the caller that nothing was sent; the given set is not cached either, as only
    // reportSet stores one.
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

bool BalancingApplication::requestBalancingHeadPositions(Plane)
{
    return false;
}

bool BalancingApplication::canRequestWeightPositions() const
{
    return false;
}

void BalancingApplication::reportSet(const CSet& set, bool active)
{
    // Signals from announce come before setValueReceived. That last signal follows each report of
    // an active set, even if the change description has neither flag set, and it carries the
    // reported values themselves.
    announce(m_sets.store(set, active));
    if (active)
        emit setValueReceived(set);
}

bool BalancingApplication::reportActiveSetNumber(int setNumber)
{
    // A number can be activated only after its set was reported with reportSet. An unknown one is
    // refused before the cache is touched, so no signal is emitted.
    if (!m_sets.hasSet(setNumber))
        return false;
    announce(m_sets.activate(setNumber));
    return true;
}

void BalancingApplication::reportModuleParameters(const CModuleParameters& parameters)
{
    // No comparison with the old record: a report of equal values emits the signal again, as in
    // the other single-record reports below.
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

void BalancingApplication::reportStatus(const CStatus& status)
{
    m_status = status;
    emit statusValueChanged();
}

void BalancingApplication::reportXYValues(const CXYValues& values)
{
    m_xyValues = values;
    emit XYValueChanged();
}

void BalancingApplication::reportStrategyStat(const CStrategyStat& stat)
{
    m_strategyStat = stat;
    emit strategyStatReceived(m_strategyStat);
}

bool BalancingApplication::reportSenderState(Plane plane, const CSenderState& state)
{
    if (!isOnePlane(plane))
        return false;
    m_senderStates[plane.toTypes()] = state;
    // The signal names the plane only; receivers fetch the record with
    // getCachedSenderState(plane), which is why the record is stored first.
    emit senderStateValueChanged(plane);
    return true;
}

bool BalancingApplication::reportBalancingHeadPositions(Plane plane, const CBalancingHeadPositions& positions)
{
    if (!isOnePlane(plane))
        return false;
    m_headPositions[plane.toTypes()] = positions;
    emit balancingHeadPositionsChanged(plane);
    return true;
}

void BalancingApplication::announce(const DeviceSetCache<CSet>::Change& change)
{
    // The two flags are tested independently, and the switch is announced before the values. With
    // activeSwitched false and activeValues true, only setValueChanged is emitted; with both true,
    // currentSetChanged comes first.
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
    // Returns false without waiting or emitting; getCachedModuleState keeps giving the last
    // reported state.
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
    // The first signal only says that the cache is new. The second carries the record, so a
    // receiver on a queued connection gets the values of this very report, even if a later one has
    // replaced the cache by the time its slot runs.
    emit diagnosisValueChanged();
    emit diagnosisValueReceived(values);
}

bool BalancingApplication::requestAdditionalIdentificationData()
{
    return false;
}

} // namespace tovren::Application
