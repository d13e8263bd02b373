// The log's printf-style messages: the input is a format text, then its arguments, each after a NUL
// byte. The format may be any text; its conversions are kept where they are of the kinds the library's
// messages use (%d %i %u %x %f %e %g %s with flags, width and precision of up to two digits, at most four
// of them), and any other percent sign is written as a literal one, since a conversion that does not
// match its argument is a fault the compiler catches at every real call. Each message goes through
// every way the library writes one, and its text must be what printf makes of it.
#include "fuzz/support/FuzzEnvironment.h"
#include "platform/log/FormattedString.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The formats are checked above at run time against their arguments.
#pragma clang diagnostic ignored "-Wformat-nonliteral"
#pragma clang diagnostic ignored "-Wformat-security"

namespace {

using tovren::format::FormattedString;
using tovren::fuzz::FuzzEnvironment;

constexpr std::size_t MaxArguments = 4;

enum class Kind { Int, Unsigned, Double, Text };

struct Message
{
    std::string format;
    std::vector<Kind> kinds;
    std::vector<std::string> arguments;
};

// The flags C defines for the conversion; any other flag there is undefined behaviour.
const char* allowedFlags(char conversion)
{
    switch (conversion) {
    case 's':
        return "-";
    case 'd':
    case 'i':
    case 'u':
        return "-+ 0";
    default:
        return "-+ #0";
    }
}

Kind kindOf(char conversion)
{
    switch (conversion) {
    case 'd':
    case 'i':
        return Kind::Int;
    case 'u':
    case 'x':
        return Kind::Unsigned;
    case 's':
        return Kind::Text;
    default:
        return Kind::Double;
    }
}

std::size_t digits(const std::string& text, std::size_t at)
{
    std::size_t count = 0;
    while (count < 2 && at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9')
        ++count;
    return count;
}

// Parses one conversion at text[at] == '%'; its length, or 0 when it is not one to keep.
std::size_t conversionLength(const std::string& text, std::size_t at, char* conversion)
{
    std::size_t end = at + 1;
    while (end < text.size() && end - at <= 5 && std::strchr("-+ #0", text[end]))
        ++end;
    const std::size_t flagsEnd = end;
    end += digits(text, end);
    if (end < text.size() && text[end] == '.') {
        ++end;
        end += digits(text, end);
    }
    if (end >= text.size() || !std::strchr("diuxfegs", text[end]))
        return 0;
    *conversion = text[end];
    for (std::size_t i = at + 1; i < flagsEnd; ++i) {
        if (!std::strchr(allowedFlags(*conversion), text[i]))
            return 0;
    }
    return end + 1 - at;
}

Message parse(const uint8_t* data, std::size_t size)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += char(data[i]);
    }
    Message message;
    message.arguments.assign(parts.begin() + 1, parts.end());
    const std::string& raw = parts.front();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            message.format += raw[i];
            continue;
        }
        if (i + 1 < raw.size() && raw[i + 1] == '%') {
            message.format += "%%";
            ++i;
            continue;
        }
        char conversion = 0;
        const std::size_t length = message.kinds.size() < MaxArguments ? conversionLength(raw, i, &conversion) : 0;
        if (length == 0) {
            message.format += "%%";
            continue;
        }
        message.format += raw.substr(i, length);
        message.kinds.push_back(kindOf(conversion));
        i += length - 1;
    }
    message.arguments.resize(std::max(message.arguments.size(), message.kinds.size()));
    return message;
}

// Calls sink with one value of the right type per conversion, read from its argument text.
template <typename Sink, typename... Values>
void withArguments(const Message& message, const Sink& sink, Values... values)
{
    constexpr std::size_t index = sizeof...(Values);
    if constexpr (index < MaxArguments) {
        if (index < message.kinds.size()) {
            const char* text = message.arguments[index].c_str();
            switch (message.kinds[index]) {
            case Kind::Int:
                return withArguments(message, sink, values..., int(std::strtoll(text, nullptr, 0)));
            case Kind::Unsigned:
                return withArguments(message, sink, values..., unsigned(std::strtoull(text, nullptr, 0)));
            case Kind::Double:
                return withArguments(message, sink, values..., std::strtod(text, nullptr));
            case Kind::Text:
                return withArguments(message, sink, values..., text);
            }
        }
    }
    sink(values...);
}

const log4cxx::LoggerPtr& logger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.fuzz.LogFormat");
    return logger;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Message message = parse(data, size);
    const char* format = message.format.c_str();
    const log4cxx::LevelPtr level = log4cxx::Level::getWarn();
    const log4cxx::helpers::BlockScope block;

    withArguments(message, [&](auto... values) {
        const int needed = std::snprintf(nullptr, 0, format, values...);
        FuzzEnvironment::expect(needed >= 0, "printf can format the message");
        std::vector<char> expected(std::size_t(needed) + 1);
        std::snprintf(expected.data(), expected.size(), format, values...);
        const std::string text(expected.data(), std::size_t(needed));

        const std::unique_ptr<FormattedString> plain(FormattedString::fromFormatting(format, values...));
        FuzzEnvironment::expect(plain->text() == text, "a message reads as printf formats it");
        const std::unique_ptr<FormattedString> fromQString(
            FormattedString::fromFormatting(QString::fromLatin1(format), values...));
        FuzzEnvironment::expect(fromQString->text() == text, "a QString format reads as its Latin-1 text");

        log4cxx::Log4CxxPrintWrapper::print(logger(), level, format, values...);
        QUORVEL_WARN(logger(), format, values...);
    });

    const std::string& first = message.arguments.empty() ? message.format : message.arguments.front();
    QUORVEL_WARN_FAILED_CHECK_MSG(first.c_str());
    log4cxx::Log4CxxPrintWrapper::print(logger(), level, QString::fromUtf8(first.c_str()));
    delete FormattedString::fromStrings(format, first.c_str());
    return 0;
}
