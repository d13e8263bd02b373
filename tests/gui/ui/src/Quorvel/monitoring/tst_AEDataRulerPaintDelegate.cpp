#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "tests/support/AEGraphPage.h"
#include "tests/support/ImageProbe.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPair>
#include <QtTest>

#include <functional>

using tovren::Quorvel::controls::SimpleRuler;
using tovren::Quorvel::data::DataDisplayGraphWidget;
using tovren::Quorvel::monitoring::AEDataRulerPaintDelegate;
using tovren::Quorvel::monitoring::SetupDataDisplayGraphWidget;
using tovren::test::ImageProbe;

// Builds a view and hands its left ruler to the check while the view lives.
using LeftRulerOf = std::function<void(const std::function<void(SimpleRuler*)>&)>;

Q_DECLARE_METATYPE(SimpleRuler::AtSide)
Q_DECLARE_METATYPE(DataDisplayGraphWidget::RecordingMode)
Q_DECLARE_METATYPE(LeftRulerOf)

namespace {

const QColor kGrey(134, 134, 134);
const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);
// The width the views' forms give their side rulers.
constexpr int kFormWidth = 19;
constexpr int kHeight = 200;

QFont rulerFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

// A graph of kHeight pixels with a ruler of the band-pass views' form width and font beside it.
struct Scene
{
    SetupDataDisplayGraphWidget graph;
    SimpleRuler ruler;
    AEDataRulerPaintDelegate* delegate = nullptr;

    Scene(SimpleRuler::AtSide side, DataDisplayGraphWidget::RecordingMode mode, int maxY = 1000,
          double yScale = 10.0, const QFont& font = rulerFont(7))
    {
        graph.show();
        graph.resize(120, kHeight);
        graph.setMaxYValue(maxY);
        graph.setZoomInY(yScale);
        graph.setRecordingMode(mode);
        ruler.setFixedWidth(kFormWidth);
        ruler.resize(kFormWidth, kHeight);
        ruler.setFont(font);
        ruler.setSide(side);
        delegate = new AEDataRulerPaintDelegate(&graph, &ruler);
        ruler.setPaintDelegate(delegate);
    }

    double zeroLine() const { return double(int(graph.plotHeight()) - graph.bottomMargin()); }
    double valueLine(double fraction) const { return zeroLine() - graph.maxYValue() * fraction / graph.yScale(); }

