#pragma once

#include <QStringList>
#include <QtGlobal>

namespace tovren::test {

// Records the lines written through qDebug, qInfo, qWarning and qCritical while it lives, so a test
// can assert the exact lines of code that writes to the toolkit's output instead of a logger. The
// lines go only here meanwhile. One recorder at a time, on the thread that writes.
class QtMessageRecorder
{
public:
    QtMessageRecorder();
    ~QtMessageRecorder();
    QtMessageRecorder(const QtMessageRecorder&) = delete;
    QtMessageRecorder& operator=(const QtMessageRecorder&) = delete;

    // Every line as "LEVEL text" ("DEBUG", "INFO", "WARN", "CRITICAL"), the text as written.
    QStringList lines() const { return m_lines; }
    // The texts of one level only.
    QStringList texts(const QString& level) const;
    void clear() { m_lines.clear(); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace tovren::test
