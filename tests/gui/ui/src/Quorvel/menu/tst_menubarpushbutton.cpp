/*
 * Checks the menu bar's push button and the text class behind it, from the parsing of a caption to
 * the decision what to paint. A caption set on the button is split into parts whose escapes are
 * resolved, the parts present give a kind, the kind gives an ordered list of paint strategies, and
 * the button plans the one that suits its size. The early steps are tested alone on plain values,
 * the later ones on a real button, mostly with a fixed width per character so that line breaks can
 * be worked out by hand. Each test makes its own button, so no state passes between them.
 */
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/menu/MenuButtonText.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/TestEnvironment.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovren::Quorvel;
using menu::MenuBarPushButton;
using menu::MenuButtonText;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Every character is ten pixels wide, whatever the font.
constexpr int charWidth = 10;
int tenPixelsPerCharacter(const QString& text)
{
    return charWidth * text.size();
}

} // namespace

class TestMenuBarPushButton : public QObject
{
    Q_OBJECT

private slots:
    void contentTextGrammar_data();
    void contentTextGrammar();
    void escapes_data();
    void escapes();
    void lineLayout_data();
    void lineLayout();
    void lineLayoutStopsAfterTooManyLines();
    void strategyLists_data();
    void strategyLists();
    void fontChangeRebuildsTheList();
    void plannedLayout_data();
    void plannedLayout();
    void layoutFollowsSizeAndMeasure();
    void lastResortKeepsWordsWhole_data();
    void lastResortKeepsWordsWhole();
    void textImageIsTheLastResortWithoutIcon();
    void iconDrawSize_data();
    void iconDrawSize();
    void smallestIconSizeIsTaken();
    void gaugesAndShow();
    void contentSetAgainPaintsNothing_data();
    void contentSetAgainPaintsNothing();
};

void TestMenuBarPushButton::contentTextGrammar_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expectedLong");
    QTest::addColumn<QString>("expectedShort");
    // The kind is a sum of bits, 1 for a long text and 4 for a short one, so both together give 5.
    QTest::addColumn<int>("expectedKind");

    QTest::newRow("long and short") << "Start Balancing|Start" << "Start Balancing" << "Start" << 5;
    // A short part that is still an untranslated key counts as missing, so its bit stays off and
    // the kind is 1.
    QTest::newRow("untranslated short key") << "Exit OXMA|exit_oxma_short_display" << "Exit OXMA" << "" << 1;
    QTest::newRow("both trimmed") << "  Back  |  Bk " << "Back" << "Bk" << 5;
    // The plain blank in front is trimmed while the two written as \? remain, so trimming must not
    // touch what an escape yields.
    QTest::newRow("kept blank survives trimming") << " \\?Back\\?|Bk" << " Back " << "Bk" << 5;
    QTest::newRow("long only") << "Options" << "Options" << "" << 1;
    QTest::newRow("short only") << "|Sh" << "" << "Sh" << 4;
    // A path that can't be read leaves the image bit 8 unset: the kind is 5, not 13.
    QTest::newRow("unreadable image path") << "Go|G|:/no/such/image.png" << "Go" << "G" << 5;
    QTest::newRow("further parts ignored") << "A|B|:/no.png|C" << "A" << "B" << 5;
    QTest::newRow("empty") << "" << "" << "" << 0;
}

void TestMenuBarPushButton::contentTextGrammar()
{
    QFETCH(QString, content);
    QFETCH(QString, expectedLong);
    QFETCH(QString, expectedShort);
    QFETCH(int, expectedKind);

    MenuBarPushButton button;
    button.setContentText(QStringLiteral("Previous|Prev")); // replaced entirely
    button.setContentText(content);
    QCOMPARE(button.longText(), expectedLong);
    QCOMPARE(button.shortText(), expectedShort);
    QCOMPARE(button.contentKind(), expectedKind);
    QVERIFY(button.textImage().isNull());
    // A short text can't stand alone: "|Sh" has kind 4, and 4 & 1 is 0, so the list must be empty.
    if (!(expectedKind & MenuBarPushButton::CONTENT_LONG_TEXT))
        QVERIFY(button.paintStrategies().isEmpty()); // nothing is drawn but the frame
}

