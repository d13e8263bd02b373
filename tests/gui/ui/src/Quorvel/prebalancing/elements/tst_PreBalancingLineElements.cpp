/*
 * Checks the pre-balancing line elements against fixed numbers: the font steps they take from the
 * window size, the fitting of a long instruction, the fixed column for the fourth text and the
 * colour setters that skip equal values. Several tests build a LineWindow, bring its elements to
 * the state under test, then look up inner labels by object name and compare fonts, sizes or
 * texts. The window is never shown, so resize events are sent by hand; the instruction tests use
 * adaptFont() and setInfo() instead.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingErrorLineElement.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFooterLineElement.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingHeaderLineElement.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingInstructionLineElement.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "tests/support/PreBalancingFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel::prebalancing::element;
using tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier;
using tovren::test::PreBalancingFixture;

namespace {

// Searches the whole subtree by object name. An unknown name gives null and the callers use the
// result unchecked, so the strings in the tests have to match the names the elements give their
// labels.
QLabel* label(QWidget* element, const char* name)
{
    return element->findChild<QLabel*>(QLatin1String(name));
}

// A window of the given size that holds one line element of each kind.
struct LineWindow
{
    // The member initializers below have already created the elements when this body runs, so
    // all() returns valid pointers.
    explicit LineWindow(const QSize& size)
    {
        window.resize(size);
        for (PreBalancingLineElement* line : all())
            line->resize(600, 40);
    }

    QList<PreBalancingLineElement*> all() const { return {header, footer, instruction, error}; }

    // What a resize of each line runs.
    void resizeLines()
    {
        // Qt holds back the resize event of a hidden widget until it is shown, so the event is
        // sent directly. sendEvent() delivers it before returning and takes no ownership, so it
        // can live on the stack. Old and new size are equal, so the elements have to adapt even
        // without a change of size.
        for (PreBalancingLineElement* line : all()) {
            QResizeEvent event(line->size(), line->size());
            QCoreApplication::sendEvent(line, &event);
        }
    }

    // Declared before the pointers because their initializers pass its address as the parent, and
    // members are built in declaration order. As the parent it also deletes the elements.
    QWidget window;
    PreBalancingHeaderLineElement* header = new PreBalancingHeaderLineElement(&window);
    PreBalancingFooterLineElement* footer = new PreBalancingFooterLineElement(&window);
    PreBalancingInstructionLineElement* instruction = new PreBalancingInstructionLineElement(&window);
    PreBalancingErrorLineElement* error = new PreBalancingErrorLineElement(&window);
};

// A text about factor times as wide as width in the font.
QString textOfWidth(const QFont& font, double factor, int width)
{
    // Whole words are added until the width is reached, so the text can overshoot by up to one
    // word; trimming takes off the last space. With factor 1.7 and width 600 the loop ends at the
    // first text of at least 1020 pixels.
    const QFontMetricsF metrics(font);
    QString text;
    while (metrics.horizontalAdvance(text) < factor * width)
        text += QStringLiteral("balance ");
    return text.trimmed();
}

} // namespace

class TestPreBalancingLineElements : public QObject
{
    Q_OBJECT

private slots:
    void fontSteps_data();
    void fontSteps();
    void instructionFitting_data();
    void instructionFitting();
    void shrunkFont_data();
    void shrunkFont();
    void equalInfoKeepsTheFit();
    void fixedUnit_data();
    void fixedUnit();
    void footerColumnFitsTheWidestSpeed();
    void coloursOnlyOnChange();

private:
    // A member, so it exists before the first slot runs and outlives the last one.
    PreBalancingFixture m_fixture;
};

// A step applies only when width and height both reach its bound: 1100 x 800 gives 15 points, 900
// x 680 gives 13, 750 x 550 gives 11, anything smaller 10. The instruction is 1.2 times the line
// font at the top step (18) and 1.1 times below it (14.3 for 13); the error is 1.1 times at the
// top step (16.5) and equal to the line font below it.
void TestPreBalancingLineElements::fontSteps_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("line");
    QTest::addColumn<double>("instruction");
    QTest::addColumn<double>("error");
    QTest::addColumn<int>("errorTopMargin");
    QTest::addColumn<double>("footerLeft");
    QTest::newRow("1100 x 800") << QSize(1100, 800) << 15.0 << 18.0 << 16.5 << 3 << 12.0;
    QTest::newRow("1099 x 800") << QSize(1099, 800) << 13.0 << 14.3 << 13.0 << 2 << 10.4;
    QTest::newRow("1100 x 799") << QSize(1100, 799) << 13.0 << 14.3 << 13.0 << 2 << 10.4;
    QTest::newRow("900 x 680") << QSize(900, 680) << 13.0 << 14.3 << 13.0 << 2 << 10.4;
    // Width alone does not lift the step: 2000 is far past 1100, but a height of 700 reaches only
    // the 680 bound.
    QTest::newRow("2000 x 700") << QSize(2000, 700) << 13.0 << 14.3 << 13.0 << 2 << 10.4;
    // At the upper steps the left footer font is 0.8 times the line font, 10.4 for 13. Here that
    // would give 8.8, and 8 for a 10 point line, but 9.5 is expected for both.
    QTest::newRow("899 x 680") << QSize(899, 680) << 11.0 << 12.1 << 11.0 << 2 << 9.5;
    QTest::newRow("750 x 550") << QSize(750, 550) << 11.0 << 12.1 << 11.0 << 2 << 9.5;
    QTest::newRow("750 x 549") << QSize(750, 549) << 10.0 << 11.0 << 10.0 << 2 << 9.5;
    QTest::newRow("320 x 240") << QSize(320, 240) << 10.0 << 11.0 << 10.0 << 2 << 9.5;
}

void TestPreBalancingLineElements::fontSteps()
{
    QFETCH(QSize, window);
    QFETCH(double, line);
    QFETCH(double, instruction);
    QFETCH(double, error);
    QFETCH(int, errorTopMargin);
    QFETCH(double, footerLeft);

    LineWindow w(window);
    // Short texts: no line needs to shrink.
    w.instruction->setInfo(QStringLiteral("go"));
    w.error->setInfo(QStringLiteral("no"));
    // Sent after the texts are set, so the fonts compared below come from a pass that saw both the
    // window size and the final texts.
    w.resizeLines();

    QCOMPARE(w.header->font().pointSizeF(), line);
    QCOMPARE(label(w.header, "text3")->font().pointSizeF(), line);
    QCOMPARE(w.footer->font().pointSizeF(), line);
    QCOMPARE(label(w.footer, "text4")->font().pointSizeF(), line);
    QCOMPARE(label(w.footer, "text1")->font().pointSizeF(), footerLeft);
    QCOMPARE(label(w.footer, "separator1")->font().pointSizeF(), footerLeft);
    QCOMPARE(label(w.instruction, "text1")->font().pointSizeF(), instruction);
    QCOMPARE(label(w.error, "text1")->font().pointSizeF(), error);
    QCOMPARE(w.error->contentsMargins().top(), errorTopMargin);
    QCOMPARE(w.instruction->contentsMargins().top(), 0);
    // The line is as high as one line of its font.
    QCOMPARE(w.header->minimumHeight(), QFontMetrics(w.header->font()).lineSpacing());
}

// The factors relate the text to the 600 pixel line at full size. About 1020 pixels wrap into two
// lines with room to spare; 1200 leave no room for the unused ends that breaks between words
// cause, so the font has to shrink.
void TestPreBalancingLineElements::instructionFitting_data()
{
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("one line") << 0.5 << false;
    QTest::newRow("almost two lines") << 1.7 << false;
    QTest::newRow("two lines") << 2.0 << true;
    QTest::newRow("three lines") << 3.0 << true;
}

void TestPreBalancingLineElements::instructionFitting()
{
    QFETCH(double, widthFactor);
    QFETCH(bool, shrinks);

    LineWindow w(QSize(1100, 800));
    // Brings the element to its 18 point font without a resize event. The text has to be measured
    // in that font, otherwise the factor would not tell how many lines it fills.
    w.instruction->adaptFont();
    QFont full = w.instruction->font();
    QCOMPARE(full.pointSizeF(), 18.0);
    const QString text = textOfWidth(full, widthFactor, w.instruction->width());
    w.instruction->setInfo(text);

    const QFont shown = label(w.instruction, "text1")->font();
    // The font shrinks once, to 14.4 points, and no further: the text of factor 3.0 is still about
    // 2.4 lines long at that size.
    QCOMPARE(shown.pointSizeF(), shrinks ? 18.0 * 0.8 : 18.0);
    QVERIFY(label(w.instruction, "text1")->wordWrap());
    const int lineSpacing = QFontMetrics(shown).lineSpacing();
    // The height bounds follow the font now shown, so a change of font has to renew them too.
    QCOMPARE(label(w.instruction, "text1")->maximumHeight(), 2 * lineSpacing);
    QCOMPARE(label(w.instruction, "text1")->minimumHeight(), lineSpacing);
}

void TestPreBalancingLineElements::shrunkFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QFont points;
    points.setPointSizeF(18.0);
    QFont pixels;
    pixels.setPixelSize(14);
    QFont oddPixels;
    oddPixels.setPixelSize(13);
    QTest::newRow("18 pt") << points << 14.4 << -1;
    QTest::newRow("14 px") << pixels << -1.0 << 11;
    QTest::newRow("13 px, truncated") << oddPixels << -1.0 << 10;
}

void TestPreBalancingLineElements::shrunkFont()
{
    QFETCH(QFont, font);
    QFETCH(double, pointSize);
    QFETCH(int, pixelSize);

    const QFont shrunk = PreBalancingInfoLineElement::shrunkFont(font, 0.8);
    QCOMPARE(shrunk.pointSizeF(), pointSize);
    QCOMPARE(shrunk.pixelSize(), pixelSize);
}

// The fit is tied to a change of text: setting the same text again leaves the font alone, even if
// the width has changed since.
void TestPreBalancingLineElements::equalInfoKeepsTheFit()
{
    LineWindow w(QSize(1100, 800));
    w.instruction->resize(2000, 40);
    const QString text = textOfWidth(w.instruction->font(), 1.0, 1000);
    w.instruction->setInfo(text);
    QCOMPARE(label(w.instruction, "text1")->font().pointSizeF(), 18.0);

    // Narrow enough to need the small font, without a resize event.
    w.instruction->resize(300, 40);
    w.instruction->setInfo(text);
    QCOMPARE(label(w.instruction, "text1")->font().pointSizeF(), 18.0);

    // The added word makes the text differ, so the fit runs and now meets the 300 pixel width.
    // This also proves that the width did call for the small font.
    w.instruction->setInfo(text + QStringLiteral(" again"));
    QCOMPARE(label(w.instruction, "text1")->font().pointSizeF(), 18.0 * 0.8);
}

// Zero and negative widths switch the fixed column off and read back as 0. The last column names
// the label that setText4() writes to afterwards.
void TestPreBalancingLineElements::fixedUnit_data()
{
    QTest::addColumn<bool>("footer");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("hasFixedUnit");
    QTest::addColumn<int>("fixedUnit");
    QTest::addColumn<QString>("labelOfText4");
    QTest::newRow("header, 0") << false << 0 << false << 0 << "text4";
    QTest::newRow("header, 50") << false << 50 << true << 50 << "fixedText4";
    QTest::newRow("footer, 100 again") << true << 100 << true << 100 << "fixedText4";
    QTest::newRow("footer, 70") << true << 70 << true << 70 << "fixedText4";
    QTest::newRow("footer, -5") << true << -5 << false << 0 << "text4";
    QTest::newRow("footer, 0") << true << 0 << false << 0 << "text4";
}

void TestPreBalancingLineElements::fixedUnit()
{
    QFETCH(bool, footer);
    QFETCH(int, width);
    QFETCH(bool, hasFixedUnit);
    QFETCH(int, fixedUnit);
    QFETCH(QString, labelOfText4);

    std::unique_ptr<PreBalancingStaticLineElement> line;
    if (footer)
        line = std::make_unique<PreBalancingFooterLineElement>(nullptr);
    else
        line = std::make_unique<PreBalancingHeaderLineElement>(nullptr);
    // The footer starts with a fixed column and the header without one, which decides the label
    // that takes the first text.
    QCOMPARE(line->hasFixedUnit(), footer);
    const QString before = footer ? QStringLiteral("fixedText4") : QStringLiteral("text4");
    line->setText4(QStringLiteral("written before"));

    line->setFixedUnit(width);
    QCOMPARE(line->hasFixedUnit(), hasFixedUnit);
    QCOMPARE(line->fixedUnit(), fixedUnit);
    QCOMPARE(label(line.get(), "fixedText4")->minimumWidth(), fixedUnit);
    // With a fixed column, text4 is squeezed to width 0 so that it takes no room beside
    // fixedText4; QWIDGETSIZE_MAX is Qt's value for no limit.
    QCOMPARE(label(line.get(), "text4")->maximumWidth(), hasFixedUnit ? 0 : QWIDGETSIZE_MAX);
    // A text stays in the label it was written to.
    QCOMPARE(label(line.get(), before.toLatin1())->text(), QStringLiteral("written before"));

    // Writing and reading both follow the current mode. For the header set to 50, the earlier text
    // remains in text4, this one goes to fixedText4, and text4() returns this one.
    line->setText4(QStringLiteral("written after"));
    QCOMPARE(label(line.get(), labelOfText4.toLatin1())->text(), QStringLiteral("written after"));
    QCOMPARE(line->text4(), QStringLiteral("written after"));
}

void TestPreBalancingLineElements::footerColumnFitsTheWidestSpeed()
{
    LineWindow w(QSize(900, 680));
    // The column width depends on the font of text4, so the window's font step has to be applied
    // before measuring.
    w.resizeLines();
    const QFont font = label(w.footer, "text4")->font();
    const int widest = QFontMetrics(font).horizontalAdvance(PreBalancingTextSupplier::rpmText(99999));
    // Two zero widths would also compare equal.
    QVERIFY(widest > 0);
    QCOMPARE(w.footer->fixedUnit(), widest);
    QCOMPARE(label(w.footer, "fixedText4")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    w.footer->setText4(PreBalancingTextSupplier::rpmText(1200));
    QCOMPARE(label(w.footer, "fixedText4")->text(), PreBalancingTextSupplier::rpmText(1200));
    QCOMPARE(label(w.footer, "separator1")->text(), QStringLiteral(": "));
    QCOMPARE(label(w.footer, "separator2")->text(), QStringLiteral(": "));
    QCOMPARE(label(w.header, "separator2")->text(), QStringLiteral(" / "));
}

// An equal colour must leave the palettes untouched, which a getter cannot show. Foreign colours
// are therefore planted in single colour groups: they have to survive equal values and vanish with
// new ones.
void TestPreBalancingLineElements::coloursOnlyOnChange()
{
    PreBalancingErrorLineElement error(nullptr);
    QCOMPARE(error.color(), QColor(133, 1, 1));
    QCOMPARE(error.background(), QColor(Qt::white));
    for (const char* name : {"text1", "text4", "fixedText4", "separator2"})
        QCOMPARE(label(&error, name)->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(133, 1, 1));

    // Marks the palettes the setters would overwrite.
    QLabel* separator = label(&error, "separator1");
    QPalette marked = separator->palette();
    marked.setColor(QPalette::Inactive, QPalette::WindowText, Qt::green);
    separator->setPalette(marked);
    QPalette markedBase = error.palette();
    markedBase.setColor(QPalette::Active, QPalette::Base, Qt::yellow);
    error.setPalette(markedBase);

    error.setColor(QColor(133, 1, 1));
    error.setBackground(Qt::white);
    QCOMPARE(separator->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::green));
    QCOMPARE(error.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));

    // New values have to replace the marks. Without this half, the marks might have survived only
    // because the setters never write those colour groups.
    error.setColor(Qt::blue);
    error.setBackground(Qt::gray);
    QCOMPARE(separator->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(error.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::gray));
    QCOMPARE(error.palette().color(QPalette::Disabled, QPalette::Window), QColor(Qt::gray));
    QCOMPARE(error.color(), QColor(Qt::blue));
}

// The Q_OBJECT class is declared in a source file, so moc's output has to be included after it.
QUORVEL_TEST_MAIN(TestPreBalancingLineElements)
#include "tst_PreBalancingLineElements.moc"
