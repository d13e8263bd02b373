#pragma once

#include "platform/log/FormattedString.h"

#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace log4cxx {

// Writes the system's log lines onto log4cxx loggers, indented by the current block depth.
class Log4CxxPrintWrapper
{
public:
    // One printf-style line; %s arguments are Latin-1 texts.
    static void print(const LoggerPtr& logger, const LevelPtr& level, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;

    // The message with its source position; returns the message, which the caller deletes.
    static tovren::format::FormattedString* print(const LoggerPtr& logger, const LevelPtr& level,
                                                  const char* file, int line,
                                                  tovren::format::FormattedString* message);

    static void printText(const LoggerPtr& logger, const LevelPtr& level, const std::string& text);

#ifdef QT_CORE_LIB
    static void print(const LoggerPtr& logger, const LevelPtr& level, const QString& text)
    {
        printText(logger, level, text.toStdString());
    }
#endif

    // Reads the configuration once: the properties file named by QUORVEL_LOG_CONFIG, else the
    // console at INFO. Called by every write; a host may call it early.
    static void ensureConfigured();
};

// The logger of failed checks.
LoggerPtr getQtAssertLogger();

// Writes a failed check at WARN on the assertion logger with its source position.
void warnFailedCheck(const char* file, int line, const char* what = nullptr);

namespace helpers {

// The nesting depth of the log, one per thread; lines a thread writes while its depth is raised are
// indented. Blocks of one thread leave the lines of every other thread alone.
class BlockIndentation
{
public:
    void incrementBlockDepth();
    void decrementBlockDepth();
    int depth() const;
};

BlockIndentation& blockIndentation();

// Raises the calling thread's block depth for the lifetime of the scope, so every way out lowers it
// again.
class BlockScope
{
public:
    BlockScope() { blockIndentation().incrementBlockDepth(); }
    ~BlockScope() { blockIndentation().decrementBlockDepth(); }
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;
};

} // namespace helpers
} // namespace log4cxx

// A failed precondition: WARN on the assertion logger, with file and line. The caller then returns
// its failure value.
#define QUORVEL_WARN_FAILED_CHECK() ::log4cxx::warnFailedCheck(__FILE__, __LINE__)
#define QUORVEL_WARN_FAILED_CHECK_MSG(text) ::log4cxx::warnFailedCheck(__FILE__, __LINE__, (text))

// Writes a formatted message with its source position when the level is enabled.
#define QUORVEL_LOG(logger, level, ...)                                                              \
    do {                                                                                             \
        const ::log4cxx::LoggerPtr& quorvelLogger_ = (logger);                                      \
        if (quorvelLogger_->isEnabledFor(level))                                                     \
            delete ::log4cxx::Log4CxxPrintWrapper::print(                                            \
                quorvelLogger_, (level), __FILE__, __LINE__,                                         \
                ::tovren::format::FormattedString::fromFormatting(__VA_ARGS__));                     \
    } while (false)

#define QUORVEL_TRACE(logger, ...) QUORVEL_LOG(logger, ::log4cxx::Level::getTrace(), __VA_ARGS__)
#define QUORVEL_DEBUG(logger, ...) QUORVEL_LOG(logger, ::log4cxx::Level::getDebug(), __VA_ARGS__)
#define QUORVEL_INFO(logger, ...) QUORVEL_LOG(logger, ::log4cxx::Level::getInfo(), __VA_ARGS__)
#define QUORVEL_WARN(logger, ...) QUORVEL_LOG(logger, ::log4cxx::Level::getWarn(), __VA_ARGS__)
#define QUORVEL_ERROR(logger, ...) QUORVEL_LOG(logger, ::log4cxx::Level::getError(), __VA_ARGS__)
