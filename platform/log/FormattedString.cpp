/*
 * Builds log messages on the heap from printf-style arguments, two texts or nothing; whoever
 * receives the pointer has to delete it.
 */
#include "platform/log/FormattedString.h"

#include "platform/log/Formatting.h"

#include <cstdarg>

namespace tovren::format {

FormattedString* FormattedString::fromFormatting(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = detail::vformat(format, args);
    va_end(args);
    return new FormattedString(std::move(text));
}

// Receives the Latin-1 bytes of a QString format, which need to live only until this call returns,
// as the result owns its text.
FormattedString* FormattedString::fromFormattingString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = detail::vformat(format, args);
    va_end(args);
    return new FormattedString(std::move(text));
}

FormattedString* FormattedString::fromStrings(const char* first, const char* second)
{
    // Null counts as empty text, because a std::string must not be built from a null pointer.
    std::string text = first ? first : "";
    text += second ? second : "";
    return new FormattedString(std::move(text));
}

FormattedString* FormattedString::fromNothing()
{
    return new FormattedString(std::string());
}

} // namespace tovren::format
