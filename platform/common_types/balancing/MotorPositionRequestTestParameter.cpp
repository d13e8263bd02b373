/*
 * Defines the name by which the motor position request is reported and compared.
 */
#include "platform/common_types/balancing/MotorPositionRequestTestParameter.h"

namespace common_types::balancing {

const char* const MotorPositionRequestTestParameter::TEST_NAME = "motorPositionRequest";

} // namespace common_types::balancing
