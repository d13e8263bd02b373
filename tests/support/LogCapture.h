#pragma once

#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace tovren::test {

class CapturingAppender;

// Records the lines written to one logger (and the loggers below it) while it lives, so a test can
// assert the exact lines. Meanwhile the logger is opened down to the given level and its lines go
// only here, not to the console.
class LogCapture
{
public:
    struct Entry
    {
        QString logger;
        QString level;   // "TRACE", "DEBUG", "INFO", "WARN", "ERROR"
        QString message; // as written: block indentation and, for located lines, " [file:line]"
        QString file;    // base name of the source file; empty for lines without a position
        int line = -1;
    };

    explicit LogCapture(const QString& loggerName,
                        const log4cxx::LevelPtr& threshold = log4cxx::Level::getTrace());
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Entry> entries() const;
    // The messages as written, optionally of one level only.
    QStringList messages(const QString& level = QString()) const;
    // The messages without the " [file:line]" of located lines; the indentation stays.
    QStringList texts(const QString& level = QString()) const;
    // Every line as "LEVEL text", the text as texts() gives it, to compare a sequence of levels too.
    QStringList textsWithLevel() const;
    void clear();

    // What the line says without its source position.
    static QString withoutLocation(const QString& message);

private:
    static QString textOf(const Entry& entry);

    log4cxx::LoggerPtr m_logger;
    log4cxx::LevelPtr m_previousLevel;
    bool m_previousAdditivity = true;
    std::shared_ptr<CapturingAppender> m_appender;
};

} // namespace tovren::test
