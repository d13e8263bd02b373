/*
 * Keeps a module state and the parameters that go with it in step. Setting the state decides which
 * parameter records exist, while copying takes state and parameters as they are, even where a
 * device's report departs from that pairing.
 */
#include "platform/common_messages/balancing/CModuleState.h"

namespace common_messages::balancing {

CModuleState::CModuleState(int state, QObject* parent) : Reflectable(parent)
{
    // State has int as its fixed underlying type, so any number converts; 9 is kept as 9 and gets
    // no parameters.
    setModuleState(static_cast<State>(state));
}

CModuleState::CModuleState(const CModuleState& other) : CModuleState()
{
    *this = other;
}

CModuleState& CModuleState::operator=(const CModuleState& other)
{
    if (this == &other)
        return *this;
    // Written directly, because setModuleState() would drop, for example, test parameters kept on
    // an idle record.
    m_moduleState = other.m_moduleState;
    m_finalizeReason = other.m_finalizeReason;
    m_manualControlParameters.assign(other.m_manualControlParameters);
    m_senderDiagnosisParameters.assign(other.m_senderDiagnosisParameters);
    m_automaticBalancingParameters.assign(other.m_automaticBalancingParameters);

    m_testParameters =
        other.m_testParameters ? std::make_unique<CBalancingHeadTestParameters>(*other.m_testParameters) : nullptr;
    return *this;
}

CModuleState::~CModuleState() = default;

void CModuleState::setModuleState(State state)
{
    m_moduleState = state;
    m_manualControlParameters.setPresent(state == STATE_MANUAL_CONTROL);
    m_senderDiagnosisParameters.setPresent(state == STATE_SENDER_DIAGNOSIS);
    m_automaticBalancingParameters.setPresent(state == STATE_AUTOMATIC_BALANCING);

    // Going from 5 to 0 deletes the test parameters, so a caller who wants them on an ended test
    // must set them present after the state.
    setTestParametersPresent(state == STATE_BALANCING_HEAD_TEST);
}

SenderParameters* CModuleState::senderParameters() const
{
    const CSenderControlParameters* control = m_moduleState == STATE_MANUAL_CONTROL ? getManualControlParameters()
        : m_moduleState == STATE_SENDER_DIAGNOSIS                                  ? getSenderDiagnosisParameters()
                                                                                   : nullptr;
    // Also null when the state matches but its parameters were left out.
    return control ? control->getSenderParameters() : nullptr;
}

// Balancing-head test.

void CModuleState::setTestParametersPresent(bool present)
{
    if (present && !m_testParameters)
        m_testParameters = std::make_unique<CBalancingHeadTestParameters>();
    else if (!present)
        m_testParameters.reset();
}

bool CModuleState::hasSameTestParameters(const CModuleState& other) const
{
    // Presence is compared first, so neither pointer is null below.
    if (!m_testParameters || !other.m_testParameters)
        return !m_testParameters && !other.m_testParameters;
    return *m_testParameters == *other.m_testParameters;
}

} // namespace common_messages::balancing
