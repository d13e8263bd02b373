/*
 * Registers substitutes that Qt turns to when a requested font family is not installed.
 */
#include "platform/fonts/SystemFonts.h"

#include <QFont>

namespace tovren::platform {

void SystemFonts::installSubstitutions()
{
    for (const char* family : {"Segoe UI", "Verdana", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(family), sansFamily());
}

} // namespace tovren::platform
