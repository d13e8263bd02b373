/*
 * Names the circle test and compares two of its parameters by name, plane and range.
 */
#include "platform/common_types/balancing/CircleTestParameter.h"

namespace common_types::balancing {

const char* const CircleTestParameter::TEST_NAME = "circle";

bool CircleTestParameter::equals(const TestParameterBase& other) const
{
    // The base comparison must come first, since the cast relies on equal names.
    return TestParameterBase::equals(other)
        && m_rangeInResolution == static_cast<const CircleTestParameter&>(other).m_rangeInResolution;
}

} // namespace common_types::balancing
