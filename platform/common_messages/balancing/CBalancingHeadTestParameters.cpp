/*
 * Manages a test record that is owned on the heap and may be missing. Copying duplicates the owned
 * record, so two parts do not share one.
 */
#include "platform/common_messages/balancing/CBalancingHeadTestParameters.h"

namespace common_messages::balancing {

using common_types::balancing::TestParameters;

CBalancingHeadTestParameters::CBalancingHeadTestParameters() : m_pTestParameters(std::make_unique<TestParameters>()) {}

// The pointer starts null here, so copying a part without a record allocates nothing.
CBalancingHeadTestParameters::CBalancingHeadTestParameters(const CBalancingHeadTestParameters& other)
{
    *this = other;
}

CBalancingHeadTestParameters& CBalancingHeadTestParameters::operator=(const CBalancingHeadTestParameters& other)
{
    if (this != &other)
        m_pTestParameters = other.m_pTestParameters ? std::make_unique<TestParameters>(*other.m_pTestParameters) : nullptr;
    return *this;
}

CBalancingHeadTestParameters::~CBalancingHeadTestParameters() = default;

void CBalancingHeadTestParameters::setTestParametersPresent(bool present)
{
    // An existing record keeps its values when asked for again; dropping it invalidates pointers
    // taken from getTestParameters().
    if (present && !m_pTestParameters)
        m_pTestParameters = std::make_unique<TestParameters>();
    else if (!present)
        m_pTestParameters.reset();
}

bool CBalancingHeadTestParameters::operator==(const CBalancingHeadTestParameters& other) const
{
    // Two missing records are equal, one missing is not; past this line both can be dereferenced.
    if (!m_pTestParameters || !other.m_pTestParameters)
        return !m_pTestParameters && !other.m_pTestParameters;
    return *m_pTestParameters == *other.m_pTestParameters;
}

} // namespace common_messages::balancing
