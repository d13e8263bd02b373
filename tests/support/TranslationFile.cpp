/*
 * Builds a TS document in memory, writes it to the folder and has lrelease compile it to a .qm
 * file beside it, reporting success only when lrelease finishes in time with exit code 0.
 */
#include "tests/support/TranslationFile.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

namespace tovren::test {

bool writeTranslationFile(const QString& folder, const QString& name, const QList<TranslationEntry>& entries,
                          const QStringList& options)
{
    // Grouping by name gives one context element per context, whatever the order of the entries:
    // contexts A, B, A yield A with two messages, then B.
    QMap<QString, QString> contexts;
    for (const TranslationEntry& entry : entries) {
        // Both texts go into one arg() call, which fills the places in a single pass, so a %1 or
        // %2 inside a message survives.
        contexts[QString::fromLatin1(entry.context)] +=
            QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                .arg(QString::fromLatin1(entry.source).toHtmlEscaped(),
                     QString::fromLatin1(entry.translation).toHtmlEscaped());
    }
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n");
    for (auto it = contexts.constBegin(); it != contexts.constEnd(); ++it)
        ts += QStringLiteral("<context><name>%1</name>\n%2</context>\n").arg(it.key(), it.value());
    ts += QStringLiteral("</TS>\n");

    const QString tsFile = folder + QLatin1Char('/') + name + QStringLiteral(".ts");
    QFile file(tsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(ts.toUtf8());
    file.close();

    QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    if (!QFile::exists(lrelease))
        lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    QProcess process;
    process.start(lrelease, QStringList{QStringLiteral("-silent")} + options
                                + QStringList{tsFile, QStringLiteral("-qm"),
                                              folder + QLatin1Char('/') + name + QStringLiteral(".qm")});
    // If lrelease cannot be started or runs for more than 60 seconds, waitForFinished() returns
    // false and so does the function.
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace tovren::test
