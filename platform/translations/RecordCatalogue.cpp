#include "platform/translations/RecordCatalogue.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tovren::platform {

QTranslator* RecordCatalogue::install(QObject* parent)
{
    auto* translator = new QTranslator(parent);
    if (!translator->load(QStringLiteral(":/translations/records_en.qm"))
        || !QCoreApplication::installTranslator(translator)) {
        QUORVEL_WARN_FAILED_CHECK();
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace tovren::platform
