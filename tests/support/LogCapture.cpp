#include "tests/support/LogCapture.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/spi/loggingevent.h>

#include <QMutexLocker>
#include <QRegularExpression>

namespace tovren::test {

// The appender behind LogCapture: keeps every event it is handed.
class CapturingAppender : public log4cxx::AppenderSkeleton
{
public:
    CapturingAppender() = default;

    void close() override {}
    bool requiresLayout() const override { return false; }

    QList<LogCapture::Entry> entries() const
    {
        QMutexLocker lock(&m_mutex);
        return m_entries;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_entries.clear();
    }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        LogCapture::Entry entry;
        entry.logger = QString::fromStdString(event->getLoggerName());
        entry.level = QString::fromStdString(event->getLevel()->toString());
        entry.message = QString::fromStdString(event->getRenderedMessage());
        const log4cxx::spi::LocationInfo& location = event->getLocationInformation();
        if (location.getLineNumber() >= 0) {
            entry.file = QString::fromLatin1(location.getShortFileName());
            entry.line = location.getLineNumber();
        }
        QMutexLocker lock(&m_mutex);
        m_entries.append(entry);
    }

private:
    mutable QMutex m_mutex;
    QList<LogCapture::Entry> m_entries;
};

LogCapture::LogCapture(const QString& loggerName, const log4cxx::LevelPtr& threshold)
    : m_appender(std::make_shared<CapturingAppender>())
{
    // The configuration is read first so it cannot later replace what is set here.
    log4cxx::Log4CxxPrintWrapper::ensureConfigured();
    m_logger = loggerName.isEmpty() ? log4cxx::Logger::getRootLogger()
                                    : log4cxx::Logger::getLogger(loggerName.toStdString());
    m_previousLevel = m_logger->getLevel();
    m_previousAdditivity = m_logger->getAdditivity();
    m_logger->setLevel(threshold);
    // Captured lines stay out of the console, which would otherwise show every opened level.
    m_logger->setAdditivity(false);
    m_logger->addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    m_logger->removeAppender(m_appender);
    m_logger->setAdditivity(m_previousAdditivity);
    m_logger->setLevel(m_previousLevel);
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    return m_appender->entries();
}

QStringList LogCapture::messages(const QString& level) const
{
    QStringList result;
    for (const Entry& entry : entries()) {
        if (level.isEmpty() || entry.level == level)
            result.append(entry.message);
    }
    return result;
}

QStringList LogCapture::texts(const QString& level) const
{
    QStringList result;
    for (const Entry& entry : entries()) {
        if (level.isEmpty() || entry.level == level)
            result.append(textOf(entry));
    }
    return result;
}

QStringList LogCapture::textsWithLevel() const
{
    QStringList result;
    for (const Entry& entry : entries())
        result.append(entry.level + QLatin1Char(' ') + textOf(entry));
    return result;
}

void LogCapture::clear()
{
    m_appender->clear();
}

QString LogCapture::textOf(const Entry& entry)
{
    return entry.line >= 0 ? withoutLocation(entry.message) : entry.message;
}

QString LogCapture::withoutLocation(const QString& message)
{
    static const QRegularExpression location(QStringLiteral(" ?\\[[^\\[\\]]+:\\d+\\]$"));
    QString text = message;
    text.remove(location);
    return text;
}

} // namespace tovren::test
