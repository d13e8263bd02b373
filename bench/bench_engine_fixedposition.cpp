// The screw search of the fixed-position calculator, as an operator command runs it, and beside it
// in the same run the exhaustive search it answers like: the slowest of a few targets in and beyond
// the plane's reach, for the usual and the most positions and for more masses than the default list.

#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/ExhaustiveScrewSearch.h"
#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"
#include "manual_balancing/ScrewSearch.h"
#include "manual_balancing/ScrewSearchTable.h"
#include "manual_balancing/Vector2D.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

using namespace manual_balancing;

namespace {

// The default list, or count masses graded evenly from 0.3 to 1.0.
std::vector<double> massesOf(int count)
{
    if (count == 14)
        return defaultScrewMasses();
    std::vector<double> masses;
    for (int i = 0; i < count; ++i)
        masses.push_back(0.3 + 0.7 * i / (count - 1));
    return masses;
}

} // namespace

class BenchEngineFixedPosition : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void fastAgainstExhaustive_data();
    void fastAgainstExhaustive();
};

void BenchEngineFixedPosition::search_data()
{
    QTest::addColumn<int>("screws");
    QTest::addColumn<int>("holes");
    for (int screws : {2, 3}) {
        for (int holes : {12, 36, 72})
            QTest::addRow("%d screws, %d holes", screws, holes) << screws << holes;
    }
}

void BenchEngineFixedPosition::search()
{
    QFETCH(int, screws);
    QFETCH(int, holes);
    const FixedPositionPlaneWeightInfoCalculator calculator(defaultScrewMasses(), screws, holes);
    const PolarVector compensation(1.37, 101.3);
    WeightInfo info;
    QBENCHMARK {
        info = calculator.calculateWeightInfo(compensation);
    }
    QCOMPARE(info.weightPositions().size(), static_cast<unsigned>(screws));
}

void BenchEngineFixedPosition::fastAgainstExhaustive_data()
{
    QTest::addColumn<int>("screws");
    QTest::addColumn<int>("holes");
    QTest::addColumn<int>("masses");
    QTest::addColumn<bool>("exhaustive");
    for (int screws : {2, 3}) {
        for (int holes : {12, 60}) {
            for (int masses : {14, 40, 100}) {
                for (bool exhaustive : {true, false}) {
                    QTest::addRow("%d screws, %d holes, %d masses, %s", screws, holes, masses,
                                  exhaustive ? "exhaustive" : "fast")
                        << screws << holes << masses << exhaustive;
                }
            }
        }
    }
}

// Timed by hand, each target once: the exhaustive search takes seconds at the most masses. The
// slowest target is reported.
void BenchEngineFixedPosition::fastAgainstExhaustive()
{
    QFETCH(int, screws);
    QFETCH(int, holes);
    QFETCH(int, masses);
    QFETCH(bool, exhaustive);
    const ScrewSearchTable table(massesOf(masses), static_cast<uint32_t>(holes));
    double slowest = 0.0;
    for (const PolarVector& target : {PolarVector(1.37, 101.3), PolarVector(0.2, 271.0), PolarVector(2.6, 33.0),
                                      PolarVector(5.0, 200.0), PolarVector(0.0, 0.0)}) {
        const Vector2D point(target);
        QElapsedTimer clock;
        clock.start();
        const ScrewCombination found = exhaustive ? ExhaustiveScrewSearch::find(table, screws, point.x(), point.y())
                                                  : ScrewSearch::find(table, screws, point.x(), point.y());
        slowest = std::max(slowest, clock.nsecsElapsed() / 1e6);
        QCOMPARE(found.screws, static_cast<unsigned>(screws));
    }
    QTest::setBenchmarkResult(slowest, QTest::WalltimeMilliseconds);
}

QTEST_APPLESS_MAIN(BenchEngineFixedPosition)

#include "bench_engine_fixedposition.moc"
