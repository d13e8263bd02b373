#pragma once

#include <cstdint>

namespace common_system {

// The wall clock as the engine sees it, replaceable so a test or a device can supply its own time.
class IDateTimeProvider
{
public:
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t now() const = 0;
    virtual ~IDateTimeProvider() = default;
};

} // namespace common_system
