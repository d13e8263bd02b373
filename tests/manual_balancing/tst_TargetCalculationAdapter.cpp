#include "manual_balancing/AveragingBuffer.h"
#include "manual_balancing/RingBuffer.h"
#include "manual_balancing/TargetCalculationAdapter.h"

#include <QtTest>

#include <array>

using namespace manual_balancing;
using balancing::TargetCalculationResult;

namespace {

// A buffer that covers the given time and has seen one sample.
AveragingBuffer bufferWithSample(int32_t window, double sample)
{
    AveragingBuffer buffer;
    buffer.setWindow(window);
    buffer.addSample(sample);
    return buffer;
}

// Measures the same values until the adapter's averages cover the measurement time.
void measure(TargetCalculationAdapter& adapter, const XYValues& values)
{
    adapter.resetAveraging();
    for (int tick = 0; tick < 100 && !adapter.isAveragingComplete(); ++tick) {
        adapter.addSample(values);
        adapter.tick();
    }
}

Unbalance weights(const Vector2D& plane1, const Vector2D& plane2)
{
    return Unbalance(PolarVector(plane1), PolarVector(plane2));
}

std::array<double, 4> values(double x1, double y1, double x2, double y2)
{
    return {x1, y1, x2, y2};
}

} // namespace

class TestTargetCalculationAdapter : public QObject
{
    Q_OBJECT

private slots:
    void ringKeepsTheNewestValues();
    void bufferSizeFollowsWindowAndPeriod_data();
    void bufferSizeFollowsWindowAndPeriod();
    void bufferFillsAndAverages();
    void refusedPeriodsAndWindows();
    void signMode_data();
    void signMode();
    void addErrorBitsTakesOnlyWeightBits();
    void singlePlaneCycle();
    void twoPlaneCycle();
    void oneTestRunThroughTheTwoPlanePathLeavesRunsEmpty();
    void reBalancingUsesTheLastCorrections();
    void firstCalculationWithoutMatrixNamesTheTestUnbalance();
};

void TestTargetCalculationAdapter::ringKeepsTheNewestValues()
{
    RingBuffer ring(3);
    ring.push(1);
    ring.push(2);
    QCOMPARE(ring.count(), 2u);
    ring.push(3);
    ring.push(4);
    QCOMPARE(ring.count(), 3u);
    QCOMPARE(ring.at(0), 2.0);
    QCOMPARE(ring.at(2), 4.0);
    ring.setSize(5);
    QCOMPARE(ring.count(), 0u);
}

void TestTargetCalculationAdapter::bufferSizeFollowsWindowAndPeriod_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("period");
    QTest::addColumn<uint>("slotCount");
    QTest::addColumn<int>("ticksToFull");
    QTest::newRow("default 2000 / 100") << 2000 << 100 << 20u << 20;
    QTest::newRow("measurement time 1500") << 1500 << 100 << 15u << 15;
    QTest::newRow("rounded up") << 1550 << 100 << 16u << 16;
    QTest::newRow("period 250") << 1500 << 250 << 6u << 6;
    QTest::newRow("window of one period") << 100 << 100 << 1u << 1;
}

void TestTargetCalculationAdapter::bufferSizeFollowsWindowAndPeriod()
{
    QFETCH(int, window);
    QFETCH(int, period);
    QFETCH(uint, slotCount);
    QFETCH(int, ticksToFull);

    AveragingBuffer buffer;
    QVERIFY(buffer.setPeriod(period));
    QVERIFY(buffer.setWindow(window));
    QCOMPARE(buffer.capacity(), slotCount);
    // Time counts from the first sample on.
    buffer.tick();
    QCOMPARE(buffer.elapsed(), 0);
    buffer.addSample(1.0);
    for (int tick = 1; tick < ticksToFull; ++tick)
        buffer.tick();
    QVERIFY(!buffer.isFull());
    buffer.tick();
    QVERIFY(buffer.isFull());
}

