/*
 * Checks the text helpers against widths measured with the application font, so the expected sizes
 * follow the font instead of being fixed in pixels. Each slot ending in _data fills a table, and
 * Qt Test then runs the slot of the same name without that ending once per row. Most widths are
 * passed as the measured width of a sample string, which decides how many characters fit. The
 * layout checks add a bearing margin to that width and expect the same margin again in the
 * returned size.
 */
#include "gui/ui/src/Middleware/utils/TextHelpers.h"
#include "gui/ui/src/Middleware/utils/TextLayout.h"
#include "tests/support/TestEnvironment.h"

#include <QFontMetrics>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace tovren::Quorvel;

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, which is why the last
// line of the file does so. Qt Test finds the test functions through that meta-object, so a new
// test has to be a private slot.
class TestTextLayout : public QObject
{
    Q_OBJECT

private:
    QFontMetrics metrics() const { return QFontMetrics(QApplication::font()); }
    // The left edge of the glyph may lie before the origin and so be negative; a left edge of -2
    // gives a margin of 2. layoutTextLines has to count the same margin, or the width comparisons
    // fail.
    int bearingMargin() const { return std::abs(metrics().boundingRect(QLatin1Char('f')).left()); }
    // Includes the leading, so a layout of three lines is expected to be three times this high,
    // with the leading counted after the last line as well.
    int lineHeight() const { return metrics().height() + metrics().leading(); }

private slots:
    void fitTextToWidth_data();
    void fitTextToWidth();
    void fitTextToWidthTakesTextUpToItsEnd();
    void layoutTextLines_data();
    void layoutTextLines();
    void stopAtWordSplitReturnsAtTheSplit();
    void narrowerThanOneCharacterStillEnds();
    void multiLineBoundingRectUsesTheWidestLine();
    void trimTrailingSpaces_data();
    void trimTrailingSpaces();
    void unquoteString_data();
    void unquoteString();
};

void TestTextLayout::fitTextToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fittingPart"); // the width is that of this part
    // Added in pixels to the measured width, so that a row can ask for a width just short of a
    // character.
    QTest::addColumn<int>("widthDelta");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("measuredPart");

    QTest::newRow("whole text fits") << "Balancing" << "Balancing" << 0 << 9 << "Balancing";
    QTest::newRow("prefix fits") << "Balancing" << "Bala" << 0 << 4 << "Bala";
    // One pixel less than "B" needs: the count is 0, yet the reported width is still that of "B".
    // A count of 0 therefore does not mean a width of 0.
    QTest::newRow("no character fits") << "Balancing" << "B" << -1 << 0 << "B";
    QTest::newRow("empty text") << "" << "" << 0 << 0 << "";
}

void TestTextLayout::fitTextToWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, fittingPart);
    QFETCH(int, widthDelta);
    QFETCH(int, expectedCount);
    QFETCH(QString, measuredPart);

    const QFontMetrics fm = metrics();
    QSize size;
    // The qualified name is needed because inside the class the plain name finds the test slot,
    // which hides the function under test.
    const int count = tovren::Quorvel::fitTextToWidth(fm, text.constData(), text.size(),
                                                      fm.horizontalAdvance(fittingPart) + widthDelta, &size);
    QCOMPARE(count, expectedCount);
    QCOMPARE(size.width(), measuredPart.isEmpty() ? 0 : fm.horizontalAdvance(measuredPart));
    // The height is that of the font in every row, even for empty text or a count of 0, and has no
    // leading in it, unlike the line height used for layoutTextLines.
    QCOMPARE(size.height(), fm.height());
}

void TestTextLayout::fitTextToWidthTakesTextUpToItsEnd()
{
    const QString text = QStringLiteral("Stop");
    const QFontMetrics fm = metrics();
    QSize size;
    // A length of -1 means up to the terminating null, here 4 characters; the width of 10000 is
    // large enough not to limit the count.
    QCOMPARE(tovren::Quorvel::fitTextToWidth(fm, text.constData(), -1, 10000, &size), 4);
    QCOMPARE(size.width(), fm.horizontalAdvance(text));
}

void TestTextLayout::layoutTextLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("usableWidthOf"); // the usable width is the width of this text
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<bool>("expectedWordSplit");

    QTest::newRow("fits, trailing spaces kept") << "Start  " << "Start  and more" << QStringList{"Start  "} << false;
    // The hyphen stays at the end of its line, while the blank between "Stop" and "cycle" ends up
    // in neither line. Both are regular break points, so no word split is reported.
    QTest::newRow("break after hyphen") << "Start-Stop cycle" << "Start-St" << QStringList{"Start-", "Stop", "cycle"}
                                        << false;
    QTest::newRow("break at blank") << "Start cycle" << "Start cy" << QStringList{"Start", "cycle"} << false;
    // With no usable break point the text is cut where the width ends, after the five characters
    // of "ab--c", and that counts as a word split.
    QTest::newRow("doubled hyphen never breaks") << "ab--cdef" << "ab--c" << QStringList{"ab--c", "def"} << true;
    QTest::newRow("hyphen at word start never breaks") << "-abcdef" << "-abc" << QStringList{"-abc", "def"} << true;
    // A final hyphen gives no break point, so the cut falls between "c" and "-" and is reported as
    // a split although only the hyphen moves down.
    QTest::newRow("hyphen at paragraph end never breaks") << "abc-" << "abc" << QStringList{"abc", "-"} << true;
    QTest::newRow("long word split") << "Abcdefgh" << "Abcd" << QStringList{"Abcd", "efgh"} << true;
    // The width has room for the whole text on one line, so only the line feed can cause the
    // break; it is not kept in either line.
    QTest::newRow("line feed") << "Stop\ncycle" << "Stop cycle" << QStringList{"Stop", "cycle"} << false;
    QTest::newRow("two line feeds give an empty line") << "a\n\nb" << "abc" << QStringList{"a", "", "b"} << false;
    // Empty text gives no line at all rather than one empty line, so the expected height is 0
    // while the width is still the margin.
    QTest::newRow("empty text") << "" << "abc" << QStringList{} << false;
}

