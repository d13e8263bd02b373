#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/CAutomaticBalancingParameters.h"
#include "platform/common_messages/balancing/CSenderControlParameters.h"
#include "platform/common_messages/balancing/CBalancingHeadTestParameters.h"

#include <QMetaType>

#include <memory>

namespace common_messages::balancing {

// What the balancing module of a device is doing, and the command that asks it to do something else.
// A record carries the parameters of its own state only: manual control and balancing-head diagnosis
// their motor command, automatic balancing its target, the balancing-head test its test; the others
// carry none. Setting the state makes or drops them to match.
class CModuleState : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(State moduleState READ getModuleState WRITE setModuleState)
    Q_PROPERTY(FinalizeReason finalizeReason READ getFinalizeReason WRITE setFinalizeReason)
    Q_PROPERTY(common_messages::balancing::CSenderControlParameters* manualControlParameters READ getManualControlParameters)
    Q_PROPERTY(common_messages::balancing::CSenderControlParameters* senderDiagnosisParameters READ getSenderDiagnosisParameters)
    Q_PROPERTY(common_messages::balancing::CAutomaticBalancingParameters* automaticBalancingParameters READ getAutomaticBalancingParameters)

public:
    enum State : int {
        STATE_IDLE = 0,
        STATE_AUTOMATIC_BALANCING = 1,
        STATE_MANUAL_CONTROL = 2,
        STATE_NEUTRAL_POSITION = 3,
        STATE_PRE_BALANCING = 4,
        STATE_BALANCING_HEAD_TEST = 5,
        STATE_SENDER_DIAGNOSIS = 6,
        STATE_INITIALISATION = 7,
    };
    Q_ENUM(State)

    // How the last run of the state ended, or that it still runs.
    enum FinalizeReason : int {
        FINALIZE_FINISHED = 0,
        FINALIZE_ERROR = 1,
        FINALIZE_RUNNING = 2,
    };
    Q_ENUM(FinalizeReason)

    // Takes any number: a device may report a state this library does not know.
    explicit CModuleState(int state = STATE_IDLE, QObject* parent = nullptr);
    CModuleState(const CModuleState& other);
    CModuleState& operator=(const CModuleState& other);
    ~CModuleState() override;

    State getModuleState() const { return m_moduleState; }
    void setModuleState(State state);
    FinalizeReason getFinalizeReason() const { return m_finalizeReason; }
    void setFinalizeReason(FinalizeReason reason) { m_finalizeReason = reason; }

    // Null unless the record is of that state (or a device left them out).
    CSenderControlParameters* getManualControlParameters() const { return m_manualControlParameters.get(); }
    CSenderControlParameters* getSenderDiagnosisParameters() const { return m_senderDiagnosisParameters.get(); }
    CAutomaticBalancingParameters* getAutomaticBalancingParameters() const { return m_automaticBalancingParameters.get(); }
    // The motor command of a manual-control or diagnosis record; null for every other state.
    SenderParameters* senderParameters() const;

    // Any state but idle, including one this library does not know.
    bool isNotIdle() const { return m_moduleState != STATE_IDLE; }

    // For a device that reports its state without the parameters belonging to it.
    void setManualControlParametersPresent(bool present) { m_manualControlParameters.setPresent(present); }
    void setSenderDiagnosisParametersPresent(bool present) { m_senderDiagnosisParameters.setPresent(present); }
    void setAutomaticBalancingParametersPresent(bool present) { m_automaticBalancingParameters.setPresent(present); }

    // Balancing-head test: a record of that state carries the test to run or running; a device may
    // also keep them on the record it reports when a test has ended, with the test's response. They
    // are no field of the record, so the record's == leaves them out; compare them with this.
    CBalancingHeadTestParameters* getTestParameters() const { return m_testParameters.get(); }
    void setTestParametersPresent(bool present);
    bool hasSameTestParameters(const CModuleState& other) const;

private:
    State m_moduleState = STATE_IDLE;
    FinalizeReason m_finalizeReason = FINALIZE_FINISHED;
    NestedRecord<CSenderControlParameters> m_manualControlParameters{this, false};
    NestedRecord<CSenderControlParameters> m_senderDiagnosisParameters{this, false};
    NestedRecord<CAutomaticBalancingParameters> m_automaticBalancingParameters{this, false};

    // Balancing-head test.
    std::unique_ptr<CBalancingHeadTestParameters> m_testParameters;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CModuleState)
Q_DECLARE_METATYPE(common_messages::balancing::CModuleState*)