    // What the ruler paints over a green ground, so unpainted pixels show.
    QImage render()
    {
        QImage image(ruler.size(), QImage::Format_RGB32);
        image.fill(Qt::green);
        ruler.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

bool hasInk(const QImage& image, const QRect& area)
{
    return ImageProbe::inkOf(image.copy(area), kBlack).isValid();
}

// The ink of the scale's top label and of its 75 label, each within the box the ruler's width
// gives it.
QRect topLabelInk(Scene& scene)
{
    const int yT = int(scene.valueLine(1.0));
    return ImageProbe::inkOf(scene.render().copy(QRect(0, yT + 1, scene.ruler.width() - 4, 13)), kBlack);
}

QRect quarterLabelInk(Scene& scene)
{
    const int y75 = int(scene.valueLine(0.75));
    return ImageProbe::inkOf(scene.render().copy(QRect(1, y75 - 8, scene.ruler.width() - 8, 18)), kBlack);
}

// The same labels on a ruler with room to spare, where nothing of them is cut. The labels keep
// their places relative to the ruler's right edge, so they are drawn at the same fractions of a
// pixel as before.
QPair<QRect, QRect> labelInkWithRoom(Scene& scene)
{
    const int width = scene.ruler.width();
    scene.ruler.setFixedWidth(width + 40);
    const QPair<QRect, QRect> ink(topLabelInk(scene), quarterLabelInk(scene));
    scene.ruler.setFixedWidth(width);
    return ink;
}

// The rows of column x painted white within [top, bottom].
QList<int> whiteRows(const QImage& image, int x, int top, int bottom)
{
    QList<int> rows;
    for (int y = top; y <= bottom; ++y)
        if (QColor(image.pixel(x, y)) == kWhite)
            rows << y;
    return rows;
}

} // namespace

// The rulers beside a monitoring graph: the percent scale on the left, a plain fill elsewhere.
class TestAEDataRulerPaintDelegate : public QObject
{
    Q_OBJECT

private slots:
    void paintHint_data();
    void paintHint();
    void plainFill_data();
    void plainFill();
    void scale_data();
    void scale();
    void unitLabel_data();
    void unitLabel();
    void labelsShownWhole_data();
    void labelsShownWhole();
    void widthFollowsTheFont();
    void formWidthIsTheLeast_data();
    void formWidthIsTheLeast();
    void viewsGiveTheirScalesRoom_data();
    void viewsGiveTheirScalesRoom();
    void rulerGone();
};

void TestAEDataRulerPaintDelegate::paintHint_data()
{
    QTest::addColumn<bool>("withRuler");
    QTest::addColumn<SimpleRuler::AtSide>("side");
    QTest::addColumn<int>("hint");
    QTest::newRow("left")       << true << SimpleRuler::AT_LEFT_SIDE << int(SimpleRuler::AT_LEFT_SIDE);
    QTest::newRow("right")      << true << SimpleRuler::AT_RIGHT_SIDE << int(SimpleRuler::AT_RIGHT_SIDE);
    QTest::newRow("top")        << true << SimpleRuler::AT_TOP_SIDE << int(SimpleRuler::AT_TOP_SIDE);
    QTest::newRow("no ruler")   << false << SimpleRuler::AT_LEFT_SIDE << -1;
}

void TestAEDataRulerPaintDelegate::paintHint()
{
    QFETCH(bool, withRuler);
    QFETCH(SimpleRuler::AtSide, side);
    QFETCH(int, hint);
    SetupDataDisplayGraphWidget graph;
    SimpleRuler ruler;
    ruler.setSide(side);
    auto* delegate = new AEDataRulerPaintDelegate(&graph, withRuler ? &ruler : nullptr);
    QCOMPARE(delegate->paintHint(), hint);
    QCOMPARE(delegate->parent(), &graph);
    QCOMPARE(delegate->graph(), &graph);
    QCOMPARE(delegate->widget(), withRuler ? &ruler : nullptr);
    // The hint is the side at construction; a later change of side does not follow.
    ruler.setSide(SimpleRuler::AT_BOTTOM_SIDE);
    QCOMPARE(delegate->paintHint(), hint);
}

void TestAEDataRulerPaintDelegate::plainFill_data()
{
    QTest::addColumn<SimpleRuler::AtSide>("side");
    QTest::addColumn<DataDisplayGraphWidget::RecordingMode>("mode");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("left, inactive")     << SimpleRuler::AT_LEFT_SIDE << DataDisplayGraphWidget::INACTIVE << kGrey;
    QTest::newRow("right, inactive")    << SimpleRuler::AT_RIGHT_SIDE << DataDisplayGraphWidget::INACTIVE << kGrey;
    QTest::newRow("right, stand-by")    << SimpleRuler::AT_RIGHT_SIDE << DataDisplayGraphWidget::STAND_BY << kBlack;
    QTest::newRow("right, recording")   << SimpleRuler::AT_RIGHT_SIDE << DataDisplayGraphWidget::RECORDING << kBlack;
    QTest::newRow("bottom, stand-by")   << SimpleRuler::AT_BOTTOM_SIDE << DataDisplayGraphWidget::STAND_BY << kBlack;
    QTest::newRow("top, inactive")      << SimpleRuler::AT_TOP_SIDE << DataDisplayGraphWidget::INACTIVE << kGrey;
}

void TestAEDataRulerPaintDelegate::plainFill()
{
    QFETCH(SimpleRuler::AtSide, side);
    QFETCH(DataDisplayGraphWidget::RecordingMode, mode);
    QFETCH(QColor, colour);
    Scene scene(side, mode);
    const QImage image = scene.render();
    QCOMPARE(ImageProbe::count(image, colour), scene.ruler.width() * kHeight);
}

void TestAEDataRulerPaintDelegate::scale_data()
{
    QTest::addColumn<int>("maxY");
    QTest::addColumn<double>("yScale");
    // Values whose quarter lines fall on whole rows.
    QTest::newRow("100 rows high") << 1000 << 10.0;
    QTest::newRow("160 rows high") << 1600 << 10.0;
    QTest::newRow("120 rows high") << 600 << 5.0;
}

void TestAEDataRulerPaintDelegate::scale()
{
    QFETCH(int, maxY);
    QFETCH(double, yScale);
    Scene scene(SimpleRuler::AT_LEFT_SIDE, DataDisplayGraphWidget::STAND_BY, maxY, yScale);
    const QImage image = scene.render();
    const int y0 = int(scene.zeroLine());
    const int yT = int(scene.valueLine(1.0));
    const int w = scene.ruler.width();

    // Painted whole: black ground, nothing left unpainted.
    QCOMPARE(ImageProbe::count(image, Qt::green), 0);
    QVERIFY(ImageProbe::count(image, kBlack) > w * kHeight / 2);

    // The scale line on the last column runs from the zero line to the top line, no further.
    const QList<int> line = whiteRows(image, w - 1, 0, kHeight - 1);
    QVERIFY(!line.isEmpty());
    QVERIFY(qAbs(line.first() - (yT - 1)) <= 1);
    QVERIFY(qAbs(line.last() - (y0 + 2)) <= 1);

    // The long zero and top ticks reach in 14 pixels; the quarter ticks only 6, on their exact rows.
    const QList<int> longTicks = whiteRows(image, w - 10, 0, kHeight - 1);
    QVERIFY(!longTicks.isEmpty());
    QVERIFY(qAbs(longTicks.first() - (yT - 1)) <= 1);
    QVERIFY(qAbs(longTicks.last() - (y0 + 2)) <= 1);
    QCOMPARE(whiteRows(image, w - 10, yT + 1, y0), QList<int>());
    const QList<int> quarterTicks = {int(scene.valueLine(0.75)), int(scene.valueLine(0.5)),
                                     int(scene.valueLine(0.25))};
    QCOMPARE(whiteRows(image, w - 4, yT + 1, y0), quarterTicks);
    QCOMPARE(whiteRows(image, w - 8, yT + 1, y0), QList<int>());

    // Labels: "0" above the zero line, "100" below the top line, each quarter's beside its tick.
    QVERIFY(hasInk(image, QRect(0, y0 - 13, w - 4, 13)));
    QVERIFY(hasInk(image, QRect(0, yT + 1, w - 4, 13)));
    for (int row : quarterTicks)
        QVERIFY(hasInk(image, QRect(1, row - 4, w - 8, 9)));
}

void TestAEDataRulerPaintDelegate::unitLabel_data()
{
    QTest::addColumn<int>("maxY");
    QTest::addColumn<bool>("shown");
    QTest::newRow("124 rows") << 1240 << false;
    QTest::newRow("125 rows") << 1250 << true;
    QTest::newRow("160 rows") << 1600 << true;
}

void TestAEDataRulerPaintDelegate::unitLabel()
{
    QFETCH(int, maxY);
    QFETCH(bool, shown);
    Scene scene(SimpleRuler::AT_LEFT_SIDE, DataDisplayGraphWidget::RECORDING, maxY, 10.0);
    const QImage image = scene.render();
    // The unit's box just below the top label, cut off where the 75 label's box begins.
    const int top = int(scene.valueLine(1.0)) + 14;
    const int bottom = qMin(top + 12, int(scene.valueLine(0.75) - 8) - 1);
    QCOMPARE(hasInk(image, QRect(1, top, scene.ruler.width() - 5, bottom - top + 1)), shown);
}

void TestAEDataRulerPaintDelegate::labelsShownWhole_data()
{
    QTest::addColumn<int>("pointSize");
    // The views' font, and larger ones whose labels still fit the label boxes' height.
    QTest::newRow("7 points") << 7;
    QTest::newRow("8 points") << 8;
    QTest::newRow("9 points") << 9;
}

// The top label and the widest quarter label show as wide as with room to spare: nothing is cut.
void TestAEDataRulerPaintDelegate::labelsShownWhole()
{
    QFETCH(int, pointSize);
    Scene scene(SimpleRuler::AT_LEFT_SIDE, DataDisplayGraphWidget::STAND_BY, 1600, 10.0, rulerFont(pointSize));
    QVERIFY(scene.ruler.width() >= kFormWidth);
    const QRect top = topLabelInk(scene);
    const QRect quarter = quarterLabelInk(scene);
    const QPair<QRect, QRect> withRoom = labelInkWithRoom(scene);
    QVERIFY(withRoom.first.isValid() && withRoom.second.isValid());
    QCOMPARE(top.width(), withRoom.first.width());
    QCOMPARE(quarter.width(), withRoom.second.width());
}

// A font changed after the delegate came gives the ruler the width of that font.
void TestAEDataRulerPaintDelegate::widthFollowsTheFont()
{
    Scene scene(SimpleRuler::AT_LEFT_SIDE, DataDisplayGraphWidget::STAND_BY, 1600, 10.0, rulerFont(7));
    const int small = scene.ruler.width();
    scene.ruler.setFont(rulerFont(9));
    QVERIFY(scene.ruler.width() > small);
    const QRect top = topLabelInk(scene);
    QCOMPARE(top.width(), labelInkWithRoom(scene).first.width());
    scene.ruler.setFont(rulerFont(7));
    QCOMPARE(scene.ruler.width(), small);
    QCOMPARE(scene.ruler.minimumWidth(), scene.ruler.maximumWidth());
}

void TestAEDataRulerPaintDelegate::formWidthIsTheLeast_data()
{
    QTest::addColumn<SimpleRuler::AtSide>("side");
    QTest::addColumn<int>("pixelSize");
    // Labels this small fit the form's width; the ruler keeps it.
    QTest::newRow("left, small labels") << SimpleRuler::AT_LEFT_SIDE << 5;
    // The right ruler has no labels, whatever its font.
    QTest::newRow("right, large font") << SimpleRuler::AT_RIGHT_SIDE << 30;
}

void TestAEDataRulerPaintDelegate::formWidthIsTheLeast()
{
    QFETCH(SimpleRuler::AtSide, side);
    QFETCH(int, pixelSize);
    QFont font;
    font.setPixelSize(pixelSize);
    if (side == SimpleRuler::AT_LEFT_SIDE) {
        const QFontMetrics metrics(font);
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("100")) + 4 <= kFormWidth);
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("75")) + 8 <= kFormWidth);
    }
    Scene scene(side, DataDisplayGraphWidget::STAND_BY, 1000, 10.0, font);
    QCOMPARE(scene.ruler.width(), kFormWidth);
}

