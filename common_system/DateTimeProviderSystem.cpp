/*
 * Takes the time from std::time, so a clock adjustment can move it backwards.
 */
#include "common_system/DateTimeProviderSystem.h"

#include <ctime>

namespace common_system {

int64_t DateTimeProviderSystem::now() const
{
    return static_cast<int64_t>(std::time(nullptr));
}

} // namespace common_system
