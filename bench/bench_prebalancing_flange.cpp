// The repaints of a pre-balancing flange at its design width, as the screens run them: a weight step
// repaints one screw label (key repeat every 100 ms), an unbalance update the unbalance square, a
// change of step the whole flange. Each partial repaint is compared, in the same run, with the full
// repaint of the same flange, and checked to draw the same pixels there as the full repaint.
// The full repaint of a panel-sized flange with every painter is compared with a plain drawing of
// the same picture: its places worked out once, then drawn with QPainter's plain calls.

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAnglePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleWeightPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeCenterPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScalePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewsPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeSpinPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeUnbalancePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "tests/support/PreBalancingFixture.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tovren::Quorvel::prebalancing::flange;
using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;
using tovren::Quorvel::prebalancing::element::PreBalancingFlangeElement;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier;
using tovren::Quorvel::prebalancing::supplier::UnbalanceRecord;
using tovren::test::PreBalancingFixture;

namespace {

// The widget size of the rigs that carry either the screw painters or the weight painters. The
// rigs with every painter take the larger panel size below.
const QSize design(691, 687); // paint square 671 pixels: drawing scale 1

// The every-painter rows of repaint_data() spell this size out in their names, so a change here
// has to be carried over there.
const QSize panel(1100, 800);

// Travels through the test tables as an int and is cast back in each test. Two values may share a
// rig and differ only in the region drawn, as ScrewLabel and ScrewFull do. Both rigFor() and
// Rig::region() have a default branch, so a new value without its own case gets the angle-weight
// flange, repainted in full.
enum Scenario { ScrewLabel, ScrewFull, UnbalanceSquare, AngleFull, ScrewMaximumFull, EveryPainter, EveryPainterMaximum };

// One flange with the painters of a balancing step, added directly, or with every painter at once.
struct Rig
{
    // Declared first, so it is constructed before the flange and the painters and destroyed after
    // them.
    PreBalancingFixture fixture;
    PreBalancingFlangeElement flange;
    PreBalancingFlangeScrewHolesPainter holes;
    PreBalancingFlangeScrewsPainter screws;
    PreBalancingFlangeUnbalancePainter unbalance;
    PreBalancingFlangeAngleWeightPainter weight1;
    PreBalancingFlangeAngleWeightPainter weight2;
    PreBalancingFlangeAnglePainter pointer1;
    PreBalancingFlangeAnglePainter pointer2;
    PreBalancingFlangeCenterPainter centre;
    PreBalancingFlangeScalePainter scale;
    PreBalancingFlangeSpinPainter spin;

    // A screw flange, an angle-weight flange, or, with everyPainter, a panel-sized flange with the
    // painters of both and the scale and the spin: the screws of a screw plane and the weights, their
    // pointers and the unbalance square of a measurement.
    explicit Rig(bool screwFlange, int holeCount = 12, bool everyPainter = false)
    {
        flange.resize(everyPainter ? panel : design);
        // This local hides the painter member of the same name, which is why the lists below write
        // this->screws. With everyPainter both flags are true, whatever screwFlange says.
        const bool screws = screwFlange || everyPainter;
        const bool weights = !screwFlange || everyPainter;
        if (screws) {
            // The plane is set up before placeScrews() edits its masses record.
            PreBalancingFixture::setScrewPlane(false, 0);
            placeScrews(holeCount);
        } else {
            PreBalancingFixture::setAngleWeightPlane(false, 0);
        }
        // A rig with weights stands in the compensation measurement. A rig with screws alone stays
        // idle.
        PreBalancingFixture::setEngine(weights ? manual_balancing::Compensation_Measurement : manual_balancing::Idle);
        if (weights)
            placeWeights();
        // Among every painter the second weight is drawn as active, otherwise as inactive.
        // PlainFlange reads the same flag to choose the matching fill.
        weight2.setActive(everyPainter);
        // PlainFlange::render() follows the order of the full list: ring, holes, screws, weights,
        // pointers, unbalance square, spin, centre. A change of order here needs the same change
        // there, or the two timings no longer stand for the same picture.
        const QList<PreBalancingFlangePainter*> painters =
            everyPainter ? QList<PreBalancingFlangePainter*>{&scale, &holes, &this->screws, &weight1, &weight2,
                                                              &pointer1, &pointer2, &unbalance, &spin, &centre}
            : screws     ? QList<PreBalancingFlangePainter*>{&holes, &this->screws}
                         : QList<PreBalancingFlangePainter*>{&weight1, &weight2, &pointer1, &pointer2, &unbalance, &centre};
        for (PreBalancingFlangePainter* painter : painters) {
            painter->acquire();
            flange.addPainter(painter);
        }
        // Has to stay last, once the painters are added and the data is set: region() later asks
        // the painters for areas that this first drawing prepares. The image itself is dropped.
        render(QRegion(flange.rect())); // delivers the resize: the label regions
    }

