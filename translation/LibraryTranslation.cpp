/*
 * Passes the path of the English translation in the program's resources to the platform's
 * installer, along with the caller's parent.
 */
#include "translation/LibraryTranslation.h"

#include "platform/translations/CompiledTranslation.h"

#include <QString>

namespace tovren::Quorvel::translation {

QTranslator* LibraryTranslation::install(QObject* parent)
{
    return tovren::platform::CompiledTranslation::install(QStringLiteral(":/translations/quorvel_en.qm"), parent);
}

} // namespace tovren::Quorvel::translation
