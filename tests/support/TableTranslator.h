#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QTranslator>

namespace tovren::test {

// A language given as a table of (context, source text) → translation, installed while it lives, so
// a test states the translations of its records' class names beside the texts it expects. Texts
// not in the table stay untranslated.
class TableTranslator : public QTranslator
{
public:
    TableTranslator();
    ~TableTranslator() override;

    void add(const QByteArray& context, const QByteArray& sourceText, const QString& translation);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_table;
};

} // namespace tovren::test
