/*
 * Feeds plain points and sizes to the rectTrackerGeometry functions and compares what they return,
 * without creating a widget. mousePosition turns a point into a handle zone, sizeLimits derives
 * the bounds of a view from its minimum, hint and maximum, and targetSize fits a requested size
 * into such bounds, with or without a fixed ratio. The rows sit mostly on the boundaries, so a
 * change from "at most" to "less than" shows up at once.
 */
#include "gui/ui/src/Quorvel/RectTrackerGeometry.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using tovren::Quorvel::BaseWidget;
namespace geometry = tovren::Quorvel::rectTrackerGeometry;

// The tracker's arithmetic on plain values: handle zones, size limits and the size rule.
class TestRectTrackerGeometry : public QObject
{
    Q_OBJECT

private slots:
    void handleZones_data();
    void handleZones();
    void sizeLimits_data();
    void sizeLimits();
    void sizeRule_data();
    void sizeRule();
};

void TestRectTrackerGeometry::handleZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("position");
    // 90 x 36: the shorter side is below 45, so the zone is 36 / 3 = 12 pixels.
    const QSize small(90, 36);
    // The near zone includes its limit: x up to 12 is the corner, 13 is the edge. The far zone
    // starts after size minus zone: 90 - 12 = 78 is still the top edge and 79 is the corner.
    // Vertically 36 - 12 = 24 divides left from bottom-left in the same way.
    QTest::newRow("small: 12,12 is the top-left corner") << small << 1 << QPoint(12, 12) << int(BaseWidget::MOUSE_TOP_LEFT);
    QTest::newRow("small: 13,12 is the top edge") << small << 1 << QPoint(13, 12) << int(BaseWidget::MOUSE_TOP);
    QTest::newRow("small: 78,12 still the top edge") << small << 1 << QPoint(78, 12) << int(BaseWidget::MOUSE_TOP);
    QTest::newRow("small: 79,12 the top-right corner") << small << 1 << QPoint(79, 12) << int(BaseWidget::MOUSE_TOP_RIGHT);
    QTest::newRow("small: 80,20 the right edge") << small << 1 << QPoint(80, 20) << int(BaseWidget::MOUSE_RIGHT);
    QTest::newRow("small: 40,20 inside") << small << 1 << QPoint(40, 20) << int(BaseWidget::MOUSE_INSIDE);
    QTest::newRow("small: 12,24 the left edge") << small << 1 << QPoint(12, 24) << int(BaseWidget::MOUSE_LEFT);
    QTest::newRow("small: 12,25 the bottom-left corner") << small << 1 << QPoint(12, 25) << int(BaseWidget::MOUSE_BOTTOM_LEFT);
    QTest::newRow("small: 40,25 the bottom edge") << small << 1 << QPoint(40, 25) << int(BaseWidget::MOUSE_BOTTOM);
    QTest::newRow("small: 79,25 the bottom-right corner") << small << 1 << QPoint(79, 25) << int(BaseWidget::MOUSE_BOTTOM_RIGHT);
    // 200 x 100: the full zone of 15 pixels.
    const QSize large(200, 100);
    // The same rule with 15: the far zones begin after 200 - 15 = 185 across and 100 - 15 = 85
    // down.
    QTest::newRow("large: 15,15 the top-left corner") << large << 1 << QPoint(15, 15) << int(BaseWidget::MOUSE_TOP_LEFT);
    QTest::newRow("large: 16,15 the top edge") << large << 1 << QPoint(16, 15) << int(BaseWidget::MOUSE_TOP);
    QTest::newRow("large: 186,15 the top-right corner") << large << 1 << QPoint(186, 15) << int(BaseWidget::MOUSE_TOP_RIGHT);
    QTest::newRow("large: 185,50 inside") << large << 1 << QPoint(185, 50) << int(BaseWidget::MOUSE_INSIDE);
    QTest::newRow("large: 186,50 the right edge") << large << 1 << QPoint(186, 50) << int(BaseWidget::MOUSE_RIGHT);
    QTest::newRow("large: 100,85 inside") << large << 1 << QPoint(100, 85) << int(BaseWidget::MOUSE_INSIDE);
    QTest::newRow("large: 100,86 the bottom edge") << large << 1 << QPoint(100, 86) << int(BaseWidget::MOUSE_BOTTOM);
    QTest::newRow("large: 0,86 the bottom-left corner") << large << 1 << QPoint(0, 86) << int(BaseWidget::MOUSE_BOTTOM_LEFT);
    QTest::newRow("large: 199,99 the bottom-right corner") << large << 1 << QPoint(199, 99) << int(BaseWidget::MOUSE_BOTTOM_RIGHT);
    // At 45 both ways of finding the zone agree, since 45 / 3 = 15.
    QTest::newRow("45 high: the full zone") << QSize(200, 45) << 1 << QPoint(15, 15) << int(BaseWidget::MOUSE_TOP_LEFT);
    // 44 / 3 is cut to 14, so x = 15 is already past the corner while y = 14 is still in the top
    // zone.
    QTest::newRow("44 high: a zone of 14") << QSize(200, 44) << 1 << QPoint(15, 14) << int(BaseWidget::MOUSE_TOP);
    // Several views are only ever moved.
    QTest::newRow("two views: a corner is inside") << large << 2 << QPoint(0, 0) << int(BaseWidget::MOUSE_INSIDE);
    QTest::newRow("two views: an edge is inside") << large << 2 << QPoint(199, 50) << int(BaseWidget::MOUSE_INSIDE);
    QTest::newRow("two views: the far corner is inside") << large << 2 << QPoint(199, 99) << int(BaseWidget::MOUSE_INSIDE);
}

