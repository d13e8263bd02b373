/*
 * Copies the strategy choice and iteration count directly and the fine tuning through its nested
 * record. Copy construction runs the same assignment on a parentless default object.
 */
#include "platform/common_messages/balancing/CSinglePlaneMinimization.h"

namespace common_messages::balancing {

CSinglePlaneMinimization::CSinglePlaneMinimization(QObject* parent) : Reflectable(parent)
{
}

CSinglePlaneMinimization::CSinglePlaneMinimization(const CSinglePlaneMinimization& other) : CSinglePlaneMinimization()
{
    *this = other;
}

CSinglePlaneMinimization& CSinglePlaneMinimization::operator=(const CSinglePlaneMinimization& other)
{
    if (this == &other)
        return *this;
    m_minimizationStrategy = other.m_minimizationStrategy;
    m_iterationCount = other.m_iterationCount;
    // The self-assignment check above keeps this call from receiving its own record as the source.
    m_parameters.assign(other.m_parameters);
    return *this;
}

CSinglePlaneMinimization::~CSinglePlaneMinimization() = default;

} // namespace common_messages::balancing
