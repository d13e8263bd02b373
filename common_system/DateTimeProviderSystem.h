#pragma once

#include "common_system/IDateTimeProvider.h"

namespace common_system {

// The operating system's calendar time in whole seconds.
class DateTimeProviderSystem : public IDateTimeProvider
{
public:
    int64_t now() const override;
};

} // namespace common_system
