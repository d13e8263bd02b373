/*
 * Builds and copies the automatic-balancing record; a copy starts with the defaults and no parent,
 * then takes the fields by assignment.
 */
#include "platform/common_messages/balancing/CAutomaticBalancingParameters.h"

namespace common_messages::balancing {

CAutomaticBalancingParameters::CAutomaticBalancingParameters(QObject* parent) : Reflectable(parent)
{
}

CAutomaticBalancingParameters::CAutomaticBalancingParameters(const CAutomaticBalancingParameters& other)
    : CAutomaticBalancingParameters()
{
    *this = other;
}

CAutomaticBalancingParameters& CAutomaticBalancingParameters::operator=(const CAutomaticBalancingParameters& other)
{
    if (this == &other)
        return *this;
    // Only the fields are copied; the target keeps its parent. A new field needs a line here too.
    m_targetUnbalance = other.m_targetUnbalance;
    m_timeout = other.m_timeout;
    m_start = other.m_start;
    m_clearMatrixCache = other.m_clearMatrixCache;
    return *this;
}

CAutomaticBalancingParameters::~CAutomaticBalancingParameters() = default;

} // namespace common_messages::balancing
