/*
 * Names the motor drive test and adds the driving time to the base comparison.
 */
#include "platform/common_types/balancing/MotorTestParameter.h"

namespace common_types::balancing {

const char* const MotorTestParameter::TEST_NAME = "motorDrive";

bool MotorTestParameter::equals(const TestParameterBase& other) const
{
    // The name check has to run before the cast, which does no checking itself.
    return TestParameterBase::equals(other)
        && m_drivingTimeInMs == static_cast<const MotorTestParameter&>(other).m_drivingTimeInMs;
}

} // namespace common_types::balancing
