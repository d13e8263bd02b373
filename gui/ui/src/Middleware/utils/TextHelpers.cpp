/*
 * Cuts white space or enclosing quotes from copies of the text; the argument itself stays
 * unchanged.
 */
#include "gui/ui/src/Middleware/utils/TextHelpers.h"

namespace tovren::Quorvel {

QString trimTrailingSpaces(const QString& text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString unquoteString(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    const QChar last = text.back();
    const bool quoted = (first == QLatin1Char('"') && last == QLatin1Char('"'))
        || (first == QLatin1Char('\'') && last == QLatin1Char('\''));
    if (!quoted)
        return text;
    // A lone quote is both first and last character and so gets this far; a quoted ab has size 4
    // and gives mid(1, 2).
    if (text.size() < 2)
        return QString();
    return text.mid(1, text.size() - 2);
}

} // namespace tovren::Quorvel