void TestMenuBarPushButton::escapes_data()
{
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("expectedText");
    // Marks run parallel to the resolved text, one number per remaining character, not per
    // character of the escaped input.
    QTest::addColumn<QVector<int>>("expectedMarks");

    QTest::newRow("blank and hyphen") << "a b-c" << "a b-c" << QVector<int>{0, 2, 0, 3, 0};
    // The break space reads as a blank like any other but carries mark 1, where a plain blank has
    // 2 and a fixed one 4. The mark tells the layout how it may break there.
    QTest::newRow("break space") << "a\\!b" << "a b" << QVector<int>{0, 1, 0};
    QTest::newRow("kept blank") << "\\?a" << " a" << QVector<int>{2, 0};
    QTest::newRow("fixed space and hyphen") << "a\\_b\\=c" << "a b-c" << QVector<int>{0, 4, 0, 5, 0};
    QTest::newRow("backslash") << "a\\\\b" << "a\\b" << QVector<int>{0, 0, 0};
    // A hyphenation point adds no character. It marks the one before it: b gets 0x2000 from \- and
    // c gets 0x1000 from \+.
    QTest::newRow("hyphenation points") << "ab\\-c\\+d" << "abcd" << QVector<int>{0, 0x2000, 0x1000, 0};
    QTest::newRow("both points on one character") << "a\\-\\+b" << "ab" << QVector<int>{0x3000, 0};
    QTest::newRow("point before any character") << "\\-ab" << "ab" << QVector<int>{0, 0};
    QTest::newRow("unknown escape keeps backslash") << "a\\~" << "a\\~" << QVector<int>{0, 0, 0};
    QTest::newRow("trailing backslash") << "a\\" << "a\\" << QVector<int>{0, 0};
    QTest::newRow("empty") << "" << "" << QVector<int>{};
}

void TestMenuBarPushButton::escapes()
{
    QFETCH(QString, escaped);
    QFETCH(QString, expectedText);
    QFETCH(QVector<int>, expectedMarks);
    const MenuButtonText text = MenuButtonText::resolve(escaped);
    QCOMPARE(text.text(), expectedText);
    QCOMPARE(text.marks(), expectedMarks);
}

void TestMenuBarPushButton::lineLayout_data()
{
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("expectedOk");
    QTest::addColumn<QStringList>("expectedLines");

    QTest::newRow("break space, fits") << "Two\\!words" << 90 << true << QStringList{"Two words"};
    QTest::newRow("break space, too wide") << "Two\\!words" << 60 << true << QStringList{"Two", "words"};
    // The hyphen is added at the break and counts in the width: "Abc-" takes 40 pixels and
    // "defghij" exactly the 70 allowed.
    QTest::newRow("hyphenation point used") << "Abc\\-defghij" << 70 << true << QStringList{"Abc-", "defghij"};
    QTest::newRow("hyphenation point unused when it fits") << "Abc\\-defghij" << 100 << true
                                                           << QStringList{"Abcdefghij"};
    // The break at \! already makes "Abcd" fit with 40 pixels, so its own point stays unused. The
    // ten letters after it need 100, so they split into "Efghi-" with 60 and "jklmn" with 50.
    QTest::newRow("only the part too wide is hyphenated")
        << "Ab\\-cd\\!Efghi\\-jklmn" << 60 << true << QStringList{"Abcd", "Efghi-", "jklmn"};
    // Although "aa bb" would just fit in 50 pixels, a text that has to break at blanks is broken
    // at each of them.
    QTest::newRow("one word per line, no packing") << "aa bb cc" << 50 << true << QStringList{"aa", "bb", "cc"};
    QTest::newRow("after hyphens") << "Ab-cd" << 30 << true << QStringList{"Ab-", "cd"};
    // These points differ from blanks: a line takes as many parts as fit, here "Abcdef-" with 70
    // pixels, before it breaks.
    QTest::newRow("last resort points are packed") << "Abc\\+def\\+ghi" << 70 << true
                                                   << QStringList{"Abcdef-", "ghi"};
    QTest::newRow("fixed space never breaks") << "Ab\\_cd" << 30 << false << QStringList{};
    QTest::newRow("fixed hyphen never breaks") << "Ab\\=cd" << 30 << false << QStringList{};
    QTest::newRow("unbreakable word fails") << "Abcdefgh" << 50 << false << QStringList{};
    // An empty text succeeds with zero lines, so a caller can't take success to mean that there is
    // a line to draw.
    QTest::newRow("empty text gives no lines") << "" << 10 << true << QStringList{};
}