void TestTextLayout::layoutTextLines()
{
    QFETCH(QString, text);
    QFETCH(QString, usableWidthOf);
    QFETCH(QStringList, expectedLines);
    QFETCH(bool, expectedWordSplit);

    const QFontMetrics fm = metrics();
    const int margin = bearingMargin();
    QStringList lines;
    // Starts as the opposite of the expected value, so the row passes only if the function writes
    // the flag, for false as well as for true.
    bool wordSplit = !expectedWordSplit;
    const QSize size = tovren::Quorvel::layoutTextLines(fm, text, fm.horizontalAdvance(usableWidthOf) + margin,
                                                        &lines, &wordSplit, false);
    QCOMPARE(lines, expectedLines);
    QCOMPARE(wordSplit, expectedWordSplit);

    int widest = 0;
    for (const QString& line : qAsConst(lines))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // The margin is added once to the widest line, not once per line.
    QCOMPARE(size.width(), widest + margin);
    QCOMPARE(size.height(), int(lines.size()) * lineHeight());
}

void TestTextLayout::stopAtWordSplitReturnsAtTheSplit()
{
    const QFontMetrics fm = metrics();
    const int margin = bearingMargin();
    // Filled beforehand to show that an early return leaves the list empty instead of keeping old
    // entries.
    QStringList lines{"stale"};
    bool wordSplit = false;
    const QSize size = tovren::Quorvel::layoutTextLines(fm, QStringLiteral("Abcdefgh"),
                                                        fm.horizontalAdvance(QStringLiteral("Abcd")) + margin, &lines,
                                                        &wordSplit, true);
    QVERIFY(wordSplit);
    QVERIFY(lines.isEmpty());
    // The size still describes the one line measured up to the split, "Abcd", although the list
    // holds no line.
    QCOMPARE(size, QSize(fm.horizontalAdvance(QStringLiteral("Abcd")) + margin, lineHeight()));
}

void TestTextLayout::narrowerThanOneCharacterStillEnds()
{
    const QFontMetrics fm = metrics();
    // Zero, almost nothing and a negative width: every line must still take at least one
    // character, or the layout would make no progress and never end.
    for (int width : {0, 1, -20}) {
        QStringList lines;
        bool wordSplit = false;
        tovren::Quorvel::layoutTextLines(fm, QStringLiteral("ab c"), width, &lines, &wordSplit, false);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(lines, (QStringList{"a", "b", "c"}));
        QVERIFY(wordSplit);
    }
}

void TestTextLayout::multiLineBoundingRectUsesTheWidestLine()
{
    const QFontMetricsF fm(QApplication::font());
    const QString single = QStringLiteral("single line");
    // Text without a line feed must give the same rectangle as the plain call. The text with line
    // feeds below is compared with the overload taking a rectangle and flags, because the two
    // overloads can measure differently.
    QCOMPARE(tovren::Quorvel::multiLineBoundingRect(fm, single), fm.boundingRect(single));

    const QString text = QStringLiteral("ab\nthe widest line\nc");
    const QRectF rect = tovren::Quorvel::multiLineBoundingRect(fm, text);
    const QRectF widest = fm.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("the widest line"));
    QCOMPARE(rect.width(), widest.width());
    QCOMPARE(rect.height(), fm.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, text).height());
}

void TestTextLayout::trimTrailingSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the end is trimmed, tabs included; the two leading blanks stay.
    QTest::newRow("trailing blanks and tab") << "  Start \t " << "  Start";
    QTest::newRow("nothing to trim") << "Start" << "Start";
    QTest::newRow("only blanks") << "   " << "";
}

void TestTextLayout::trimTrailingSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(tovren::Quorvel::trimTrailingSpaces(text), expected);
}

void TestTextLayout::unquoteString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("double quotes") << "\"Page 1\"" << "Page 1";
    QTest::newRow("single quotes") << "'Page 1'" << "Page 1";
    QTest::newRow("mixed quotes stay") << "\"Page 1'" << "\"Page 1'";
    // A lone quote character is first and last at once and yields an empty string, so removing one
    // character from each end must cope with a length of 1.
    QTest::newRow("one quote character") << "\"" << "";
    QTest::newRow("two quotes") << "''" << "";
    QTest::newRow("unquoted") << "Page" << "Page";
    QTest::newRow("empty") << "" << "";
}

void TestTextLayout::unquoteString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(tovren::Quorvel::unquoteString(text), expected);
}

QUORVEL_TEST_MAIN(TestTextLayout)
#include "tst_textlayout.moc"
