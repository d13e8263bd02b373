#include "tests/support/CapitalsTranslator.h"

#include <QCoreApplication>
#include <QEvent>

namespace tovren::test {

CapitalsTranslator::CapitalsTranslator(const char* context)
    : m_context(context)
{
}

CapitalsTranslator::~CapitalsTranslator()
{
    if (m_installed)
        switchTo(false);
}

QString CapitalsTranslator::translate(const char* context, const char* sourceText, const char*,
                                      int) const
{
    if (m_context != context)
        return QString();
    // Source texts are UTF-8, as tr() reads them.
    return QString::fromUtf8(sourceText).toUpper();
}

void CapitalsTranslator::switchTo(bool on)
{
    if (on)
        QCoreApplication::installTranslator(this);
    else
        QCoreApplication::removeTranslator(this);
    m_installed = on;
    // The application posts the change to its windows; deliver it before the test looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace tovren::test
