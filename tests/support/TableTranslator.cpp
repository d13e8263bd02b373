#include "tests/support/TableTranslator.h"

#include <QCoreApplication>

namespace tovren::test {

TableTranslator::TableTranslator()
{
    QCoreApplication::installTranslator(this);
}

TableTranslator::~TableTranslator()
{
    QCoreApplication::removeTranslator(this);
}

void TableTranslator::add(const QByteArray& context, const QByteArray& sourceText, const QString& translation)
{
    m_table.insert(qMakePair(context, sourceText), translation);
}

QString TableTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // A null string lets the application fall back to the source text, as for a missing catalogue.
    return m_table.value(qMakePair(QByteArray(context), QByteArray(sourceText)));
}

} // namespace tovren::test
