#pragma once

#include <optional>

namespace common_system {

// The enumerator an int read from a store, a file or a device names, when it lies in first..last;
// nothing otherwise. The int is checked before it becomes the enumeration: a value outside an
// enumeration's range is undefined for an enumeration without a fixed type, and indexes tables out
// of bounds for the others.
template <typename Enum>
std::optional<Enum> enumInRange(int value, Enum first, Enum last)
{
    if (value < static_cast<int>(first) || value > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(value);
}

} // namespace common_system