    // Writes to record 0 of the shared data supplier, not to the rig. PlainFlange reads its hole
    // count and screws from that same record.
    static void placeScrews(int holeCount)
    {
        auto& masses = PreBalancingDataSupplier::planeMassesRecords()[0];
        masses.positionCount = holeCount;
        masses.availableMasses = {{1.0, QStringLiteral("light")}, {2.5, QStringLiteral("heavy")}};
        // Every hole gets a screw, counted from 0: hole 0 carries 1.75, hole 1 carries 2.5, hole 2
        // again 1.75. A rig of 12 holes therefore draws 12 holes and 12 screws.
        for (int hole = 0; hole < holeCount; ++hole)
            masses.placedMasses.append({hole, hole % 2 ? 2.5 : 1.75});
        masses.changeWeight = masses.changeWeightEnabled = true;
        masses.selectedPosition = 3;
    }

    // Fills the unbalance record of plane 0 and turns the weights and pointers. PlainFlange reads
    // the angles back from the painters but holds the unbalance figures as fixed texts (237.5,
    // 100, 400 and 211°), so those have to be changed together with the values here.
    void placeWeights()
    {
        UnbalanceRecord record;
        record.lowerLimit = 100;
        record.upperLimit = 400;
        record.magnitude = 237.5;
        record.angle = 211.0;
        PreBalancingDataSupplier::setUnbalance(record, 0);
        weight1.setDegree(35);
        weight2.setDegree(250);
        // The sweep counts to each side of the weight's angle: PlainFlange turns 10 into a ring
        // piece 20 degrees long.
        weight1.setAngleSweep(10.0);
        weight2.setAngleSweep(10.0);
        // Each pointer takes the angle of its weight, 35 and 250 degrees.
        pointer1.setDegree(35);
        pointer2.setDegree(250);
    }

    // The image has the size of the whole flange even for a small region, so a pixel has the same
    // coordinates in a partial and in a full repaint. Allocating and filling it is part of each
    // timed repaint, and PlainFlange::render() bears the same cost.
    QImage render(const QRegion& region)
    {
        QImage image(flange.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. The fill gives those outside the region a known
        // value.
        image.fill(Qt::black);
        // The region's corner lands at the offset: at its own place, as on the screen.
        flange.render(&image, region.boundingRect().topLeft(), region);
        return image;
    }

    // The partial scenarios ask the painter itself which area a change touches, so the benchmark
    // repaints what that painter reports. Every other scenario repaints the whole flange.
    QRegion region(Scenario scenario)
    {
        switch (scenario) {
        case ScrewLabel:
            return screws.invalidRegion(&flange, 4);
        case UnbalanceSquare:
            return unbalance.invalidRegion(&flange, 7);
        default:
            return QRegion(flange.rect());
        }
    }
};

// The caller owns the rig and should drop it before asking for another, because rigs write to the
// same supplier records. The label and the full screw scenario get the same flange here. The two
// angle scenarios take the default branch.
std::unique_ptr<Rig> rigFor(Scenario scenario)
{
    switch (scenario) {
    case ScrewLabel:
    case ScrewFull:
        return std::make_unique<Rig>(true);
    case ScrewMaximumFull:
        return std::make_unique<Rig>(true, PreBalancingScrewLimits::kMaxScrewPositions);
    case EveryPainter:
        return std::make_unique<Rig>(true, 12, true);
    case EveryPainterMaximum:
        return std::make_unique<Rig>(true, PreBalancingScrewLimits::kMaxScrewPositions, true);
    default:
        return std::make_unique<Rig>(false);
    }
}

// The median of a number of calls of work, in milliseconds.
template <class Work>
double medianMsOf(Work work, int runs = 41)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Only the middle element has to be in its place, so a full sort is not needed. With 41 runs
    // it is index 20, with 20 times on either side; an even count gives the upper of the two
    // middle times. runs must be at least 1.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

// The median of a number of repaints, in milliseconds.
double medianMs(Rig& rig, const QRegion& region, int runs = 41)
{
    // The rendered image is dropped; only the time counts.
    return medianMsOf([&] { rig.render(region); }, runs);
}

// The picture of the every-painter rig drawn the plain way: every place worked out beforehand, then
// ellipses, lines, texts and the two weights' pieces of the ring straight onto the painter, in the
// painters' order and colours.
struct PlainFlange
{
    // A text with its place already measured, so that drawing it needs no font metrics.
    struct Text
    {
        QRectF place;
        QFont font;
        QPen pen;
        QString text;
        int flags;
    };
    // A circle on the ring with its number: an empty hole or a screw, told apart only by the fill
    // and the pen.
    struct Hole
    {
        QRectF circle;
        QBrush fill;
        QPen number;
    };

