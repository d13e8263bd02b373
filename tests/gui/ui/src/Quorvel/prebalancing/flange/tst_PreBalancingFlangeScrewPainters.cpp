/*
 * Renders a flange element to an image with one or both of its screw painters attached and checks
 * pixels, log entries and signals against positions worked out independently here. Tests write
 * directly into the supplier's first plane record, then render; the painters read that record, so
 * it has to be filled in before the render it should affect. The helpers turn a hole number into
 * image coordinates and probe small boxes there for a given colour. The later tests look at the
 * screws painter's label regions and at how its update calls depend on acquire and release.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewsPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PreBalancingFixture.h"

#include <QFontMetricsF>
#include <QtTest>

#include <cmath>
#include <memory>

using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;
using tovren::Quorvel::prebalancing::element::PreBalancingFlangeElement;
using tovren::Quorvel::prebalancing::flange::PreBalancingFlange;
using tovren::Quorvel::prebalancing::flange::PreBalancingFlangeScrewHolesPainter;
using tovren::Quorvel::prebalancing::flange::PreBalancingFlangeScrewsPainter;
using tovren::Quorvel::prebalancing::supplier::PlaneMasses;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::test::ImageProbe;
using tovren::test::LogCapture;
using tovren::test::PreBalancingFixture;

namespace {

const QColor selectionRed(133, 1, 1);
const QColor screwBlue(1, 87, 133); // Inactive Highlight of the flange palette

// Where hole `index` of `count` stands, worked out from the clock: hole 0 at 12 o'clock, the
// numbers clockwise for counting flag 0 and counter-clockwise otherwise.
QPointF holeCentre(const PreBalancingFlange& flange, int index, int count, int flag)
{
    // The ring is measured from the paint rectangle drawn in by one pixel on each side, hence the
    // offset of 1 and the size less 2.
    const QRect r = flange.paintRect();
    const QRectF outer(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2);
    const double s = std::min(flange.paintStretch(), 1.0);
    // The distance from the outer edge shrinks with the flange but does not grow past stretch 1,
    // and it is rounded up: 43 pixels at stretch 1 or more, 22 at stretch 0.5 (21.5 rounded up).
    const double radius = outer.height() / 2.0 - std::ceil(43.0 * s);
    const double clockwise = index * 360.0 / count * (flag == 0 ? 1 : -1); // from 12 o'clock
    const double radians = clockwise * M_PI / 180.0;
    // Image y grows downwards, so the cosine is negated to put angle 0 at the top. Hole 3 of 12
    // with flag 0 gives 90 degrees, sine 1 and cosine 0, the rightmost point; with flag 1 it gives
    // -90 degrees, the leftmost. A count of 0 must not be passed, since the angle is divided by
    // it.
    return outer.center() + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

double holeDiameter(const PreBalancingFlange& flange)
{
    // Uses the same cap on the stretch as holeCentre, so centre and diameter stay in step: 56
    // pixels at most, 28 at stretch 0.5.
    return 56.0 * std::min(flange.paintStretch(), 1.0);
}

// The pixels of a colour on the rim of a hole (the selection ring is drawn there).
int onRim(const QImage& image, const QPointF& centre, double diameter, const QColor& colour)
{
    // Samples a 7 by 7 box around the rightmost point of the hole, so a ring that is a few pixels
    // off or antialiased at its edge is still found.
    const QPoint right = (centre + QPointF(diameter / 2.0, 0)).toPoint();
    return ImageProbe::count(image, colour, QRect(right - QPoint(3, 3), QSize(7, 7)));
}

// Pixels of a colour in the lower part of a hole, below its number.
int insideBelowNumber(const QImage& image, const QPointF& centre, double diameter, const QColor& colour)
{
    // For a diameter of 56 the probe lies about 21 pixels below the centre, while the edge is at
    // 28. The box of 5 by 3 pixels therefore stays within the hole and clear of its rim.
    const QPoint probe = (centre + QPointF(0, diameter * 0.38)).toPoint();
    return ImageProbe::count(image, colour, QRect(probe - QPoint(2, 1), QSize(5, 3)));
}

// Returned by reference, so assignments in a test change the supplier's own record and not a copy.
PlaneMasses& plane1() { return PreBalancingDataSupplier::planeMassesRecords()[0]; }

} // namespace

class TestPreBalancingFlangeScrewPainters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsWithoutSupplier();
    void selectedHoleMarks_data();
    void selectedHoleMarks();
    void screwsAtTheirHoles_data();
    void screwsAtTheirHoles();
    void massLabels_data();
    void massLabels();
    void undrawableRecords_data();
    void undrawableRecords();
    void labelRegions();
    void updates();

private:
    // QtTest runs init and cleanup around each data row, so every row starts with a newly built
    // fixture.
    std::unique_ptr<PreBalancingFixture> m_pFixture;
};

void TestPreBalancingFlangeScrewPainters::init()
{
    // The fixture has to exist before the planes are set. Both planes start with counting flag 0,
    // on which the tests that call holeCentre with flag 0 rely.
    m_pFixture = std::make_unique<PreBalancingFixture>();
    PreBalancingFixture::setScrewPlane(false, 0);
    PreBalancingFixture::setScrewPlane(true, 0);
}

void TestPreBalancingFlangeScrewPainters::cleanup()
{
    m_pFixture.reset();
}

void TestPreBalancingFlangeScrewPainters::defaultsWithoutSupplier()
{
    // Drops the fixture made by init, so the painter has to fall back on its defaults: twelve
    // holes, numbered clockwise, none selected. The second reset in cleanup does nothing on an
    // already empty pointer.
    m_pFixture.reset();
    PreBalancingFlangeElement flange;
    flange.resize(691, 687);
    PreBalancingFlangeScrewHolesPainter holes;
    flange.addPainter(&holes);
    const QImage image = PreBalancingFixture::render(&flange);
    const QColor window(236, 233, 216);
    for (int hole = 0; hole < 12; ++hole)
        QVERIFY2(insideBelowNumber(image, holeCentre(flange, hole, 12, 0), holeDiameter(flange), window) > 0,
                 qPrintable(QString::number(hole)));
    QCOMPARE(ImageProbe::count(image, selectionRed), 0);
}

void TestPreBalancingFlangeScrewPainters::selectedHoleMarks_data()
{
    QTest::addColumn<bool>("screwsPainter");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("selectPosition");
    QTest::addColumn<bool>("changeWeight");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<bool>("screwInHole");
    QTest::addColumn<bool>("marked");
    const int p1 = PreBalancingDataSupplier::PLANE_1;
    const int p2 = PreBalancingDataSupplier::PLANE_2;
    // The rows pin down two different rules. The holes painter marks the selected hole while
    // selecting or changing weight, but not when the other plane is active. The screws painter,
    // while selecting, marks the hole only if a screw sits in it, even with the other plane
    // active; while changing weight it marks the hole with or without a screw.
    QTest::newRow("holes: selecting, clockwise") << false << 0 << true << false << p1 << false << true;
    QTest::newRow("holes: selecting, counter-clockwise") << false << 1 << true << false << p1 << false << true;
    QTest::newRow("holes: changing weight") << false << 0 << false << true << p1 << false << true;
    QTest::newRow("holes: other plane active") << false << 0 << true << false << p2 << false << false;
    QTest::newRow("holes: no step") << false << 0 << false << false << p1 << false << false;
    QTest::newRow("screws: selecting a screw, any plane") << true << 1 << true << false << p2 << true << true;
    QTest::newRow("screws: selecting an empty hole") << true << 0 << true << false << p1 << false << false;
    QTest::newRow("screws: changing weight, empty hole") << true << 0 << false << true << p1 << false << true;
    QTest::newRow("screws: changing weight, screw") << true << 1 << false << true << p1 << true << true;
}

void TestPreBalancingFlangeScrewPainters::selectedHoleMarks()
{
    QFETCH(bool, screwsPainter);
    QFETCH(int, flag);
    QFETCH(bool, selectPosition);
    QFETCH(bool, changeWeight);
    QFETCH(int, activePlane);
    QFETCH(bool, screwInHole);
    QFETCH(bool, marked);
    PreBalancingFixture::setScrewPlane(false, flag);
    PreBalancingDataSupplier::setActivePlane(activePlane);
    plane1().selectPosition = selectPosition;
    plane1().changeWeight = changeWeight;
    plane1().changeWeightEnabled = changeWeight;
    // Hole 2 lies 60 degrees from the top, so its mirror is a different hole. Hole 0 or 6 would
    // mirror onto itself and could not tell the two counting directions apart.
    plane1().selectedPosition = 2;
    if (screwInHole)
        plane1().placedMasses = {{2, 1.5}};

    PreBalancingFlangeElement flange;
    flange.resize(691, 687);
    PreBalancingFlangeScrewHolesPainter holes;
    PreBalancingFlangeScrewsPainter screws;
    // The conditional operator finds no common type for pointers to two different derived classes,
    // so one side is cast to the shared base and the other then converts by itself.
    flange.addPainter(screwsPainter ? static_cast<tovren::Quorvel::prebalancing::flange::PreBalancingFlangePaintDelegate*>(&screws)
                                    : &holes);
    const QImage image = PreBalancingFixture::render(&flange);
    const double d = holeDiameter(flange);
    QCOMPARE(onRim(image, holeCentre(flange, 2, 12, flag), d, selectionRed) > 0, marked);
    // The mirror hole carries no mark: the numbering follows the counting flag.
    QCOMPARE(onRim(image, holeCentre(flange, 2, 12, flag == 0 ? 1 : 0), d, selectionRed), 0);
}

void TestPreBalancingFlangeScrewPainters::screwsAtTheirHoles_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("clockwise") << 0;
    QTest::newRow("counter-clockwise") << 1;
}

void TestPreBalancingFlangeScrewPainters::screwsAtTheirHoles()
{
    QFETCH(int, flag);
    PreBalancingFixture::setScrewPlane(false, flag);
    // Holes 1 and 4 stand at 30 and 120 degrees and their mirrors at 330 and 240, where no screw
    // is placed. Blue at the mirror of hole 1 would thus mean that the counting flag was ignored.
    plane1().placedMasses = {{1, 2.0}, {4, 1.0}};
    PreBalancingFlangeElement flange;
    flange.resize(691, 687);
    PreBalancingFlangeScrewsPainter screws;
    flange.addPainter(&screws);
    const QImage image = PreBalancingFixture::render(&flange);
    const double d = holeDiameter(flange);
    const int other = flag == 0 ? 1 : 0;
    QVERIFY(insideBelowNumber(image, holeCentre(flange, 1, 12, flag), d, screwBlue) > 0);
    QVERIFY(insideBelowNumber(image, holeCentre(flange, 4, 12, flag), d, screwBlue) > 0);
    QCOMPARE(insideBelowNumber(image, holeCentre(flange, 1, 12, other), d, screwBlue), 0);
    QCOMPARE(insideBelowNumber(image, holeCentre(flange, 0, 12, flag), d, screwBlue), 0);
}

void TestPreBalancingFlangeScrewPainters::massLabels_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<int>("appState");
    QTest::addColumn<QString>("label");
    const int idle = manual_balancing::Idle;
    QTest::newRow("named mass") << 2.0 << idle << "heavy";
    // The factor shifts 2.0 by about 2e-13, so the lookup has to compare with a tolerance and not
    // exactly.
    QTest::newRow("equal within 1e-12") << 2.0 * (1 + 1e-13) << idle << "heavy";
    // The list in the test holds 1.5 twice, first without a name and then as "second". The first
    // match decides, and its empty name leads to the mass with two decimals instead of a search
    // for the later entry.
    QTest::newRow("first equal mass has no name") << 1.5 << idle << "1.50";
    QTest::newRow("not in the list") << 0.25 << idle << "0.25";
    QTest::newRow("measuring: no label") << 2.0 << int(manual_balancing::Compensation_Measurement) << QString();
    QTest::newRow("test measurement: no label") << 2.0 << int(manual_balancing::TestUnbalance_Measurement) << QString();
}

void TestPreBalancingFlangeScrewPainters::massLabels()
{
    QFETCH(double, mass);
    QFETCH(int, appState);
    QFETCH(QString, label);
    PreBalancingFixture::setEngine(appState);
    plane1().availableMasses = {{1.5, QString()}, {1.5, QStringLiteral("second")}, {2.0, QStringLiteral("heavy")}};
    plane1().placedMasses = {{3, mass}};
    // labelText does not depend on the application state. The rows with an empty label use mass
    // 2.0, so the text is still "heavy" there and only the painting is suppressed.
    QCOMPARE(PreBalancingFlangeScrewsPainter::labelText(plane1(), mass), label.isEmpty() ? QStringLiteral("heavy") : label);

    PreBalancingFlangeElement flange;
    flange.resize(691, 687);
    PreBalancingFlangeScrewsPainter screws;
    flange.addPainter(&screws);
    const QImage image = PreBalancingFixture::render(&flange);
    // The label stands inside the ring's hole on the ray of hole 3 (3 o'clock).
    const QRect r = flange.paintRect();
    const QRectF outer(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2);
    // 86.0 * 1.5 is 129, so the label centre lies 129 pixels inside the right edge of the ring.
    // Hole 3 is at 90 degrees, which leaves y at the centre.
    const QPointF centre = outer.center() + QPointF(outer.height() / 2.0 - std::ceil(86.0 * 1.5), 0);
    // Size and weight have to match the font the painter uses, because the width of the drawn text
    // is compared with these metrics below.
    QFont font = flange.font();
    font.setPointSizeF(11.5);
    font.setWeight(75);
    const QRectF text = QFontMetricsF(font).boundingRect(label.isEmpty() ? QStringLiteral("heavy") : label);
    // Wide enough for the text and a margin, short of the ring.
    const QRect band = QRectF(centre.x() - text.width() / 2 - 8, centre.y() - text.height() / 2, text.width() + 16,
                              text.height()).toAlignedRect();
    // The copy has its own origin, so the ink rectangle is relative to the band; band.left() is
    // added back before the centre is compared. The 8 pixel margin on both sides lets text that is
    // too wide show up as too wide instead of being cut to fit.
    const QRect ink = ImageProbe::inkOf(image.copy(band), QColor(236, 233, 216));
    if (label.isEmpty()) {
        QVERIFY(!ink.isValid());
        return;
    }
    QVERIFY(ink.isValid());
    QVERIFY2(std::abs(ink.width() - text.width()) <= 3,
             qPrintable(QStringLiteral("ink %1, text %2").arg(ink.width()).arg(text.width())));
    QVERIFY(std::abs(band.left() + ink.center().x() - centre.x()) <= 2);
}

void TestPreBalancingFlangeScrewPainters::undrawableRecords_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("hole");
    QTest::addColumn<bool>("holesDrawn");
    QTest::addColumn<int>("warnings"); // per look at a record: both painters for the holes
    // A bad hole count makes both painters warn, hence 2, and no hole is drawn. With a valid count
    // and a screw outside 0 to 11, only the screws painter warns and the holes stay visible.
    QTest::newRow("no holes") << 0 << 0 << false << 2;
    QTest::newRow("negative count") << -3 << 0 << false << 2;
    QTest::newRow("above the limit") << PreBalancingScrewLimits::kMaxScrewPositions + 1 << 0 << false << 2;
    QTest::newRow("screw past the last hole") << 12 << 12 << true << 1;
    QTest::newRow("screw before the first hole") << 12 << -1 << true << 1;
}

void TestPreBalancingFlangeScrewPainters::undrawableRecords()
{
    QFETCH(int, count);
    QFETCH(int, hole);
    QFETCH(bool, holesDrawn);
    QFETCH(int, warnings);
    plane1().positionCount = count;
    plane1().placedMasses = {{hole, 1.0}};
    PreBalancingFlangeElement flange;
    flange.resize(691, 687);
    PreBalancingFlangeScrewHolesPainter holes;
    PreBalancingFlangeScrewsPainter screws;
    flange.addPainter(&holes);
    flange.addPainter(&screws);
    // Capturing starts before the first render, as that is when the warnings are expected. The
    // renders at another size and back again must add none.
    LogCapture log(QStringLiteral("tovren.QtAssert"));
    QImage image = PreBalancingFixture::render(&flange);
    flange.resize(700, 700);
    image = PreBalancingFixture::render(&flange);
    flange.resize(691, 687);
    image = PreBalancingFixture::render(&flange);
    // Each painter warns once for the record, not on every paint or resize.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    QCOMPARE(ImageProbe::count(image, screwBlue), 0);
    // The list keeps one entry per placed mass, and a screw that cannot be drawn gets an empty
    // region, so list positions still match the record.
    QCOMPARE(screws.labelRegions().size(), 1);
    QVERIFY(screws.labelRegions().first().isEmpty());
    const QColor window(236, 233, 216);
    // Uses 12 and not the row's count, which may be 0 or negative. Without holes the window colour
    // does not show through at this spot.
    QCOMPARE(insideBelowNumber(image, holeCentre(flange, 0, 12, 0), holeDiameter(flange), window) > 0, holesDrawn);

    // A changed record is looked at again.
    plane1().placedMasses = {{hole, 2.0}};
    image = PreBalancingFixture::render(&flange);
    // Only the placed masses changed, so just the screws painter looks again, even in the rows
    // where both painters warned at first.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings + 1);
}

void TestPreBalancingFlangeScrewPainters::labelRegions()
{
    plane1().placedMasses = {{0, 1.0}, {6, 2.0}};
    PreBalancingFlangeElement flange;
    flange.resize(691, 687);
    PreBalancingFlangeScrewsPainter screws;
    screws.acquire();
    flange.addPainter(&screws);
    // Acquiring and attaching the painter compute nothing yet; the regions appear once the resize
    // is delivered by the render.
    QVERIFY(screws.labelRegions().isEmpty());
    flange.resize(400, 300);
    PreBalancingFixture::render(&flange); // delivers the pending resize
    QCOMPARE(screws.labelRegions().size(), 2);
    const QRect band = screws.boundingRect(&flange);
    const QRect top = screws.labelRegions().at(0).boundingRect();
    const QRect bottom = screws.labelRegions().at(1).boundingRect();
    // Bands as wide as the painter at the heights of hole 0 (above the centre) and hole 6 (below).
    QCOMPARE(top.width(), band.width() + 1);
    QVERIFY(top.bottom() < flange.paintRect().center().y());
    QVERIFY(bottom.top() > flange.paintRect().center().y());
    // The update value is one more than the index of the placed mass: 2 addresses index 1, the
    // screw in hole 6. With two masses, 3 is past the end and yields the whole band, while 0
    // yields an empty region and one log entry.
    QCOMPARE(screws.invalidRegion(&flange, 2), screws.labelRegions().at(1));
    QCOMPARE(screws.invalidRegion(&flange, 3), QRegion(band));
    {
        LogCapture log(QStringLiteral("tovren.QtAssert"));
        QVERIFY(screws.invalidRegion(&flange, 0).isEmpty());
        QCOMPARE(log.entries().size(), 1);
        QCOMPARE(log.entries().first().file, QStringLiteral("PreBalancingFlangePainter.cpp"));
    }
    screws.release();
    QVERIFY(screws.labelRegions().isEmpty());
}

void TestPreBalancingFlangeScrewPainters::updates()
{
    // No flange is needed here, since the signals are watched directly on the painter. The counts
    // of both spies run on through the test until the clear near the end.
    PreBalancingFlangeScrewsPainter screws;
    QSignalSpy whole(&screws, &PreBalancingFlangeScrewsPainter::invalidated);
    QSignalSpy regions(&screws, &PreBalancingFlangeScrewsPainter::regionInvalidated);
    tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher::notifyMassesKind(2);
    screws.update(2); // released: ignored
    QCOMPARE(whole.count() + regions.count(), 0);
    screws.update(); // the value-less update acts regardless
    QCOMPARE(whole.count(), 1);
    screws.acquire();
    // Once acquired, the painter reacts to the dispatcher itself, and a change of a single mass
    // gives a region signal with the value as second argument. A change of weight position
    // invalidates the whole painter instead, raising that count from 1 to 2.
    tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher::notifyMassesKind(2);
    QCOMPARE(regions.count(), 1);
    QCOMPARE(regions.first().at(1).toInt(), 2);
    tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher::notifyWeightPosition();
    QCOMPARE(whole.count(), 2);
    screws.setDoesPaint(false);
    // Cleared after painting is switched off, so the final count covers the update call alone.
    whole.clear();
    screws.update(0);
    QCOMPARE(whole.count(), 0);
}

// Creates the application object that fonts and widgets need before any test runs. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPreBalancingFlangeScrewPainters)
#include "tst_PreBalancingFlangeScrewPainters.moc"
