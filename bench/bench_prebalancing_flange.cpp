// The repaints of a pre-balancing flange at its design width, as the screens run them: a weight step
// repaints one screw label (key repeat every 100 ms), an unbalance update the unbalance square, a
// change of step the whole flange. Each partial repaint is compared, in the same run, with the full
// repaint of the same flange, and checked to draw the same pixels there as the full repaint.

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAnglePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleWeightPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeCenterPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewsPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeUnbalancePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "tests/support/PreBalancingFixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tovren::Quorvel::prebalancing::flange;
using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;
using tovren::Quorvel::prebalancing::element::PreBalancingFlangeElement;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::UnbalanceRecord;
using tovren::test::PreBalancingFixture;

namespace {

const QSize design(691, 687); // paint square 671 pixels: drawing scale 1

enum Scenario { ScrewLabel, ScrewFull, UnbalanceSquare, AngleFull, ScrewMaximumFull };

// One flange with the painters of a balancing step, added directly.
struct Rig
{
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

    explicit Rig(bool screwFlange, int holeCount = 12)
    {
        flange.resize(design);
        if (screwFlange) {
            PreBalancingFixture::setScrewPlane(false, 0);
            PreBalancingFixture::setEngine(manual_balancing::Idle);
            auto& masses = PreBalancingDataSupplier::planeMassesRecords()[0];
            masses.positionCount = holeCount;
            masses.availableMasses = {{1.0, QStringLiteral("light")}, {2.5, QStringLiteral("heavy")}};
            for (int hole = 0; hole < holeCount; ++hole)
                masses.placedMasses.append({hole, hole % 2 ? 2.5 : 1.75});
            masses.changeWeight = masses.changeWeightEnabled = true;
            masses.selectedPosition = 3;
            for (PreBalancingFlangePainter* painter : std::initializer_list<PreBalancingFlangePainter*>{&holes, &screws}) {
                painter->acquire();
                flange.addPainter(painter);
            }
        } else {
            PreBalancingFixture::setAngleWeightPlane(false, 0);
            PreBalancingFixture::setEngine(manual_balancing::Compensation_Measurement);
            UnbalanceRecord record;
            record.lowerLimit = 100;
            record.upperLimit = 400;
            record.magnitude = 237.5;
            record.angle = 211.0;
            PreBalancingDataSupplier::setUnbalance(record, 0);
            weight1.setDegree(35);
            weight2.setDegree(250);
            weight1.setAngleSweep(10.0);
            weight2.setAngleSweep(10.0);
            pointer1.setDegree(35);
            pointer2.setDegree(250);
            for (PreBalancingFlangePainter* painter : std::initializer_list<PreBalancingFlangePainter*>{
                     &weight1, &weight2, &pointer1, &pointer2, &unbalance, &centre}) {
                painter->acquire();
                flange.addPainter(painter);
            }
        }
        render(QRegion(flange.rect())); // delivers the resize: the label regions
    }

    QImage render(const QRegion& region)
    {
        QImage image(design, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        // The region's corner lands at the offset: at its own place, as on the screen.
        flange.render(&image, region.boundingRect().topLeft(), region);
        return image;
    }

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

std::unique_ptr<Rig> rigFor(Scenario scenario)
{
    switch (scenario) {
    case ScrewLabel:
    case ScrewFull:
        return std::make_unique<Rig>(true);
    case ScrewMaximumFull:
        return std::make_unique<Rig>(true, PreBalancingScrewLimits::kMaxScrewPositions);
    default:
        return std::make_unique<Rig>(false);
    }
}

// The median of a number of repaints, in milliseconds.
double medianMs(Rig& rig, const QRegion& region, int runs = 41)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        rig.render(region);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

class BenchPreBalancingFlange : public QObject
{
    Q_OBJECT

private slots:
    void repaint_data();
    void repaint();
    void partialAgainstFull_data();
    void partialAgainstFull();
};

void BenchPreBalancingFlange::repaint_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("screw flange, one label") << int(ScrewLabel);
    QTest::newRow("screw flange, full") << int(ScrewFull);
    QTest::newRow("angle flange, unbalance square") << int(UnbalanceSquare);
    QTest::newRow("angle flange, full") << int(AngleFull);
    QTest::newRow("screw flange at the hole limit, full") << int(ScrewMaximumFull);
}

void BenchPreBalancingFlange::repaint()
{
    QFETCH(int, scenario);
    std::unique_ptr<Rig> rig = rigFor(Scenario(scenario));
    const QRegion region = rig->region(Scenario(scenario));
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
    const QRegion part = rig->region(Scenario(scenario));
    const QRegion whole(rig->flange.rect());
    // The partial repaint draws there what the full one draws.
    const QImage full = rig->render(whole);
    const QImage partial = rig->render(part);
    for (const QRect& rect : part & whole)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                QCOMPARE(partial.pixel(x, y), full.pixel(x, y));
    const double partMs = medianMs(*rig, part);
    const double wholeMs = medianMs(*rig, whole);
    rig.reset(); // one set of pre-balancing singletons at a time
    std::unique_ptr<Rig> maximum = rigFor(ScrewMaximumFull);
    const double maximumMs = medianMs(*maximum, QRegion(maximum->flange.rect()));
    qInfo("%s: partial %.3f ms, full %.3f ms, ratio %.2f (target 0.5); full at %d holes %.3f ms (target 16)",
          QTest::currentDataTag(), partMs, wholeMs, partMs / wholeMs, PreBalancingScrewLimits::kMaxScrewPositions,
          maximumMs);
    if (partMs > wholeMs / 2)
        qWarning("the partial repaint costs more than half the full repaint");
    if (maximumMs > 16.0)
        qWarning("the full repaint at the hole limit takes longer than 16 ms");
}

QTEST_MAIN(BenchPreBalancingFlange)
#include "bench_prebalancing_flange.moc"