void TestRectTrackerGeometry::handleZones()
{
    QFETCH(QSize, size);
    QFETCH(int, selected);
    QFETCH(QPoint, point);
    QFETCH(int, position);
    QCOMPARE(int(geometry::mousePosition(point, size, selected)), position);
}

void TestRectTrackerGeometry::sizeLimits_data()
{
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QSize>("minimumSizeHint");
    QTest::addColumn<QSize>("minimum");
    // A minimum set on the view wins over the hint even when it is smaller: 80 x 30 stands against
    // 120 x 60.
    QTest::newRow("own minimum") << QSize(80, 30) << QSize(120, 60) << QSize(80, 30);
    // Zero is what Qt reports when no minimum size was set, so the hint takes over.
    QTest::newRow("no minimum: the hint") << QSize(0, 0) << QSize(120, 60) << QSize(120, 60);
    // An invalid hint means that the widget recommends no size; what remains is the lower bound of
    // 50 x 24.
    QTest::newRow("no minimum and no hint: the smallest view") << QSize(0, 0) << QSize(-1, -1) << QSize(50, 24);
    // Width and height are raised separately: 60 is kept because it is above 50, and 10 becomes
    // 24.
    QTest::newRow("never below the smallest view") << QSize(60, 10) << QSize(120, 60) << QSize(60, 24);
    QTest::newRow("a small hint is raised") << QSize(0, 0) << QSize(20, 30) << QSize(50, 30);
}

void TestRectTrackerGeometry::sizeLimits()
{
    QFETCH(QSize, minimumSize);
    QFETCH(QSize, minimumSizeHint);
    QFETCH(QSize, minimum);
    // The maximum is handed through unchanged, whatever the minimum turns out to be.
    const geometry::SizeLimits limits = geometry::sizeLimits(minimumSize, minimumSizeHint, QSize(300, 200));
    QCOMPARE(limits.minimum, minimum);
    QCOMPARE(limits.maximum, QSize(300, 200));
}

void TestRectTrackerGeometry::sizeRule_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<bool>("proportional");
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<QSize>("expected");
    const QSize smallest(50, 24);
    // QWIDGETSIZE_MAX is the maximum Qt gives a widget by default, so it stands for no upper
    // bound.
    const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The reference size gives the ratio, so the rows that are not proportional pass an invalid
    // one.
    const QSize none(-1, -1);
    QTest::newRow("free: as requested") << QSize(150, 80) << smallest << unbounded << false << none << QSize(150, 80);
    // Each dimension is bounded separately: the width drops from 400 to 250 and the height of 80
    // stays, so the shape may change.
    QTest::newRow("free: bounded to the maximum") << QSize(400, 80) << smallest << QSize(250, 200) << false << none
                                                  << QSize(250, 80);
    // A drag past the opposite side requests a negative width; -100 becomes 80 and 10 becomes 30.
    QTest::newRow("free: raised to the minimum") << QSize(-100, 10) << QSize(80, 30) << unbounded << false << none
                                                 << QSize(80, 30);
    // The width limit of -1 is ignored and not applied as a bound. The height of 80 is under 100
    // in any case.
    QTest::newRow("free: a negative maximum bounds nothing") << QSize(400, 80) << smallest << QSize(-1, 100) << false
                                                             << none << QSize(400, 80);
    // The result is the largest 2:1 size within the request: the width of 300 allows a height of
    // 150.
    QTest::newRow("control: 200 x 100 into 300 x 300") << QSize(300, 300) << smallest << unbounded << true
                                                       << QSize(200, 100) << QSize(300, 150);
    // Here the height decides: 121 x 2 = 242, which fits into the requested width of 248.
    QTest::newRow("proportional: the hint's ratio") << QSize(248, 121) << QSize(100, 50) << unbounded << true
                                                    << QSize(100, 50) << QSize(242, 121);
    // The request is first held to 400 x 400, and the 2:1 ratio then gives 400 x 200.
    QTest::newRow("proportional: beyond the maximum") << QSize(600, 600) << smallest << QSize(400, 400) << true
                                                      << QSize(200, 100) << QSize(400, 200);
    // The ratio holds at the lower end too. A height of 30 would give a width of 60, below 80, so
    // the width decides and the height becomes 80 / 2 = 40.
    QTest::newRow("proportional: below the minimum") << QSize(40, 40) << QSize(80, 30) << unbounded << true
                                                     << QSize(200, 100) << QSize(80, 40);
    // Negative requests end at the same 80 x 40, so the view neither flips over nor loses its
    // ratio.
    QTest::newRow("proportional: past the opposite corner") << QSize(-50, -50) << QSize(80, 30) << unbounded << true
                                                            << QSize(200, 100) << QSize(80, 40);
}

void TestRectTrackerGeometry::sizeRule()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(bool, proportional);
    QFETCH(QSize, reference);
    QFETCH(QSize, expected);
    QCOMPARE(geometry::targetSize(requested, geometry::SizeLimits{minimum, maximum}, proportional, reference),
             expected);
}

QUORVEL_TEST_MAIN(TestRectTrackerGeometry)
#include "tst_RectTrackerGeometry.moc"