void TestAEDataRulerPaintDelegate::viewsGiveTheirScalesRoom_data()
{
    QTest::addColumn<LeftRulerOf>("leftRulerOf");
    QTest::newRow("AE graph view") << LeftRulerOf([](const std::function<void(SimpleRuler*)>& check) {
        tovren::test::AEGraphPage page;
        check(page.view ? page.view->findChild<SimpleRuler*>(QStringLiteral("leftRuler")) : nullptr);
    });
    QTest::newRow("band-pass view") << LeftRulerOf([](const std::function<void(SimpleRuler*)>& check) {
        tovren::Quorvel::monitoring::AEBandpassWidget view(tovren::Quorvel::monitoring::AEBandpassWidget::bpsLow);
        check(view.leftRuler());
    });
}

// Every AE graph and setup graph shows its scale's "100" whole in the ruler's own font.
void TestAEDataRulerPaintDelegate::viewsGiveTheirScalesRoom()
{
    QFETCH(LeftRulerOf, leftRulerOf);
    bool checked = false;
    leftRulerOf([&checked](SimpleRuler* ruler) {
        QVERIFY(ruler);
        const QFontMetrics metrics(ruler->font());
        QVERIFY(ruler->maximumWidth() >= kFormWidth);
        QVERIFY(ruler->maximumWidth() - 4 >= metrics.horizontalAdvance(QStringLiteral("100")));
        QCOMPARE(ruler->minimumWidth(), ruler->maximumWidth());
        checked = true;
    });
    QVERIFY(checked);
}

void TestAEDataRulerPaintDelegate::rulerGone()
{
    SetupDataDisplayGraphWidget graph;
    graph.setRecordingMode(DataDisplayGraphWidget::STAND_BY);
    auto* ruler = new SimpleRuler;
    ruler->setSide(SimpleRuler::AT_LEFT_SIDE);
    auto* delegate = new AEDataRulerPaintDelegate(&graph, ruler);
    delete ruler;
    // The delegate holds the ruler weakly: a paint after it is gone must not reach it.
    QCOMPARE(delegate->widget(), nullptr);
    QPaintEvent event(QRect(0, 0, kFormWidth, kHeight));
    delegate->paint(&event);
    QCOMPARE(delegate->paintHint(), int(SimpleRuler::AT_LEFT_SIDE));
}

QTEST_MAIN(TestAEDataRulerPaintDelegate)
#include "tst_AEDataRulerPaintDelegate.moc"
