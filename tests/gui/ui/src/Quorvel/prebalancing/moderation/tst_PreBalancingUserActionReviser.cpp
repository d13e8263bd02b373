#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsTestSupport.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

using namespace manual_balancing;
using tovren::Quorvel::prebalancing::moderation::PreBalancingUserActionReviser;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::angleWeightPlane;
using tovren::test::enterCollisionRecord;
using tovren::test::suppliedPlaneText;
using Reviser = PreBalancingUserActionReviser;
using Supplier = PreBalancingDataSupplier;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");
// The plane not under test; no review may touch it.
const QString untouchedPlane = QStringLiteral("w1=0, w2=180");

// A supplier with both planes on angle weights, the plane under test at the given angles, and the
// reviser whose signals are written down in the order they come.
struct Flange
{
    Flange(int plane, int first, int second, uint32_t sweepParameter)
    {
        Supplier::setPlaneSettings(angleWeightPlane(sweepParameter), false);
        Supplier::setPlaneSettings(angleWeightPlane(sweepParameter), true);
        const WeightPositions positions = plane == 1 ? WeightPositions(first, second, 0, 180)
                                                     : WeightPositions(0, 180, first, second);
        Supplier::setWeightPositions(positions);
        QObject::connect(&reviser, &Reviser::enterCollisionState, [this] { emitted << "enter"; });
        QObject::connect(&reviser, &Reviser::leaveCollisionState, [this] { emitted << "leave"; });
    }

    Supplier supplier;
    Reviser reviser;
    QStringList emitted;
};

} // namespace

class TestPreBalancingUserActionReviser : public QObject
{
    Q_OBJECT

private slots:
    void angleChange_data();
    void angleChange();
    void otherProceeds_data();
    void otherProceeds();
    void withoutInstance();
};

// The weights are kept sorted by angle: weight 1 is always the one at the smaller angle. Sweep
// parameter 20 is a sweep of 10 degrees and a collision limit of 20 unless a row says otherwise.
void TestPreBalancingUserActionReviser::angleChange_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<uint>("sweepParameter");
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("inCollision");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("newAngle");
    QTest::addColumn<int>("oldAngle");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("weightToStep");
    QTest::addColumn<int>("warnings");

    const int none = Supplier::NO_ANGLE, one = Supplier::ANGLE_1, two = Supplier::ANGLE_2, both = Supplier::ANGLE_BOTH;
    const QStringList quiet, enter{"enter"}, leave{"leave"};

    // Leave: far enough from the other weight.
    QTest::newRow("far apart") << 1 << 10 << 180 << 20u << two << false << 1 << 20 << 10 << true << quiet
                               << "w1=10, w2=180" << 1 << 0;
    QTest::newRow("10 and 350 are 20 apart") << 1 << 5 << 350 << 20u << two << false << 1 << 10 << 5 << true
                                             << quiet << "w1=5, w2=350" << 1 << 0;
    QTest::newRow("sweep 15: 15 apart is no collision") << 1 << 75 << 100 << 15u << two << false << 1 << 85 << 75
                                                        << true << quiet << "w1=75, w2=100" << 1 << 0;
    QTest::newRow("out of the collision") << 1 << 80 << 100 << 20u << two << true << 1 << 70 << 80 << true << leave
                                          << "w1=80, w2=100" << 1 << 0;

    // Shift: the stored angle backs off so that the caller's step ends at the limit.
    QTest::newRow("forward, shifted") << 1 << 75 << 100 << 20u << two << false << 1 << 85 << 75 << true << enter
                                      << "w1=70, w2=100" << 1 << 0;
    QTest::newRow("forward, both active") << 1 << 75 << 100 << 20u << both << false << 1 << 85 << 75 << true
                                          << enter << "w1=70, w2=100" << 1 << 0;
    QTest::newRow("sweep 15: 14 apart shifted") << 1 << 75 << 100 << 15u << two << false << 1 << 86 << 75 << true
                                                << enter << "w1=74, w2=100" << 1 << 0;
    QTest::newRow("backward, shifted") << 1 << 100 << 125 << 20u << two << false << 2 << 115 << 125 << true << enter
                                       << "w1=100, w2=130" << 2 << 0;
    // Across 0 degrees the direction is the shortest turn: 352 + 10 proposes 2, a forward move.
    QTest::newRow("forward across 0") << 1 << 15 << 352 << 20u << two << false << 2 << 2 << 352 << true << enter
                                      << "w1=15, w2=345" << 2 << 0;
    QTest::newRow("backward across 0, proposed 355") << 1 << 5 << 345 << 20u << two << false << 1 << 355 << 5 << true
                                                     << enter << "w1=15, w2=345" << 1 << 0;
    QTest::newRow("backward across 0, proposed -5") << 1 << 5 << 345 << 20u << two << false << 1 << -5 << 5 << true
                                                    << enter << "w1=15, w2=345" << 1 << 0;
    // Shifted back over 0 degrees the weight becomes the second entry.
    QTest::newRow("shifted over 0") << 1 << 3 << 25 << 20u << two << false << 1 << 13 << 3 << true << enter
                                    << "w1=25, w2=355" << 2 << 0;

    // Refuse: only weight 2 (or both) may be stopped at the limit.
    QTest::newRow("weight 1 active: refused") << 1 << 75 << 100 << 20u << one << false << 1 << 85 << 75 << false
                                              << enter << "w1=75, w2=100" << 1 << 0;
    QTest::newRow("none active: refused") << 1 << 75 << 100 << 20u << none << false << 1 << 85 << 75 << false
                                          << enter << "w1=75, w2=100" << 1 << 0;

    // Exchange: in the collision state the weights change places; the caller then steps the entry
    // at the other weight's angle, which carries the moved weight past it.
    QTest::newRow("exchange, weight 1 forward") << 1 << 80 << 100 << 20u << two << true << 1 << 90 << 80 << true
                                                << leave << "w1=80, w2=100" << 2 << 0;
    QTest::newRow("exchange, weight 2 backward") << 1 << 100 << 120 << 20u << one << true << 2 << 110 << 120 << true
                                                 << leave << "w1=100, w2=120" << 1 << 0;

    // Plane 2, and a plane other than 1 and 2, which counts as plane 2.
    QTest::newRow("plane 2 shifted") << 2 << 75 << 100 << 20u << two << false << 1 << 85 << 75 << true << enter
                                     << "w1=70, w2=100" << 1 << 0;
    QTest::newRow("plane 3 as plane 2") << 3 << 75 << 100 << 20u << two << false << 1 << 85 << 75 << true << enter
                                        << "w1=70, w2=100" << 1 << 1;
    // A weight other than 1 and 2 counts as weight 2.
    QTest::newRow("weight 0 as weight 2") << 1 << 100 << 125 << 20u << two << false << 0 << 115 << 125 << true
                                          << enter << "w1=100, w2=130" << 2 << 1;
}

