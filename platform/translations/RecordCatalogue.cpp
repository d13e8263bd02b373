/*
 * Installs the record texts by handing CompiledTranslation a fixed resource path, and passes its
 * result on unchanged.
 */
#include "platform/translations/RecordCatalogue.h"

#include "platform/translations/CompiledTranslation.h"

#include <QString>

namespace tovren::platform {

QTranslator* RecordCatalogue::install(QObject* parent)
{
    return CompiledTranslation::install(QStringLiteral(":/translations/records_en.qm"), parent);
}

} // namespace tovren::platform