    QSize size;
    QPalette palette;
    QRectF outer;
    QRectF inner;
    QFont holeFont;
    // The empty holes come first and the screws after them, so that a screw is painted over its
    // hole.
    QVector<Hole> holes;
    QVector<QPainterPath> weights;
    // Runs parallel to weights: entry i fills piece i.
    QVector<QBrush> weightFills;
    QVector<QLineF> pointers;
    QPen pointerPen;
    QRectF unbalanceBox;
    QVector<Text> texts;
    QRectF spinPlace;
    QImage spin;
    QRectF dot;

    // Takes all it needs from the rig as values, so that render() neither asks the rig nor works
    // out a place again. The rig must be fully built, since sizes, angles and rectangles are read
    // from its flange and painters.
    explicit PlainFlange(Rig& rig)
    {
        PreBalancingFlangeElement& flange = rig.flange;
        using G = PreBalancingFlangeGeometry;
        using Data = tovren::Quorvel::prebalancing::PreBalancingStaticData;
        size = flange.size();
        palette = flange.paintPalette();
        const double s = G::scale(&flange);
        const QRect r = flange.paintRect();
        outer = G::outerRect(r);
        // The ring is the band between the two circles: render() fills the outer one and then
        // covers its middle with the inner one.
        inner = G::shrunk(outer, G::ringWidth(s));
        const QPen outline = G::pen(palette.brush(QPalette::Text), 1.0);
        holeFont = G::font(&flange, Data::screwSizes(), s);
        const auto& masses = PreBalancingDataSupplier::planeMassesRecords()[0];
        for (int hole = 0; hole < masses.positionCount; ++hole)
            holes.append({G::holeRect(outer, s, hole, masses.positionCount, 0), palette.brush(QPalette::Window),
                          G::pen(palette.brush(QPalette::WindowText), 1.0)});
        // screw.first is the hole index counted from 0, so a screw gets exactly the rectangle of
        // its empty hole.
        for (const auto& screw : masses.placedMasses)
            holes.append({G::holeRect(outer, s, screw.first, masses.positionCount, 0),
                          palette.brush(QPalette::Inactive, QPalette::Highlight),
                          G::pen(palette.brush(QPalette::Inactive, QPalette::HighlightedText), 1.0)});
        const QFont labelFont = G::font(&flange, {8.5, 13.25}, s);
        for (PreBalancingFlangeAngleWeightPainter* weight : {&rig.weight1, &rig.weight2}) {
            const double phi = G::arcAngle(weight->degree(), 0);
            // The piece starts one sweep before the weight's angle and spans two: with a sweep of
            // 10 it runs from phi - 10 to phi + 10.
            weights.append(G::ringPiece(outer, G::ringWidth(s), phi - weight->angleSweep(), 2 * weight->angleSweep()));
            weightFills.append(weight->active() ? palette.brush(QPalette::Highlight)
                                                : palette.brush(QPalette::Inactive, QPalette::Highlight));
            const QString text = PreBalancingTextSupplier::degreeText(weight->degree());
            // The label sits at the centre of a narrow piece of the ring, from phi - 2 to phi + 2,
            // which puts it on the band at the weight's angle whatever the sweep.
            const QPointF middle = G::ringPieceBounds(outer, G::ringWidth(s), phi - 2.0, 4.0).center();
            // The place is just as large as the measured text, so TextDontClip keeps a glyph that
            // reaches past the edge from being cut.
            texts.append({G::centredOn(QFontMetricsF(labelFont).boundingRect(text).size(), middle), labelFont,
                          G::pen(palette.brush(QPalette::HighlightedText), 1.0), text,
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip});
        }
        const QPointF centre(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
        // Each pointer runs from a point inside the ring towards the centre and stops at a radius
        // of 45 times the scale.
        for (PreBalancingFlangeAnglePainter* pointer : {&rig.pointer1, &rig.pointer2}) {
            const double theta = G::screenAngle(pointer->degree(), 0);
            const double rOuter = r.width() / 2.0 - G::ringWidth(s) - 31;
            pointers.append(QLineF(G::onCircle(centre, rOuter, theta), G::onCircle(centre, 45 * s, theta)));
        }
        pointerPen = G::pen(palette.brush(QPalette::Dark), 1.0, Qt::FlatCap);
        // Qt counts dash lengths in pen widths, so dashes and gaps grow with the pen.
        pointerPen.setDashPattern({3, 3});
        unbalanceBox = QRectF(rig.unbalance.boundingRect(&flange));
        // Queues a text centred on a point. The texts are drawn in the order of these calls, after
        // the two weight labels.
        const auto centred = [&](const QFont& font, const QString& text, const QPointF& at, const QPen& pen) {
            texts.append({G::centredOn(QFontMetricsF(font).boundingRect(text).size(), at), font, pen, text,
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip});
        };
        const QPen gauge = G::pen(palette.brush(QPalette::Highlight), 1.0, Qt::FlatCap);
        // The fixed texts below repeat the magnitude, limits and angle that Rig::placeWeights()
        // stores.
        centred(G::font(&flange, Data::unbalanceBoxSizes(), s), QStringLiteral("237.5"),
                unbalanceBox.center() - QPointF(0, 30), gauge);
        centred(G::font(&flange, Data::unbalanceValueSizes(), s), QStringLiteral("g"), unbalanceBox.center(), gauge);
        centred(G::font(&flange, Data::unbalanceSizes(), s), QStringLiteral("100"), unbalanceBox.bottomLeft(), gauge);
        centred(G::font(&flange, Data::unbalanceSizes(), s), QStringLiteral("400"), unbalanceBox.bottomRight(), gauge);
        centred(G::font(&flange, Data::flangeTextSizes(), s), QStringLiteral("211°"),
                unbalanceBox.center() + QPointF(0, 40), G::pen(palette.brush(QPalette::WindowText), 1.0));
        centred(G::font(&flange, Data::flangeTextSizes(), s), QStringLiteral("single plane\nprebalancing"),
                QPointF(r.left() + 60, r.bottom() - 20), G::pen(QColor(67, 67, 67), 1.0));
        spinPlace = QRectF(rig.spin.boundingRect(&flange));
        // The picture is fetched once here, so a timed drawing only has to paint it.
        spin = rig.spin.image();
        dot = QRectF(rig.centre.boundingRect(&flange));
        render(); // fonts and glyphs cached, as for the flange's own repaints
    }

    // Draws from the stored fields alone and changes none of them, so every call does the same
    // work and can be repeated for timing.
    QImage render() const
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.fillRect(image.rect(), palette.brush(QPalette::Window));
        // Antialiasing smooths the circles and lines. The smooth transform matters for the spin
        // image, should its place differ in size from the image.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(QPen(palette.brush(QPalette::Text), 2.0));
        painter.setBrush(palette.brush(QPalette::Button));
        painter.drawEllipse(outer);
        painter.setBrush(palette.brush(QPalette::Window));
        painter.drawEllipse(inner);
        painter.setFont(holeFont);
        const QPen outline(palette.brush(QPalette::Text), 1.0);
        for (const Hole& hole : holes) {
            painter.setPen(outline);
            painter.setBrush(hole.fill);
            painter.drawEllipse(hole.circle);
            painter.setPen(hole.number);
            // The number is the entry's index in the list plus 1, found from its address in the
            // contiguous storage. With 12 holes the empty holes get 1 to 12 and the screws 13 to
            // 24, so every circle has a text to draw.
            painter.drawText(hole.circle, Qt::AlignCenter, QString::number(&hole - holes.constData() + 1));
        }
        for (int i = 0; i < weights.size(); ++i) {
            painter.setPen(outline);
            painter.setBrush(weightFills.at(i));
            painter.drawPath(weights.at(i));
        }
        painter.setPen(pointerPen);
        painter.drawLines(pointers);
        // Covers whatever the ring, weights and pointers left inside the square, so it must come
        // after them and before the gauge and its texts.
        painter.fillRect(unbalanceBox, palette.brush(QPalette::Window));
        painter.setPen(QPen(palette.brush(QPalette::Highlight), 1.0));
        // Subtracting QPointF(-20, 30) moves the left end 20 to the right and 30 up. The line thus
        // keeps 20 away from both sides of the box.
        painter.drawLine(unbalanceBox.bottomLeft() - QPointF(-20, 30), unbalanceBox.bottomRight() - QPointF(20, 30));
        // The bar spans from 50 to 35 above the bottom edge, which leaves 5 between it and the
        // line. Its length is fixed at 100 and does not follow the magnitude.
        painter.fillRect(QRectF(unbalanceBox.left() + 20, unbalanceBox.bottom() - 50, 100, 15),
                         palette.brush(QPalette::Highlight));
        for (const Text& text : texts) {
            painter.setFont(text.font);
            painter.setPen(text.pen);
            painter.drawText(text.place, text.flags, text.text);
        }
        painter.drawImage(spinPlace, spin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.brush(QPalette::Text));
        painter.drawEllipse(dot);
        // Finishes the drawing before the image is handed out.
        painter.end();
        return image;
    }
};

} // namespace

// repaint() and plainDrawing() leave the timing to QBENCHMARK. The two comparisons need two
// figures from one run, so they take medians themselves and print the ratio. A missed time target
// there only prints a warning; a differing pixel fails the test.
class BenchPreBalancingFlange : public QObject
{
    Q_OBJECT

private slots:
    void repaint_data();
    void repaint();
    void partialAgainstFull_data();
    void partialAgainstFull();
    void everyPainterAgainstPlain_data();
    void everyPainterAgainstPlain();
    // The plain drawing alone, for instruction counts beside the repaint rows.
    void plainDrawing_data() { everyPainterAgainstPlain_data(); }
    void plainDrawing();
};

void BenchPreBalancingFlange::repaint_data()
{
    // The column is a plain int, which needs no metatype declaration for the enum.
    QTest::addColumn<int>("scenario");
    QTest::newRow("screw flange, one label") << int(ScrewLabel);
    QTest::newRow("screw flange, full") << int(ScrewFull);
    QTest::newRow("angle flange, unbalance square") << int(UnbalanceSquare);
    QTest::newRow("angle flange, full") << int(AngleFull);
    QTest::newRow("screw flange at the hole limit, full") << int(ScrewMaximumFull);
    QTest::newRow("every painter, 1100x800, 12 holes") << int(EveryPainter);
    QTest::newRow("every painter, 1100x800, hole limit") << int(EveryPainterMaximum);
}

void BenchPreBalancingFlange::repaint()
{
    QFETCH(int, scenario);
    std::unique_ptr<Rig> rig = rigFor(Scenario(scenario));
    const QRegion region = rig->region(Scenario(scenario));
    // QWidget::render() takes an empty region to mean the whole widget, so without this check a
    // partial row could silently time a full repaint.
    QVERIFY(!region.isEmpty());
    QBENCHMARK {
        rig->render(region);
    }
}

void BenchPreBalancingFlange::partialAgainstFull_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("one screw label") << int(ScrewLabel);
    QTest::newRow("unbalance square") << int(UnbalanceSquare);
}

