#pragma once

#include <QString>

namespace tovren::Quorvel {

// The text without the white space at its end; leading white space stays.
QString trimTrailingSpaces(const QString& text);

// The text between a pair of enclosing double or single quotes; any other text unchanged. A lone
// quote character gives an empty text.
QString unquoteString(const QString& text);

} // namespace tovren::Quorvel
