/*
 * Runs WeightInfoCalculator against a storage held in memory: each slot stores settings, builds
 * the calculator on a pointer to that storage and compares the positions, vectors or results it
 * returns. The calculator creates a helper for each plane's compensation method when needed and
 * then keeps it, so it matters whether settings are stored before or after the first query. The
 * storage is declared before the calculator in each slot and therefore outlives it.
 */
#include "manual_balancing/AngularPlaneWeightInfoCalculator.h"
#include "manual_balancing/WeightInfoCalculator.h"

#include "EngineTestSupport.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

using namespace manual_balancing;
using manual_balancing::test::engineLoggerName;
using tovren::test::LogCapture;

namespace {

// A list with a single rule: above the threshold speed, delta becomes the angle at which the first
// weight is placed for the test.
TestUnbalanceDeltaList deltaList(uint32_t threshold, uint32_t delta)
{
    TestUnbalanceDeltaList list;
    list.addRule({threshold, delta});
    return list;
}

// Asking plane 2 for screw settings also switches its method, while plane 1 keeps weights at free
// angles. Plane 2 comes as a pointer, so this relies on makeSettings(1) setting up two planes.
Settings twoPlanesWithScrewsOnPlane2()
{
    Settings settings = makeSettings(1);
    settings.getPlane2()->getOrCreateScrewCompensationSettings();
    return settings;
}

} // namespace

class TestWeightInfoCalculator : public QObject
{
    Q_OBJECT

private slots:
    void onePlaneMirrorsPlane1();
    void testPositionsOfPlane2LeavePlane1();
    void planeWithoutCompensationIsAnsweredByTheDummy();
    void targetSpeedPicksTheTestAngle();
    void calculatorsKeepTheirSettingsUntilCleared();
    void resultingVectorsNeedMatchingKinds();
};

void TestWeightInfoCalculator::onePlaneMirrorsPlane1()
{
    MemoryStorageAdapter storage;
    storage.setSettings(makeSettings(0));
    WeightInfoCalculator calculator(&storage);

    const WeightPositions initial = calculator.getInitialWeightPositions();
    QCOMPARE(initial, WeightPositions(0, 180, 0, 180));
    // The test moves the first weight from 0 to 30 and leaves the second at 180; with one plane
    // the change appears in both halves.
    QCOMPARE(calculator.getTestWeightPositionsPlane1(initial), WeightPositions(30, 180, 30, 180));
    // Without plane 2 the test of plane 2 changes nothing.
    QCOMPARE(calculator.getTestWeightPositionsPlane2(initial), initial);

    // The second vector has no effect with one plane: both results stem from 1.0 at 45 degrees,
    // not from 2.0 at 0.
    const CompensationResults results = calculator.calculateCompensationResults(PolarVector(1.0, 45.0), PolarVector(2.0, 0));
    QCOMPARE(results.plane2(), results.plane1());
    QCOMPARE(results.plane1().getCompensationVector().angle(), 45.0);
}

void TestWeightInfoCalculator::testPositionsOfPlane2LeavePlane1()
{
    MemoryStorageAdapter storage;
    storage.setSettings(twoPlanesWithScrewsOnPlane2());
    WeightInfoCalculator calculator(&storage);

    const WeightPositions initial = calculator.getInitialWeightPositions();
    QCOMPARE(initial.plane1(), PlaneWeightPositions::setAngles(0, 180));
    // An empty list that is already marked as holding screws, which is not the same as a default
    // PlaneWeightPositions without a kind.
    QCOMPARE(initial.plane2(), PlaneWeightPositions::emptyScrews());

    const WeightPositions test = calculator.getTestWeightPositionsPlane2(initial);
    QCOMPARE(test.plane1(), initial.plane1());
    // The test run adds one screw, in hole 1; holes count from 1, although planes are numbered
    // from 0 in calls that take an index.
    QCOMPARE(test.plane2().size(), 1u);
    QCOMPARE(test.plane2().at(0)->position(), 1u);
}

void TestWeightInfoCalculator::planeWithoutCompensationIsAnsweredByTheDummy()
{
    MemoryStorageAdapter storage;
    Settings settings = makeSettings(1);
    // Copying the compensation part of default settings leaves plane 2 present but without a
    // usable method.
    settings.getPlane2()->assignCompensationSettings(PlaneSettings());
    storage.setSettings(settings);
    WeightInfoCalculator calculator(&storage);
    // The missing method is not fatal: the plane answers with default positions. This call also
    // logs an error, but before the capture below begins, so the two calls after it account for
    // exactly two messages.
    QCOMPARE(calculator.getInitialWeightPositions().plane2(), PlaneWeightPositions());

    LogCapture log(engineLoggerName);
    calculator.getInitialWeightPositions();
    calculator.getInitialWeightPositions();
    // Creation is tried again at every use.
    QCOMPARE(log.texts("ERROR"),
             QStringList({"unknown/unsupported compensation method (3) on plane 2 - could not create calculator",
                          "unknown/unsupported compensation method (3) on plane 2 - could not create calculator"}));
    QCOMPARE(calculator.calculateCompensationResults(PolarVector(1, 0), PolarVector(1, 0)).plane2(), WeightInfo());
}

