/*
 * Checks a graph background that is black with grey bands at the top and bottom of the value
 * range. One test builds the painter through Qt's meta-object system and reads its defaults. The
 * other sets both band levels, paints into an image prefilled with white, and reads the pixels
 * back: grey for the bands, white for what was left untouched. The expected rows depend on the
 * graph's size, maximum and zoom, so these must be set before painting.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphBackgroundPainter.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "tests/support/ImageProbe.h"

#include <QMetaMethod>
#include <QPainter>
#include <QtTest>

using tovren::Quorvel::monitoring::SetupDataDisplayGraphBackgroundPainter;
using tovren::Quorvel::monitoring::SetupDataDisplayGraphWidget;
using tovren::test::ImageProbe;

namespace {

const QColor kGrey(134, 134, 134);
const QColor kBlack(Qt::black);

// The rows of column x painted exactly grey: their count, the first and the last (-1 without any).
struct GreyRows
{
    int count = 0;
    int first = -1;
    int last = -1;
};

// Only exact matches count, so a blended edge row is left out. The first and last row may enclose
// a gap: with both bands, 40 grey rows lie between rows 12 and 92.
GreyRows greyRows(const QImage& image, int x)
{
    GreyRows rows;
    for (int y = 0; y < image.height(); ++y) {
        if (QColor(image.pixel(x, y)) != kGrey)
            continue;
        ++rows.count;
        if (rows.first < 0)
            rows.first = y;
        rows.last = y;
    }
    return rows;
}

} // namespace

// The band-pass background: the plain black background, greyed above the upper and below the lower
// band limit.
class TestSetupDataDisplayGraphBackgroundPainter : public QObject
{
    Q_OBJECT

private slots:
    void madeByName();
    void greyBands_data();
    void greyBands();
};

void TestSetupDataDisplayGraphBackgroundPainter::madeByName()
{
    // Looks only at constructors registered with the meta-object system. The parameter types are
    // compared as text, so the namespaces are part of the expectation.
    const QMetaObject& meta = SetupDataDisplayGraphBackgroundPainter::staticMetaObject;
    QCOMPARE(meta.constructorCount(), 1);
    const QMetaMethod constructor = meta.constructor(0);
    QCOMPARE(constructor.methodSignature(),
             QByteArray("SetupDataDisplayGraphBackgroundPainter(tovren::Quorvel::data::DataDisplayGraphWidget*,"
                        "QPen*,QBrush*)"));
    QCOMPARE(constructor.parameterNames(), (QList<QByteArray>{"parent", "textPen", "backgroundBrush"}));

    SetupDataDisplayGraphWidget graph;
    // The argument has to be passed as the base class pointer, since newInstance() matches the
    // type names given in Q_ARG and returns null if no constructor fits.
    tovren::Quorvel::data::DataDisplayGraphWidget* base = &graph;
    QObject* made = meta.newInstance(Q_ARG(tovren::Quorvel::data::DataDisplayGraphWidget*, base),
                                     Q_ARG(QPen*, nullptr), Q_ARG(QBrush*, nullptr));
    auto* painter = qobject_cast<SetupDataDisplayGraphBackgroundPainter*>(made);
    QVERIFY(painter);
    // The graph becomes the parent and so deletes the painter when it goes out of scope; the test
    // must not delete it.
    QCOMPARE(painter->parent(), &graph);
    // Null was passed for both pen and brush, so these are the painter's own defaults.
    QCOMPARE(painter->pen().color(), QColor(Qt::transparent));
    QCOMPARE(painter->brush().color(), kBlack);
    QCOMPARE(painter->brush().style(), Qt::SolidPattern);
    QCOMPARE(painter->firstLevel(), 0.0);
    QCOMPARE(painter->secondLevel(), 0.0);
}

// Levels are fractions of the 81 rows, the upper one measured down from row 12 and the lower one
// up from row 92. Zero and negative levels give no band.
void TestSetupDataDisplayGraphBackgroundPainter::greyBands_data()
{
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("floating");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // A plot of 100 pixels with the bottom margin of 8: zero at row 92, the maximum 80 rows above it
    // at row 12, 81 rows in all. A quarter of them is 20.25 rows; the part-covered edge row is blended
    // and not counted.
    const QRect whole(0, 0, 120, 100);
    QTest::newRow("levels zero")          << 0.0 << 0.0 << whole << false << 0 << -1 << -1;
    QTest::newRow("levels negative")      << -0.01 << -0.01 << whole << false << 0 << -1 << -1;
    // 20.25 rows from row 12 cover rows 12 to 31 fully and a quarter of row 32.
    QTest::newRow("upper quarter")        << 0.25 << 0.0 << whole << false << 20 << 12 << 31;
    QTest::newRow("lower quarter")        << 0.0 << 0.25 << whole << false << 20 << 73 << 92;
    QTest::newRow("both, floating rect")  << 0.25 << 0.25 << whole << true << 40 << 12 << 92;
    // The area ends at row 19, which leaves 8 rows of the upper band and none of the lower.
    QTest::newRow("clipped to the area")  << 0.25 << 0.25 << QRect(0, 0, 120, 20) << false << 8 << 12 << 19;
    QTest::newRow("upper whole range")    << 1.0 << 0.0 << whole << false << 81 << 12 << 92;
}

void TestSetupDataDisplayGraphBackgroundPainter::greyBands()
{
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(QRect, area);
    QFETCH(bool, floating);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);

    SetupDataDisplayGraphWidget graph;
    graph.show();
    graph.resize(120, 100);
    // A maximum of 800 at a zoom of 10 gives the 80 rows between zero and the maximum.
    graph.setMaxYValue(800);
    graph.setZoomInY(10.0);
    QCOMPARE(graph.plotHeight(), 100.0);
    SetupDataDisplayGraphBackgroundPainter background(&graph, nullptr, nullptr);
    background.setFirstLevel(upper);
    background.setSecondLevel(lower);

    QImage image(120, 100, QImage::Format_RGB32);
    // White is used by neither the background nor the bands, so it marks pixels that were not
    // painted.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Both overloads, for floating and for integer rectangles, have to paint the same bands.
        if (floating)
            background.fillBackground(&painter, QRectF(area));
        else
            background.fillBackground(&painter, area);
    }
    const GreyRows rows = greyRows(image, 60);
    QCOMPARE(rows.count, count);
    QCOMPARE(rows.first, first);
    QCOMPARE(rows.last, last);
    // Grey spans the plot's width; the area is painted whole, nothing outside it.
    if (count > 0)
        QCOMPARE(ImageProbe::count(image, kGrey, QRect(0, first, 120, 1)), 120);
    QCOMPARE(ImageProbe::count(image, Qt::white, area), 0);
    // For the clipped area of 120 by 20 pixels, 12000 - 2400 = 9600 pixels must still be white.
    QCOMPARE(ImageProbe::count(image, Qt::white), 120 * 100 - area.width() * area.height());
}

QTEST_MAIN(TestSetupDataDisplayGraphBackgroundPainter)
#include "tst_SetupDataDisplayGraphBackgroundPainter.moc"
