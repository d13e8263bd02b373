/*
 * Names the motor movement test and extends the base comparison to both positions and directions.
 */
#include "platform/common_types/balancing/MotorMovementParameter.h"

namespace common_types::balancing {

const char* const MotorMovementParameter::TEST_NAME = "motorMovement";

bool MotorMovementParameter::equals(const TestParameterBase& other) const
{
    if (!TestParameterBase::equals(other))
        return false;
    // Reached only with equal names, which this unchecked cast relies on.
    const auto& movement = static_cast<const MotorMovementParameter&>(other);
    // Values compare as stored: positions 0 and 448 differ, although they are one full turn apart.
    return m_positionMotor1 == movement.m_positionMotor1 && m_positionMotor2 == movement.m_positionMotor2
        && m_directionMotor1 == movement.m_directionMotor1 && m_directionMotor2 == movement.m_directionMotor2;
}

} // namespace common_types::balancing
