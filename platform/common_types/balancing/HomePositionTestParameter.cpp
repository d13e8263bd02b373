/*
 * Defines the name by which the home position test is reported and compared.
 */
#include "platform/common_types/balancing/HomePositionTestParameter.h"

namespace common_types::balancing {

const char* const HomePositionTestParameter::TEST_NAME = "homePosition";

} // namespace common_types::balancing