void TestTargetCalculationAdapter::bufferFillsAndAverages()
{
    AveragingBuffer empty;
    QCOMPARE(empty.average(), 0.0);

    AveragingBuffer buffer = bufferWithSample(300, 2.0); // three period means
    buffer.addSample(4.0);
    QCOMPARE(buffer.average(), 3.0); // the running period alone
    buffer.tick();                   // period mean 3
    buffer.tick();                   // no sample: 4 is repeated, mean 4
    QCOMPARE(buffer.average(), 3.5);
    buffer.addSample(8.0);
    QCOMPARE(buffer.average(), (3.0 + 4.0 + 8.0) / 3.0);
    buffer.tick(); // mean 8; ring 3, 4, 8
    buffer.addSample(10.0);
    buffer.tick(); // oldest 3 dropped: 4, 8, 10
    QCOMPARE(buffer.average(), 22.0 / 3.0);
    QVERIFY(buffer.isFull());

    buffer.reset();
    QVERIFY(!buffer.isFull());
    // The ring is empty and no period is running: nothing to average.
    QCOMPARE(buffer.average(), 0.0);
    // Time runs on without a new sample: the last one is repeated.
    buffer.tick();
    QCOMPARE(buffer.average(), 10.0);
}

void TestTargetCalculationAdapter::refusedPeriodsAndWindows()
{
    AveragingBuffer buffer;
    QVERIFY(!buffer.setPeriod(0));
    QVERIFY(!buffer.setWindow(99));
    QCOMPARE(buffer.window(), 2000);

    TargetCalculationAdapter adapter;
    QVERIFY(!adapter.setMeasurementTime(50));
    QVERIFY(adapter.setMeasurementTime(1500));
    QCOMPARE(adapter.buffer(3).capacity(), 15u);
    QVERIFY(adapter.setTickPeriod(50));
    QCOMPARE(adapter.buffer(0).capacity(), 30u);
}

void TestTargetCalculationAdapter::signMode_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("plane1");
    QTest::addColumn<int>("plane2");
    QTest::addColumn<int>("mode");
    QTest::newRow("0 0 0") << 0 << 0 << 0 << 2;
    QTest::newRow("0 1 0") << 0 << 1 << 0 << 1;
    QTest::newRow("0 0 1") << 0 << 0 << 1 << 4;
    QTest::newRow("0 1 1") << 0 << 1 << 1 << 3;
    QTest::newRow("1 0 0") << 1 << 0 << 0 << 3;
    QTest::newRow("1 1 0") << 1 << 1 << 0 << 4;
    QTest::newRow("1 0 1") << 1 << 0 << 1 << 1;
    QTest::newRow("1 1 1") << 1 << 1 << 1 << 2;
    QTest::newRow("invalid direction keeps the mode") << 2 << 0 << 0 << 1;
}

void TestTargetCalculationAdapter::signMode()
{
    QFETCH(int, direction);
    QFETCH(int, plane1);
    QFETCH(int, plane2);
    QFETCH(int, mode);
    TargetCalculationAdapter adapter;
    adapter.setDirection(direction);
    adapter.setPlaneDirections(plane1, plane2);
    adapter.updateMode();
    QCOMPARE(int(adapter.mode()), mode);
}

void TestTargetCalculationAdapter::addErrorBitsTakesOnlyWeightBits()
{
    TargetCalculationAdapter adapter;
    QVERIFY(!adapter.addErrorBits(0x01));
    QVERIFY(!adapter.addErrorBits(0x11));
    QCOMPARE(adapter.errorBits(), 0u);
    QVERIFY(adapter.addErrorBits(0x10));
    QCOMPARE(adapter.errorBits(), 0x10u);
    QCOMPARE(adapter.output().errorWord, 0x10u);
    QCOMPARE(adapter.weightsTooLightBits(), 0x10u);
    // New weights before the runs start a new cycle of errors.
    adapter.setWeightsBefore(Unbalance());
    QCOMPARE(adapter.errorBits(), 0u);
}

