/*
 * Breaks text into lines for a given pixel width and measures the result. The layout takes one
 * paragraph at a time, asks how many characters fit, and ends the line at the last segment within
 * that count. A word too wide for a line gets a line feed inserted into a working copy, and the
 * layout starts over with it. The bounding rectangle for several lines is computed separately and
 * breaks at line feeds only.
 */
#include "gui/ui/src/Middleware/utils/TextLayout.h"

#include "gui/ui/src/Middleware/utils/TextHelpers.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QChar>
#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace tovren::Quorvel {

namespace {

constexpr QChar lineFeed = QLatin1Char('\n');
constexpr QChar blank = QLatin1Char(' ');
constexpr QChar hyphen = QLatin1Char('-');

int textWidth(const QFontMetrics& fm, const QString& text)
{
    return fm.horizontalAdvance(text);
}

int fitWidth(const QFontMetrics& fm, const QString& text, int maxWidth, int* width)
{
    QSize size;
    const int count = fitTextToWidth(fm, text.constData(), text.size(), maxWidth, &size);
    *width = size.width();
    return count;
}

// The index (relative to the paragraph) of the last character of every segment of a paragraph:
// a segment is a word, ended by a blank, the paragraph's end or a hyphen that can break it.
QVector<int> segmentEnds(const QString& paragraph)
{
    QVector<int> ends;
    const int length = paragraph.size();
    const int last = length - 1;
    int i = 0;
    while (i < length) {
        while (i < length && (paragraph.at(i) == blank || paragraph.at(i) == lineFeed))
            ++i;
        if (i >= length) {
            // Blanks that reach the paragraph's end form a segment of their own.
            ends.append(last);
            break;
        }
        const int start = i;
        int end = -1;
        while (i < length) {
            const QChar c = paragraph.at(i);
            if (c == blank) {
                end = i - 1;
                break;
            }
            // A hyphen breaks a word only between two characters that are not hyphens, so "-5" and
            // "a--b" stay whole. For "ab cd-ef" the ends are 1, 5 and 7, the hyphen staying with
            // the part before it.
            if (c == hyphen && i != start && i != last && paragraph.at(i - 1) != hyphen
                && paragraph.at(i + 1) != hyphen) {
                end = i;
                ++i;
                break;
            }
            ++i;
        }
        ends.append(end >= 0 ? end : i - 1);
    }
    return ends;
}

} // namespace

int fitTextToWidth(const QFontMetrics& fm, const QChar* text, int length, int maxWidth, QSize* size)
{
    // A negative length means text ended by a null character, which must then be present.
    if (length < 0) {
        length = 0;
        if (text) {
            while (!text[length].isNull())
                ++length;
        }
    }
    if (!text)
        length = 0;

    // Refers to the caller's characters without copying them, so it must not outlive this call.
    const QString whole = QString::fromRawData(text, length);
    int count = length;
    int width = count > 0 ? textWidth(fm, whole) : 0;
    // Drops one character at a time: with characters 8 wide, "abcd" in 20 goes 32, 24, 16 and
    // gives 2. If not even one fits, the count is 0 but the width is still that of the first
    // character.
    while (count > 0 && width > maxWidth) {
        --count;
        width = count > 0 ? textWidth(fm, whole.left(count)) : textWidth(fm, whole.left(1));
    }
    if (size) {
        size->setWidth(width);
        size->setHeight(fm.height());
    }
    return count;
}

