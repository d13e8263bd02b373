/*
 * Compares what all tests share, name and plane; overrides call this before casting to their own
 * type.
 */
#include "platform/common_types/balancing/TestParameterBase.h"

namespace common_types::balancing {

TestParameterBase::~TestParameterBase() = default;

bool TestParameterBase::equals(const TestParameterBase& other) const
{
    return getTestName() == other.getTestName() && m_plane == other.m_plane;
}

} // namespace common_types::balancing