void TestMenuBarPushButton::lineLayout()
{
    QFETCH(QString, escaped);
    QFETCH(int, width);
    QFETCH(bool, expectedOk);
    QFETCH(QStringList, expectedLines);

    QStringList lines;
    QCOMPARE(MenuButtonText::resolve(escaped).layoutLines(width, 4, tenPixelsPerCharacter, &lines), expectedOk);
    if (expectedOk)
        QCOMPARE(lines, expectedLines);
}

void TestMenuBarPushButton::lineLayoutStopsAfterTooManyLines()
{
    QStringList lines;
    // Five one-letter words would make five lines. The layout stops one line past the limit of two
    // and still returns true, so the return value alone doesn't show that the limit was kept.
    QVERIFY(MenuButtonText::resolve(QStringLiteral("a b c d e")).layoutLines(10, 2, tenPixelsPerCharacter, &lines));
    QCOMPARE(lines.size(), 3); // the caller rejects it
    QVERIFY(!MenuButtonText::resolve(QStringLiteral("a b")).layoutLines(10, 0, tenPixelsPerCharacter, &lines));
}

void TestMenuBarPushButton::strategyLists_data()
{
    // The kind adds 1 for a long text, 2 for an icon, 4 for a short text and 8 for a text image;
    // 11 is thus long text, icon and image.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("expected");

    // Base size 8, smallest 7: one smaller size.
    QTest::newRow("nothing") << 0 << QVector<int>{};
    QTest::newRow("short text alone draws nothing") << 4 << QVector<int>{};
    QTest::newRow("image alone draws nothing") << 8 << QVector<int>{};
    QTest::newRow("icon only") << 2 << QVector<int>{0x2000};
    // Three entries for the base size, four for the smaller one, then two last ones: 3 + 4 + 2 =
    // 9. Values such as 0x3102 come up in both groups, so a value doesn't tell its place in the
    // list.
    QTest::newRow("long text") << 1
                               << QVector<int>{0x3121, 0x3102, 0x3103, 0x3111, 0x3102, 0x3103, 0x3104, 0x3105, 0x3106};
    // The long text goes through both sizes before the short one is tried, and three last entries
    // follow: 7 + 7 + 3 = 17.
    QTest::newRow("long and short text")
        << 5
        << QVector<int>{0x3121, 0x3102, 0x3103, 0x3111, 0x3102, 0x3103, 0x3104, 0x3221, 0x3202, 0x3203,
                        0x3211, 0x3202, 0x3203, 0x3204, 0x3105, 0x3205, 0x3206};
    QTest::newRow("long text and text image")
        << 9 << QVector<int>{0x3121, 0x3102, 0x3103, 0x3111, 0x3102, 0x3103, 0x3104, 0x3105, 0x4000, 0x3106};
    // With an icon the text entries have 0x1000 in place of 0x3000, and the icon ends the list
    // where 0x3106 would stand, so no entry is left that cuts the text.
    QTest::newRow("long text and icon, image ignored")
        << 11 << QVector<int>{0x1121, 0x1102, 0x1103, 0x1111, 0x1102, 0x1103, 0x1104, 0x1105, 0x2000};
    QTest::newRow("all texts and icon")
        << 7
        << QVector<int>{0x1121, 0x1102, 0x1103, 0x1111, 0x1102, 0x1103, 0x1104, 0x1221, 0x1202, 0x1203,
                        0x1211, 0x1202, 0x1203, 0x1204, 0x1105, 0x1205, 0x2000};
}

void TestMenuBarPushButton::strategyLists()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, expected);
    QCOMPARE(MenuBarPushButton::buildPaintStrategies(kind, 8, 7), expected);
}

// setButtonFont() has to rebuild a list that already exists, since its length follows the base
// size: 33 entries at 10 pt and 17 at 8 pt.
void TestMenuBarPushButton::fontChangeRebuildsTheList()
{
    MenuBarPushButton button;
    QFont font = button.font();
    font.setPointSize(10);
    button.setButtonFont(font);
    button.setContentText(QStringLiteral("Start|St"));
    QCOMPARE(button.baseFontPointSize(), 10);
    // 10 pt: three layouts, then four at each of 9, 8 and 7 pt, for both texts; two tall; fallback.
    QCOMPARE(button.paintStrategies().size(), 2 * (3 + 3 * 4) + 2 + 1);

    font.setPointSize(8);
    button.setButtonFont(font);
    QCOMPARE(button.baseFontPointSize(), 8);
    QCOMPARE(button.paintStrategies(), MenuBarPushButton::buildPaintStrategies(5, 8, 7));
}

