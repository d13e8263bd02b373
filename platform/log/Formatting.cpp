/*
 * Formats into a stack buffer first and makes a second pass into an exactly sized one only when
 * the text is longer.
 */
#include "platform/log/Formatting.h"

#include <cstdio>
#include <vector>

namespace tovren::format::detail {

std::string vformat(const char* format, va_list args)
{
    if (!format)
        return std::string();
    char buffer[512];
    va_list copy;
    // The first pass uses up the copy, so args is still fresh for the second.
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (needed < 0)
        return std::string();
    // The count leaves out the terminator: 511 characters fit here, while 512 need a large buffer
    // of 513 bytes.
    if (static_cast<size_t>(needed) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(needed));
    std::vector<char> large(static_cast<size_t>(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, args);
    return std::string(large.data(), static_cast<size_t>(needed));
}

} // namespace tovren::format::detail
