/*
 * Checks the drawing of curves as one span of rows per pixel column. A raster turns a polyline
 * into such spans, and a reducer drops points that would not change them. The tables fix the exact
 * spans and kept points of small cases, then random curves compare the raster of all points with
 * that of the thinned ones. The last tests cover filling the spans into an image and telling
 * whether a painter draws straight onto device pixels.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnReducer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"

#include <QPainter>
#include <QPicture>
#include <QtTest>

#include <cmath>

using namespace tovren::Quorvel::data;

namespace {

using Points = QVector<QPointF>;

// The spans as "x:top-bottom" joined by spaces, columns without a span left out.
QString spansOf(const DataDisplayGraphColumnRaster& raster)
{
    QStringList spans;
    for (int x = 0; x < raster.width(); ++x) {
        // Rows may be negative, so a text such as "1:-1--1" reads as column 1 from row -1 to row
        // -1.
        int top = 0;
        int bottom = 0;
        if (raster.span(x, top, bottom))
            spans << QStringLiteral("%1:%2-%3").arg(x).arg(top).arg(bottom);
    }
    return spans.join(QLatin1Char(' '));
}

QString rasterOf(const Points& points, int width = 10, int height = 10)
{
    DataDisplayGraphColumnRaster raster;
    raster.reset(width, height);
    raster.addPolyline(points.constData(), points.size());
    return spansOf(raster);
}

Points thinned(const Points& points)
{
    DataDisplayGraphPointRing ring;
    ring.setCapacity(points.size() + 1, false);
    {
        // The reducer's scope ends before the ring is read, since no other call here tells it that
        // the last point has come.
        DataDisplayGraphColumnReducer reducer(ring);
        for (const QPointF& point : points)
            reducer.add(point);
    }
    return Points(ring.points(), ring.points() + ring.count());
}

// The multiplication wraps modulo 2^32 by the rules of unsigned arithmetic. The lowest 8 bits are
// dropped because they repeat after short periods in such a generator. Equal seeds give equal
// curves, so a failure can be repeated.
quint32 nextRandom(quint32& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

} // namespace

class TestDataDisplayGraphColumnRaster : public QObject
{
    Q_OBJECT

private slots:
    void spans_data();
    void spans();
    void reducerKeeps_data();
    void reducerKeeps();
    void thinnedDrawsTheSame_data();
    void thinnedDrawsTheSame();
    void fillsInsideThePlot();
    void drawsDevicePixels_data();
    void drawsDevicePixels();
};

void TestDataDisplayGraphColumnRaster::spans_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<QString>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("one point") << Points{{3.7, 4.2}} << "3:4-4";
    QTest::newRow("points in one pixel") << Points{{3.1, 4.9}, {3.9, 4.1}} << "3:4-4";
    // Column 1 lies halfway between rows 0 and 1 and takes row 1, the one the line is heading for.
    // The rising line in the next row does likewise: halfway between 2 and 1 it takes 1.
    QTest::newRow("flat, a row a column") << Points{{0, 0}, {4, 2}} << "0:0-0 1:1-1 2:1-1 3:2-2 4:2-2";
    QTest::newRow("flat, rising") << Points{{0, 2}, {4, 0}} << "0:2-2 1:1-1 2:1-1 3:0-0 4:0-0";
    QTest::newRow("steep, a column a run") << Points{{0, 0}, {1, 5}} << "0:0-2 1:3-5";
    // Each row goes to the nearest column: row 2 falls at x 2.29 and stays in column 2, row 3 at
    // 2.57 goes to column 3, and row 7 at 3.71 to column 4.
    QTest::newRow("steep, three columns") << Points{{2, 1}, {4, 8}} << "2:1-2 3:3-6 4:7-8";
    QTest::newRow("diagonal") << Points{{0, 0}, {3, 3}} << "0:0-0 1:1-1 2:2-2 3:3-3";
    QTest::newRow("next column, same row") << Points{{2, 3}, {3, 3}} << "2:3-3 3:3-3";
    QTest::newRow("next column, a row down") << Points{{2, 3}, {3, 4}} << "2:3-3 3:4-4";
    // Row 4 lies exactly between the two columns and goes to the later one, so the rows are shared
    // out without overlap.
    QTest::newRow("next column, four rows up") << Points{{2, 6}, {3, 2}} << "2:5-6 3:2-4";
    QTest::newRow("next column, three rows down") << Points{{7, 1}, {8, 4}} << "7:1-2 8:3-4";
    QTest::newRow("vertical") << Points{{5, 7}, {5.5, 2}} << "5:2-7";
    // The same segment from its other end.
    QTest::newRow("backwards") << Points{{4, 8}, {2, 1}} << "2:1-2 3:3-6 4:7-8";
    // A column has one span only, which joins whatever crosses it. Column 1 is touched in rows 1
    // and 4 and reads 1-4, including the rows between.
    QTest::newRow("turning back") << Points{{1, 1}, {3, 1}, {1, 4}} << "1:1-4 2:1-3 3:1-1";
    // Cutting at the left edge must not bend the line: it passes column 0 at row 4, as it would
    // uncut.
    QTest::newRow("from left of the plot") << Points{{-4, 0}, {2, 6}} << "0:4-4 1:5-5 2:6-6";
    QTest::newRow("past the right edge") << Points{{8, 0}, {30, 0}} << "8:0-0 9:0-0";
    // Rows are cut one beyond the plot on either side.
    QTest::newRow("through the plot's height") << Points{{1, -50}, {1, 500}} << "1:-1-10";
    QTest::newRow("above the plot") << Points{{1, -50}, {2, -40}} << "1:-1--1 2:-1--1";
    // The infinite end is cut at the last column while the row stays 2.
    QTest::newRow("to infinity") << Points{{2, 2}, {inf, 2}} << "2:2-2 3:2-2 4:2-2 5:2-2 6:2-2 7:2-2 8:2-2 9:2-2";
    // A point that is not a number leaves no span at all.
    QTest::newRow("not a number") << Points{{nan, 3}} << "";
    QTest::newRow("no points") << Points{} << "";
}

void TestDataDisplayGraphColumnRaster::spans()
{
    QFETCH(Points, points);
    QFETCH(QString, expected);
    QCOMPARE(rasterOf(points), expected);
}

void TestDataDisplayGraphColumnRaster::reducerKeeps_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("expected");
    QTest::newRow("one point") << Points{{1.5, 3}} << Points{{1.5, 3}};
    // Rows grow downwards, so the highest point has the smallest y. A column keeps its first,
    // highest, lowest and last points in the order they came; here only {1.3, 4} is dropped.
    QTest::newRow("highest before lowest")
        << Points{{1.1, 5}, {1.2, 2}, {1.3, 4}, {1.4, 8}, {1.5, 3}} << Points{{1.1, 5}, {1.2, 2}, {1.4, 8}, {1.5, 3}};
    QTest::newRow("lowest before highest")
        << Points{{1.1, 5}, {1.2, 8}, {1.3, 4}, {1.4, 2}, {1.5, 3}} << Points{{1.1, 5}, {1.2, 8}, {1.4, 2}, {1.5, 3}};
    // A point that fills two of the roles is kept once, which leaves three.
    QTest::newRow("first is highest") << Points{{1.1, 1}, {1.2, 5}, {1.3, 4}, {1.4, 3}} << Points{{1.1, 1}, {1.2, 5}, {1.4, 3}};
    QTest::newRow("last is lowest") << Points{{1.1, 4}, {1.2, 2}, {1.3, 3}, {1.4, 9}} << Points{{1.1, 4}, {1.2, 2}, {1.4, 9}};
    // Within one pixel row the first point found counts.
    QTest::newRow("ties in a row") << Points{{1.1, 4}, {1.2, 2.2}, {1.3, 2.7}, {1.4, 4}} << Points{{1.1, 4}, {1.2, 2.2}, {1.4, 4}};
    QTest::newRow("each column") << Points{{0.2, 1}, {0.7, 6}, {1.5, 2}, {2.1, 3}, {2.9, 3}}
                                 << Points{{0.2, 1}, {0.7, 6}, {1.5, 2}, {2.1, 3}, {2.9, 3}};
    // Coming back to a column starts a new group: the later points of column 1 are not merged with
    // the earlier ones, as the order of the curve would be lost.
    QTest::newRow("back to a column") << Points{{1.1, 1}, {1.5, 7}, {2.2, 4}, {1.6, 5}, {1.7, 0}, {1.8, 3}}
                                      << Points{{1.1, 1}, {1.5, 7}, {2.2, 4}, {1.6, 5}, {1.7, 0}, {1.8, 3}};
}

void TestDataDisplayGraphColumnRaster::reducerKeeps()
{
    QFETCH(Points, points);
    QFETCH(Points, expected);
    QCOMPARE(thinned(points), expected);
}

void TestDataDisplayGraphColumnRaster::thinnedDrawsTheSame_data()
{
    QTest::addColumn<int>("pointsPerColumn");
    // Sets the range of y: with 40 the values run from -20 to 59 before any half row is added, so
    // they leave the 40 rows of the plot on both sides.
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("onBoundaries");
    QTest::addColumn<bool>("wandering");
    QTest::newRow("a point in 3 columns") << 0 << 40 << false << false;
    QTest::newRow("3 a column") << 3 << 40 << false << false;
    QTest::newRow("40 a column, small swings") << 40 << 3 << false << false;
    QTest::newRow("40 a column, beyond the plot") << 40 << 400 << false << false;
    QTest::newRow("on pixel boundaries") << 8 << 40 << true << false;
    QTest::newRow("x going back and forth") << 6 << 40 << false << true;
}

// Random curves of every density: the thinned points give every column the same span.
void TestDataDisplayGraphColumnRaster::thinnedDrawsTheSame()
{
    QFETCH(int, pointsPerColumn);
    QFETCH(int, rows);
    QFETCH(bool, onBoundaries);
    QFETCH(bool, wandering);
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        quint32 random = seed;
        Points points;
        // The value 0 stands for one point every three columns; 8 a column gives steps of 0.125,
        // which binary fractions hold exactly, so whole columns are hit exactly.
        const double step = pointsPerColumn > 0 ? 1.0 / pointsPerColumn : 3.0;
        // The curve starts and ends five columns outside the plot, so the cut at both edges is
        // covered too.
        for (double x = -5.0; x < kWidth + 5.0; x += step) {
            double at = x;
            // Shifts x by -1.5 to 1.49 columns, more than a step, so the curve can turn back into
            // columns it has left.
            if (wandering)
                at += double(nextRandom(random) % 300) / 100.0 - 1.5;
            if (!onBoundaries)
                at += double(nextRandom(random) % 1000) / 1000.0 * step;
            // Whole y values lie on the boundary between two rows; otherwise the added 0.5 puts
            // them in the middle of a row.
            const double y = double(int(nextRandom(random) % (2 * rows)) - rows / 2) + (onBoundaries ? 0.0 : 0.5);
            points << QPointF(at, y);
        }
        const Points fewer = thinned(points);
        // Up to four points of a column are kept, so a smaller result is asked for only at
        // densities above four.
        if (pointsPerColumn > 4)
            QVERIFY(fewer.size() < points.size());
        QCOMPARE(rasterOf(fewer, kWidth, kHeight), rasterOf(points, kWidth, kHeight));
    }
}

void TestDataDisplayGraphColumnRaster::fillsInsideThePlot()
{
    DataDisplayGraphColumnRaster raster;
    raster.reset(8, 6);
    // Spans: column 0 rows -1 to 3, 1 only row -1, 2 rows -1 to 2, 3 rows 2 to 6, 4 only row 6.
    const Points points{{0, 3}, {1, -20}, {2, 2}, {3, 2}, {4, 30}};
    raster.addPolyline(points.constData(), points.size());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    raster.fill(&painter, QColor(10, 200, 30), 1, 7);
    painter.end();
    // Column 0 lies before the filled columns; the rows beyond the plot are not drawn.
    const char* const expected[] = {"..#.....", "..#.....", "..##....", "...#....", "...#....", "...#...."};
    // Each string is one row of the image. Column 1 stays empty because its span lies wholly above
    // the plot, and column 3 ends at row 5 although its span reaches 6.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(image.pixel(x, y), expected[y][x] == '#' ? qRgb(10, 200, 30) : qRgb(0, 0, 0));
    }
}

void TestDataDisplayGraphColumnRaster::drawsDevicePixels_data()
{
    QTest::addColumn<QString>("painting");
    QTest::addColumn<bool>("expected");
    QTest::newRow("image") << "image" << true;
    // A move by whole pixels still maps each unit onto one device pixel; half a pixel, a scale or
    // a pixel ratio of 2 does not.
    QTest::newRow("moved by whole pixels") << "translated 3 4" << true;
    QTest::newRow("moved by half a pixel") << "translated 0.5 0" << false;
    QTest::newRow("scaled") << "scaled" << false;
    QTest::newRow("image of pixel ratio 2") << "ratio 2" << false;
    // A picture records drawing commands and has no pixels of its own.
    QTest::newRow("picture") << "picture" << false;
    QTest::newRow("not painting") << "inactive" << false;
}

void TestDataDisplayGraphColumnRaster::drawsDevicePixels()
{
    QFETCH(QString, painting);
    QFETCH(bool, expected);
    QImage image(10, 10, QImage::Format_RGB32);
    QPicture picture;
    // Declared after the image and the picture, so it is destroyed first and stops painting while
    // its device still exists.
    QPainter painter;
    if (painting == QLatin1String("picture")) {
        painter.begin(&picture);
    } else if (painting == QLatin1String("ratio 2")) {
        // The ratio is set before painting begins, since the painter takes it from the device at
        // that point.
        image.setDevicePixelRatio(2.0);
        painter.begin(&image);
    } else if (painting != QLatin1String("inactive")) {
        painter.begin(&image);
    }
    // The transformations come after begin, which resets the painter's state.
    if (painting == QLatin1String("translated 3 4"))
        painter.translate(3, 4);
    if (painting == QLatin1String("translated 0.5 0"))
        painter.translate(0.5, 0);
    if (painting == QLatin1String("scaled"))
        painter.scale(2, 2);
    QCOMPARE(DataDisplayGraphColumnRaster::drawsDevicePixels(&painter), expected);
}

QTEST_MAIN(TestDataDisplayGraphColumnRaster)
#include "tst_DataDisplayGraphColumnRaster.moc"