QSize layoutTextLines(const QFontMetrics& fm, const QString& text, int maxWidth, QStringList* lines,
                      bool* wordSplit, bool stopAtWordSplit)
{
    QStringList ownLines;
    QStringList& out = lines ? *lines : ownLines;
    if (wordSplit)
        *wordSplit = false;

    // The distance of the letter f from its origin serves as a reserve: it is taken off the usable
    // width here and added to the returned width. With a margin of 1 and a maximum of 100, lines
    // may take 99.
    const int margin = std::abs(fm.boundingRect(QLatin1Char('f')).left());
    const int usable = maxWidth - margin;
    const int lineHeight = fm.height() + fm.leading();
    QString work = text;

    for (;;) {
        // Each pass lays out the whole text again, so lines from a pass that was given up, or from
        // the caller, must go first.
        out.clear();
        int totalHeight = 0;
        int widest = 0;
        bool restart = false;
        int position = 0;
        const int textLength = work.size();

        while (position < textLength) {
            int paragraphEnd = work.indexOf(lineFeed, position);
            if (paragraphEnd < 0)
                paragraphEnd = textLength;
            // An empty paragraph is its line feed alone.
            const int paragraphLength = std::max(1, paragraphEnd - position);
            const QString paragraph = work.mid(position, paragraphLength);
            const bool lastParagraph = position + paragraphLength >= textLength;

            int fittedWidth = 0;
            const int fitted = fitWidth(fm, paragraph, usable, &fittedWidth);
            const bool fitsWhole = fitted >= paragraph.size();

            if (fitsWhole && lastParagraph) {
                // Text that fits as a single line keeps its trailing blanks; the last line after a
                // break loses them and is therefore measured again.
                const QString line = position == 0 ? paragraph : trimTrailingSpaces(paragraph);
                out.append(line);
                widest = std::max(widest, position == 0 ? fittedWidth : textWidth(fm, line));
                totalHeight += lineHeight;
                break;
            }

            // At least one character per line, even where not one fits: this keeps the layout
            // moving for widths narrower than a character.
            const int limit = fitsWhole ? paragraph.size() : std::max(1, fitted);
            const QVector<int> ends = segmentEnds(paragraph);
            int lineEnd = -1;
            // For "ab cd-ef" with 6 characters fitting, end 5 is taken and 7 is not, so the line
            // becomes "ab cd-" and "ef" moves on.
            for (int end : ends) {
                if (end >= limit)
                    break;
                lineEnd = end;
            }

            if (lineEnd < 0) {
                // One word wider than the line: break it after the characters that fit.
                if (wordSplit)
                    *wordSplit = true;
                // The caller gets the size up to and including the split line, while the list
                // holds only the lines before it.
                if (stopAtWordSplit) {
                    const int partWidth = fitted > 0 ? fittedWidth : textWidth(fm, paragraph.left(1));
                    return QSize(std::max(widest, partWidth) + margin, totalHeight + lineHeight);
                }
                // The break goes into the working copy, so the next pass sees two paragraphs, the
                // first of which fits or is a single character. Each restart thus shortens an
                // overlong word, which ends the loop.
                work.insert(position + limit, lineFeed);
                restart = true;
                break;
            }

            const QString line = trimTrailingSpaces(paragraph.left(lineEnd + 1));
            out.append(line);
            int lineWidth = 0;
            fitWidth(fm, line, usable, &lineWidth);
            widest = std::max(widest, lineWidth);
            totalHeight += lineHeight;

            position += lineEnd + 1;
            if (position < textLength && work.at(position) == lineFeed) {
                ++position;
            } else {
                // Blanks at a break are swallowed so that the next line does not start with them.
                // A line feed right behind them is taken too, as it would otherwise add an empty
                // line.
                while (position < textLength && work.at(position) == blank)
                    ++position;
                if (position < textLength && work.at(position) == lineFeed)
                    ++position;
            }
        }

        if (!restart)
            return QSize(widest + margin, totalHeight);
    }
}

QRectF multiLineBoundingRect(const QFontMetricsF& fm, const QString& text)
{
    if (!text.contains(lineFeed))
        return fm.boundingRect(text);

    QRectF widest;
    bool first = true;
    const QStringList parts = text.split(lineFeed, Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        const QRectF rect = fm.boundingRect(part);
        // The first part is taken whatever its width, so an empty one still supplies a rectangle;
        // on equal widths the earlier part stays.
        if (first || rect.width() > widest.width()) {
            widest = rect;
            first = false;
        }
    }
    // The widest part's rectangle only sets the origin and width for the alignment; the height
    // comes from laying out the whole text, line feeds included.
    return fm.boundingRect(widest, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace tovren::Quorvel
