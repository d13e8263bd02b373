/*
 * Swaps in a Qt message handler for the recorder's lifetime and files each message as level, space
 * and text, which texts() later splits apart again.
 */
#include "tests/support/QtMessageRecorder.h"

namespace tovren::test {

namespace {

// The handler is a plain function without an object, so it finds the living recorder's list
// through this pointer.
QStringList* s_pLines = nullptr;

QString levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("DEBUG");
    case QtInfoMsg:
        return QStringLiteral("INFO");
    case QtWarningMsg:
        return QStringLiteral("WARN");
    // Critical and fatal messages both end here.
    default:
        return QStringLiteral("CRITICAL");
    }
}

} // namespace

QtMessageRecorder::QtMessageRecorder()
{
    Q_ASSERT(!s_pLines);
    s_pLines = &m_lines;
    m_previous = qInstallMessageHandler(&QtMessageRecorder::record);
}

QtMessageRecorder::~QtMessageRecorder()
{
    qInstallMessageHandler(m_previous);
    s_pLines = nullptr;
}

QStringList QtMessageRecorder::texts(const QString& level) const
{
    QStringList result;
    // The space belongs to the prefix, so asking for "WARN" turns the line "WARN low" into "low".
    const QString prefix = level + QLatin1Char(' ');
    for (const QString& line : m_lines) {
        if (line.startsWith(prefix))
            result << line.mid(prefix.size());
    }
    return result;
}

void QtMessageRecorder::record(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (s_pLines)
        *s_pLines << levelOf(type) + QLatin1Char(' ') + message;
}

} // namespace tovren::test
