/*
 * Tests the painters of the balancing flange by rendering a flange element into an image and
 * probing its pixels, by comparing whole pictures with a plainer reference drawing, and by
 * counting the signals painters send. A rendering test sets the engine state and counting
 * direction if it needs them, adds painters to a sized flange, renders, and derives its probe
 * points from the bounding or paint rectangles. Engine state and counting flags are set through
 * static functions, so they go back to defaults before each row. Signal tests depend on order: a
 * painter follows dispatched updates only once it is acquired.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAnglePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleWeightPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeCenterPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScalePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeSpinPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeUnbalancePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/PreBalancingFixture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace tovren::Quorvel::prebalancing::flange;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher;
using tovren::Quorvel::prebalancing::element::PreBalancingFlangeElement;
using tovren::Quorvel::prebalancing::exchange::IntValueFunctionHolder;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier;
using tovren::Quorvel::prebalancing::supplier::UnbalanceRecord;
using tovren::test::ImageProbe;
using tovren::test::PreBalancingFixture;

namespace {

// The ink probes measure against this colour by default, so it has to equal the background of a
// rendered flange; otherwise bare background would count as ink and the checks for absent ink
// would fail.
const QColor window(236, 233, 216);
// At stretch 1 the painters' design distances are plain pixels, so tests at this size use figures
// such as 86 or 30 without scaling them.
const QSize design(691, 687); // paint square 671: stretch 1

// The point at a radius from the centre, the direction given clockwise from 12 o'clock.
QPointF clockPoint(const QPointF& centre, double radius, double clockwise)
{
    // Image y grows downward, hence the minus on the cosine below. With radius 10 a direction of 0
    // gives (0, -10), 90 gives (10, 0) and 270 gives (-10, 0), relative to the centre.
    const double radians = clockwise * M_PI / 180.0;
    return centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

// Examines a square of 2 * half + 1 pixels around the rounded point, 5 by 5 by default, so a probe
// does not miss a thin line by a pixel of rounding. The ink's colour does not matter here;
// colourNear() tells a fill from an outline or text.
bool inkNear(const QImage& image, const QPointF& point, int half = 2, const QColor& background = window)
{
    const QRect box(point.toPoint() - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
    return ImageProbe::inkOf(image.copy(box), background).isValid();
}

// Colours are compared as the 8-bit pixels they become.
int colourNear(const QImage& image, const QPointF& point, const QColor& colour, int half = 2)
{
    // The result is a number of pixels: callers ask for more than 0 to find a fill and for exactly
    // 0 to rule it out. Going through rgb() also drops the alpha, so the colour looked for is
    // opaque.
    return ImageProbe::count(image, QColor(colour.rgb()), QRect(point.toPoint() - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1)));
}

// Starts from the widget's own font so that the family matches the drawn text, and replaces only
// size and weight. Widths measured with this font are compared with drawn ink, so the size passed
// in must be the one the painter uses at stretch 1.
QFont boldFont(const QWidget& widget, double points)
{
    QFont font = widget.font();
    font.setPointSizeF(points);
    font.setWeight(75);
    return font;
}

// An angle weight drawn the straightforward way: a slice of the disc from the centre with the
// ring's hole cut out of it, each place measured on such a cut slice. The picture the painter must
// keep.
class CutSliceWeight : public PreBalancingFlangePaintDelegate
{
public:
    int degree = 0;
    // Half the weight's width in degrees: 10.0 covers 10 degrees on either side of the angle, 20
    // in all.
    double sweep = 0.0;
    bool active = false;

    // Nothing in the tests acquires this reference, so it reports itself as not released from the
    // start.
    bool isReleased() const override { return false; }

    // Joins the weight, a narrow sector from 8 to 4 degrees before the angle, and the label. The
    // last two do not depend on sweep, so the area is not empty even for a sweep of 0.
    QRect boundingRect(PreBalancingFlange* flange) override
    {
        const double phi = angle();
        const QRectF weight = slice(flange, phi - sweep, 2.0 * sweep).boundingRect();
        const QRectF margin = slice(flange, phi - 8.0, 4.0).boundingRect();
        return PreBalancingFlangeGeometry::toRect(weight | margin | labelPlace(flange));
    }

    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent*) override
    {
        const QPalette palette = flange->paintPalette();
        const QPainterPath weight = slice(flange, angle() - sweep, 2.0 * sweep);
        // The inactive highlight is used only for a weight that is not active on a flange that is
        // not disabled. On a disabled flange the palette's current group decides, whatever the
        // weight's own state.
        painter->fillPath(weight, flange->status() == QPalette::Disabled || active
                                      ? palette.brush(QPalette::Highlight)
                                      : palette.brush(QPalette::Inactive, QPalette::Highlight));
        painter->strokePath(weight, PreBalancingFlangeGeometry::pen(palette.brush(QPalette::Text), 1.0));
        // The painter belongs to the caller, so the pen and font changed for the label are put
        // back at the end.
        const QPen pen = painter->pen();
        const QFont font = painter->font();
        painter->setFont(labelFont(flange));
        painter->setPen(PreBalancingFlangeGeometry::pen(palette.brush(QPalette::HighlightedText), 1.0));
        // The rectangle is just the measured size of the text; without TextDontClip a small
        // rounding difference could cut off the edge of a glyph.
        painter->drawText(labelPlace(flange), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          PreBalancingTextSupplier::degreeText(degree));
        painter->setFont(font);
        painter->setPen(pen);
    }

private:
    // The counting flag decides the turning direction, so one degree can stand for mirrored
    // places: 90 lies on the right with flag 0 and on the left with flag 1.
    double angle() const
    {
        return PreBalancingFlangeGeometry::arcAngle(degree, PreBalancingFlangeGeometry::countingFlag(false));
    }

    static QFont labelFont(PreBalancingFlange* flange)
    {
        return PreBalancingFlangeGeometry::font(flange, {8.5, 13.25}, PreBalancingFlangeGeometry::scale(flange));
    }

    // Starting at the centre makes the closed arc a full wedge; subtracting the inner ellipse then
    // leaves only the part on the ring. from and span are Qt arc degrees, counted
    // counter-clockwise from 3 o'clock.
    static QPainterPath slice(PreBalancingFlange* flange, double from, double span)
    {
        const QRectF outer = PreBalancingFlangeGeometry::outerRect(flange->paintRect());
        QPainterPath piece;
        piece.moveTo(outer.center());
        // A negative start is replaced by the same direction one turn on, -10 by 350. The span is
        // left alone, so a slice may run across 0.
        piece.arcTo(outer, from < 0.0 ? from + 360.0 : from, span);
        piece.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(PreBalancingFlangeGeometry::shrunk(
            outer, PreBalancingFlangeGeometry::ringWidth(PreBalancingFlangeGeometry::scale(flange))));
        return piece.subtracted(hole);
    }

    // Centres the text on a fixed sector of 4 degrees around the angle instead of on the weight
    // itself, so the label keeps its place whatever the sweep is, 0 included.
    QRectF labelPlace(PreBalancingFlange* flange) const
    {
        const QRectF sector = slice(flange, angle() - 2.0, 4.0).boundingRect();
        const QRectF text = QFontMetricsF(labelFont(flange)).boundingRect(PreBalancingTextSupplier::degreeText(degree));
        return PreBalancingFlangeGeometry::centredOn(text.size(), sector.center());
    }
};

// Pixels of two pictures of one size that differ at all, and those that differ by more than a
// trace of antialiasing (almost a third of the range in a channel).
struct PictureDifference
{
    int any = 0;
    int marked = 0;
    int largest = 0;

    // Walks over the size of a and reads b at the same places, so both pictures must have the same
    // size. A pixel's difference is that of its worst channel: (100, 100, 100) against (110, 20,
    // 100) gives 80, which counts in any but not in marked, as that limit is exclusive.
    PictureDifference(const QImage& a, const QImage& b)
    {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
                any += d > 0;
                marked += d > 80;
                largest = std::max(largest, d);
            }
        }
    }
};

// Value functions for the angle painters. Their results differ from each other and from the
// degrees set by hand, so a painter's degree shows which function an update has called.
int fortyTwo() { return 42; }
int seven() { return 7; }

} // namespace

// QtTest runs each private slot as a test, once for each row added by the slot of the same name
// ending in _data. init() and cleanup() are not tests; they run around each of those rows.
class TestPreBalancingFlangePainters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scaleTicks_data();
    void scaleTicks();
    void scaleSideLabels_data();
    void scaleSideLabels();
    void scaleOrUnbalanceByState_data();
    void scaleOrUnbalanceByState();
    void unbalanceBar_data();
    void unbalanceBar();
    void unbalanceUpdates();
    void pointerDirection_data();
    void pointerDirection();
    void weightSector_data();
    void weightSector();
    void ringAsTheCutDisc_data();
    void ringAsTheCutDisc();
    void weightAsTheCutSlice_data();
    void weightAsTheCutSlice();
    void weightFollowsEveryChange_data();
    void weightFollowsEveryChange();
    void anglePropertiesAndUpdates();
    void spinAndCentre();
    void paintersRegisteredByName_data();
    void paintersRegisteredByName();

private:
    std::unique_ptr<PreBalancingFixture> m_pFixture;
};

// Puts both planes back to flag 0 and the engine to idle before each row. Without this a row that
// sets flag 1 or a measuring state would change what the next row draws.
void TestPreBalancingFlangePainters::init()
{
    m_pFixture = std::make_unique<PreBalancingFixture>();
    PreBalancingFixture::setAngleWeightPlane(false, 0);
    PreBalancingFixture::setAngleWeightPlane(true, 0);
    PreBalancingFixture::setEngine(manual_balancing::Idle);
}

void TestPreBalancingFlangePainters::cleanup()
{
    // The flange and painters are locals of the test function, so they are gone before the fixture
    // is.
    m_pFixture.reset();
}

void TestPreBalancingFlangePainters::scaleTicks_data()
{
    QTest::addColumn<bool>("mark10");
    QTest::addColumn<bool>("mark30");
    QTest::addColumn<bool>("mark45");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QList<int>>("absent");
    // drawn lists the directions that must show a tick, absent those that must not. With all three
    // marks off, the quarters still remain.
    QTest::newRow("defaults: quarters") << false << false << false << QList<int>{0, 90, 180, 270} << QList<int>{10, 30, 45};
    // 45 and 15 are no multiples of 10, so they show that no finer division is drawn along with
    // the tens.
    QTest::newRow("10 degrees") << true << false << false << QList<int>{10, 20, 90} << QList<int>{45, 15};
    QTest::newRow("30 degrees") << false << true << false << QList<int>{30, 60, 90} << QList<int>{10, 45};
    QTest::newRow("45 degrees cover the quarters") << false << false << true << QList<int>{45, 90, 135}
                                                   << QList<int>{10, 30};
}

void TestPreBalancingFlangePainters::scaleTicks()
{
    QFETCH(bool, mark10);
    QFETCH(bool, mark30);
    QFETCH(bool, mark45);
    QFETCH(QList<int>, drawn);
    QFETCH(QList<int>, absent);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    PreBalancingFlangeScalePainter scale;
    scale.setProperty("mark10", mark10);
    scale.setProperty("mark30", mark30);
    scale.setProperty("mark45", mark45);
    // Text is turned off so that ink found by a probe can only be a tick.
    scale.setProperty("text90", false);
    flange.addPainter(&scale);
    const QImage image = PreBalancingFixture::render(&flange);
    // Taken after resize(), since the place depends on the flange's size. As a QRectF it has an
    // exact centre, 335.5 for a width of 671, where QRect::center() would round to a whole pixel
    // and shift the probes to one side.
    const QRectF b(scale.boundingRect(&flange));
    const QPointF centre = b.center();
    // Each probe lies 4 pixels inside the edge and covers 3 by 3 pixels. The angle is passed as
    // the message so that a failure names its direction.
    for (int angle : drawn)
        QVERIFY2(inkNear(image, clockPoint(centre, b.width() / 2 - 4, angle), 1), qPrintable(QString::number(angle)));
    for (int angle : absent)
        QVERIFY2(!inkNear(image, clockPoint(centre, b.width() / 2 - 4, angle), 1), qPrintable(QString::number(angle)));
}

void TestPreBalancingFlangePainters::scaleSideLabels_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("left");
    // With flag 0 the degrees grow clockwise and 90 is on the right; with flag 1 the same place
    // reads 270. The label 0 stays on top either way.
    QTest::newRow("clockwise") << 0 << "90°" << "270°";
    QTest::newRow("counter-clockwise") << 1 << "270°" << "90°";
}

void TestPreBalancingFlangePainters::scaleSideLabels()
{
    QFETCH(int, flag);
    QFETCH(QString, right);
    QFETCH(QString, left);
    PreBalancingFixture::setAngleWeightPlane(false, flag);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    PreBalancingFlangeScalePainter scale;
    flange.addPainter(&scale);
    const QImage image = PreBalancingFixture::render(&flange);
    const QFontMetricsF metrics(boldFont(flange, 9.75));
    const QRectF b(scale.boundingRect(&flange));
    const double edge = 9.0 + 3.0;
    // Measures only the ink inside the area, widened to whole pixels. A label that is cut off and
    // a foreign line within the area would both change the width.
    const auto inkWidthIn = [&](const QRectF& area) {
        return ImageProbe::inkOf(image.copy(area.toAlignedRect()), window).width();
    };
    const QRectF rightText = metrics.boundingRect(right);
    const QRectF leftText = metrics.boundingRect(left);
    const QRectF topText = metrics.boundingRect(QStringLiteral("0°"));
    // Each label stands edge from the ring and is as wide as its own text.
    const QRectF rightArea(b.right() - edge - 60, b.center().y() - rightText.height() / 2, 60, rightText.height());
    const QRectF leftArea(b.left() + edge, b.center().y() - leftText.height() / 2, 60, leftText.height());
    const QRectF topArea(b.center().x() - 30, b.top() + edge, 60, topText.height());
    QVERIFY(std::abs(inkWidthIn(rightArea) - rightText.width()) <= 3);
    QVERIFY(std::abs(inkWidthIn(leftArea) - leftText.width()) <= 3);
    QVERIFY(std::abs(inkWidthIn(topArea) - topText.width()) <= 3);
    // Ink is found relative to the copied part, so the area's left is added to get back to image
    // coordinates. The width alone would accept a label pushed sideways within its area; this
    // fixes its right end as well.
    const int rightInk = rightArea.toAlignedRect().left() + ImageProbe::inkOf(image.copy(rightArea.toAlignedRect()), window).right();
    QVERIFY2(std::abs(rightInk - (b.right() - edge)) <= 2, qPrintable(QString("%1 %2").arg(rightInk).arg(b.right() - edge)));
}

void TestPreBalancingFlangePainters::scaleOrUnbalanceByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("measuring");
    QTest::newRow("idle") << int(manual_balancing::Idle) << false;
    QTest::newRow("set test weights") << int(manual_balancing::TestUnbalance_SetWeights) << false;
    // An error counts as not measuring, just like idle and the setting of test weights, so the
    // scale stays visible.
    QTest::newRow("error") << int(manual_balancing::ErrorState) << false;
    QTest::newRow("initial measurement") << int(manual_balancing::InitialPosition_Measurement) << true;
    QTest::newRow("re-balancing measurement") << int(manual_balancing::ReBalancing_Measurement) << true;
    QTest::newRow("compensation measurement") << int(manual_balancing::Compensation_Measurement) << true;
    QTest::newRow("test measurement") << int(manual_balancing::TestUnbalance_Measurement) << true;
}

// Both painters sit on the flange in each row and the engine state decides which of them draws.
// Checking both sides catches a state in which both or neither would appear.
void TestPreBalancingFlangePainters::scaleOrUnbalanceByState()
{
    QFETCH(int, state);
    QFETCH(bool, measuring);
    PreBalancingFixture::setEngine(state);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    PreBalancingFlangeScalePainter scale;
    PreBalancingFlangeUnbalancePainter unbalance;
    flange.addPainter(&scale);
    flange.addPainter(&unbalance);
    const QImage image = PreBalancingFixture::render(&flange);
    const QRectF b(scale.boundingRect(&flange));
    // The tick at 0 stands for the scale as a whole, because the quarters are drawn by default.
    QCOMPARE(inkNear(image, clockPoint(b.center(), b.width() / 2 - 2.5, 0), 1), !measuring);
    // The gauge's baseline.
    const QRectF u(unbalance.boundingRect(&flange));
    // The gauge begins a tenth of the width in from the left. Another 0.3 of the width lands at 40
    // % of the rectangle, well clear of both ends of the gauge.
    const QPointF baseline(u.x() + std::floor(0.1 * u.width()) + u.width() * 0.3, u.y() + std::floor(0.7 * u.height()));
    QCOMPARE(inkNear(image, baseline, 1), measuring);
}

void TestPreBalancingFlangePainters::unbalanceBar_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("speedValid");
    QTest::addColumn<bool>("measurementValid");
    QTest::addColumn<int>("group");
    // fraction is the part of the gauge expected to be filled: (150 - 100) / (300 - 100) = 0.25.
    // Values outside the limits are held at 0 or 1, as the next two rows show.
    QTest::newRow("inside") << 100 << 300 << 150.0 << 0.25 << true << true << int(QPalette::Active);
    QTest::newRow("below") << 100 << 300 << 50.0 << 0.0 << true << true << int(QPalette::Active);
    // The two validity flags choose the colour group: both valid gives Active, only the speed
    // valid gives Inactive, neither gives Disabled.
    QTest::newRow("above") << 100 << 300 << 900.0 << 1.0 << true << false << int(QPalette::Inactive);
    // With equal limits there is no range to divide by, so the bar is either full or empty: 201
    // exceeds 200 and fills it, exactly 200 leaves it empty.
    QTest::newRow("equal limits, above") << 200 << 200 << 201.0 << 1.0 << false << false << int(QPalette::Disabled);
    QTest::newRow("equal limits, at") << 200 << 200 << 200.0 << 0.0 << true << true << int(QPalette::Active);
    QTest::newRow("no limits, value") << 0 << 0 << 5.0 << 1.0 << true << true << int(QPalette::Active);
    // The distance between these limits is 4294967294, which does not fit into an int, so the
    // subtraction has to be done in a wider type. 0 lies exactly in the middle, hence 0.5.
    QTest::newRow("extreme limits") << INT_MIN + 1 << INT_MAX << 0.0 << 0.5 << true << true << int(QPalette::Active);
}

void TestPreBalancingFlangePainters::unbalanceBar()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(double, value);
    QFETCH(double, fraction);
    QFETCH(bool, speedValid);
    QFETCH(bool, measurementValid);
    QFETCH(int, group);
    // The gauge appears only in a measuring state, so the engine is set before the flange is
    // rendered.
    PreBalancingFixture::setEngine(manual_balancing::Compensation_Measurement, speedValid, measurementValid);
    UnbalanceRecord record;
    record.lowerLimit = lower;
    record.upperLimit = upper;
    record.magnitude = value;
    record.angle = 123.7;
    PreBalancingDataSupplier::setUnbalance(record, 0);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    PreBalancingFlangeUnbalancePainter unbalance;
    flange.addPainter(&unbalance);
    const QImage image = PreBalancingFixture::render(&flange);

    const QRectF b(unbalance.boundingRect(&flange));
    // These lines repeat the painter's geometry with its rounding; if the painter's layout
    // changes, they must change too. For a rectangle 671 wide the gauge starts 67 in and is 537
    // long.
    const double x = b.x() + std::floor(0.1 * b.width());
    const double y = b.y() + std::floor(0.7 * b.height());
    const double width = std::ceil(0.8 * b.width());
    const double barMiddle = y - 0.05 * b.height() - 3.0;
    const QColor gauge = flange.paintPalette().color(QPalette::ColorGroup(group), QPalette::Highlight);
    // Both probes lie 3 pixels inside the bar's ends, so their 3 by 3 squares stay within the
    // fill. For a fraction of 0 the gauge colour must be missing even at the start.
    if (fraction > 0.0) {
        QVERIFY(colourNear(image, QPointF(x + fraction * width - 3, barMiddle), gauge, 1) > 0);
        QVERIFY(colourNear(image, QPointF(x + 3, barMiddle), gauge, 1) > 0);
    } else {
        QCOMPARE(colourNear(image, QPointF(x + 3, barMiddle), gauge, 1), 0);
    }
    // Checks that the bar stops where it should. With a fraction of 0.25 and a width of 537 it
    // ends at 134.25, and the probe stands 4 pixels further on. A full bar already reaches the end
    // of the gauge and is left out.
    if (fraction < 1.0)
        QVERIFY(!inkNear(image, QPointF(x + fraction * width + 4, barMiddle), 1));
    // QCOMPARE allows doubles a relative error only, so for a fraction of 0 barLength() has to
    // return exactly 0.
    QCOMPARE(PreBalancingFlangeUnbalancePainter::barLength(value, lower, upper, width), fraction * width);

    // The limit labels stand below the ends of the gauge, unless there are no limits.
    const QFontMetricsF limitMetrics(boldFont(flange, 8.75));
    const QRectF lowerText = limitMetrics.boundingRect(PreBalancingTextSupplier::unbalanceTextLeading(lower));
    const QRectF lowerPlace(x - lowerText.width() / 2, y + 16.0 - lowerText.height() / 2, lowerText.width(),
                            lowerText.height());
    QCOMPARE(ImageProbe::inkOf(image.copy(lowerPlace.toAlignedRect()), window).isValid(), lower != 0 || upper != 0);
    // The angle's text, whole degrees, above the bottom of the square.
    const QFontMetricsF angleMetrics(boldFont(flange, 12.5));
    const QRectF angleText = angleMetrics.boundingRect(QStringLiteral("123°"));
    const QRectF anglePlace(b.center().x() - angleText.width() / 2, b.y() + 0.995 * b.height() - angleText.height(),
                            angleText.width(), angleText.height());
    // The area is 6 pixels wider on each side than the expected text, so a longer text, for
    // instance one with decimals, would be measured as too wide instead of being cut to the right
    // width.
    const QRect angleInk = ImageProbe::inkOf(image.copy(anglePlace.adjusted(-6, 0, 6, 0).toAlignedRect()), window);
    QVERIFY(std::abs(angleInk.width() - angleText.width()) <= 3);
}

// A region is reported only if the painter is acquired, the update concerns its own unbalance and
// painting is switched on. Each silent step lacks one of these, and the spy is not cleared in
// between, so the counts are running totals.
void TestPreBalancingFlangePainters::unbalanceUpdates()
{
    PreBalancingFlangeUnbalancePainter unbalance;
    QSignalSpy regions(&unbalance, &PreBalancingFlangeUnbalancePainter::regionInvalidated);
    PreBalancingUpdateDispatcher::notifyUnbalance(0);
    QCOMPARE(regions.count(), 0); // not registered before acquire
    unbalance.update();
    QCOMPARE(regions.count(), 0); // released
    unbalance.acquire();
    PreBalancingDataSupplier::setUnbalanceActive(PreBalancingDataSupplier::UNBALANCE_2);
    PreBalancingUpdateDispatcher::notifyUnbalance(1);
    QCOMPARE(regions.count(), 0); // another plane's unbalance
    PreBalancingDataSupplier::setUnbalanceActive(PreBalancingDataSupplier::UNBALANCE_1);
    PreBalancingUpdateDispatcher::notifyUnbalance(0);
    QCOMPARE(regions.count(), 1);
    // The second argument of the signal is the value that invalidRegion() takes below; for it the
    // painter answers with its whole bounding rectangle.
    QCOMPARE(regions.first().at(1).toInt(), 7);
    PreBalancingFlangeElement flange;
    QCOMPARE(unbalance.invalidRegion(&flange, 7), QRegion(unbalance.boundingRect(&flange)));
    unbalance.setDoesPaint(false);
    unbalance.update(0);
    QCOMPARE(regions.count(), 1);
}

void TestPreBalancingFlangePainters::pointerDirection_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("clockwise"); // expected direction, clockwise from 12 o'clock
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("90 clockwise flag") << 90 << 0 << 90;
    QTest::newRow("90 counter-clockwise flag") << 90 << 1 << 270;
    QTest::newRow("-90 as 270") << -90 << 0 << 270;
    QTest::newRow("270") << 270 << 0 << 270;
    QTest::newRow("450 as 90") << 450 << 0 << 90;
    // 180 lies on the mirror axis, so changing the counting direction does not move it.
    QTest::newRow("180 either flag") << 180 << 1 << 180;
    // -450 is -90 after whole turns are removed, which is 270. Counted counter-clockwise that is
    // 360 - 270 = 90 clockwise.
    QTest::newRow("-450, counter-clockwise") << -450 << 1 << 90;
}

void TestPreBalancingFlangePainters::pointerDirection()
{
    QFETCH(int, degree);
    QFETCH(int, flag);
    QFETCH(int, clockwise);
    PreBalancingFixture::setAngleWeightPlane(false, flag);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    PreBalancingFlangeAnglePainter pointer;
    PreBalancingFlangeAngleWeightPainter weight;
    // Pointer and weight get the same degree, so one picture shows that both turn it into the same
    // direction.
    pointer.setDegree(degree);
    weight.setDegree(degree);
    weight.setAngleSweep(10.0);
    flange.addPainter(&pointer);
    flange.addPainter(&weight);
    const QImage image = PreBalancingFixture::render(&flange);
    const QRect r = flange.paintRect();
    // Half the width is added as a double, since an odd width such as 671 has its centre between
    // whole coordinates.
    const QPointF centre(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
    // The pointer runs from radius 45 to the gap of 30 inside the ring; probe a stretch longer than
    // two dash periods.
    const double ring = r.width() / 2.0 - 86 - 30;
    // The pointer is dashed, so a single probe could fall into a gap. Twelve neighbouring radii
    // are tried, and only whether the sum is 0 matters.
    const auto pointerInk = [&](int direction) {
        int found = 0;
        for (double radius = 60; radius < 72; radius += 1)
            found += inkNear(image, clockPoint(centre, radius, direction), 1);
        return found;
    };
    QVERIFY(ring > 72);
    QVERIFY(pointerInk(clockwise) > 0);
    // A wrong counting direction would turn 90 into 270, which is exactly the opposite side, so
    // that side must be empty. The quarter turn is checked as well.
    QCOMPARE(pointerInk((clockwise + 180) % 360), 0);
    QCOMPARE(pointerInk((clockwise + 90) % 360), 0);
    // The weight's sector sits on the ring at the same direction, its label in the middle.
    const QColor fill = flange.paintPalette().color(QPalette::Inactive, QPalette::Highlight);
    // The middle of the ring: half the square, less 1 for the margin and 43 for half the ring's
    // width, 291.5 for a square of 671.
    const double middle = r.width() / 2.0 - 1 - 43;
    // 7 degrees off is still inside the sweep of 10 but away from the label, which stands at the
    // angle itself. 30 pixels inward from the middle of a ring 86 wide leaves 13 to its inner
    // edge.
    QVERIFY(colourNear(image, clockPoint(centre, middle - 30, clockwise + 7), fill) > 0);
    QCOMPARE(colourNear(image, clockPoint(centre, middle - 30, clockwise + 180), fill), 0);
    const QString text = PreBalancingTextSupplier::degreeText(degree);
    // The remainder keeps the sign in C++, so 360 is added before the second one: -90 becomes 270,
    // and 450 becomes 90.
    QVERIFY(text.startsWith(QString::number(((degree % 360) + 360) % 360)));
}

void TestPreBalancingFlangePainters::weightSector_data()
{
    QTest::addColumn<double>("sweep");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("fillGroup");
    QTest::newRow("inactive weight") << 15.0 << false << int(QPalette::Active) << int(QPalette::Inactive);
    QTest::newRow("active weight") << 15.0 << true << int(QPalette::Active) << int(QPalette::Active);
    QTest::newRow("disabled flange") << 15.0 << false << int(QPalette::Disabled) << int(QPalette::Disabled);
    // No colour group has the number -1, so for this row all three highlight colours must be
    // missing.
    QTest::newRow("zero sweep") << 0.0 << true << int(QPalette::Active) << -1;
}

void TestPreBalancingFlangePainters::weightSector()
{
    QFETCH(double, sweep);
    QFETCH(bool, active);
    QFETCH(int, group);
    QFETCH(int, fillGroup);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    flange.setStatus(QPalette::ColorGroup(group));
    PreBalancingFlangeAngleWeightPainter weight;
    weight.setDegree(90);
    weight.setAngleSweep(sweep);
    weight.setActive(active);
    flange.addPainter(&weight);
    const QImage image = PreBalancingFixture::render(&flange);
    const QRect r = flange.paintRect();
    const QPointF centre(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
    const double middle = r.width() / 2.0 - 1 - 43;
    // 8 degrees off the angle and 25 pixels out from the middle is within a sweep of 15, yet clear
    // of both the label and the outline.
    const QPointF inSector = clockPoint(centre, middle + 25, 90 + 8);
    // Only the expected group's colour may be found. This needs a palette whose three highlight
    // colours differ as 8-bit pixels.
    for (int g : {int(QPalette::Active), int(QPalette::Inactive), int(QPalette::Disabled)}) {
        const QColor colour = flange.paintPalette().color(QPalette::ColorGroup(g), QPalette::Highlight);
        QCOMPARE(colourNear(image, inSector, colour, 3) > 0, g == fillGroup);
    }
    // The label at the weight's middle is drawn in any case.
    const QFontMetricsF metrics(boldFont(flange, 13.25));
    const QRectF text = metrics.boundingRect(QStringLiteral("90°"));
    const QRectF place(centre.x() + middle - text.width() / 2, centre.y() - text.height() / 2, text.width(), text.height());
    QVERIFY(ImageProbe::inkOf(image.copy(place.toAlignedRect()), QColor(197, 197, 197)).isValid());
    // The bounding rectangle has to cover the label even when there is no sweep, or an update of
    // that area would miss part of the text. toAlignedRect() rounds outward, so one pixel is taken
    // off each side again.
    QVERIFY(weight.boundingRect(&flange).contains(place.toAlignedRect().adjusted(1, 1, -1, -1)));
}

void TestPreBalancingFlangePainters::ringAsTheCutDisc_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("group");
    QTest::newRow("small") << QSize(400, 300) << int(QPalette::Active);
    QTest::newRow("design") << design << int(QPalette::Active);
    QTest::newRow("design, disabled") << design << int(QPalette::Disabled);
    QTest::newRow("panel, inactive") << QSize(1100, 800) << int(QPalette::Inactive);
}

// The flange's ring against the disc with its middle cut out, filled and outlined as the base
// drawing does.
void TestPreBalancingFlangePainters::ringAsTheCutDisc()
{
    QFETCH(QSize, size);
    QFETCH(int, group);
    PreBalancingFlangeElement flange;
    flange.resize(size);
    flange.setStatus(QPalette::ColorGroup(group));
    // Without a plane there is no title, which may reach the ring in a small flange.
    flange.setPlane(PreBalancingFlange::NO_PLANE);
    // No painter is added: the ring is drawn by the flange itself.
    const QImage drawn = PreBalancingFixture::render(&flange);
    const QPalette palette = flange.paintPalette();
    const QRectF outer = PreBalancingFlangeGeometry::outerRect(flange.paintRect());
    const double width = PreBalancingFlangeGeometry::ringWidth(PreBalancingFlangeGeometry::scale(&flange));
    QImage expected(drawn.size(), drawn.format());
    {
        // The block ends the QPainter before the picture is compared.
        QPainter painter(&expected);
        // A new QImage has undefined contents, so the whole background is filled before anything
        // is drawn on it.
        painter.fillRect(expected.rect(), palette.brush(QPalette::Window));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath disc;
        disc.addEllipse(outer);
        QPainterPath hole;
        hole.addEllipse(PreBalancingFlangeGeometry::shrunk(outer, width));
        const QPainterPath ring = disc.subtracted(hole);
        painter.fillPath(ring, palette.brush(QPalette::Button));
        painter.strokePath(ring, PreBalancingFlangeGeometry::pen(palette.brush(QPalette::Text), 2.0));
    }
    const PictureDifference difference(drawn, expected);
    // The cut disc's circles are polygons of short chords, the ring's are curves: along both edges
    // of the wide outline of each circle, two pixels deep, antialiasing may differ by some steps.
    const double circles = 2.0 * M_PI * (outer.width() - width); // both circumferences
    // Each circle's outline has two edges, and each edge counts two pixels deep. For the 3663
    // above that allows about 14650 differing pixels.
    const double edges = circles * 2.0 * 2.0;
    qDebug("%d pixels differ (allowed %.0f), by at most %d", difference.any, edges, difference.largest);
    QCOMPARE(difference.marked, 0);
    QVERIFY(difference.any <= edges);
}

void TestPreBalancingFlangePainters::weightAsTheCutSlice_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("degree");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("active");
    QTest::newRow("design, 35") << design << 35 << 10.0 << 0 << false;
    QTest::newRow("design, 0 across 12 o'clock") << design << 0 << 20.0 << 0 << true;
    QTest::newRow("design, 90 counter-clockwise") << design << 90 << 15.0 << 1 << false;
    QTest::newRow("design, -100 wide") << design << -100 << 60.0 << 0 << true;
    // The sweep extends to both sides, so 100 covers 200 of the 360 degrees. Such a weight is
    // larger than a half circle, where taking the shorter arc by mistake would show.
    QTest::newRow("design, more than half the ring") << design << 250 << 100.0 << 1 << false;
    // Without a sweep the outline shrinks to a line across the ring, while the label must still
    // match.
    QTest::newRow("design, no sweep") << design << 250 << 0.0 << 0 << false;
    QTest::newRow("design, fractional sweep") << design << 133 << 7.3 << 0 << true;
    QTest::newRow("small, 300") << QSize(400, 300) << 300 << 10.0 << 0 << false;
    QTest::newRow("small, 181") << QSize(400, 300) << 181 << 25.0 << 1 << true;
    QTest::newRow("panel, 45") << QSize(1100, 800) << 45 << 10.0 << 0 << true;
    QTest::newRow("panel, 270") << QSize(1100, 800) << 270 << 45.0 << 1 << false;
}

void TestPreBalancingFlangePainters::weightAsTheCutSlice()
{
    QFETCH(QSize, size);
    QFETCH(int, degree);
    QFETCH(double, sweep);
    QFETCH(int, flag);
    QFETCH(bool, active);
    PreBalancingFixture::setAngleWeightPlane(false, flag);
    PreBalancingFlangeElement flange;
    flange.resize(size);
    PreBalancingFlangeAngleWeightPainter weight;
    weight.setDegree(degree);
    weight.setAngleSweep(sweep);
    weight.setActive(active);
    flange.addPainter(&weight);
    const QImage drawn = PreBalancingFixture::render(&flange);
    const QRect area = weight.boundingRect(&flange);
    // The reference is drawn on the same flange, so ring, size and status are equal and only the
    // weight can differ. The first painter has to be removed beforehand, or both weights would be
    // drawn into the second picture.
    flange.clearPainters();
    CutSliceWeight reference;
    reference.degree = degree;
    reference.sweep = sweep;
    reference.active = active;
    flange.addPainter(&reference);
    const QImage expected = PreBalancingFixture::render(&flange);
    const QRect expectedArea = reference.boundingRect(&flange);

    // The cut slice's arcs are polygons of short chords, the painter's are curves: along both edges
    // of the outline a pixel's antialiasing may differ by some steps, and the label, centred on
    // the middle of the chords or of the curves, may stand a fraction of a pixel apart.
    const PictureDifference difference(drawn, expected);
    const QRectF outer = PreBalancingFlangeGeometry::outerRect(flange.paintRect());
    const double ring = PreBalancingFlangeGeometry::ringWidth(PreBalancingFlangeGeometry::scale(&flange));
    // Length of the weight's outline: the outer and inner arcs, whose radii add up to the outer
    // width less the ring, plus the two straight sides across the ring. With an outer width of
    // 669, a ring of 86 and a sweep of 10 that is 583 * 20 * pi / 180 + 172, about 375.5.
    const double outline = (outer.width() - ring) * std::abs(2.0 * sweep) * M_PI / 180.0 + 2.0 * ring;
    const QSizeF label = QFontMetricsF(PreBalancingFlangeGeometry::font(&flange, {8.5, 13.25},
                                                                       PreBalancingFlangeGeometry::scale(&flange)))
                             .boundingRect(PreBalancingTextSupplier::degreeText(degree))
                             .size();
    qDebug("%d pixels differ (allowed %.0f), by at most %d", difference.any,
           2.0 * outline + label.width() * label.height(), difference.largest);
    // The count of small differences is limited below, but a strong one is not accepted anywhere,
    // not even along the edges.
    QCOMPARE(difference.marked, 0);
    QVERIFY(difference.any <= 2.0 * outline + label.width() * label.height());
    // The area follows the curve's extremes, not the chords': a pixel at most on any side.
    QVERIFY2(std::abs(area.left() - expectedArea.left()) <= 1 && std::abs(area.top() - expectedArea.top()) <= 1
                 && std::abs(area.right() - expectedArea.right()) <= 1
                 && std::abs(area.bottom() - expectedArea.bottom()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                            .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                            .arg(expectedArea.x()).arg(expectedArea.y()).arg(expectedArea.width())
                            .arg(expectedArea.height())));
}

void TestPreBalancingFlangePainters::weightFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("degree") << "degree";
    QTest::newRow("sweep") << "sweep";
    QTest::newRow("flange size") << "size";
    QTest::newRow("counting direction") << "flag";
    QTest::newRow("font") << "font";
    QTest::newRow("status") << "status";
    QTest::newRow("active") << "active";
}

// A painter that has drawn once draws after a change what a new painter draws.
void TestPreBalancingFlangePainters::weightFollowsEveryChange()
{
    QFETCH(QString, change);
    PreBalancingFlangeElement flange;
    flange.resize(design);
    PreBalancingFlangeAngleWeightPainter weight;
    weight.setDegree(35);
    weight.setAngleSweep(10.0);
    flange.addPainter(&weight);
    // This first picture matters beyond the comparison: whatever the painter keeps from one paint
    // to the next is in place before the change is made.
    const QImage before = PreBalancingFixture::render(&flange);
    const QRect areaBefore = weight.boundingRect(&flange);
    if (change == "degree")
        weight.setDegree(200);
    else if (change == "sweep")
        weight.setAngleSweep(30.0);
    else if (change == "size")
        flange.resize(QSize(500, 420));
    else if (change == "flag")
        PreBalancingFixture::setAngleWeightPlane(false, 1);
    else if (change == "font") {
        // The label's size is the painter's own; the rest of the flange's font is followed.
        QFont font = flange.font();
        font.setStretch(QFont::ExtraExpanded);
        flange.setFont(font);
    }
    else if (change == "status")
        flange.setStatus(QPalette::Disabled);
    else if (change == "active")
        weight.setActive(true);
    const QImage after = PreBalancingFixture::render(&flange);
    const QRect area = weight.boundingRect(&flange);
    // Only takes the painter off the flange. The weight itself lives on as a local, and its
    // properties are read for the new painter just below.
    flange.clearPainters();
    // Created after the change and given only the property values, so it cannot carry anything
    // over from the first picture.
    PreBalancingFlangeAngleWeightPainter fresh;
    fresh.setDegree(weight.degree());
    fresh.setAngleSweep(weight.angleSweep());
    fresh.setActive(weight.active());
    flange.addPainter(&fresh);
    // Makes sure the change is visible at all. Otherwise a painter that ignored it could pass the
    // comparison that follows.
    QVERIFY(after != before);
    // Here the pictures must be equal to the pixel, without the allowance for antialiasing,
    // because the same painter class draws both.
    QCOMPARE(after, PreBalancingFixture::render(&flange));
    QCOMPARE(area, fresh.boundingRect(&flange));
    // Status and active change only colours, and a wider label may still fit inside the weight's
    // area, so these three need not move the rectangle. The other changes must.
    if (change != "status" && change != "active" && change != "font")
        QVERIFY(area != areaBefore);
}

void TestPreBalancingFlangePainters::anglePropertiesAndUpdates()
{
    PreBalancingFlangeAngleWeightPainter weight;
    PreBalancingFlangeAnglePainter pointer;
    QSignalSpy weightSignals(&weight, &PreBalancingFlangePaintDelegate::invalidated);
    QSignalSpy pointerSignals(&pointer, &PreBalancingFlangePaintDelegate::invalidated);
    // Both values are already the defaults, and setting an unchanged value must not ask for a
    // repaint.
    weight.setDegree(0);
    weight.setAngleSweep(0.0);
    QCOMPARE(weightSignals.count(), 0);
    weight.setDegree(30); // old and new place
    QCOMPARE(weightSignals.count(), 2);
    weight.setAngleSweep(12.5);
    QCOMPARE(weightSignals.count(), 4);
    // The new sweep differs by one part in 10^13, which counts as equal, so rounding noise does
    // not cause repaints.
    weight.setAngleSweep(12.5 * (1 + 1e-13));
    QCOMPARE(weightSignals.count(), 4);
    // The weight stays where it is and only its colour changes, so one signal is enough where a
    // move takes two.
    weight.setActive(true);
    QCOMPARE(weightSignals.count(), 5);

    // Without a function updates do nothing.
    weight.update();
    QCOMPARE(weight.degree(), 30);
    weight.setProperty("angleValueFunction", QVariant::fromValue(IntValueFunctionHolder(&fortyTwo)));
    pointer.setProperty("angleValueFunction", QVariant::fromValue(IntValueFunctionHolder(&seven)));
    // Reading the property back must give the same function address that was stored, which shows
    // that the holder survives the trip through QVariant.
    QVERIFY(weight.property("angleValueFunction").value<IntValueFunctionHolder>().function() == &fortyTwo);
    weightSignals.clear();
    pointerSignals.clear();
    // Released: the dispatched update is ignored, the value-less one followed.
    weight.update(0);
    pointer.update(0);
    QCOMPARE(weight.degree(), 30);
    QCOMPARE(pointer.degree(), 0);
    pointer.update();
    QCOMPARE(pointer.degree(), 7);
    // Moving from 0 to 7 reports the old and the new place, as a call to setDegree() does.
    QCOMPARE(pointerSignals.count(), 2);
    // From here on the weight follows the dispatcher, so the notification below makes it call its
    // function and go from 30 to 42.
    weight.acquire();
    PreBalancingUpdateDispatcher::notifyWeightPosition();
    QCOMPARE(weight.degree(), 42);
    QCOMPARE(weightSignals.count(), 2);
}

void TestPreBalancingFlangePainters::spinAndCentre()
{
    PreBalancingFlangeSpinPainter spin;
    QVERIFY(!spin.image().isNull());
    // Kept so that the picture for the opposite direction can be shown to be a different one, not
    // merely a valid one.
    const QImage clockwise = spin.image();
    QSignalSpy spinSignals(&spin, &PreBalancingFlangePaintDelegate::invalidated);
    spin.setOpposite(true);
    QCOMPARE(spinSignals.count(), 1);
    QVERIFY(!spin.image().isNull());
    QVERIFY(spin.image() != clockwise);
    // Setting the same direction again changes nothing, so the count stays at 1.
    spin.setOpposite(true);
    QCOMPARE(spinSignals.count(), 1);

    PreBalancingFlangeElement flange;
    flange.resize(1400, 1396); // beyond the design size: only the spin picture grows
    QVERIFY(flange.paintStretch() > 1.5);
    // The picture's side is 80 design pixels times the stretch, rounded up so that no part of the
    // scaled picture is cut off: a stretch of 2 would give 160.
    QCOMPARE(spin.boundingRect(&flange).width(), int(std::ceil(80.0 * flange.paintStretch())));
    QCOMPARE(spin.boundingRect(&flange).center(), flange.paintRect().center());

    PreBalancingFlangeCenterPainter centre;
    // This painter does not paint until it is acquired, though its bounding rectangle can be asked
    // for at any time.
    QVERIFY(!centre.doesPaint());
    QCOMPARE(centre.boundingRect(&flange).width(), 3);
    flange.addPainter(&spin);
    flange.addPainter(&centre);
    const QPoint middle = flange.paintRect().center();
    QImage image = PreBalancingFixture::render(&flange);
    const QColor spinCentreColour = image.pixelColor(middle);
    // Once acquired, the centre painter draws over the spin picture, because it was added after
    // it; the middle pixel then turns black.
    centre.acquire();
    image = PreBalancingFixture::render(&flange);
    QCOMPARE(image.pixelColor(middle), QColor(0, 0, 0));

    // A disabled flange shows the picture at 42 % opacity: its ink is paler.
    flange.clearPainters();
    // Only the spin picture is put back, so the black centre mark has no part in the comparison of
    // normal and faded ink.
    flange.addPainter(&spin);
    const QImage normal = PreBalancingFixture::render(&flange);
    flange.setStatus(QPalette::Disabled);
    const QImage faded = PreBalancingFixture::render(&flange);
    const QRect area = spin.boundingRect(&flange);
    // Every third pixel in both directions is compared by its grey value, and steps of up to 2 are
    // ignored as rounding. Fading towards a light background may only make ink paler, so a single
    // darker sample fails the test.
    int darker = 0;
    int paler = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3) {
            const int a = qGray(normal.pixel(x, y));
            const int b = qGray(faded.pixel(x, y));
            darker += b < a - 2;
            paler += b > a + 2;
        }
    QVERIFY(paler > 20);
    QCOMPARE(darker, 0);
    Q_UNUSED(spinCentreColour);
}

void TestPreBalancingFlangePainters::paintersRegisteredByName_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("dispatchee");
    // The keys are full class names with their namespaces, because they are compared with what the
    // meta object reports.
    const QByteArray prefix("tovren::Quorvel::prebalancing::flange::PreBalancingFlange");
    QTest::newRow("spin") << prefix + "SpinPainter" << false;
    QTest::newRow("scale") << prefix + "ScalePainter" << false;
    QTest::newRow("centre") << prefix + "CenterPainter" << false;
    QTest::newRow("unbalance") << prefix + "UnbalancePainter" << true;
    QTest::newRow("angle") << prefix + "AnglePainter" << true;
    QTest::newRow("angle weight") << prefix + "AngleWeightPainter" << true;
    QTest::newRow("screw holes") << prefix + "ScrewHolesPainter" << false;
    QTest::newRow("screws") << prefix + "ScrewsPainter" << true;
}

void TestPreBalancingFlangePainters::paintersRegisteredByName()
{
    QFETCH(QByteArray, className);
    QFETCH(bool, dispatchee);
    using tovren::Quorvel::prebalancing::provider::PreBalancingProvidedClassRegistry;
    QObject parent;
    // The painter becomes a child of the local parent object, which deletes it when the function
    // ends; it must not be deleted here as well.
    PreBalancingFlangePainter* painter =
        PreBalancingProvidedClassRegistry::instance().create<PreBalancingFlangePainter>(className, {&parent, nullptr});
    QVERIFY(painter);
    QCOMPARE(QByteArray(painter->metaObject()->className()), className);
    QCOMPARE(painter->parent(), &parent);
    // A painter made by the registry starts out released, so whoever creates it has to acquire it
    // before it follows the dispatcher.
    QVERIFY(painter->isReleased());
    // The dispatch interface is not part of the common painter type, so a dynamic_cast finds out
    // at run time whether this painter also implements it. A null result is the expected answer
    // for the painters marked false.
    QCOMPARE(dynamic_cast<tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface*>(painter) != nullptr,
             dispatchee);
}

// Creates the QApplication that widgets and fonts need and then runs the test slots. The include
// after it brings in the meta object code, which has to be compiled here because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_MAIN(TestPreBalancingFlangePainters)
#include "tst_PreBalancingFlangePainters.moc"
