#pragma once

#include <QByteArray>

namespace tovren::Quorvel::translation {

// Tells whether the bytes of a compiled translation file (the form lrelease writes) can be handed to
// the toolkit's translator. The translator trusts the offsets and lengths in the file when it looks a
// text up, so a damaged file would make a lookup read outside it.
class TranslationFileCheck
{
public:
    TranslationFileCheck() = delete;

    // True when the magic is there, every block lies inside the file, and every context list, hash
    // entry and message that a lookup can reach lies inside its block and is well-formed; otherwise
    // false, and problem (when given) says what is wrong in a few words. A file that names other
    // translation files is refused too: the translator would load those without this check.
    static bool isWellFormed(const QByteArray& file, const char** problem = nullptr);
};

} // namespace tovren::Quorvel::translation
