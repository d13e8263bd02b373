/*
 * Turns an escaped soft-key text into visible characters plus one mark per character, then breaks
 * it into lines that fit a pixel width. resolve() fills m_text and m_marks in step, so an index
 * into one is valid for the other, and the line breaking relies on that. layoutLines() works on
 * segments, which are ranges into the text, and splits those that are too wide at ever less
 * welcome points. Widths come from the caller's measure function, so no font is needed here.
 */
#include "gui/ui/src/Quorvel/menu/MenuButtonText.h"

#include "gui/ui/src/Middleware/utils/TextHelpers.h"

namespace tovren::Quorvel::menu {

namespace {

constexpr QChar backslash = QLatin1Char('\\');
constexpr QChar blank = QLatin1Char(' ');
constexpr QChar hyphen = QLatin1Char('-');
// Either bit at the end of a line makes lineText() show a hyphen there.
constexpr int hyphenationBits = MenuButtonText::MARK_LAST_RESORT_HYPHENATION | MenuButtonText::MARK_HYPHENATION;

// A key without a translation comes back from tr() unchanged, so a short text with this ending is
// a key and not a label.
const QString untranslatedShortTextSuffix = QStringLiteral("_short_display");

} // namespace

// Reads left to right and appends a character and its mark together. For example "Tem\-pe" gives
// the text "Tempe", with MARK_HYPHENATION set on the "m". A backslash at the very end has no
// partner and stays as an ordinary character.
MenuButtonText MenuButtonText::resolve(const QString& escaped)
{
    MenuButtonText result;
    const int length = escaped.size();
    result.m_text.reserve(length);
    result.m_marks.reserve(length);
    const auto append = [&result](QChar c, int mark) {
        result.m_text.append(c);
        result.m_marks.append(mark);
    };
    // A hyphenation point has no character of its own, so it is stored on the one before it. At
    // the start of the text there is none, and the point is dropped.
    const auto markPrevious = [&result](int bit) {
        if (!result.m_marks.isEmpty())
            result.m_marks.last() |= bit;
    };

    for (int i = 0; i < length; ++i) {
        const QChar c = escaped.at(i);
        if (c == backslash && i + 1 < length) {
            const QChar next = escaped.at(i + 1);
            bool known = true;
            switch (next.unicode()) {
            case '!': append(blank, MARK_BREAK_SPACE); break;
            case '?': append(blank, MARK_SPACE); break;
            case '_': append(blank, MARK_FIXED_SPACE); break;
            case '=': append(hyphen, MARK_FIXED_HYPHEN); break;
            case '\\': append(backslash, MARK_ORDINARY); break;
            case '+': markPrevious(MARK_LAST_RESORT_HYPHENATION); break;
            case '-': markPrevious(MARK_HYPHENATION); break;
            default: known = false; break;
            }
            if (known) {
                // Steps over the second character of the escape, which is already used up.
                ++i;
                continue;
            }
            // An unknown escape keeps its backslash; the next character is read normally.
            append(backslash, MARK_ORDINARY);
            continue;
        }
        if (c == blank)
            append(c, MARK_SPACE);
        else if (c == hyphen)
            append(c, MARK_HYPHEN);
        else
            append(c, MARK_ORDINARY);
    }
    return result;
}

bool MenuButtonText::parseContentText(const QString& content, MenuButtonText* longText, MenuButtonText* shortText,
                                      QString* imagePath)
{
    // Empty parts are kept so that positions count: "Long||pic" has an empty short text and "pic"
    // as its image.
    const QStringList parts = content.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    const QString longPart = parts.value(0).trimmed();
    QString shortPart = parts.value(1);
    if (shortPart.endsWith(untranslatedShortTextSuffix))
        shortPart.clear();
    if (longText)
        *longText = resolve(longPart);
    if (shortText)
        *shortText = resolve(shortPart.trimmed());
    const bool hasImage = parts.size() > 2;
    if (imagePath)
        *imagePath = hasImage ? parts.at(2) : QString();
    return hasImage;
}

QString MenuButtonText::segmentText(const Segment& segment) const
{
    return m_text.mid(segment.start, segment.length);
}

bool MenuButtonText::endsWithHyphenationPoint(const Segment& segment) const
{
    return segment.length > 0 && (m_marks.at(segment.start + segment.length - 1) & hyphenationBits);
}

// The text as it appears on the button, so widths are measured on this and not on the raw range.
// The hyphen of a hyphenation point shows only when the line ends there; points inside the line
// stay invisible.
QString MenuButtonText::lineText(const Segment& segment) const
{
    QString line = trimTrailingSpaces(segmentText(segment));
    if (endsWithHyphenationPoint(segment))
        line.append(hyphen);
    return line;
}

// The character that causes a cut stays at the end of its piece. A cut after the last character is
// ignored, so no piece is empty for a segment that has text, and a result of one piece means that
// there was nowhere to cut.
QVector<MenuButtonText::Segment> MenuButtonText::cutAfter(const Segment& segment,
                                                          const std::function<bool(int mark)>& isCut) const
{
    QVector<Segment> pieces;
    int start = segment.start;
    const int end = segment.start + segment.length;
    for (int i = segment.start; i < end; ++i) {
        if (isCut(m_marks.at(i)) && i + 1 < end) {
            pieces.append({start, i + 1 - start});
            start = i + 1;
        }
    }
    pieces.append({start, end - start});
    return pieces;
}

// Joins neighbouring pieces greedily while the joined line, with its hyphen, still fits. With one
// pixel per character and width 5, the pieces "ab", "cd", "ef" become "abcd-" and "ef", because
// "abcdef" needs 6. Fails as soon as a single piece is too wide.
bool MenuButtonText::packPieces(const QVector<Segment>& pieces, int width, const WidthMeasure& measure,
                                QVector<Segment>* packed) const
{
    packed->clear();
    Segment current;
    bool open = false;
    for (const Segment& piece : pieces) {
        if (open) {
            const Segment joined{current.start, piece.start + piece.length - current.start};
            if (measure(lineText(joined)) <= width) {
                current = joined;
                continue;
            }
            packed->append(current);
            open = false;
        }
        if (measure(lineText(piece)) > width)
            return false;
        current = piece;
        open = true;
    }
    if (open)
        packed->append(current);
    // A single piece would only put the same segment back, and the loop in layoutLines() would
    // make no progress.
    return packed->size() > 1;
}

// On true the list may hold maxLines + 1 lines, which tells the caller that the text needs too
// many. On false it may still hold the lines that fitted before the failure.
bool MenuButtonText::layoutLines(int width, int maxLines, const WidthMeasure& measure, QStringList* lines) const
{
    QStringList ownLines;
    QStringList& out = lines ? *lines : ownLines;
    out.clear();
    if (m_text.isEmpty())
        return true;
    if (measure(m_text) <= width) {
        out.append(m_text);
        return true;
    }
    if (maxLines < 1)
        return false;

    // Preferred breaks first.
    QVector<Segment> segments = cutAfter({0, int(m_text.size())}, [](int mark) { return mark == MARK_BREAK_SPACE; });
    // Inserts from the last piece to the first at the same index, which leaves them in reading
    // order.
    const auto replaceSegment = [&segments](int i, const QVector<Segment>& pieces) {
        segments.remove(i);
        for (int p = pieces.size() - 1; p >= 0; --p)
            segments.insert(i, pieces.at(p));
    };

    // A part that is too wide on its own is split at its hyphenation points.
    for (int i = segments.size() - 1; i >= 0; --i) {
        // Segments are visited from the end, so inserted pieces do not shift the ones still to be
        // visited. Each piece becomes a line of its own and is not joined again: "Tem\-pe\-ra"
        // yields "Tem-", "pe-" and "ra".
        const Segment segment = segments.at(i);
        if (measure(trimTrailingSpaces(segmentText(segment))) <= width)
            continue;
        const QVector<Segment> pieces =
            cutAfter(segment, [](int mark) { return (mark & MARK_HYPHENATION) != 0; });
        replaceSegment(i, pieces);
    }

    // Each round builds the lines anew and splits the first segment that is too wide. A split
    // always gives at least two pieces, so the number of segments grows until all fit, too many
    // lines are made or no cut is left.
    for (;;) {
        out.clear();
        bool replaced = false;
        for (int i = 0; i < segments.size(); ++i) {
            const Segment segment = segments.at(i);
            const QString line = lineText(segment);
            if (measure(line) <= width) {
                out.append(line);
                if (out.size() > maxLines)
                    return true;
                continue;
            }
            // One word per line, else one piece per hyphen, else pack at the last-resort points.
            QVector<Segment> pieces = cutAfter(segment, [](int mark) { return mark == MARK_SPACE; });
            if (pieces.size() < 2)
                pieces = cutAfter(segment, [](int mark) { return mark == MARK_HYPHEN; });
            // Only the last-resort points are packed into fuller lines; words and hyphenated parts
            // above each get their own line.
            if (pieces.size() < 2) {
                const QVector<Segment> points =
                    cutAfter(segment, [](int mark) { return (mark & MARK_LAST_RESORT_HYPHENATION) != 0; });
                if (points.size() < 2 || !packPieces(points, width, measure, &pieces))
                    return false;
            }
            replaceSegment(i, pieces);
            replaced = true;
            // The segment indices have changed, so the lines are collected again from the start.
            break;
        }
        if (!replaced)
            return true;
    }
}

} // namespace tovren::Quorvel::menu
