#pragma once

#include <string>
#include <type_traits>
#include <utility>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace tovren::format {

// A log message built ahead of writing, handed to the print wrapper with the source position.
class FormattedString
{
public:
    static FormattedString* fromFormatting(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;
    static FormattedString* fromStrings(const char* first, const char* second);
    static FormattedString* fromNothing();

#ifdef QT_CORE_LIB
    // %s arguments of a QString format are taken as Latin-1 texts, like every other text of the log.
    template<typename Format, typename... Args,
             std::enable_if_t<std::is_same_v<std::decay_t<Format>, QString>, int> = 0>
    static FormattedString* fromFormatting(const Format& format, Args... args)
    {
        const QByteArray latin1 = format.toLatin1();
        return fromFormattingString(latin1.constData(), args...);
    }
#endif

    const std::string& text() const { return m_text; }
    bool isEmpty() const { return m_text.empty(); }

private:
    explicit FormattedString(std::string text) : m_text(std::move(text)) {}
    static FormattedString* fromFormattingString(const char* format, ...);

    std::string m_text;
};

} // namespace tovren::format
