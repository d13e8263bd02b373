/*
 * Data-driven Qt tests check how numbered screws become masses on zero-based flange positions, how
 * such masses become screws again, and how a position count from the settings is capped. Qt Test
 * pairs each slot with the function of the same name ending in _data, whose rows the slot reads
 * back by column name. Inputs for the first two tests are built by one small helper, and the
 * second test feeds its result back through the first conversion to check the round trip.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingPlacedMasses.h"

#include <QtTest>

#include <cstdint>

using manual_balancing::PlaneWeightPositions;
using manual_balancing::WeightPosition;
using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;
using tovren::Quorvel::prebalancing::supplier::PreBalancingPlacedMasses;
using Placed = PreBalancingPlacedMasses::Placed;
using Numbers = QList<uint32_t>;

// QTest columns and QFETCH carry values through the meta-type system, so both list types are
// declared before a test uses them.
Q_DECLARE_METATYPE(Placed)
Q_DECLARE_METATYPE(Numbers)

namespace {

// Every screw gets the same mass, so the rows of spread() can expect 1.0 throughout.
PlaneWeightPositions screws(const Numbers& numbers, double mass = 1.0)
{
    PlaneWeightPositions plane = PlaneWeightPositions::emptyScrews();
    for (uint32_t number : numbers)
        plane.add(WeightPosition::setScrew(number, mass));
    return plane;
}

} // namespace

// The way between a screw plane's two shapes, and the limit on a flange's positions.
class TestPreBalancingPlacedMasses : public QObject
{
    Q_OBJECT

private slots:
    void spread_data();
    void spread();
    void screwPlane_data();
    void screwPlane();
    void heldPositionCount_data();
    void heldPositionCount();
};

void TestPreBalancingPlacedMasses::spread_data()
{
    QTest::addColumn<int>("positionCount");
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<Placed>("placed");
    QTest::addColumn<int>("faults");
    QTest::newRow("first hole") << 12 << Numbers{1} << Placed{{0, 1.0}} << 0;
    QTest::newRow("last hole") << 12 << Numbers{12} << Placed{{11, 1.0}} << 0;
    // The index is (number - 1) modulo the count: 13 gives 12 % 12 = 0 and 26 gives 25 % 12 = 1.
    QTest::newRow("past the last wraps") << 12 << Numbers{13, 26} << Placed{{0, 1.0}, {1, 1.0}} << 0;
    // 4294967294 % 12 is 2; going through a signed 32-bit value would turn the number into -1 and
    // miss this index.
    QTest::newRow("largest number, unsigned") << 12 << Numbers{0xFFFFFFFFu} << Placed{{2, 1.0}} << 0;
    // Screws that land on one index stay separate entries; their masses are not summed.
    QTest::newRow("one position") << 1 << Numbers{1, 5} << Placed{{0, 1.0}, {0, 1.0}} << 0;
    // Number 0 has no hole before it, so it is dropped and counted while screw 5 still lands on
    // index 4.
    QTest::newRow("number 0 is a fault") << 12 << Numbers{0, 5} << Placed{{4, 1.0}} << 1;
    // An unusable count is one fault for the whole plane, not one per screw.
    QTest::newRow("no positions") << 0 << Numbers{1, 2} << Placed() << 1;
    QTest::newRow("negative positions") << -3 << Numbers{1} << Placed() << 1;
    // Without screws nothing is left unplaced, so even a count of 0 is no fault.
    QTest::newRow("no positions, no screws") << 0 << Numbers() << Placed() << 0;
    QTest::newRow("no screws") << 12 << Numbers() << Placed() << 0;
}

void TestPreBalancingPlacedMasses::spread()
{
    QFETCH(int, positionCount);
    QFETCH(Numbers, numbers);
    QFETCH(Placed, placed);
    QFETCH(int, faults);
    const PreBalancingPlacedMasses::Spread result = PreBalancingPlacedMasses::spread(screws(numbers), positionCount);
    QCOMPARE(result.placed, placed);
    QCOMPARE(result.faults, faults);
}

void TestPreBalancingPlacedMasses::screwPlane_data()
{
    QTest::addColumn<Placed>("placed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Placed>("back");
    QTest::newRow("none") << Placed() << "" << Placed();
    QTest::newRow("index 0 is screw 1") << Placed{{0, 0.5}} << "1:0.5" << Placed{{0, 0.5}};
    // The plane keeps its screws in number order.
    QTest::newRow("two") << Placed{{11, 2.0}, {3, 0.75}} << "4:0.75 12:2" << Placed{{3, 0.75}, {11, 2.0}};
}

void TestPreBalancingPlacedMasses::screwPlane()
{
    QFETCH(Placed, placed);
    QFETCH(QString, expected);
    QFETCH(Placed, back);
    // What the plane held before goes; its kind stays.
    const PlaneWeightPositions plane = PreBalancingPlacedMasses::screwPlane(screws({5, 6, 7}, 9.0), placed);
    QCOMPARE(plane.kind(), manual_balancing::CompensationMethod::FixedPosition);
    QStringList entries;
    for (unsigned i = 0; i < plane.size(); ++i) {
        QCOMPARE(plane.at(i)->kind(), manual_balancing::CompensationMethod::FixedPosition);
        entries << QStringLiteral("%1:%2").arg(plane.at(i)->position()).arg(plane.at(i)->value());
    }
    // Number and mass are compared as text, in plane order, so a leftover 5, 6 or 7 from the
    // starting plane would fail here.
    QCOMPARE(entries.join(QLatin1Char(' ')), expected);
    // Back on a flange large enough, the same placed masses come out.
    QCOMPARE(PreBalancingPlacedMasses::spread(plane, 12).placed, back);
}

void TestPreBalancingPlacedMasses::heldPositionCount_data()
{
    QTest::addColumn<int>("fromSettings");
    QTest::addColumn<int>("held");
    const int limit = PreBalancingScrewLimits::kMaxScrewPositions;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("below the limit") << limit - 1 << limit - 1;
    QTest::newRow("the limit") << limit << limit;
    QTest::newRow("one above") << limit + 1 << limit;
    // Counts over the limit are cut to it, not rejected or wrapped.
    QTest::newRow("largest 16-bit") << 65535 << limit;
}

void TestPreBalancingPlacedMasses::heldPositionCount()
{
    QFETCH(int, fromSettings);
    QFETCH(int, held);
    QCOMPARE(PreBalancingPlacedMasses::heldPositionCount(fromSettings), held);
}

// These tests need no application object or event loop.
QTEST_APPLESS_MAIN(TestPreBalancingPlacedMasses)
#include "tst_PreBalancingPlacedMasses.moc"
