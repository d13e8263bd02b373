#pragma once

#include "platform/application/DeviceSetCache.h"
#include "platform/common_messages/balancing/CDiagnosisValues.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CModuleState.h"
#include "platform/common_messages/balancing/CRotationSpeed.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CStatus.h"
#include "platform/common_messages/balancing/CUnbalance.h"
#include "platform/common_messages/balancing/CBalancingHeadPositions.h"
#include "platform/common_messages/balancing/CSenderState.h"
#include "platform/common_messages/balancing/CStrategyStat.h"
#include "platform/common_messages/balancing/CXYValues.h"
#include "platform/application/Plane.h"

#include <log4cxx/logger.h>

#include <QObject>

namespace tovren::Application {

class Device;
class ManualBalancingApplication;

// The balancing block of a device as the library sees it: the last records the device reported,
// and commands that queue a record to the device and return at once. The device's answer arrives
// later through the change signals; the getters then hold what it reported, which may be the old
// record when the device refused.
class BalancingApplication : public QObject
{
    Q_OBJECT

public:
    explicit BalancingApplication(QObject* parent = nullptr);
    ~BalancingApplication() override;

    static log4cxx::LoggerPtr getLogger();

    // Copies of the cache; default records while the device has reported nothing.
    virtual common_messages::balancing::CSet getCachedActiveSet() const;
    virtual common_messages::balancing::CSet getCachedSet(int setNumber) const;
    virtual QList<int> cachedSetNumbers() const;
    virtual common_messages::balancing::CModuleParameters getCachedModuleParameters() const;
    virtual common_messages::balancing::CModuleState getCachedModuleState() const;
    virtual common_messages::balancing::CUnbalance getCachedUnbalanceValues() const;
    virtual common_messages::balancing::CRotationSpeed getCachedRotationSpeedValues() const;

    // Status of the balancing module (errors and warnings per plane).
    virtual common_messages::balancing::CStatus getCachedStatus() const;

    virtual common_messages::balancing::CXYValues getCachedXYValues() const;
    // Invalid time stamp while no automatic balancing has reported its statistics.
    virtual common_messages::balancing::CStrategyStat getCachedStrategyStat() const;
    // Plane1 or Plane2; a default record for any other plane.
    virtual common_messages::balancing::CSenderState getCachedSenderState(Plane plane) const;
    virtual common_messages::balancing::CBalancingHeadPositions getCachedBalancingHeadPositions(Plane plane) const;

    // Diagnosis stream and requests.
    virtual common_messages::balancing::CDiagnosisValues getCachedDiagnosisValues() const;
    // Ask the device to report the record again; true when the request was queued. The answer comes
    // through the record's change signal; a bare block queues nothing.
    virtual bool requestModuleState();
    virtual bool requestModuleParameters();
    virtual bool requestActiveSet();

    // The device the block belongs to (its Qt parent); null for a block without one.
    virtual Device* device() const;
    // The device's pre-balancing calculation; null while the device offers none.
    virtual ManualBalancingApplication* manualBalancing() const;

    // Commands: true when the command was queued. A bare block has no transport and queues nothing.
    virtual bool sendActiveSet(const common_messages::balancing::CSet& set);
    virtual bool sendModuleParameters(const common_messages::balancing::CModuleParameters& parameters);
    virtual bool switchActiveSet(unsigned char setNumber);
    // Asks the module to change its state, or, in manual control and balancing-head diagnosis, to
    // move the motors as the record's sender parameters say. False when the device refuses the
    // command at once; whether it follows shows only through moduleStateChanged().
    virtual bool switchModuleState(const common_messages::balancing::CModuleState& state);

    // Asks where the weights of the plane stand (Unknown: both planes); the answer arrives through
    // balancingHeadPositionsChanged() per plane. False when no request may be sent now.
    virtual bool requestBalancingHeadPositions(Plane plane);
    virtual bool canRequestWeightPositions() const;

    // Asks for the identification data only the balancing block knows (its heads); the answer
    // arrives as the device's identificationReceived() with the additional data filled in. False
    // when nothing was sent: a bare block has no transport.
    virtual bool requestAdditionalIdentificationData();

signals:
    // The active set's values were reported (also unchanged, when the device refused a command).
    void setValueChanged();
    // The device runs another set; setValueChanged() follows.
    void currentSetChanged();
    void moduleParametersValueChanged();
    // Once per report, also when the reported record equals the cached one.
    void moduleStateChanged();
    void unbalanceValueChanged();
    void rotationSpeedValueChanged();

    // Once per status report, also when the flags did not change.
    void statusValueChanged();

    void XYValueChanged();
    // Once per plane the device reported; Plane1 or Plane2.
    void senderStateValueChanged(tovren::Application::Plane plane);
    void balancingHeadPositionsChanged(tovren::Application::Plane plane);
    // The cache holds the record already when this is emitted.
    void strategyStatReceived(common_messages::balancing::CStrategyStat stat);

    // Diagnosis stream and requests.
    // Once per diagnosis record, after the cache holds it; the record also travels by value.
    void diagnosisValueChanged();
    void diagnosisValueReceived(const common_messages::balancing::CDiagnosisValues& values);
    // The active set's record as it arrived, after setValueChanged().
    void setValueReceived(const common_messages::balancing::CSet& set);

protected:
    // What the device reports; each emits the signals above.
    void reportSet(const common_messages::balancing::CSet& set, bool active);
    // False, and nothing emitted, for a set the device does not hold.
    bool reportActiveSetNumber(int setNumber);
    void reportModuleParameters(const common_messages::balancing::CModuleParameters& parameters);
    void reportModuleState(const common_messages::balancing::CModuleState& state);
    void reportUnbalance(const common_messages::balancing::CUnbalance& unbalance);
    void reportRotationSpeed(const common_messages::balancing::CRotationSpeed& rotationSpeed);

    void reportStatus(const common_messages::balancing::CStatus& status);

    void reportXYValues(const common_messages::balancing::CXYValues& values);
    void reportStrategyStat(const common_messages::balancing::CStrategyStat& stat);
    // False, and nothing emitted, for a plane other than Plane1 and Plane2.
    bool reportSenderState(Plane plane, const common_messages::balancing::CSenderState& state);
    bool reportBalancingHeadPositions(Plane plane, const common_messages::balancing::CBalancingHeadPositions& positions);

    // Diagnosis stream and requests.
    void reportDiagnosisValues(const common_messages::balancing::CDiagnosisValues& values);

private:
    void announce(const DeviceSetCache<common_messages::balancing::CSet>::Change& change);

    DeviceSetCache<common_messages::balancing::CSet> m_sets;
    common_messages::balancing::CModuleParameters m_moduleParameters;
    common_messages::balancing::CModuleState m_moduleState;
    common_messages::balancing::CUnbalance m_unbalance;
    common_messages::balancing::CRotationSpeed m_rotationSpeed;

    common_messages::balancing::CStatus m_status;

    common_messages::balancing::CXYValues m_xyValues;
    common_messages::balancing::CStrategyStat m_strategyStat;
    common_messages::balancing::CSenderState m_senderStates[2];
    common_messages::balancing::CBalancingHeadPositions m_headPositions[2];

    // Diagnosis stream and requests.
    common_messages::balancing::CDiagnosisValues m_diagnosisValues;
};

} // namespace tovren::Application