void BenchPreBalancingFlange::partialAgainstFull()
{
    QFETCH(int, scenario);
    std::unique_ptr<Rig> rig = rigFor(Scenario(scenario));
    // Both regions come from the same rig, so the partial and the full repaint show the same data.
    const QRegion part = rig->region(Scenario(scenario));
    const QRegion whole(rig->flange.rect());
    // The partial repaint draws there what the full one draws.
    const QImage full = rig->render(whole);
    const QImage partial = rig->render(part);
    // Clipping to the flange keeps the loops inside the image. bottom() and right() of a QRect are
    // the last row and column within it, hence the <= in both loops.
    for (const QRect& rect : part & whole)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                QCOMPARE(partial.pixel(x, y), full.pixel(x, y));
    // Timed only after the pixels have matched, and after both repaints have already run once on
    // this rig.
    const double partMs = medianMs(*rig, part);
    const double wholeMs = medianMs(*rig, whole);
    rig.reset(); // one set of pre-balancing singletons at a time
    // A second flange, at the largest screw count, gives the figure for the 16 ms target. It does
    // not enter the ratio.
    std::unique_ptr<Rig> maximum = rigFor(ScrewMaximumFull);
    const double maximumMs = medianMs(*maximum, QRegion(maximum->flange.rect()));
    qInfo("%s: partial %.3f ms, full %.3f ms, ratio %.2f (target 0.5); full at %d holes %.3f ms (target 16)",
          QTest::currentDataTag(), partMs, wholeMs, partMs / wholeMs, PreBalancingScrewLimits::kMaxScrewPositions,
          maximumMs);
    // A partial repaint of 1 ms against a full one of 4 ms gives a ratio of 0.25 and no warning; 3
    // ms against 4 ms warns.
    if (partMs > wholeMs / 2)
        qWarning("the partial repaint costs more than half the full repaint");
    if (maximumMs > 16.0)
        qWarning("the full repaint at the hole limit takes longer than 16 ms");
}