void TestMenuBarPushButton::plannedLayout_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("expectedStrategy");
    QTest::addColumn<QStringList>("expectedLines");

    // Inner width 50 (62 less twice the gauges 1 + 5), room for two lines.
    QTest::newRow("fits on one line") << "Start" << 0x3121 << QStringList{"Start"};
    QTest::newRow("two lines at the base size") << "Two\\!words" << 0x3102 << QStringList{"Two", "words"};
    // Sixteen letters need 160 pixels at each size and can't break, so the long text fails
    // throughout, and "Abc" with 30 pixels fits on the first try of the short text.
    QTest::newRow("long text too wide, short text") << "Abcdefghijklmnop|Abc" << 0x3221 << QStringList{"Abc"};
    QTest::newRow("nothing fits: cut at the end") << "Abcdefghijklmnop" << 0x3106 << QStringList{"Abcd\u2026"};
    QTest::newRow("no long text: only the frame") << "|Short" << 0 << QStringList{};
}

void TestMenuBarPushButton::plannedLayout()
{
    QFETCH(QString, content);
    QFETCH(int, expectedStrategy);
    QFETCH(QStringList, expectedLines);

    MenuBarPushButton button;
    QFont font = button.font();
    font.setPointSize(10);
    button.setButtonFont(font);
    const QFontMetrics metrics(font);
    // Only the width is replaced by the fixed measure. The height still depends on the real font,
    // so room for two lines is computed from its metrics and not written as a number.
    const int lineHeight = metrics.height() + metrics.leading();
    button.resize(62, 2 * lineHeight + 2 * 6 + 2);
    button.setTextWidthMeasure([](const QFont&, const QString& text) { return tenPixelsPerCharacter(text); });
    button.setContentText(content);

    QStringList lines;
    int pointSize = 0;
    QCOMPARE(button.plannedStrategy(&lines, &pointSize), expectedStrategy);
    QCOMPARE(lines, expectedLines);
    if (expectedStrategy & MenuBarPushButton::FONT_BASE)
        QCOMPARE(pointSize, 10);
}

void TestMenuBarPushButton::layoutFollowsSizeAndMeasure()
{
    MenuBarPushButton button;
    const QFontMetrics metrics(button.font());
    button.resize(62, 2 * (metrics.height() + metrics.leading()) + 14);
    button.setTextWidthMeasure([](const QFont&, const QString& text) { return tenPixelsPerCharacter(text); });
    button.setContentText(QStringLiteral("Two\\!words"));
    QCOMPARE(button.plannedStrategy(), 0x3102);
    // Painting before the resize gives the button an occasion to keep its plan. The checks after
    // it show that an old plan isn't used again once the size or the measure has changed.
    QPixmap canvas(button.size());
    button.render(&canvas);

    button.resize(200, button.height()); // wide enough for one line
    QCOMPARE(button.plannedStrategy(), 0x3121);
    button.setTextWidthMeasure([](const QFont&, const QString& text) { return 100 * text.size(); });
    QCOMPARE(button.plannedStrategy(), 0x3106); // nothing fits any more
    // Without padding the inner width grows from 188 to 198 pixels, still under the 300 that "Two"
    // needs, so the plan must stay the same.
    button.setProperty("paddingGauge", QStringLiteral("0"));
    QCOMPARE(button.plannedStrategy(), 0x3106);
}

void TestMenuBarPushButton::lastResortKeepsWordsWhole_data()
{
    QTest::addColumn<QString>("caption");
    // The inner width in percent of the widest word at the smallest fitting size.
    QTest::addColumn<int>("widthPercent");
    // The tall area's height in lines of the last resort's size; it holds fewer at the smallest
    // fitting size, as the low keys of the narrow screen do.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");

    QTest::newRow("change weights") << "change weights" << 100 << 2 << false;
    QTest::newRow("next (with weights)") << "next (with weights)" << 100 << 3 << false;
    QTest::newRow("Exit Pre-Balancing") << "Exit Pre-Balancing" << 100 << 2 << false;
    // At 90 percent the widest word doesn't fit at the smallest fitting size, so this row must go
    // below that size for the width, where the rows before it must for the height.
    QTest::newRow("widest word too wide at the smallest fitting size") << "Exit Pre-Balancing" << 90 << 3 << false;
    QTest::newRow("word too wide at every size is cut") << "Unbreakablewordwithoutpoints" << 30 << 2 << true;
}