void TestTargetCalculationAdapter::singlePlaneCycle()
{
    TargetCalculationAdapter adapter;
    adapter.setSinglePlane(true);
    adapter.setMeasurementTime(500);
    const Vector2D test(-0.134, 0.5);
    adapter.setWeightsBefore(weights(Vector2D(), Vector2D(9, 9)));
    measure(adapter, XYValues(-50, 60, 7, 7));
    adapter.takeInitialRun();
    adapter.setWeightsAfterFirstTest(weights(test, Vector2D(9, 9)));

    // A test run that moves plane 1 by less than 5 % and 5 degrees: the test unbalance was too light.
    measure(adapter, XYValues(-51, 61, 7, 7));
    adapter.takeFirstTestRun();
    QCOMPARE(adapter.errorBits(), uint(TargetCalculationResult::NoTestUnbalancePlane1));

    adapter.setWeightsBefore(weights(Vector2D(), Vector2D()));
    adapter.setWeightsAfterFirstTest(weights(test, Vector2D(9, 9)));
    measure(adapter, XYValues(-70, 90, 7, 7));
    adapter.takeFirstTestRun();
    QCOMPARE(adapter.errorBits(), 0u);
    // Plane 2 repeats plane 1 everywhere; the test run is also the last run.
    const balancing::TargetCalculationInput& input = adapter.input();
    QCOMPARE(input.A, values(-50, 60, -50, 60));
    QCOMPARE(input.B, values(-70, 90, -50, 60));
    QCOMPARE(input.C, values(-70, 90, -70, 90));
    QCOMPARE(input.D, values(0, 0, 0, 0));
    QCOMPARE(input.F[0], input.E[0]);
    QCOMPARE(input.F[2], input.E[0]);
    QVERIFY(adapter.calculate());
}

void TestTargetCalculationAdapter::twoPlaneCycle()
{
    TargetCalculationAdapter adapter;
    adapter.setMeasurementTime(300);
    adapter.setDirection(1);
    adapter.setPlaneDirections(1, 0);
    const Vector2D before1(0.1, 0), before2(0, 0.2), test1(-0.134, 0.5), test2(0.5, 0.5);
    adapter.setWeightsBefore(weights(before1, before2));
    measure(adapter, XYValues(10, 0, 0, 10));
    adapter.takeInitialRun();
    adapter.setWeightsAfterFirstTest(weights(test1, before2));
    measure(adapter, XYValues(12, 3, 1, 10));
    adapter.takeFirstTestRun();
    adapter.setWeightsAfterSecondTest(weights(test1, test2));
    // Plane 1 changes by less than 5 % and 5 degrees, plane 2 does: still a usable second test run.
    measure(adapter, XYValues(12.1, 3, 4, 14));
    adapter.takeSecondTestRun();
    QCOMPARE(adapter.errorBits(), 0u);
    QCOMPARE(int(adapter.mode()), 4);

    const balancing::TargetCalculationInput& input = adapter.input();
    QCOMPARE(input.C, values(12.1, 3, 4, 14));
    QVERIFY(std::abs(input.E[2] - before2.x()) < 1e-12 && std::abs(input.E[3] - before2.y()) < 1e-12);
    QVERIFY(std::abs(input.F[0] - test1.x()) < 1e-12 && std::abs(input.F[3] - test2.y()) < 1e-12);

    QVERIFY(adapter.calculate());
    InfluenceMatrix matrix;
    Vector2D plane1, plane2;
    adapter.getResults(matrix, plane1, plane2);
    QCOMPARE(matrix.entry(0), adapter.calculation().influenceMatrix()[0]);
    QCOMPARE(plane1.x(), adapter.output().u1x);
    QCOMPARE(plane2.y(), adapter.output().u2y);

    // A second test run that changes neither plane.
    measure(adapter, XYValues(12, 3, 1, 10));
    adapter.takeSecondTestRun();
    QCOMPARE(adapter.errorBits(), uint(TargetCalculationResult::NoTestUnbalancePlane2));
}

