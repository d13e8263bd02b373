// The exhaustive screw search of the fixed-position calculator, as an operator command runs it.

#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"

#include <QtTest>

using namespace manual_balancing;

class BenchEngineFixedPosition : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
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

QTEST_APPLESS_MAIN(BenchEngineFixedPosition)

#include "bench_engine_fixedposition.moc"
