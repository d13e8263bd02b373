/*
 * Drives the mass and angle changers the way key presses do and compares what is left behind: the
 * supplier's state, the notices to the drawing objects, the pending push and the logged
 * assertions. Supplier, dispatcher, reviser and updater are the real classes; recorders stand in
 * for the drawings, and two lambdas for the moderator. The data slots build rows of a starting
 * state, a press and the expected result, and the slot of the same name plays each row on a fresh
 * Workflow. The supplier is reached through static calls, and each test constructs one before it
 * fills in records or positions.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightChanger.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightPositionsChanger.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerProbe.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace manual_balancing;
using tovren::Quorvel::prebalancing::PreBalancingWeightChanger;
using tovren::Quorvel::prebalancing::PreBalancingWeightPositionsChanger;
using tovren::Quorvel::prebalancing::PreBalancingWeightsUpdater;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface;
using tovren::Quorvel::prebalancing::moderation::PreBalancingUserActionReviser;
using tovren::Quorvel::prebalancing::supplier::PlaneMasses;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;
using tovren::test::angleWeightPlane;
using tovren::test::enterCollisionRecord;
using tovren::test::redirectSettingsStore;
using tovren::test::suppliedPlaneText;
using Supplier = PreBalancingDataSupplier;
using Placed = QList<QPair<int, double>>;

namespace {

// Refused presses are logged here as warnings; the tests count them to tell a refusal from a press
// that merely changed nothing.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

enum class Step { None, Forward, Backward };

// A drawing object registered for weight positions and for the masses kind; writes down each
// notice as "positions 0" or "masses <index>".
class Painter : public QObject, public PreBalancingUpdateDispatchInterface
{
public:
    explicit Painter(const QString& kind) : m_kind(kind) {}
    QObject* object() override { return this; }
    void update(int hint) override { (*log) << QStringLiteral("%1 %2").arg(m_kind).arg(hint); }
    // Leaves the number out, so a notice without a hint reads "masses" and cannot pass for "masses
    // 0".
    void update() override { (*log) << m_kind; }
    // Not owned. Both update methods dereference it unchecked, so it has to be set before the
    // first notice arrives.
    QStringList* log = nullptr;

private:
    QString m_kind;
};

// The pre-balancing objects a key press reaches: supplier, dispatcher with a screw and an angle
// painter, reviser and updater. The moderator's re-entry is played by setting the step record's
// collision flag when the reviser signals it.
struct Workflow
{
    Workflow()
    {
        positionsPainter.log = &notices;
        massesPainter.log = &notices;
        PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(&positionsPainter);
        PreBalancingUpdateDispatcher::registerMassesKindDispatchee(&massesPainter);
        // Connected without a context object, the lambda runs directly inside the emit. The
        // collision flag has therefore changed by the time moveAngle() returns, and the next press
        // already finds it.
        QObject::connect(&reviser, &PreBalancingUserActionReviser::enterCollisionState, [] { enterCollisionRecord(true); });
        QObject::connect(&reviser, &PreBalancingUserActionReviser::leaveCollisionState, [] { enterCollisionRecord(false); });
    }

    // The push waits for the idle time after the press.
    bool pushPending() { return TimerProbe::schedule(timer()) != QStringLiteral("stopped"); }
    // Finds the timer by its object name among the updater's children; the result is null if the
    // updater names it differently.
    QTimer* timer() { return updater.findChild<QTimer*>(QStringLiteral("weightsUpdateIdleTimer")); }

    // Members are constructed in this order and destroyed in reverse. The supplier therefore
    // exists before the updater and outlives it, and the painters, declared last, go before the
    // list they write to and the dispatcher they are registered with.
    Supplier supplier;
    PreBalancingUpdateDispatcher dispatcher;
    PreBalancingUserActionReviser reviser;
    PreBalancingWeightsUpdater updater;
    QStringList notices;
    Painter positionsPainter{QStringLiteral("positions")};
    Painter massesPainter{QStringLiteral("masses")};
};

} // namespace

// addColumn() and QFETCH carry the value through Qt's meta-type system, which has to know the
// enum. The macro specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Step)

class TestPreBalancingWeightChangers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void massSteps_data();
    void massSteps();
    void angleSteps_data();
    void angleSteps();
    void passingTheOtherWeight();
    void withoutReviserOrUpdater();

private:
    QTemporaryDir m_settingsFolder;
};

// The updater reads its store when it is built.
void TestPreBalancingWeightChangers::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    redirectSettingsStore(m_settingsFolder.path());
}

// The list is 0.5, 1.0, 2.0 on a flange of 12 positions, position 3 selected, the weight change
// active and allowed, unless a row says otherwise.
void TestPreBalancingWeightChangers::massSteps_data()
{
    QTest::addColumn<QList<double>>("masses");
    QTest::addColumn<Placed>("placed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("changeWeight");
    QTest::addColumn<bool>("changeWeightEnabled");
    QTest::addColumn<Step>("step");
    // Index into the list of the mass at the selected position, -1 when there is none or the list
    // does not have it.
    QTest::addColumn<int>("indexBefore");
    QTest::addColumn<Placed>("placedAfter");
    QTest::addColumn<int>("indexAfter");
    QTest::addColumn<bool>("canForward");
    QTest::addColumn<bool>("canBackward");
    // True when the press counts as a step taken: it stands for the notices as well as for the
    // waiting push.
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<int>("warnings");

    const QList<double> list{0.5, 1.0, 2.0};
    const Step fw = Step::Forward, bw = Step::Backward;
    QTest::newRow("forward 1.0 to 2.0") << list << Placed{{3, 1.0}} << 3 << true << true << fw << 1
                                        << Placed{{3, 2.0}} << 2 << false << true << true << 0;
    // Nothing in the record changes, yet the press counts as a step: three notices go out and a
    // push is waiting.
    QTest::newRow("forward at the heaviest keeps it") << list << Placed{{3, 2.0}} << 3 << true << true << fw << 2
                                                      << Placed{{3, 2.0}} << 2 << false << true << true << 0;
    QTest::newRow("backward 2.0 to 1.0") << list << Placed{{3, 2.0}} << 3 << true << true << bw << 2
                                         << Placed{{3, 1.0}} << 1 << true << true << true << 0;
    // Below index 0 the weight is taken off: the pair for position 3 disappears, the pairs around
    // it keep their order, and the index falls to -1, from where just forward is possible.
    QTest::newRow("backward from 0.5 removes it")
        << list << Placed{{1, 2.0}, {3, 0.5}, {7, 1.0}} << 3 << true << true << bw << 0 << Placed{{1, 2.0}, {7, 1.0}}
        << -1 << true << false << true << 0;
    QTest::newRow("forward on an empty position places the first")
        << list << Placed{{1, 2.0}} << 3 << true << true << fw << -1 << Placed{{1, 2.0}, {3, 0.5}} << 0 << true
        << true << true << 0;
    QTest::newRow("backward on an empty position places nothing") << list << Placed{{1, 2.0}} << 3 << true << true
                                                                  << bw << -1 << Placed{{1, 2.0}} << -1 << true
                                                                  << false << true << 0;
    // 1.0 + 1e-13 and 1.0 are different doubles. An exact comparison would give index -1, and
    // forward would then place 0.5, as in the off-list row below, instead of 2.0.
    QTest::newRow("fuzzy match") << list << Placed{{3, 1.0 + 1e-13}} << 3 << true << true << fw << 1
                                 << Placed{{3, 2.0}} << 2 << false << true << true << 0;
    // The mass 1.0 is listed twice and index 0 is expected, not 1. Backward is open even at index
    // 0, because that step removes the weight.
    QTest::newRow("first match counts") << QList<double>{1.0, 1.0, 2.0} << Placed{{3, 1.0}} << 3 << true << true
                                        << Step::None << 0 << Placed{{3, 1.0}} << 0 << true << true << false << 0;
    QTest::newRow("a mass off the list steps to the first") << list << Placed{{3, 0.7}} << 3 << true << true << fw
                                                            << -1 << Placed{{3, 0.5}} << 0 << true << true << true
                                                            << 0;
    // Of the two flags the enabled one decides about a press: with changeWeight off and
    // changeWeightEnabled on the step is made; with the flags the other way round, in the next
    // row, it is refused.
    QTest::newRow("only enabled") << list << Placed{{3, 1.0}} << 3 << false << true << fw << 1 << Placed{{3, 2.0}}
                                  << 2 << false << true << true << 0;
    QTest::newRow("change not enabled: refused") << list << Placed{{3, 1.0}} << 3 << true << false << fw << 1
                                                 << Placed{{3, 1.0}} << 1 << true << true << false << 1;
    QTest::newRow("no weight change step") << list << Placed{{3, 1.0}} << 3 << false << false << Step::None << 1
                                           << Placed{{3, 1.0}} << 1 << false << false << false << 0;
    QTest::newRow("a hole beyond the list") << list << Placed{} << 11 << true << true << fw << -1
                                            << Placed{{11, 0.5}} << 0 << true << true << true << 0;
    // Without a selection, beyond the flange or without a list there is nothing to step, whatever
    // the caller checked.
    QTest::newRow("no selection, forward") << list << Placed{{3, 1.0}} << -1 << true << true << fw << -1
                                           << Placed{{3, 1.0}} << -1 << false << false << false << 1;
    QTest::newRow("beyond the flange, forward") << list << Placed{} << 12 << true << true << fw << -1 << Placed{}
                                                << -1 << false << false << false << 1;
    // currentMassIndex() still finds the mass at position 12, index 1, whereas the queries answer
    // false and the press is refused.
    QTest::newRow("beyond the flange, backward") << list << Placed{{12, 1.0}} << 12 << true << true << bw << 1
                                                 << Placed{{12, 1.0}} << 1 << false << false << false << 1;
    QTest::newRow("empty list, forward") << QList<double>() << Placed{{3, 1.0}} << 3 << true << true << fw << -1
                                         << Placed{{3, 1.0}} << -1 << false << false << false << 1;
}

// Plays one row on record 1 and reads the result back from the same record, since the changer
// works through the pointer it is given.
void TestPreBalancingWeightChangers::massSteps()
{
    QFETCH(QList<double>, masses);
    QFETCH(Placed, placed);
    QFETCH(int, selected);
    QFETCH(bool, changeWeight);
    QFETCH(bool, changeWeightEnabled);
    QFETCH(Step, step);
    QFETCH(int, indexBefore);
    QFETCH(Placed, placedAfter);
    QFETCH(int, indexAfter);
    QFETCH(bool, canForward);
    QFETCH(bool, canBackward);
    QFETCH(bool, pushed);
    QFETCH(int, warnings);

    Workflow workflow;
    PlaneMasses& record = Supplier::planeMassesRecords()[1];
    for (double mass : masses)
        record.availableMasses << qMakePair(mass, QString::number(mass));
    record.placedMasses = placed;
    record.selectedPosition = selected;
    record.changeWeight = changeWeight;
    record.changeWeightEnabled = changeWeightEnabled;
    // A marker that no row comes near, since at most three weights are placed. A recount during
    // the step would overwrite it.
    record.placedCount = 77;

    PreBalancingWeightChanger changer(&record, &workflow.updater);
    QCOMPARE(changer.currentMassIndex(), indexBefore);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    if (step == Step::Forward)
        changer.moveForward();
    else if (step == Step::Backward)
        changer.moveBackward();
    QCOMPARE(record.placedMasses, placedAfter);
    QCOMPARE(changer.currentMassIndex(), indexAfter);
    QCOMPARE(changer.canMoveForward(), canForward);
    QCOMPARE(changer.canMoveBackward(), canBackward);
    QCOMPARE(assertions.messages().size(), warnings);
    // One notice per mass of the list for a step taken, and the push after the idle time.
    QStringList notices;
    // With pushed false the loop ends at once and an empty list is expected. A stray positions
    // notice would break the comparison too, as it lands in the same list.
    for (int i = 0; pushed && i < masses.size(); ++i)
        notices << QStringLiteral("masses %1").arg(i);
    QCOMPARE(workflow.notices, notices);
    QCOMPARE(workflow.pushPending(), pushed);
    // The count is the supplier's, recomputed when positions come in.
    QCOMPARE(record.placedCount, 77);
    QCOMPARE(Supplier::planeMasses(0).placedMasses, Placed());
}

// Sweep parameter 20: weights of 10 degrees, 20 apart at least. The weights of a plane are kept
// sorted by angle, so weight 1 is the one at the smaller angle.
void TestPreBalancingWeightChangers::angleSteps_data()
{
    QTest::addColumn<bool>("isPlane1");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Which of the two angles is selected; near the other weight it makes the difference between a
    // refused press and one that stops at the limit.
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("inCollision");
    QTest::addColumn<int>("degrees");
    // Number of the weight before the press. The stored text is sorted afresh, so the same weight
    // can carry the other number afterwards.
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("collisionAfter");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("warnings");

    const int one = Supplier::ANGLE_1, two = Supplier::ANGLE_2;
    // 355 + 10 = 365 wraps to 5, which is now the smaller angle: the moved weight 2 comes back as
    // w1.
    QTest::newRow("+10 on 355 stores 5") << true << 180 << 355 << two << false << 10 << 2 << "w1=5, w2=180" << false
                                         << true << 0;
    QTest::newRow("-20 on 10 stores 350") << true << 10 << 180 << two << false << -20 << 1 << "w1=180, w2=350"
                                          << false << true << 0;
    QTest::newRow("-370 on 10 stores 0") << true << 10 << 180 << two << false << -370 << 1 << "w1=0, w2=180"
                                         << false << true << 0;
    QTest::newRow("plane 2") << false << 10 << 180 << two << false << 1 << 1 << "w1=11, w2=180" << false << true
                             << 0;
    // A plane has no other weights: the press is refused, nothing moves and nothing is pushed.
    QTest::newRow("weight 3: refused") << true << 10 << 180 << two << false << 10 << 3 << "w1=10, w2=180" << false
                                       << false << 1;
    QTest::newRow("weight 0: refused") << false << 10 << 180 << one << false << -10 << 0 << "w1=10, w2=180"
                                       << false << false << 1;
    QTest::newRow("no weight (-1): refused") << true << 10 << 180 << two << false << 0 << -1 << "w1=10, w2=180"
                                             << false << false << 1;
    // 75 + 10 = 85 would leave 15 degrees to 100, less than 20. With weight 1 active nothing is
    // stored, but the collision is entered all the same, without a warning.
    QTest::newRow("collision, weight 1 active: refused") << true << 75 << 100 << one << false << 10 << 1
                                                         << "w1=75, w2=100" << true << false << 0;
    // Same angles with weight 2 active: the weight goes as far as 100 - 20 = 80 and the step
    // counts as applied.
    QTest::newRow("collision, weight 2 active: stops at the limit") << true << 75 << 100 << two << false << 10 << 1
                                                                    << "w1=80, w2=100" << true << true << 0;
    // 352 + 10 wraps to 2, 13 degrees from 15. The limit is 15 - 20 = -5, stored as 355.
    QTest::newRow("forward across 0 stops at the limit") << true << 15 << 352 << two << false << 10 << 2
                                                         << "w1=15, w2=355" << true << true << 0;
    // The weights are already 20 apart across 0, so weight 1 stays at 5. The press still counts as
    // applied and enters the collision.
    QTest::newRow("backward across 0 stops at the limit") << true << 5 << 345 << two << false << -10 << 1
                                                          << "w1=5, w2=345" << true << true << 0;
    QTest::newRow("stopped over 0") << true << 3 << 25 << two << false << 10 << 1 << "w1=5, w2=25" << true << true
                                    << 0;
    // With the collision already entered, +10 on the weight at 80 is not held at the limit again:
    // the stored pair becomes 80 and 110, 30 degrees apart, and the collision ends.
    QTest::newRow("in the collision: past the other weight") << true << 80 << 100 << two << true << 10 << 1
                                                             << "w1=80, w2=110" << false << true << 0;
    QTest::newRow("in the collision: weight 2 past backward") << false << 100 << 120 << one << true << -10 << 2
                                                              << "w1=90, w2=120" << false << true << 0;
    QTest::newRow("in the collision: out of it") << true << 80 << 100 << two << true << -10 << 1 << "w1=70, w2=100"
                                                 << false << true << 0;
}

void TestPreBalancingWeightChangers::angleSteps()
{
    QFETCH(bool, isPlane1);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, active);
    QFETCH(bool, inCollision);
    QFETCH(int, degrees);
    QFETCH(int, weight);
    QFETCH(QString, stored);
    QFETCH(bool, collisionAfter);
    QFETCH(bool, applied);
    QFETCH(int, warnings);

    Workflow workflow;
    Supplier::setPlaneSettings(angleWeightPlane(20), false);
    Supplier::setPlaneSettings(angleWeightPlane(20), true);
    // The plane not under test holds 30 and 300 in each row, so a press that reached the wrong
    // plane would show below.
    Supplier::setWeightPositions(isPlane1 ? WeightPositions(first, second, 30, 300)
                                          : WeightPositions(30, 300, first, second));
    Supplier::setMassesActive(active);
    // Set directly, so that a row can begin inside a collision without a press that leads into it.
    enterCollisionRecord(inCollision);

    PreBalancingWeightPositionsChanger changer(&workflow.updater);
    changer.setPlane1(isPlane1);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    changer.moveAngle(degrees, weight);
    QCOMPARE(suppliedPlaneText(isPlane1), stored);
    QCOMPARE(suppliedPlaneText(!isPlane1), QStringLiteral("w1=30, w2=300"));
    QCOMPARE(Supplier::isCollisionState(), collisionAfter);
    QCOMPARE(workflow.notices, applied ? QStringList{"positions 0"} : QStringList());
    QCOMPARE(workflow.pushPending(), applied);
    QCOMPARE(assertions.messages().size(), warnings);
}

// Key presses into the other weight: the first stops at the limit and enters the collision, the
// next carries the weight past and leaves it, and the push goes out once after the last press.
void TestPreBalancingWeightChangers::passingTheOtherWeight()
{
    Workflow workflow;
    Supplier::setPlaneSettings(angleWeightPlane(20), false);
    Supplier::setWeightPositions(WeightPositions(75, 100, 30, 300));
    Supplier::setMassesActive(Supplier::ANGLE_2);
    PreBalancingWeightPositionsChanger changer(&workflow.updater);

    changer.moveAngle(10, 1);
    QCOMPARE(suppliedPlaneText(true), QStringLiteral("w1=80, w2=100"));
    QVERIFY(Supplier::isCollisionState());
    changer.moveAngle(10, 1);
    QCOMPARE(suppliedPlaneText(true), QStringLiteral("w1=80, w2=110"));
    QVERIFY(!Supplier::isCollisionState());
    QCOMPARE(workflow.notices, (QStringList{"positions 0", "positions 0"}));
    // Nothing is stored in the settings folder, so the idle time is the updater's default. One
    // single shot is waiting for both presses.
    QCOMPARE(TimerProbe::schedule(workflow.timer()), QStringLiteral("single shot 500 ms"));
}

// Without a reviser no move is allowed; without an updater a move is made but nobody pushes it.
void TestPreBalancingWeightChangers::withoutReviserOrUpdater()
{
    Supplier supplier;
    PreBalancingUpdateDispatcher dispatcher;
    Supplier::setPlaneSettings(angleWeightPlane(20), false);
    Supplier::setWeightPositions(WeightPositions(10, 180, 30, 300));
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    // The missing updater is reported once, at construction; the count stays 1 through both moves.
    PreBalancingWeightPositionsChanger changer(nullptr);
    QCOMPARE(assertions.messages().size(), 1);
    changer.moveAngle(10, 1);
    QCOMPARE(suppliedPlaneText(true), QStringLiteral("w1=10, w2=180"));
    {
        // The changer is older than the reviser and still moves the weight now, so it looks for
        // one when it moves, not when it is built.
        PreBalancingUserActionReviser reviser;
        changer.moveAngle(10, 1);
    }
    QCOMPARE(suppliedPlaneText(true), QStringLiteral("w1=20, w2=180"));
    QCOMPARE(assertions.messages().size(), 1);

    PlaneMasses& record = Supplier::planeMassesRecords()[0];
    record.availableMasses = {{0.5, QStringLiteral("0.5")}};
    record.selectedPosition = 0;
    record.changeWeight = record.changeWeightEnabled = true;
    // The reviser is gone again by now: stepping a mass does not need one. On the empty position 0
    // the single mass of the list, 0.5, is placed.
    PreBalancingWeightChanger(&record, nullptr).moveForward();
    QCOMPARE(record.placedMasses, (Placed{{0, 0.5}}));
}

QTEST_MAIN(TestPreBalancingWeightChangers)
#include "tst_PreBalancingWeightChangers.moc"
