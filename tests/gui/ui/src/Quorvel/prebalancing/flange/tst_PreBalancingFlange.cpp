/*
 * Checks a flange widget by rendering it to an image and probing single pixels, and by comparing
 * its geometry, palette and signals with values worked out by hand. The flange draws a base of its
 * own (ring, background, plane title) and calls the painters added to it, so the layer tests use a
 * small painter that fills a known square and counts its calls. The last tests leave the widget
 * aside and pin down the painter's own contract: acquire and release keep a use count, and
 * switching painting on or off emits a signal. Data functions pass enums as int, and the tests
 * cast them back.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"
#include "gui/ui/src/Middleware/utils/TextLayout.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PreBalancingFixture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QtTest>

using tovren::Quorvel::prebalancing::element::PreBalancingFlangeElement;
using tovren::Quorvel::prebalancing::exchange::IntValueFunctionHolder;
using tovren::Quorvel::prebalancing::flange::PreBalancingFlange;
using tovren::Quorvel::prebalancing::flange::PreBalancingFlangePaintDelegate;
using tovren::Quorvel::prebalancing::flange::PreBalancingFlangePainter;
using tovren::test::LogCapture;
using tovren::test::PreBalancingFixture;

namespace {

// Expected as the palette's Window colour in all three statuses, so a probe that returns it has
// hit the background or the hole of the ring.
const QColor windowColour(236, 233, 216);
// The solid ring colour of an active flange; ringColourByStatus derives the other two from it with
// lighter().
const QColor buttonColour(197, 197, 197);
const QColor layerColour(255, 0, 255);

// A painter that fills its rectangle with a colour the flange never uses and counts its paints.
class FillingPainter : public PreBalancingFlangePainter
{
    Q_OBJECT

public:
    using PreBalancingFlangePainter::PreBalancingFlangePainter;

    // Covers 40 to 59 in both directions. Tests move it so that each painter has its own square to
    // probe.
    QRect area{40, 40, 20, 20};
    // Kept clear of area even when that is grown by 2 (38 to 61), so invalidationRepaints can tell
    // which of the two was repainted.
    QRegion region{QRect(70, 70, 5, 5)};
    int paints = 0;

    QRect boundingRect(PreBalancingFlange*) override { return area; }
    // Gives the same region for any hint, so the hint a test emits has no influence on the result.
    QRegion invalidRegion(PreBalancingFlange*, int) override { return region; }
    void paint(PreBalancingFlange*, QPainter* painter, QPaintEvent*) override
    {
        // Counted apart from the fill, so a test can tell a painter that was not called from one
        // whose pixels were covered.
        ++paints;
        painter->fillRect(area, layerColour);
    }
};

// Records the region of every paint event of the flange.
class PaintRegionFilter : public QObject
{
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type check is what makes the cast below valid; other events pass by unrecorded.
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        // False lets the event go on to the flange, which still paints while being watched; true
        // would swallow the paint.
        return false;
    }
};

// Only its address matters: the metatype test compares function pointers and never calls it.
int answer() { return 42; }

} // namespace

// Has no members and no init or cleanup slots: each test builds its own flange and painters, so
// none leans on what another left behind.
class TestPreBalancingFlange : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row; slots without one run once.
    void paintRectAndStretch_data();
    void paintRectAndStretch();
    void paletteByStatus_data();
    void paletteByStatus();
    void textsReadOnTheFlange_data();
    void textsReadOnTheFlange();
    void ringColourByStatus_data();
    void ringColourByStatus();
    void planeTitle_data();
    void planeTitle();
    void propertySignals();
    void nonPaintingAndDestroyedLayers();
    void invalidationRepaints_data();
    void invalidationRepaints();
    void useCount_data();
    void useCount();
    void releaseBelowZeroKeepsLaterAcquireHeld();
    void doesPaintAndRelease();
    void functionHolderTravelsAsMetaType();
};

// For 400x300 the start rectangle is 380 wide and 284 high. Half the surplus of 96 is 48, the
// expected left edge; the right edge is 388 - 48 = 340, and the resulting side of 293 also gives
// the bottom, 4 + 293 - 1 = 296. The 300x500 row does the same with top and bottom: a surplus of
// 204 gives 102 and 488 - 102 = 386.
void TestPreBalancingFlange::paintRectAndStretch_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // The stretch is a straight line through two points: a side of 250 gives 0.37 and a side of
    // 671 gives 1. A side of 293 gives 43 / 421 * 0.63 + 0.37, about 0.434.
    QTest::addColumn<double>("stretch");
    // Corners worked by hand from the start rectangle (8, 4)-(w - 13, h - 13).
    QTest::newRow("design 400x300") << QSize(400, 300) << QRect(QPoint(48, 4), QPoint(340, 296))
                                    << (293 - 250) / 421.0 * 0.63 + 0.37;
    QTest::newRow("wide 1000x400") << QSize(1000, 400) << QRect(QPoint(298, 4), QPoint(690, 396))
                                   << (393 - 250) / 421.0 * 0.63 + 0.37;
    QTest::newRow("tall 300x500") << QSize(300, 500) << QRect(QPoint(8, 102), QPoint(292, 386))
                                  << (285 - 250) / 421.0 * 0.63 + 0.37;
    QTest::newRow("square start 404x400") << QSize(404, 400) << QRect(QPoint(8, 4), QPoint(391, 387))
                                          << (384 - 250) / 421.0 * 0.63 + 0.37;
    QTest::newRow("stretch 1 at 671") << QSize(691, 687) << QRect(8, 4, 671, 671) << 1.0;
    QTest::newRow("stretch 0.37 at 250") << QSize(270, 266) << QRect(8, 4, 250, 250) << 0.37;
    // A side of 200 gives about 0.295, so the line has to go on below 250 rather than stop at
    // 0.37.
    QTest::newRow("below the line, not clamped") << QSize(220, 216) << QRect(8, 4, 200, 200)
                                                 << (200 - 250) / 421.0 * 0.63 + 0.37;
}

void TestPreBalancingFlange::paintRectAndStretch()
{
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QFETCH(double, stretch);
    PreBalancingFlangeElement flange;
    flange.resize(size);
    QCOMPARE(flange.paintRect(), expected);
    // QCOMPARE compares doubles fuzzily, so a rounding difference in the last digits does not fail
    // the row.
    QCOMPARE(flange.paintStretch(), stretch);

    // The ring lies exactly in the paint square: ring colour just inside each edge, background just
    // outside and in the hole.
    const QImage image = PreBalancingFixture::render(&flange);
    const QRect r = flange.paintRect();
    const QPoint centre = r.center();
    QCOMPARE(image.pixelColor(centre), windowColour);
    QCOMPARE(image.pixelColor(centre.x(), r.top() + 6), buttonColour);
    QCOMPARE(image.pixelColor(r.right() - 6, centre.y()), buttonColour);
    QCOMPARE(image.pixelColor(r.left() + 6, centre.y()), buttonColour);
    QCOMPARE(image.pixelColor(centre.x(), r.bottom() - 6), buttonColour);
    // Keeps the probe above the ring inside the image if the square starts at the very top.
    if (r.top() >= 2)
        QCOMPARE(image.pixelColor(centre.x(), r.top() - 2), windowColour);
    QCOMPARE(image.pixelColor(r.right() + 2, centre.y()), windowColour);
    // The ring is 86 pixels wide at stretch 1 and narrows with it: a side of 250 gives 86 * 0.37 =
    // 31.82, rounded up to 32. The two probes, 3 pixels beyond that width and 4 short of it,
    // bracket the inner edge and leave room for rounding and smoothing.
    const int ring = int(std::ceil(86.0 * std::min(stretch, 1.0)));
    QCOMPARE(image.pixelColor(centre.x(), r.top() + 1 + ring + 3), windowColour);
    QCOMPARE(image.pixelColor(centre.x(), r.top() + 1 + ring - 4), buttonColour);
}

// In the disabled group the window brush alone stays solid; the other roles listed change to
// Dense4Pattern, which lets the background through. The percentages work on the grey of 197:
// lighter(105) gives about 206 and darker(111) about 177.
void TestPreBalancingFlange::paletteByStatus_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dense");
    const QColor grey(197, 197, 197);
    const QColor blue(1, 87, 133);
    using P = QPalette;
    QTest::newRow("active window") << int(P::Active) << int(P::Window) << windowColour << false;
    QTest::newRow("inactive window") << int(P::Inactive) << int(P::Window) << windowColour << false;
    QTest::newRow("disabled window") << int(P::Disabled) << int(P::Window) << windowColour << false;
    QTest::newRow("active button") << int(P::Active) << int(P::Button) << grey << false;
    QTest::newRow("inactive button") << int(P::Inactive) << int(P::Button) << grey.lighter(105) << false;
    QTest::newRow("disabled button") << int(P::Disabled) << int(P::Button) << grey.lighter(102) << true;
    QTest::newRow("active text") << int(P::Active) << int(P::Text) << QColor(0, 0, 0) << false;
    QTest::newRow("inactive text") << int(P::Inactive) << int(P::Text) << QColor(85, 85, 85) << false;
    QTest::newRow("disabled text") << int(P::Disabled) << int(P::Text) << QColor(35, 35, 35) << true;
    QTest::newRow("active window text") << int(P::Active) << int(P::WindowText) << QColor(67, 67, 67) << false;
    QTest::newRow("inactive window text") << int(P::Inactive) << int(P::WindowText) << QColor(100, 100, 100)
                                          << false;
    QTest::newRow("disabled window text") << int(P::Disabled) << int(P::WindowText) << grey.darker(111) << true;
    QTest::newRow("active highlight") << int(P::Active) << int(P::Highlight) << blue.darker(143) << false;
    QTest::newRow("inactive highlight") << int(P::Inactive) << int(P::Highlight) << blue << false;
    QTest::newRow("disabled highlight") << int(P::Disabled) << int(P::Highlight) << blue.lighter(105) << true;
    QTest::newRow("active highlighted text") << int(P::Active) << int(P::HighlightedText) << QColor(Qt::white)
                                             << false;
    QTest::newRow("disabled highlighted text") << int(P::Disabled) << int(P::HighlightedText)
                                               << QColor(Qt::white) << true;
}

void TestPreBalancingFlange::paletteByStatus()
{
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QFETCH(bool, dense);
    PreBalancingFlange flange;
    // A new flange is active, so in the active rows setStatus changes nothing and the palette has
    // to be right already.
    QCOMPARE(flange.status(), QPalette::Active);
    flange.setStatus(QPalette::ColorGroup(group));
    const QPalette palette = flange.paintPalette();
    // The brush(role) call below reads from the palette's current group, so a palette left on
    // another group would return another status's colours.
    QCOMPARE(palette.currentColorGroup(), QPalette::ColorGroup(group));
    const QBrush brush = palette.brush(QPalette::ColorRole(role));
    QCOMPARE(brush.color(), colour);
    QCOMPARE(brush.style(), dense ? Qt::Dense4Pattern : Qt::SolidPattern);
}

void TestPreBalancingFlange::textsReadOnTheFlange_data()
{
    QTest::addColumn<int>("group");
    QTest::newRow("the flange worked on") << int(QPalette::Active);
    QTest::newRow("the other flange") << int(QPalette::Inactive);
}

// The quarter labels, hole numbers and the unbalance angle are drawn in the window text on the
// window's beige; a greyed flange may fade, the others must read at the panel's distance.
void TestPreBalancingFlange::textsReadOnTheFlange()
{
    QFETCH(int, group);
    PreBalancingFlange flange;
    flange.setStatus(QPalette::ColorGroup(group));
    const QPalette palette = flange.paintPalette();
    const double contrast =
        tovren::test::ImageProbe::contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void TestPreBalancingFlange::ringColourByStatus_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QColor>("ring");
    QTest::newRow("active") << int(QPalette::Active) << buttonColour;
    QTest::newRow("inactive") << int(QPalette::Inactive) << buttonColour.lighter(105);
    QTest::newRow("disabled, dense") << int(QPalette::Disabled) << buttonColour.lighter(102);
}

void TestPreBalancingFlange::ringColourByStatus()
{
    QFETCH(int, group);
    QFETCH(QColor, ring);
    PreBalancingFlange flange;
    flange.setStatus(QPalette::ColorGroup(group));
    const QImage image = PreBalancingFixture::render(&flange);
    const QRect r = flange.paintRect();
    // Taken near the top of the vertical centre line, where the ring is; the centre itself lies in
    // the hole.
    const QPoint probe(r.center().x(), r.top() + 20);
    // The dense pattern leaves every other pixel to the background.
    const QSet<QRgb> seen{image.pixel(probe), image.pixel(probe + QPoint(1, 0))};
    QVERIFY(seen.contains(ring.rgb()));
    // A solid ring gives two equal pixels and so a set of one. The disabled ring alone lets the
    // window colour through as the second.
    QCOMPARE(seen.contains(windowColour.rgb()), group == QPalette::Disabled);
}

// The expected size is held between two limits. The 1000x990 row has a stretch above 1 and still
// expects 12.5 points; the 270x266 row has a stretch of 0.37, where 12.5 * 0.37 would be about
// 4.6, and expects 8.25.
void TestPreBalancingFlange::planeTitle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("group");
    QTest::addColumn<double>("points");
    // Equals the palette's window text in the active row only: 110 and 154 differ from the values
    // paletteByStatus expects for the other two statuses, so the title's colour needs its own
    // check.
    QTest::addColumn<QColor>("colour");
    QTest::newRow("single plane, design size") << QSize(691, 687) << int(PreBalancingFlange::PLANE_SINGLE)
                                               << int(QPalette::Active) << 12.5 << QColor(67, 67, 67);
    QTest::newRow("plane 2, beyond the design size") << QSize(1000, 990) << int(PreBalancingFlange::PLANE_2)
                                                     << int(QPalette::Inactive) << 12.5 << QColor(110, 110, 110);
    QTest::newRow("plane 1, small: minimum size") << QSize(270, 266) << int(PreBalancingFlange::PLANE_1)
                                                  << int(QPalette::Disabled) << 8.25 << QColor(154, 154, 154);
}

void TestPreBalancingFlange::planeTitle()
{
    QFETCH(QSize, size);
    QFETCH(int, plane);
    QFETCH(int, group);
    QFETCH(double, points);
    QFETCH(QColor, colour);
    PreBalancingFixture fixture;
    PreBalancingFlange flange;
    flange.resize(size);
    flange.setPlane(PreBalancingFlange::Plane(plane));
    flange.setStatus(QPalette::ColorGroup(group));
    const QImage image = PreBalancingFixture::render(&flange);
    QFont font = flange.font();
    font.setPointSizeF(points);
    // The extent below is measured with this font, so it has to match the drawn one in weight as
    // well as size; 75 is Qt's bold.
    font.setWeight(75);
    const QString title = tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier::planeTitle(plane);
    // An empty title would have an empty extent and leave the checks below without meaning.
    QVERIFY(!title.isEmpty());
    const QRectF extent = tovren::Quorvel::multiLineBoundingRect(QFontMetricsF(font), title);
    const QRect r = flange.paintRect();
    // The title sits in the lower left corner of the paint square. toAlignedRect rounds the
    // fractional extent outwards, so no inked pixel column is cut off.
    const QRect place = QRectF(r.left(), r.bottom() - extent.height(), extent.width(), extent.height()).toAlignedRect();
    // The margin of 4 pixels makes text that runs over its place visible. The ink is found
    // relative to this copy, hence the shift by the place's corner minus 4 below.
    const QRect ink = tovren::test::ImageProbe::inkOf(image.copy(place.adjusted(-4, -4, 4, 4)), windowColour);
    QVERIFY(ink.isValid());
    // The ink stays within the computed place (a pixel of antialiasing aside) and fills most of it.
    QVERIFY(ink.translated(place.topLeft() - QPoint(4, 4)).adjusted(1, 1, -1, -1).intersects(place));
    QVERIFY2(std::abs(ink.width() - extent.width()) <= 6, qPrintable(QString("%1 %2").arg(ink.width()).arg(extent.width())));
    // At least one pixel has to carry the exact colour; smoothed glyph edges are blends with the
    // background and do not match.
    QVERIFY(tovren::test::ImageProbe::count(image, colour, place) > 0);
}

void TestPreBalancingFlange::propertySignals()
{
    PreBalancingFlange flange;
    QSignalSpy planes(&flange, &PreBalancingFlange::planeChanged);
    QSignalSpy statuses(&flange, &PreBalancingFlange::statusChanged);
    QCOMPARE(flange.plane(), PreBalancingFlange::PLANE_SINGLE);
    // Both values are the defaults, so these two calls change nothing and must not emit.
    flange.setPlane(PreBalancingFlange::PLANE_SINGLE);
    flange.setStatus(QPalette::Active);
    QCOMPARE(planes.count(), 0);
    QCOMPARE(statuses.count(), 0);
    flange.setPlane(PreBalancingFlange::PLANE_2);
    flange.setStatus(QPalette::Disabled);
    QCOMPARE(planes.count(), 1);
    QCOMPARE(statuses.count(), 1);
    QCOMPARE(flange.property("plane").toInt(), int(PreBalancingFlange::PLANE_2));
}

void TestPreBalancingFlange::nonPaintingAndDestroyedLayers()
{
    PreBalancingFlange flange;
    FillingPainter painting;
    FillingPainter silent;
    silent.area = QRect(100, 100, 20, 20);
    silent.setDoesPaint(false);
    auto* doomed = new FillingPainter;
    doomed->area = QRect(150, 150, 20, 20);
    // Adding null has to be harmless, since the render below goes through whatever the flange has
    // listed.
    flange.addPainter(nullptr);
    flange.addPainter(doomed);
    flange.addPainter(&painting);
    flange.addPainter(&silent);
    // The provider's sweep deletes a painter that a flange still lists; the flange must never call
    // it again (under AddressSanitizer a call would be a use after free).
    delete doomed;
    const QImage image = PreBalancingFixture::render(&flange);
    QCOMPARE(painting.paints, 1);
    QCOMPARE(silent.paints, 0);
    // Each painter had its own square, so one probe per square tells which of the three drew.
    QCOMPARE(image.pixelColor(50, 50), layerColour);
    QVERIFY(image.pixelColor(110, 110) != layerColour);
    QVERIFY(image.pixelColor(160, 160) != layerColour);

    flange.clearPainters();
    const QImage cleared = PreBalancingFixture::render(&flange);
    QCOMPARE(painting.paints, 1);
    // The base drawing stays.
    QCOMPARE(cleared.pixelColor(flange.paintRect().center().x(), flange.paintRect().top() + 20), buttonColour);
}

void TestPreBalancingFlange::invalidationRepaints_data()
{
    QTest::addColumn<bool>("painting");
    QTest::addColumn<bool>("byRegion");
    QTest::newRow("bounding rectangle grown by 2") << true << false;
    QTest::newRow("the delegate's region") << true << true;
    QTest::newRow("not painting: nothing") << false << false;
    QTest::newRow("not painting, region: nothing") << false << true;
}

void TestPreBalancingFlange::invalidationRepaints()
{
    QFETCH(bool, painting);
    QFETCH(bool, byRegion);
    PreBalancingFlange flange;
    // Declared after the flange and therefore destroyed before it while still listed, the case
    // nonPaintingAndDestroyedLayers covers.
    FillingPainter painter;
    flange.addPainter(&painter);
    flange.show();
    QVERIFY(QTest::qWaitForWindowExposed(&flange));
    // The paints that come with showing the window have to be over before the filter is installed,
    // or they would count as repaints.
    QCoreApplication::processEvents();
    PaintRegionFilter filter;
    flange.installEventFilter(&filter);
    painter.setProperty("doesPaint", painting);
    // No events are processed between the property change and this line, so a repaint posted by
    // the change itself would arrive later and still fail the rows that expect nothing.
    filter.regions.clear();
    if (byRegion)
        emit painter.regionInvalidated(&painter, 3);
    else
        emit painter.invalidated(&painter);
    QCoreApplication::processEvents();
    if (!painting) {
        QVERIFY(filter.regions.isEmpty());
        return;
    }
    // A failed QCOMPARE leaves the function, so first() below is reached only with an entry in the
    // list.
    QCOMPARE(filter.regions.size(), 1);
    // The area 40, 40, 20, 20 grows to 38, 38, 24, 24, while the delegate's region is expected as
    // it stands.
    QCOMPARE(filter.regions.first(), byRegion ? painter.region : QRegion(painter.area.adjusted(-2, -2, 2, 2)));
}

void TestPreBalancingFlange::useCount_data()
{
    QTest::addColumn<int>("acquires");
    QTest::addColumn<int>("releases");
    QTest::addColumn<bool>("released");
    // A painter nobody has acquired counts as released, just like one handed back.
    QTest::newRow("new") << 0 << 0 << true;
    QTest::newRow("held") << 1 << 0 << false;
    QTest::newRow("handed back") << 1 << 1 << true;
    QTest::newRow("two holders, one back") << 2 << 1 << false;
    QTest::newRow("two holders, both back") << 2 << 2 << true;
}

void TestPreBalancingFlange::useCount()
{
    QFETCH(int, acquires);
    QFETCH(int, releases);
    QFETCH(bool, released);
    FillingPainter painter;
    for (int i = 0; i < acquires; ++i)
        painter.acquire();
    for (int i = 0; i < releases; ++i)
        painter.release();
    QCOMPARE(painter.isReleased(), released);
}

void TestPreBalancingFlange::releaseBelowZeroKeepsLaterAcquireHeld()
{
    LogCapture log(QStringLiteral("tovren.QtAssert"));
    FillingPainter painter;
    painter.acquire();
    painter.release();
    painter.release(); // one release too many
    // The surplus release is logged once and leaves the count at 0. Had it dropped to -1, the next
    // acquire would only bring it back to 0, and the painter would look released while in use.
    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(log.entries().first().level, QStringLiteral("WARN"));
    QCOMPARE(log.entries().first().file, QStringLiteral("PreBalancingFlangePainter.cpp"));
    // The next decorator's acquire holds the painter, so the sweep leaves it alone.
    painter.acquire();
    QVERIFY(!painter.isReleased());
    QCOMPARE(painter.useCount(), 1);
}

void TestPreBalancingFlange::doesPaintAndRelease()
{
    FillingPainter painter;
    int invalidations = 0;
    connect(&painter, &PreBalancingFlangePaintDelegate::invalidated, this, [&] { ++invalidations; });
    // A new painter already paints, so this changes nothing and emits nothing.
    painter.setDoesPaint(true);
    QCOMPARE(invalidations, 0);
    painter.setDoesPaint(false);
    QCOMPARE(invalidations, 1);
    painter.acquire(); // starts painting again
    QVERIFY(painter.doesPaint());
    QCOMPARE(invalidations, 2);
    // Painting is on already, so the second holder raises the count without a signal.
    painter.acquire();
    QCOMPARE(invalidations, 2);
    painter.release();
    // Held by one decorator still, but cut from every receiver.
    QVERIFY(!painter.isReleased());
    // This switch emitted further up; the counter staying at 2 shows that release dropped the
    // connection made at the top, although it was not the last release.
    painter.setDoesPaint(false);
    QCOMPARE(invalidations, 2);
    painter.setProperty("isPlane2", true);
    QVERIFY(painter.isPlane2());
}

void TestPreBalancingFlange::functionHolderTravelsAsMetaType()
{
    const IntValueFunctionHolder holder(&answer);
    // fromValue registers the type, so it has to come before the lookup by name.
    const QVariant value = QVariant::fromValue(holder);
    const int id = QMetaType::type("tovren::Quorvel::prebalancing::exchange::IntValueFunctionHolder");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(value.userType(), id);
    const IntValueFunctionHolder copy = value.value<IntValueFunctionHolder>();
    QVERIFY(copy.function() == &answer);
    QVERIFY(!copy.parent());
    // Given a source, create copies it; without one it uses the default constructor, which has to
    // leave the function null. What create returns must go back through destroy with the same id.
    void* made = QMetaType::create(id, &holder);
    QVERIFY(static_cast<IntValueFunctionHolder*>(made)->function() == &answer);
    QMetaType::destroy(id, made);
    void* empty = QMetaType::create(id);
    QVERIFY(!static_cast<IntValueFunctionHolder*>(empty)->function());
    QMetaType::destroy(id, empty);
}

// Supplies the application object that widgets need. The moc output is included after it because
// classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestPreBalancingFlange)
#include "tst_PreBalancingFlange.moc"
