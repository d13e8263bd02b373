/*
 * Checks the codes that WeightPositionChecks reports for each plane, where 0 means accepted. The
 * check functions are static and take everything as arguments: the positions, the state of the
 * sequence and a storage holding the current settings and the permitted screw masses. Several rows
 * break two rules at once, since a plane carries just one code and the order of the checks decides
 * which. The last pair of slots covers positions kept from an earlier cycle, which are also
 * compared with the settings they were saved with.
 */
#include "manual_balancing/WeightPositionChecks.h"

#include "EngineTestSupport.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"

#include <QtTest>

#include <vector>

using namespace manual_balancing;

// Lets the type travel through a QVariant, which QTest::addColumn and QFETCH need. It has to stand
// at global scope, before the first use as a column.
Q_DECLARE_METATYPE(PlaneWeightPositions)

namespace {

// Starts from a list without a kind; the weights added give it one. screws() below starts from
// emptyScrews() instead, so its list counts as screws even with no entries.
PlaneWeightPositions angles(std::initializer_list<uint32_t> positions)
{
    PlaneWeightPositions list;
    for (uint32_t position : positions)
        list.add(WeightPosition::setAngular(position));
    return list;
}

PlaneWeightPositions screws(std::initializer_list<std::pair<uint32_t, double>> entries)
{
    PlaneWeightPositions list = PlaneWeightPositions::emptyScrews();
    for (const auto& entry : entries)
        list.add(WeightPosition::setScrew(entry.first, entry.second));
    return list;
}

// Plane 1 with weights at free angles, plane 2 with screws in 12 holes.
MemoryStorageAdapter& twoPlaneStorage(MemoryStorageAdapter& storage)
{
    Settings settings = makeSettings(1);
    settings.getPlane2()->getOrCreateScrewCompensationSettings()->setParameter2(1);
    storage.setSettings(settings);
    // Index 1 is plane 2. Only these two masses are permitted there, which is why a screw of 0.5
    // is refused in the rows below.
    storage.setFixedWeights(1, {0.46, 0.54});
    return storage;
}

} // namespace

class TestWeightPositionChecks : public QObject
{
    Q_OBJECT

private slots:
    void planeCodes_data();
    void planeCodes();
    void onlyThePlaneUnderTestMayChange_data();
    void onlyThePlaneUnderTestMayChange();
    void lastCyclePositions_data();
    void lastCyclePositions();
};

void TestWeightPositionChecks::planeCodes_data()
{
    QTest::addColumn<bool>("screwPlane");
    QTest::addColumn<PlaneWeightPositions>("positions");
    QTest::addColumn<int>("code");

    QTest::newRow("weights apart") << false << angles({0, 180}) << 0;
    // The limit itself is accepted: with a sweep of 20 degrees, weights at 0 and 20 touch but do
    // not overlap.
    QTest::newRow("exactly one sweep apart") << false << angles({0, 20}) << 0;
    // The distance is taken across 0: from 350 to 5 is 15 degrees, less than the sweep of 20.
    QTest::newRow("overlap across 0") << false << angles({350, 5}) << 2;
    QTest::newRow("one weight") << false << angles({90}) << 4;
    QTest::newRow("no kind yet") << false << PlaneWeightPositions() << 4;
    // Wrong in number and in kind; the number is looked at first. The next row has two screws,
    // passes that step and gets the code for the kind.
    QTest::newRow("count before kind") << false << screws({{1, 0.46}}) << 4;
    QTest::newRow("screws on a weight plane") << false << screws({{1, 0.46}, {2, 0.46}}) << 6;
    QTest::newRow("angle out of range before overlap") << false << angles({400, 10}) << 1;

    QTest::newRow("screws in the list") << true << screws({{3, 0.46}, {9, 0.54}}) << 0;
    // A screw plane may be empty here, while a weight plane needs its two weights. The check for
    // the last cycle is stricter, see "too few screws".
    QTest::newRow("no screws") << true << PlaneWeightPositions::emptyScrews() << 0;
    QTest::newRow("hole 13 of 12") << true << screws({{13, 0.46}}) << 1;
    // Holes count from 1, so both 0 and 13 are outside a plane with 12 holes.
    QTest::newRow("hole 0") << true << screws({{0, 0.46}}) << 1;
    QTest::newRow("mass not in the list") << true << screws({{2, 0.5}}) << 9;
    QTest::newRow("hole before mass") << true << screws({{13, 0.5}}) << 1;
    QTest::newRow("weights on a screw plane") << true << angles({0, 180}) << 6;
}

void TestWeightPositionChecks::planeCodes()
{
    QFETCH(bool, screwPlane);
    QFETCH(PlaneWeightPositions, positions);
    QFETCH(int, code);

    MemoryStorageAdapter storage;
    twoPlaneStorage(storage);
    // Through the composite check, so the plane is chosen by its compensation method.
    const WeightPositions both = screwPlane ? WeightPositions(PlaneWeightPositions::setAngles(0, 180), positions)
                                            : WeightPositions(positions, PlaneWeightPositions::emptyScrews());
    // The empty second argument stands for the current positions. In Idle they are not compared
    // with the new ones, so the codes come from the plane rules alone.
    const WeightPositionsCheckResult result =
        WeightPositionChecks::checkWeightPositions(both, WeightPositions(), Idle, ManualBalancingStatus(), storage);
    QCOMPARE(screwPlane ? result.plane2().getCode() : result.plane1().getCode(), code);
    // The other plane was given valid positions, so a fault must not spill over to it.
    QCOMPARE(screwPlane ? result.plane1().getCode() : result.plane2().getCode(), 0);
}

