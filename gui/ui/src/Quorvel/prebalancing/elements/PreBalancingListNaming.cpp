/*
 * Builds a name pattern that fits the byte limit and then tries its numbers in turn until one is
 * free.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListNaming.h"

namespace tovren::Quorvel::prebalancing::element {

int PreBalancingListNaming::nameBytes(const QString& text)
{
    // Bytes and characters differ outside ASCII: "ä" counts as two.
    return int(text.toStdString().size());
}

bool PreBalancingListNaming::copyPattern(const QString& name, const QString& copyText, QString& pattern)
{
    const QString suffix = QLatin1Char(' ') + copyText;
    QString base = name;
    pattern = base + suffix;
    // "configuration list" with "copy %1" makes 26 bytes, so the name is cut to "configurat",
    // which gives exactly 18.
    while (nameBytes(pattern) > MaxPatternBytes && nameBytes(base) > MinShortenedBytes) {
        // One character, which may be a surrogate pair.
        base.chop(base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
        pattern = base + suffix;
    }
    if (nameBytes(pattern) > MaxPatternBytes)
        pattern = copyText;
    return fitsPattern(pattern);
}

PreBalancingListNaming::FreeName PreBalancingListNaming::freeName(
    const QString& pattern, const std::function<bool(const QString&)>& taken, QString& name)
{
    // A pattern without its number (a translation that lost "%1") gives one name only.
    const bool numbered = pattern.contains(QLatin1String("%1"));
    // Ends even if every name is taken, since growing numbers pass the byte limit in the end. The
    // caller's name is written only on Found.
    for (int k = 1;; ++k) {
        const QString candidate = numbered ? pattern.arg(k) : pattern;
        if (nameBytes(candidate) > MaxNameBytes)
            return TooLong;
        if (!taken(candidate)) {
            name = candidate;
            return Found;
        }
        if (!numbered)
            return NoNumber;
    }
}

} // namespace tovren::Quorvel::prebalancing::element
