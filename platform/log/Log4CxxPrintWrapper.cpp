/*
 * Passes log lines to log4cxx. Each write first makes sure the configuration is in place, drops
 * the line if its level is disabled, then builds the text, indents it by the calling thread's
 * block depth and hands it over. Failed checks take the same path through print(), and BlockScope
 * changes the depth that indented() reads.
 */
#include "platform/log/Log4CxxPrintWrapper.h"

#include "platform/log/Formatting.h"

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/propertyconfigurator.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace log4cxx {
namespace {

// Per thread: work that logs from a thread of its own must not have its lines indented by a block
// that another thread happens to be inside, nor indent theirs.
thread_local int t_blockDepth = 0;

const char* baseName(const char* path)
{
    if (!path)
        return "";
    const char* slash = std::strrchr(path, '/');
    // The result points into the given path, so it lives no longer than that; a path without a
    // slash comes back whole.
    return slash ? slash + 1 : path;
}

std::string indented(const std::string& text)
{
    const int depth = t_blockDepth;
    if (depth <= 0)
        return text;
    // Two spaces per level, so depth 3 gives six; only the start of the text is indented, not
    // further lines within it.
    return std::string(static_cast<size_t>(depth) * 2, ' ') + text;
}

} // namespace

void Log4CxxPrintWrapper::ensureConfigured()
{
    static std::once_flag once;
    // Concurrent first writers wait here until the setup is finished. The lambda must not log
    // through this class, since it would enter the same call_once again.
    std::call_once(once, [] {
        const char* file = std::getenv("QUORVEL_LOG_CONFIG");
        // A variable that is set but empty counts as not set.
        if (file && *file) {
            PropertyConfigurator::configure(File(file));
            return;
        }
        LoggerPtr root = Logger::getRootLogger();
        // Without this test a host's own setup would gain a second output and have its root level
        // reset to INFO.
        if (!root->getAllAppenders().empty())
            return; // configured by the host already
        LayoutPtr layout(new PatternLayout(LOG4CXX_STR("%d{HH:mm:ss.SSS} %-5p %c - %m%n")));
        AppenderPtr console(new ConsoleAppender(layout, ConsoleAppender::getSystemErr()));
        root->addAppender(console);
        root->setLevel(Level::getInfo());
    });
}

void Log4CxxPrintWrapper::print(const LoggerPtr& logger, const LevelPtr& level, const char* format, ...)
{
    // Has to precede the level test, because the configuration decides which levels are enabled.
    ensureConfigured();
    if (!logger || !logger->isEnabledFor(level))
        return;
    va_list args;
    va_start(args, format);
    const std::string text = tovren::format::detail::vformat(format, args);
    va_end(args);
    // forcedLog() does not test the level again; that was done above.
    logger->forcedLog(level, indented(text));
}

void Log4CxxPrintWrapper::printText(const LoggerPtr& logger, const LevelPtr& level, const std::string& text)
{
    ensureConfigured();
    if (!logger || !logger->isEnabledFor(level))
        return;
    logger->forcedLog(level, indented(text));
}

tovren::format::FormattedString* Log4CxxPrintWrapper::print(const LoggerPtr& logger, const LevelPtr& level,
                                                            const char* file, int line,
                                                            tovren::format::FormattedString* message)
{
    ensureConfigured();
    // The message is handed back even when nothing is written, so the caller can delete it in
    // either case.
    if (!logger || !logger->isEnabledFor(level))
        return message;
    // A null or empty message leaves just the position: "ready" becomes "ready [Pump.cpp:42]", no
    // text becomes "[Pump.cpp:42]".
    std::string text = message ? message->text() : std::string();
    if (!text.empty())
        text += ' ';
    text += '[';
    text += baseName(file);
    text += ':';
    text += std::to_string(line);
    text += ']';
    logger->forcedLog(level, indented(text), spi::LocationInfo(file, baseName(file), "", line));
    return message;
}

LoggerPtr getQtAssertLogger()
{
    static const LoggerPtr logger = Logger::getLogger("tovren.QtAssert");
    return logger;
}

void warnFailedCheck(const char* file, int line, const char* what)
{
    const LoggerPtr& logger = getQtAssertLogger();
    Log4CxxPrintWrapper::ensureConfigured();
    // Tested before the message is built, which saves an allocation when WARN is off.
    if (!logger->isEnabledFor(Level::getWarn()))
        return;
    // print() returns the message it was given, so this delete frees the object created in the
    // argument.
    delete Log4CxxPrintWrapper::print(logger, Level::getWarn(), file, line,
                                      what ? tovren::format::FormattedString::fromStrings("check failed: ", what)
                                           : tovren::format::FormattedString::fromNothing());
}

namespace helpers {

void BlockIndentation::incrementBlockDepth()
{
    ++t_blockDepth;
}

void BlockIndentation::decrementBlockDepth()
{
    // Never below zero, so an unbalanced decrement cannot shift every later line.
    if (t_blockDepth > 0)
        --t_blockDepth;
}

int BlockIndentation::depth() const
{
    return t_blockDepth;
}

// All threads share this instance, but it holds no state: its methods work on the calling thread's
// own counter.
BlockIndentation& blockIndentation()
{
    static BlockIndentation instance;
    return instance;
}

} // namespace helpers
} // namespace log4cxx
