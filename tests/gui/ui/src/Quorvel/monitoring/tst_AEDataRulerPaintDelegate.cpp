#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "tests/support/ImageProbe.h"

#include <QPaintEvent>
#include <QtTest>

using tovren::Quorvel::controls::SimpleRuler;
using tovren::Quorvel::data::DataDisplayGraphWidget;
using tovren::Quorvel::monitoring::AEDataRulerPaintDelegate;
using tovren::Quorvel::monitoring::SetupDataDisplayGraphWidget;
using tovren::test::ImageProbe;

Q_DECLARE_METATYPE(SimpleRuler::AtSide)
Q_DECLARE_METATYPE(DataDisplayGraphWidget::RecordingMode)

namespace {

const QColor kGrey(134, 134, 134);
const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);
constexpr int kRulerWidth = 19;
constexpr int kHeight = 200;

// A graph of kHeight pixels with a ruler of the band-pass views' size and font beside it.
struct Scene
{
    SetupDataDisplayGraphWidget graph;
    SimpleRuler ruler;
    AEDataRulerPaintDelegate* delegate = nullptr;

    Scene(SimpleRuler::AtSide side, DataDisplayGraphWidget::RecordingMode mode, int maxY = 1000,
          double yScale = 10.0)
    {
        graph.show();
        graph.resize(120, kHeight);
        graph.setMaxYValue(maxY);
        graph.setZoomInY(yScale);
        graph.setRecordingMode(mode);
        ruler.resize(kRulerWidth, kHeight);
        QFont small = ruler.font();
        small.setPointSize(7);
        ruler.setFont(small);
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
    QCOMPARE(ImageProbe::count(image, colour), kRulerWidth * kHeight);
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
    const int w = kRulerWidth;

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
    QCOMPARE(hasInk(image, QRect(1, top, kRulerWidth - 5, bottom - top + 1)), shown);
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
    QPaintEvent event(QRect(0, 0, kRulerWidth, kHeight));
    delegate->paint(&event);
    QCOMPARE(delegate->paintHint(), int(SimpleRuler::AT_LEFT_SIDE));
}

QTEST_MAIN(TestAEDataRulerPaintDelegate)
#include "tst_AEDataRulerPaintDelegate.moc"