void TestWeightInfoCalculator::targetSpeedPicksTheTestAngle()
{
    MemoryStorageAdapter storage;
    storage.setSettings(makeSettings(0));
    storage.setTestUnbalanceDeltaList(0, deltaList(400, 45));
    WeightInfoCalculator calculator(&storage);

    const WeightPositions initial = calculator.getInitialWeightPositions();
    // No target speed has been set yet, so the rule for 400 does not apply and the angle stays at
    // 30.
    QCOMPARE(calculator.getTestWeightPositionsPlane1(initial).plane1(), PlaneWeightPositions::setAngles(30, 180));
    // 450 lies above the threshold of 400, so the delta of 45 replaces 30.
    calculator.setTargetRotationSpeed(450);
    QCOMPARE(calculator.getTestWeightPositionsPlane1(initial).plane1(), PlaneWeightPositions::setAngles(45, 180));

    // An equal speed does not read the list again.
    storage.setTestUnbalanceDeltaList(0, deltaList(400, 60));
    // The stored delta is now 60, yet the answer stays 45: only a changed speed makes the
    // calculator fetch the list. 451 does so below.
    calculator.setTargetRotationSpeed(450);
    QCOMPARE(calculator.getTestWeightPositionsPlane1(initial).plane1(), PlaneWeightPositions::setAngles(45, 180));
    calculator.setTargetRotationSpeed(451);
    QCOMPARE(calculator.getTestWeightPositionsPlane1(initial).plane1(), PlaneWeightPositions::setAngles(60, 180));
}

void TestWeightInfoCalculator::calculatorsKeepTheirSettingsUntilCleared()
{
    MemoryStorageAdapter storage;
    storage.setSettings(makeSettings(0));
    WeightInfoCalculator calculator(&storage);
    QCOMPARE(calculator.getInitialWeightPositions().plane1().kind(), CompensationMethod::Angular);

    Settings screws = makeSettings(0);
    screws.getPlane1().getOrCreateScrewCompensationSettings();
    storage.setSettings(screws);
    // The storage already asks for screws, but the helper created by the first query is still in
    // use. After a change of settings clearCalculators() has to be called before the next query.
    QCOMPARE(calculator.getInitialWeightPositions().plane1().kind(), CompensationMethod::Angular);
    calculator.clearCalculators();
    QCOMPARE(calculator.getInitialWeightPositions().plane1().kind(), CompensationMethod::FixedPosition);
}

void TestWeightInfoCalculator::resultingVectorsNeedMatchingKinds()
{
    MemoryStorageAdapter storage;
    storage.setSettings(twoPlanesWithScrewsOnPlane2());
    WeightInfoCalculator calculator(&storage);

    PlaneWeightPositions screws = PlaneWeightPositions::emptyScrews();
    screws.add(WeightPosition::setScrew(1, 0.5));
    // Two equal weights at 0 and 90 add up to (1, 1): length sqrt(2) at 45 degrees. On plane 2 the
    // single screw contributes its own mass, 0.5.
    const Unbalance vectors = calculator.getResultingVectors(WeightPositions(PlaneWeightPositions::setAngles(0, 90), screws));
    QVERIFY(std::abs(vectors.plane1().magnitude() - std::sqrt(2.0)) < 1e-12);
    QVERIFY(std::abs(vectors.plane1().angle() - 45.0) < 1e-12);
    QCOMPARE(vectors.plane2().magnitude(), 0.5);

    // Angular weights on the screw plane: nothing fits, both vectors are zero.
    const Unbalance mismatch = calculator.getResultingVectors(WeightPositions(0, 90, 0, 90));
    // Plane 1 alone would fit and give sqrt(2) as above. One plane of the wrong kind is enough to
    // clear both vectors, so a zero result does not tell which plane failed.
    QCOMPARE(mismatch.plane1().magnitude(), 0.0);
    QCOMPARE(mismatch.plane2().magnitude(), 0.0);
}

QTEST_APPLESS_MAIN(TestWeightInfoCalculator)

#include "tst_WeightInfoCalculator.moc"