void TestWeightPositionChecks::onlyThePlaneUnderTestMayChange_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<bool>("changePlane1");
    QTest::addColumn<bool>("changePlane2");
    QTest::addColumn<int>("code1");
    QTest::addColumn<int>("code2");

    QTest::newRow("plane 1 under test, plane 1 changed") << 8 << 0 << true << false << 0 << 0;
    // Active plane 0 is plane 1. Only the plane that changed without being under test gets code 3;
    // the other keeps 0.
    QTest::newRow("plane 1 under test, plane 2 changed") << 8 << 0 << false << true << 0 << 3;
    QTest::newRow("plane 2 under test, plane 1 changed") << 8 << 1 << true << false << 3 << 0;
    // The same change as in the second row, accepted because the restriction belongs to one state.
    QTest::newRow("other state") << int(TestUnbalance_SetWeights) << 0 << false << true << 0 << 0;
}

void TestWeightPositionChecks::onlyThePlaneUnderTestMayChange()
{
    QFETCH(int, state);
    QFETCH(int, activePlane);
    QFETCH(bool, changePlane1);
    QFETCH(bool, changePlane2);
    QFETCH(int, code1);
    QFETCH(int, code2);

    MemoryStorageAdapter storage;
    twoPlaneStorage(storage);
    const WeightPositions current(angles({0, 180}), screws({{1, 0.46}}));
    // The changed lists are valid in themselves: angles far apart, holes within range, listed
    // masses. Otherwise a plane rule could answer with its own code instead of 3.
    const WeightPositions changed(changePlane1 ? angles({30, 180}) : current.plane1(),
                                  changePlane2 ? screws({{1, 0.46}, {4, 0.54}}) : current.plane2());
    ManualBalancingStatus status;
    status.setActivePlane(activePlane);
    // The new positions go first and the current ones second.
    const WeightPositionsCheckResult result = WeightPositionChecks::checkWeightPositions(
        changed, current, static_cast<ManualBalancingState>(state), status, storage);
    QCOMPARE(result.plane1().getCode(), code1);
    QCOMPARE(result.plane2().getCode(), code2);
}

void TestWeightPositionChecks::lastCyclePositions_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code1");
    QTest::addColumn<int>("code2");

    QTest::newRow("fits") << "" << int(InitialPosition_Idle) << 0 << 0;
    QTest::newRow("other measurement time and list id") << "neutral" << int(InitialPosition_Idle) << 0 << 0;
    // The sweep differs on plane 1 only, yet both planes get code 10: a difference in settings
    // rejects the saved positions as a whole.
    QTest::newRow("other weight sweep") << "sweep" << int(InitialPosition_Idle) << 10 << 10;
    QTest::newRow("not before the initial run") << "" << int(Idle) << 3 << 3;
    // Idle alone would give 3 on both planes. The overlap on plane 1 is reported first and plane 2
    // stays at 0, so a plane fault ends the check before settings and state are looked at.
    QTest::newRow("plane code before settings and state") << "overlap" << int(Idle) << 2 << 0;
    QTest::newRow("too few screws") << "screwCount" << int(InitialPosition_Idle) << 0 << 4;
    QTest::newRow("plane without compensation") << "noCompensation" << int(InitialPosition_Idle) << 0 << 11;
}

void TestWeightPositionChecks::lastCyclePositions()
{
    QFETCH(QString, change);
    QFETCH(int, state);
    QFETCH(int, code1);
    QFETCH(int, code2);

    MemoryStorageAdapter storage;
    twoPlaneStorage(storage);
    // Changes to this object must not reach the storage, otherwise the "sweep" row would compare
    // equal settings and find nothing.
    Settings stored = storage.getSettings();
    WeightPositions positions(angles({0, 180}), screws({{1, 0.46}}));
    if (change == "neutral") {
        // These three values may differ between the saved and the current settings without making
        // the positions unusable.
        stored.setMeasurementTime(3000);
        stored.getPlane1().getWeightCompensationSettings()->setListId(4);
        stored.getPlane1().setTargetUnbalance(3);
    } else if (change == "sweep") {
        stored.getPlane1().getWeightCompensationSettings()->setWeightSweep(30);
    } else if (change == "overlap") {
        // 10 degrees apart with a sweep of 20, so the weights overlap.
        positions.plane1() = angles({0, 10});
    } else if (change == "screwCount") {
        positions.plane2() = PlaneWeightPositions::emptyScrews();
    } else if (change == "noCompensation") {
        Settings current = storage.getSettings();
        current.getPlane2()->assignCompensationSettings(PlaneSettings());
        storage.setSettings(current);
        // The saved settings follow the changed ones, so the comparison finds them equal and the
        // missing compensation method remains as the only reason for a code.
        stored = current;
    }
    const WeightPositionsCheckResult result = WeightPositionChecks::checkWeightPositionsFromLastCycle(
        WeightPositionsFromLastCycle(positions, stored), static_cast<ManualBalancingState>(state), storage);
    QCOMPARE(result.plane1().getCode(), code1);
    QCOMPARE(result.plane2().getCode(), code2);
}

QTEST_APPLESS_MAIN(TestWeightPositionChecks)

#include "tst_WeightPositionChecks.moc"
