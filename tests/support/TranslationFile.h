#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tovren::test {

// One message of a translation file; the texts are Latin-1, as the free texts are looked up.
struct TranslationEntry
{
    const char* context;
    const char* source;
    const char* translation;
};

// Compiles a translation file "<folder>/<name>.qm" from the entries with lrelease; false on failure.
// The options go to lrelease.
bool writeTranslationFile(const QString& folder, const QString& name, const QList<TranslationEntry>& entries,
                          const QStringList& options = {});

} // namespace tovren::test