// Keeps the button's own text measure, because words have to stay whole at real glyph widths. The
// button's size is built backwards from the caption: the widest word gives the width and the line
// count the height.
void TestMenuBarPushButton::lastResortKeepsWordsWhole()
{
    QFETCH(QString, caption);
    QFETCH(int, widthPercent);
    QFETCH(int, lines);
    QFETCH(bool, cut);

    MenuBarPushButton button;
    QFont font = button.font();
    font.setPointSize(10);
    button.setButtonFont(font);
    const auto fontAt = [&font](int pointSize) {
        QFont sized = font;
        sized.setPointSize(pointSize);
        return sized;
    };
    const auto lineHeightAt = [&fontAt](int pointSize) {
        const QFontMetrics metrics(fontAt(pointSize));
        return metrics.height() + metrics.leading();
    };
    const int smallest = button.smallestFontPointSize();
    const QFontMetrics smallestMetrics(fontAt(smallest));
    int widestWord = 0;
    const QStringList words = caption.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts);
    for (const QString& word : words)
        widestWord = std::max(widestWord, smallestMetrics.horizontalAdvance(word));
    const int tallHeight = lines * lineHeightAt(MenuBarPushButton::lastResortPointSize);
    // If both sizes had the same line height, the rows at 100 percent would already fit at the
    // smallest fitting size and would not reach the last resort.
    QVERIFY(tallHeight < lines * lineHeightAt(smallest)); // a premise of the rows
    const int gauge = button.frameGauge() + button.paddingGauge();
    // The tall area leaves out the padding above and below but keeps it at the sides. With gauges
    // 1 and 5 the button is 12 pixels wider and 4 higher than the area.
    const int frameInset = button.frameGauge() + 1;
    const QSize tall(widestWord * widthPercent / 100, tallHeight);
    button.resize(tall.width() + 2 * gauge, tall.height() + 2 * frameInset);
    button.setContentText(caption);

    QStringList laidOut;
    int pointSize = 0;
    QVERIFY(button.plannedStrategy(&laidOut, &pointSize) != 0);
    QVERIFY(!laidOut.isEmpty());
    QVERIFY(pointSize >= MenuBarPushButton::lastResortPointSize);
    const QFontMetrics metrics(fontAt(pointSize));
    for (const QString& line : qAsConst(laidOut))
        QVERIFY2(metrics.horizontalAdvance(line) <= tall.width(), qPrintable(line));
    QVERIFY(laidOut.size() * lineHeightAt(pointSize) <= tall.height());

    if (cut) {
        QCOMPARE(laidOut.size(), 1);
        QVERIFY(laidOut.first().endsWith(QChar(0x2026)));
        QVERIFY(caption.startsWith(laidOut.first().chopped(1)));
        QCOMPARE(pointSize, int(MenuBarPushButton::lastResortPointSize));
        return;
    }
    // Put together again, the lines give the caption: every break is at a blank or after a hyphen.
    QString joined = laidOut.first();
    // For "Exit", "Pre-" and "Balancing" a blank goes before "Pre-" but none after its hyphen,
    // which restores the caption. A word split elsewhere would gain a blank or a hyphen and fail
    // the comparison.
    for (int i = 1; i < laidOut.size(); ++i)
        joined += (joined.endsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + laidOut.at(i);
    QCOMPARE(joined, caption);
}

void TestMenuBarPushButton::textImageIsTheLastResortWithoutIcon()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.png"));
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save(path));

    MenuBarPushButton button;
    button.resize(62, 40);
    button.setTextWidthMeasure([](const QFont&, const QString& text) { return tenPixelsPerCharacter(text); });
    // The empty middle part leaves out the short text, and 160 pixels of unbreakable text can't
    // fit in the inner 50, which leaves the image.
    button.setContentText(QStringLiteral("Abcdefghijklmnop||") + path);
    QCOMPARE(button.contentKind(), MenuBarPushButton::CONTENT_LONG_TEXT | MenuBarPushButton::CONTENT_TEXT_IMAGE);
    QCOMPARE(button.textImage().size(), QSize(30, 20));
    QCOMPARE(button.plannedStrategy(), int(MenuBarPushButton::DRAW_TEXT_IMAGE));

    QPixmap icon(40, 40);
    icon.fill(Qt::blue);
    button.setContentIcon(QIcon(icon));
    QCOMPARE(button.plannedStrategy(), int(MenuBarPushButton::DRAW_ICON));
}

