/*
 * Defines the name by which the neutral position test is reported and compared.
 */
#include "platform/common_types/balancing/NeutralPositionTestParameter.h"

namespace common_types::balancing {

const char* const NeutralPositionTestParameter::TEST_NAME = "neutralPosition";

} // namespace common_types::balancing
