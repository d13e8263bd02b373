/*
 * Checks a footer made of frames and rulers: which side each ruler is given when the footer is
 * shown, which colours end up in its picture, and how its frames share the width. Each test builds
 * its own footer and shows it before looking at the result, since the sides are assigned only
 * then. The colour test renders the footer into an image, and the helpers translate positions
 * inside a ruler into positions in that image.
 */
#include "gui/ui/src/Middleware/controls/MultiPartFooter.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "tests/support/FillingPaintDelegate.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QtTest>

using tovren::Quorvel::controls::MultiPartFooter;
using tovren::Quorvel::controls::SimpleRuler;
using tovren::test::FillingPaintDelegate;

namespace {

// The image must be a rendering of root at its full size, and widget must be a descendant of root,
// because mapTo translates only towards an ancestor.
QColor pixelOf(const QImage& image, const QWidget& root, const QWidget* widget, const QPoint& point)
{
    return image.pixelColor(widget->mapTo(&root, point));
}

QPoint centreOf(const QWidget* widget)
{
    return widget->rect().center();
}

} // namespace

class TestMultiPartFooter : public QObject
{
    Q_OBJECT

private slots:
    void rulersTakeTheirSidesWhenShown_data();
    void rulersTakeTheirSidesWhenShown();
    void paintsItsColoursAndTheDelegates();
    void frameWidthsStayInTheirBounds_data();
    void frameWidthsStayInTheirBounds();
};

// Rulers are looked up by object name, so these strings must match exactly, including the one that
// carries the m_ prefix.
void TestMultiPartFooter::rulersTakeTheirSidesWhenShown_data()
{
    QTest::addColumn<QString>("ruler");
    QTest::addColumn<int>("side");
    QTest::newRow("left") << "leftRuler" << int(SimpleRuler::AT_FOOTER_LEFT_SIDE);
    QTest::newRow("left middle") << "leftMiddleRuler" << int(SimpleRuler::AT_FOOTER_LEFT_MIDDLE_SIDE);
    QTest::newRow("middle") << "middleRuler" << int(SimpleRuler::AT_FOOTER_MIDDLE_SIDE);
    QTest::newRow("middle right") << "m_middleRightRuler" << int(SimpleRuler::AT_FOOTER_MIDDLE_RIGHT_SIDE);
    QTest::newRow("right") << "rightRuler" << int(SimpleRuler::AT_FOOTER_RIGHT_SIDE);
}

void TestMultiPartFooter::rulersTakeTheirSidesWhenShown()
{
    QFETCH(QString, ruler);
    QFETCH(int, side);
    MultiPartFooter footer;
    auto* found = footer.findChild<SimpleRuler*>(ruler);
    QVERIFY(found);
    // Before the footer is shown a ruler is in its non-painting state. This makes the check after
    // show() prove that showing assigns the side.
    QCOMPARE(int(found->side()), int(SimpleRuler::DONT_PAINT));
    footer.show();
    QCOMPARE(int(found->side()), side);
}

void TestMultiPartFooter::paintsItsColoursAndTheDelegates()
{
    MultiPartFooter footer;
    QObject owner;
    FillingPaintDelegate delegate(footer.middleRuler, &owner);
    // Set on the middle ruler only, so the other four still show the ruler's own colours.
    footer.middleRuler->setPaintDelegate(&delegate);
    footer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&footer));
    QImage image(footer.size(), QImage::Format_ARGB32);
    footer.render(&image);

    const QColor grey(134, 134, 134);
    const QColor paper(250, 248, 246);
    const QColor edge(62, 62, 62);
    // Column 1 and its mirror image lie within the four-pixel side margins, where no frame covers
    // the footer's own grey.
    QCOMPARE(image.pixelColor(1, footer.height() / 2), grey);
    QCOMPARE(image.pixelColor(footer.width() - 2, footer.height() / 2), grey);
    for (const SimpleRuler* ruler : {footer.leftRuler, footer.leftMiddleRuler, footer.m_middleRightRuler,
                                     footer.rightRuler}) {
        QCOMPARE(pixelOf(image, footer, ruler, centreOf(ruler)), paper);
        // The top row carries the edge colour, while the centre shows the paper.
        QCOMPARE(pixelOf(image, footer, ruler, QPoint(ruler->width() / 2, 0)), edge);
    }
    QCOMPARE(pixelOf(image, footer, footer.middleRuler, centreOf(footer.middleRuler)),
             FillingPaintDelegate::colour());
    // The corner has the delegate's colour too, so the delegate replaces the whole ruler and no
    // edge is drawn over it.
    QCOMPARE(pixelOf(image, footer, footer.middleRuler, QPoint(0, 0)), FillingPaintDelegate::colour());
}

void TestMultiPartFooter::frameWidthsStayInTheirBounds_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 420;
    QTest::newRow("as designed") << 500;
    QTest::newRow("wide") << 900;
}

void TestMultiPartFooter::frameWidthsStayInTheirBounds()
{
    QFETCH(int, width);
    MultiPartFooter footer;
    footer.resize(width, 22);
    footer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&footer));
    // Whatever the footer's width, the end frames stay between 115 and 145 pixels.
    for (const QFrame* frame : {footer.leftFrame, footer.rightFrame}) {
        QVERIFY2(frame->width() >= 115 && frame->width() <= 145, qPrintable(QString::number(frame->width())));
    }
    QVERIFY(footer.middleRuler->width() >= 10 && footer.middleRuler->width() <= 20);
    QVERIFY(footer.leftMiddleRuler->width() >= 75);
    QVERIFY(footer.m_middleRightRuler->width() >= 75);
    // The end frames sit inside the 4-pixel side margins and the middle takes all between them.
    QCOMPARE(footer.leftFrame->x(), 4);
    // QRect::right is the last column inside. At a width of 500 the margin takes columns 496 to
    // 499, so the frame ends at 495, which is 500 - 5.
    QCOMPARE(footer.rightFrame->geometry().right(), width - 5);
    QCOMPARE(footer.middleFrame->x(), footer.leftFrame->geometry().right() + 1);
    QCOMPARE(footer.middleFrame->geometry().right() + 1, footer.rightFrame->x());
}

QUORVEL_TEST_MAIN(TestMultiPartFooter)
#include "tst_multipartfooter.moc"
