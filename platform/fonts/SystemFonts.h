#pragma once

#include <QString>

namespace tovren::platform {

// The font families the library names are those of the operator panels' system; on this system
// they are mapped to installed families, so that every widget finds a real font.
class SystemFonts
{
public:
    SystemFonts() = delete;

    static QString sansFamily() { return QStringLiteral("DejaVu Sans"); }

    // Maps "Segoe UI", "Verdana" and "MS Shell Dlg 2" to the installed sans family.
    static void installSubstitutions();
};

} // namespace tovren::platform