void TestMenuBarPushButton::iconDrawSize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("expected");
    // A 100 wide button with gauges 1 + 5: inner width 100 - 6 - 7.
    QTest::newRow("nearly square") << QSize(40, 38) << QSize(40, 40);
    QTest::newRow("wide") << QSize(80, 40) << QSize(87, 40);
    QTest::newRow("tall") << QSize(20, 40) << QSize(87, 40);
    QTest::newRow("none") << QSize() << QSize(40, 40);
}

void TestMenuBarPushButton::iconDrawSize()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, expected);
    MenuBarPushButton button;
    button.resize(100, 50);
    const QImage image = imageSize.isValid() ? QImage(imageSize, QImage::Format_ARGB32) : QImage();
    QCOMPARE(button.imageDrawSize(image), expected);
}

void TestMenuBarPushButton::smallestIconSizeIsTaken()
{
    QIcon icon;
    // The smallest stands in the middle, so taking the first or the last pixmap added would fail.
    for (int side : {32, 16, 24}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::red);
        icon.addPixmap(pixmap);
    }
    MenuBarPushButton button;
    button.setContentIcon(icon);
    QCOMPARE(button.iconImage().size(), QSize(16, 16));
    QCOMPARE(button.contentKind(), int(MenuBarPushButton::CONTENT_ICON));
    QVERIFY(!button.contentIcon().isNull());
    button.setContentIcon(QIcon());
    QVERIFY(button.iconImage().isNull());
    QVERIFY(button.contentIcon().isNull());
}

void TestMenuBarPushButton::gaugesAndShow()
{
    MenuBarPushButton button;
    QVERIFY(button.setProperty("frameGauge", QStringLiteral("3")));
    QCOMPARE(button.frameGauge(), 3);
    button.setProperty("frameGauge", QStringLiteral("wide"));
    QCOMPARE(button.property("frameGauge").toString(), QStringLiteral("0"));
    button.setProperty("paddingGauge", QStringLiteral("4"));
    QCOMPARE(button.paddingGauge(), 4);

    button.setText(QStringLiteral("own text"));
    button.show();
    QVERIFY(button.text().isEmpty()); // only the button's own painting shows content
    QCOMPARE(button.iconSize(), QSize(40, 40));
}

void TestMenuBarPushButton::contentSetAgainPaintsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon"); // 0 none, 1 the icon shown, 2 another icon
    QTest::addColumn<bool>("paints");
    QTest::newRow("same text and icon") << QStringLiteral("Play|P") << 1 << false;
    QTest::newRow("other long text") << QStringLiteral("Stop|P") << 1 << true;
    QTest::newRow("other short text") << QStringLiteral("Play|Q") << 1 << true;
    QTest::newRow("icon removed") << QStringLiteral("Play|P") << 0 << true;
    QTest::newRow("other icon") << QStringLiteral("Play|P") << 2 << true;
}

// The bar's owners set their keys again on each refresh (a live view after each of its paints),
// mostly to what the keys already show.
void TestMenuBarPushButton::contentSetAgainPaintsNothing()
{
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(bool, paints);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    const QIcon shown(red);
    MenuBarPushButton button;
    button.resize(100, 50);
    button.setContentText(QStringLiteral("Play|P"));
    button.setContentIcon(shown);
    button.show();
    // The first paint must be over before counting starts, or it would be taken for one caused by
    // the setters.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCoreApplication::processEvents();
    tovren::test::EventTypeCounter painted(&button, QEvent::Paint);

    button.setContentText(text);
    button.setContentIcon(icon == 1 ? shown : icon == 2 ? QIcon(blue) : QIcon());
    QCoreApplication::processEvents();
    // Both setters run before events are processed, and Qt can merge their updates into one paint,
    // so the check asks whether there was a paint, not how many.
    QCOMPARE(painted.count > 0, paints);
    QCOMPARE(button.longText(), text.section(QLatin1Char('|'), 0, 0));
    QCOMPARE(button.shortText(), text.section(QLatin1Char('|'), 1, 1));
    QCOMPARE(button.iconImage().isNull(), icon == 0);
    // Both icons are 16 by 16, so the pixel's colour has to tell that the image was really
    // replaced.
    if (icon == 2)
        QCOMPARE(button.iconImage().pixelColor(0, 0), QColor(Qt::blue));
}

QUORVEL_TEST_MAIN(TestMenuBarPushButton)
#include "tst_menubarpushbutton.moc"
