/*
 * Grabs a ruler widget, painted through its delegate, into an image and judges the result by its
 * pixels alone. prepare() gives the ruler fixed colours, font, text and size, then each test
 * attaches a delegate before grabbing. One test counts pixels to tell the background and text
 * colours, the other takes the bounding box of the text's pixels to tell which way the text runs
 * and in which corner it starts.
 */
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/StandardTextRulerPaintDelegate.h"
#include "tests/support/ImageProbe.h"

#include <QtTest>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;
using Ruler = controls::SimpleRuler;
using tovren::test::ImageProbe;

namespace {

const QColor kNormalBase(Qt::white);
const QColor kGrayedBase(200, 200, 200);
const QColor kNormalText(Qt::black);
const QColor kGrayedText(100, 100, 100);

// A ruler with known palette colours and an unsmoothed font, so the text's pixels are its pen's.
void prepare(Ruler& ruler, Ruler::AtSide side, const QSize& size)
{
    // The base is the same in the active and inactive groups, so the expected background does not
    // depend on window activation; the disabled group differs, which lets the grayed rows be told
    // apart.
    QPalette palette = ruler.palette();
    palette.setBrush(QPalette::Active, QPalette::Base, kNormalBase);
    palette.setBrush(QPalette::Inactive, QPalette::Base, kNormalBase);
    palette.setBrush(QPalette::Disabled, QPalette::Base, kGrayedBase);
    palette.setBrush(QPalette::Active, QPalette::Text, kNormalText);
    palette.setBrush(QPalette::Disabled, QPalette::Text, kGrayedText);
    ruler.setPalette(palette);
    QFont font = ruler.font();
    font.setPixelSize(14);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    ruler.setFont(font);
    ruler.setSide(side);
    ruler.setFixedSize(size);
    // Six wide letters make a line much longer than it is high, so the bounding box of the ink
    // shows whether the text was turned.
    ruler.setText(QStringLiteral("MMMMMM"));
    ruler.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

Q_DECLARE_METATYPE(Ruler::AtSide)
Q_DECLARE_METATYPE(Qt::Corner)

class TestStandardTextRulerPaintDelegate : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void orientation_data();
    void orientation();
};

void TestStandardTextRulerPaintDelegate::colours_data()
{
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("grayed");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("pen");

    // The brush follows grayed alone, while the pen depends on both flags: marked turns black into
    // red, and gray into dark red.
    QTest::newRow("normal")         << false << false << kNormalBase << kNormalText;
    QTest::newRow("marked")         << true << false << kNormalBase << QColor(Qt::red);
    QTest::newRow("grayed")         << false << true << kGrayedBase << kGrayedText;
    QTest::newRow("grayed, marked") << true << true << kGrayedBase << QColor(Qt::darkRed);
}

void TestStandardTextRulerPaintDelegate::colours()
{
    QFETCH(bool, marked);
    QFETCH(bool, grayed);
    QFETCH(QColor, brush);
    QFETCH(QColor, pen);

    Ruler ruler;
    prepare(ruler, Ruler::AT_TOP_SIDE, QSize(120, 24));
    StandardTextRulerPaintDelegate delegate(&ruler, &ruler);
    QCOMPARE(delegate.paintHint(), -1);
    ruler.setPaintDelegate(&delegate);
    delegate.setMarked(marked, true);
    delegate.setGrayed(grayed, true);

    const QImage image = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Text is aligned left and top, which leaves the bottom right pixel as plain background.
    QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), brush);
    // Ink is whatever is not background: without screen scaling, 120 × 24 = 2880 pixels less the
    // background count. Requiring the pen count to equal it rules out a third colour, and ink > 0
    // keeps an empty picture from passing as 0 == 0.
    const int ink = image.width() * image.height() - ImageProbe::count(image, brush);
    QVERIFY(ink > 0);
    QCOMPARE(ImageProbe::count(image, pen), ink);
}

void TestStandardTextRulerPaintDelegate::orientation_data()
{
    QTest::addColumn<Ruler::AtSide>("side");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<Qt::Corner>("corner");

    // Text aligned left and top starts where the turned ruler's top-left corner lies.
    QTest::newRow("top: as written")    << Ruler::AT_TOP_SIDE << false << Qt::TopLeftCorner;
    QTest::newRow("footer: as written") << Ruler::AT_FOOTER_RIGHT_SIDE << false << Qt::TopLeftCorner;
    QTest::newRow("left: upwards")      << Ruler::AT_LEFT_SIDE << true << Qt::BottomLeftCorner;
    QTest::newRow("bottom: overhead")   << Ruler::AT_BOTTOM_SIDE << false << Qt::BottomRightCorner;
    QTest::newRow("right: downwards")   << Ruler::AT_RIGHT_SIDE << true << Qt::TopRightCorner;
}

void TestStandardTextRulerPaintDelegate::orientation()
{
    QFETCH(Ruler::AtSide, side);
    QFETCH(bool, upright);
    QFETCH(Qt::Corner, corner);

    Ruler ruler;
    // A square gives the text the same room lying or turned, so the ink's shape reflects the
    // direction.
    prepare(ruler, side, QSize(120, 120));
    StandardTextRulerPaintDelegate delegate(&ruler, &ruler);
    ruler.setPaintDelegate(&delegate);

    const QImage image = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = ImageProbe::inkOf(image, kNormalBase);
    QVERIFY(ink.isValid());
    QCOMPARE(ink.height() > ink.width(), upright);
    // A corner is split into its two edges, each checked alone: BottomRightCorner makes left and
    // top false, so the ink must reach past 111 in x and in y, that is, into the last 8 of the
    // pixels 0 to 119.
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    const int near = 8;
    QVERIFY2(left ? ink.left() < near : ink.right() > 119 - near,
             qPrintable(QStringLiteral("x %1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(top ? ink.top() < near : ink.bottom() > 119 - near,
             qPrintable(QStringLiteral("y %1..%2").arg(ink.top()).arg(ink.bottom())));
}

QTEST_MAIN(TestStandardTextRulerPaintDelegate)
#include "tst_StandardTextRulerPaintDelegate.moc"