void TestPreBalancingUserActionReviser::angleChange()
{
    QFETCH(int, plane);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(uint, sweepParameter);
    QFETCH(int, active);
    QFETCH(bool, inCollision);
    QFETCH(int, weight);
    QFETCH(int, newAngle);
    QFETCH(int, oldAngle);
    QFETCH(bool, allowed);
    QFETCH(QStringList, emitted);
    QFETCH(QString, stored);
    QFETCH(int, weightToStep);
    QFETCH(int, warnings);

    Flange flange(plane == 1 ? 1 : 2, first, second, sweepParameter);
    Supplier::setMassesActive(active);
    enterCollisionRecord(inCollision);
    // The degrees per key press are no part of the review.
    Supplier::setAngleActive(10);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());

    int step = -1;
    QCOMPARE(Reviser::reviseUserAction(Reviser::PROCEED_CHANGE_ANGLE, plane, weight, newAngle, oldAngle, &step),
             allowed);
    QCOMPARE(flange.emitted, emitted);
    QCOMPARE(suppliedPlaneText(plane == 1), stored);
    QCOMPARE(suppliedPlaneText(plane != 1), untouchedPlane);
    QCOMPARE(step, weightToStep);
    QCOMPARE(assertions.messages().size(), warnings);
}

void TestPreBalancingUserActionReviser::otherProceeds_data()
{
    QTest::addColumn<int>("proceed");
    QTest::addColumn<int>("warnings");
    QTest::newRow("no proceed") << int(Reviser::NO_PROCEED) << 1;
    QTest::newRow("mass change") << int(Reviser::PROCEED_CHANGE_MASS) << 0;
    QTest::newRow("unknown value") << 7 << 1;
}

// Nothing but angle changes is reviewed: false, no signal, nothing moved, even into a collision.
void TestPreBalancingUserActionReviser::otherProceeds()
{
    QFETCH(int, proceed);
    QFETCH(int, warnings);
    Flange flange(1, 75, 100, 20);
    Supplier::setMassesActive(Supplier::ANGLE_2);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    QVERIFY(!Reviser::reviseUserAction(static_cast<Reviser::Proceed>(proceed), 1, 1, 85, 75));
    QCOMPARE(flange.emitted, QStringList());
    QCOMPARE(suppliedPlaneText(true), QStringLiteral("w1=75, w2=100"));
    QCOMPARE(assertions.messages().size(), warnings);
}

void TestPreBalancingUserActionReviser::withoutInstance()
{
    Supplier supplier;
    Supplier::setPlaneSettings(angleWeightPlane(20), false);
    Supplier::setWeightPositions(WeightPositions(75, 100, 0, 180));
    Supplier::setMassesActive(Supplier::ANGLE_2);
    int step = 0;
    QVERIFY(!Reviser::reviseUserAction(Reviser::PROCEED_CHANGE_ANGLE, 1, 1, 85, 75, &step));
    QVERIFY(!Reviser::reviseUserAction(Reviser::PROCEED_CHANGE_ANGLE, 1, 1, 200, 75));
    QCOMPARE(step, 1);
    QCOMPARE(suppliedPlaneText(true), QStringLiteral("w1=75, w2=100"));

    // The pointer is the last instance's, and goes with it.
    {
        Reviser reviser;
        QVERIFY(Reviser::reviseUserAction(Reviser::PROCEED_CHANGE_ANGLE, 1, 1, 200, 75));
    }
    QVERIFY(!Reviser::reviseUserAction(Reviser::PROCEED_CHANGE_ANGLE, 1, 1, 200, 75));
}

QTEST_MAIN(TestPreBalancingUserActionReviser)
#include "tst_PreBalancingUserActionReviser.moc"
