/*
 * Loads a compiled Qt translation and installs it in the running application.
 */
#include "platform/translations/CompiledTranslation.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace tovren::platform {

QTranslator* CompiledTranslation::install(const QString& path, QObject* parent)
{
    auto* translator = new QTranslator(parent);
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        QUORVEL_WARN_FAILED_CHECK();
        // Otherwise a translator that failed would stay with its parent for the parent's lifetime.
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace tovren::platform