void TestTargetCalculationAdapter::oneTestRunThroughTheTwoPlanePathLeavesRunsEmpty()
{
    // What the state machine does for one plane when the settings do not put the averaging into
    // single-plane mode: only the first test run, through the two-plane path.
    TargetCalculationAdapter adapter;
    adapter.setMeasurementTime(300);
    adapter.setWeightsBefore(weights(Vector2D(), Vector2D()));
    measure(adapter, XYValues(-50, 60, -50, 60));
    adapter.takeInitialRun();
    adapter.setWeightsAfterFirstTest(weights(Vector2D(-0.134, 0.5), Vector2D()));
    measure(adapter, XYValues(-70, 90, -70, 90));
    adapter.takeFirstTestRun();

    // The run after the test and the weights after it are never filled, so there is nothing to
    // calculate from: the engine refuses such a pre-balancing run before it starts.
    QCOMPARE(adapter.input().C, values(0, 0, 0, 0));
    QCOMPARE(adapter.input().F, values(0, 0, 0, 0));
}

void TestTargetCalculationAdapter::reBalancingUsesTheLastCorrections()
{
    TargetCalculationAdapter adapter;
    adapter.setMeasurementTime(300);
    InfluenceMatrix matrix;
    matrix.setEntry(0, {2, 0});
    matrix.setEntry(3, {0, 2});
    adapter.loadStoredResults(matrix, Vector2D(0.5, 0), Vector2D(0, 0.5));
    QCOMPARE(adapter.lastCorrectionVectors().plane2().angle(), 90.0);
    adapter.setUseStoredMatrix(true);
    measure(adapter, XYValues(1, 0, 0, 1));
    adapter.prepareReBalancing();
    QCOMPARE(adapter.input().F, values(0.5, 0, 0, 0.5));
    QCOMPARE(adapter.input().A, values(0, 0, 0, 0));
    QVERIFY(adapter.calculate());
    QCOMPARE(adapter.output().infoWord, TargetCalculationResult::StoredMatrixUsed);
    // u = -A^-1 C + F: plane 1 -1/2 + 0.5, plane 2 -i/(2i) + 0.5i
    QVERIFY(std::abs(adapter.output().u1x) < 1e-12);
    QVERIFY(std::abs(adapter.output().u2x + 0.5) < 1e-12);
    QVERIFY(std::abs(adapter.output().u2y - 0.5) < 1e-12);

    // The one-plane form hands one vector to both planes.
    adapter.loadStoredResults(matrix, Vector2D(0.25, 0.25));
    QCOMPARE(adapter.lastCorrectionVectors().plane2().magnitude(), adapter.lastCorrectionVectors().plane1().magnitude());
}

void TestTargetCalculationAdapter::firstCalculationWithoutMatrixNamesTheTestUnbalance()
{
    TargetCalculationAdapter adapter;
    adapter.setMeasurementTime(300);
    adapter.setWeightsBefore(weights(Vector2D(), Vector2D()));
    measure(adapter, XYValues(10, 0, 0, 10));
    adapter.takeInitialRun();
    // Plane 1 gets a real test weight, plane 2 almost none; no new matrix is forced.
    adapter.setWeightsAfterFirstTest(weights(Vector2D(0.5, 0), Vector2D()));
    measure(adapter, XYValues(12, 3, 1, 10));
    adapter.takeFirstTestRun();
    adapter.setWeightsAfterSecondTest(weights(Vector2D(0.5, 0), Vector2D(0.01, 0)));
    measure(adapter, XYValues(12, 3, 1.5, 10.5));
    adapter.takeSecondTestRun();

    QVERIFY(!adapter.calculate());
    // The calculation's own word keeps its bits, but they do not stand for too light weights.
    QCOMPARE(adapter.errorBits() & 0x30u, 0x30u);
    QVERIFY(!adapter.isTestUnbalanceInsufficient(0));
    QVERIFY(adapter.isTestUnbalanceInsufficient(1));
    QCOMPARE(adapter.weightsTooLightBits(), 0u);
    // Weights that really cannot give the correction still count.
    adapter.addErrorBits(0x10);
    QCOMPARE(adapter.weightsTooLightBits(), 0x10u);
}

QTEST_APPLESS_MAIN(TestTargetCalculationAdapter)

#include "tst_TargetCalculationAdapter.moc"