void BenchPreBalancingFlange::everyPainterAgainstPlain_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("12 holes") << int(EveryPainter);
    QTest::newRow("hole limit") << int(EveryPainterMaximum);
}

void BenchPreBalancingFlange::everyPainterAgainstPlain()
{
    QFETCH(int, scenario);
    std::unique_ptr<Rig> rig = rigFor(Scenario(scenario));
    // Built from the finished rig, so both drawings show the same holes, angles and sizes. Its
    // constructor already draws once, which keeps the first drawing out of the median.
    const PlainFlange plain(*rig);
    const QRegion whole(rig->flange.rect());
    const double flangeMs = medianMs(*rig, whole);
    // The same number of runs as for the flange, by the default of medianMsOf().
    const double plainMs = medianMsOf([&] { plain.render(); });
    qInfo("%s: flange %.3f ms, plain drawing %.3f ms, ratio %.2f (target 1.5)", QTest::currentDataTag(), flangeMs,
          plainMs, flangeMs / plainMs);
    // Exactly 1.5 times is still accepted: 6 ms against 4 ms passes, 7 ms against 4 ms warns.
    if (flangeMs > 1.5 * plainMs)
        qWarning("the flange takes more than 1.5 times the plain drawing");
}

void BenchPreBalancingFlange::plainDrawing()
{
    QFETCH(int, scenario);
    // The rig only supplies the data here; its own repaint is not part of the benchmark.
    std::unique_ptr<Rig> rig = rigFor(Scenario(scenario));
    const PlainFlange plain(*rig);
    QBENCHMARK {
        plain.render();
    }
}

// Provides the application object that the flange widget, its fonts and its palette need before a
// rig can be built.
QTEST_MAIN(BenchPreBalancingFlange)
#include "bench_prebalancing_flange.moc"
