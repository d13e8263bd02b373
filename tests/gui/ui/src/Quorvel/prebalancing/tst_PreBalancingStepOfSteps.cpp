/*
 * Checks how PreBalancingStepOfSteps turns the engine state into a step number and a step count.
 * The tests write configuration, cycle, plane, speed flags and state into the static data
 * supplier, call the static updateSteps() and read both results back from the supplier. One test
 * sweeps the states against expected tables, another names single cases, and the rest cover
 * configurations that are not set or unknown and the lifetime of the counter object. A supplier is
 * constructed before it is filled, and updateSteps() has an effect only while a counter exists.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStepOfSteps.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QMap>
#include <QtTest>

#include <memory>

using tovren::Quorvel::prebalancing::PreBalancingStateInstructor;
using tovren::Quorvel::prebalancing::PreBalancingStepOfSteps;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using Supplier = PreBalancingDataSupplier;
using Steps = QMap<int, int>; // engine state -> step; every state not listed is step 0

namespace {

// The one state whose step can depend on whether the rotation speed is currently valid, see
// stepsPerConfiguration().
constexpr int kInitialPositionIdle = 19;
// Last state of the sweep. It appears in no table, so step 0 is expected for it.
constexpr int kNoState = 22;

// The engine's state numbers, step by step through a cycle.
const Steps kOnePlane{{19, 1}, {1, 2}, {2, 3}, {6, 4}, {3, 5}, {8, 5}, {4, 6},
                      {13, 7}, {20, 8}, {9, 9}, {18, 10}, {11, 11}};
// The extra step takes number 2, so every state but 19 moves up by one against kOnePlane. No state
// maps to 2 here, because that step depends on the rotation speed as well.
const Steps kOnePlaneExtra{{19, 1}, {1, 3}, {2, 4}, {6, 5}, {3, 6}, {8, 6}, {4, 7},
                           {13, 8}, {20, 9}, {9, 10}, {18, 11}, {11, 12}};
// With the first plane active the measuring states give steps 4 to 7. Steps 8 to 11 belong to the
// second plane, so state 20 continues at 12.
const Steps kTwoPlanesFirst{{19, 1}, {1, 2}, {2, 3}, {6, 4}, {3, 5}, {8, 5}, {4, 6},
                            {13, 7}, {20, 12}, {9, 13}, {18, 14}, {11, 15}};
// The same states 6, 3, 8, 4 and 13 now give 8 to 11, four more than on the first plane. The steps
// before and after them are shared by both planes.
const Steps kTwoPlanesSecond{{19, 1}, {1, 2}, {2, 3}, {6, 8}, {3, 9}, {8, 9}, {4, 10},
                             {13, 11}, {20, 12}, {9, 13}, {18, 14}, {11, 15}};
// Both extra-step tables for two planes shift their plain counterparts by one from state 1
// onwards: the first plane covers 5 to 8, the second 9 to 12, and the common end 13 to 16.
const Steps kTwoPlanesFirstExtra{{19, 1}, {1, 3}, {2, 4}, {6, 5}, {3, 6}, {8, 6}, {4, 7},
                                 {13, 8}, {20, 13}, {9, 14}, {18, 15}, {11, 16}};
const Steps kTwoPlanesSecondExtra{{19, 1}, {1, 3}, {2, 4}, {6, 9}, {3, 10}, {8, 10}, {4, 11},
                                  {13, 12}, {20, 13}, {9, 14}, {18, 15}, {11, 16}};
// Used for one and two planes alike, with or without the extra step. State 0 is a real entry here
// and shares step 4 with state 20, while in the other tables it falls back to step 0.
const Steps kReBalancing{{21, 1}, {10, 2}, {7, 3}, {0, 4}, {20, 4}, {9, 5}, {18, 6}, {11, 7}};

const QList<int> kOnePlaneConfigurations{PreBalancingStateInstructor::eSingleAngle,
                                         PreBalancingStateInstructor::eSingleMasses};
const QList<int> kTwoPlaneConfigurations{
    PreBalancingStateInstructor::eDoubleAngle, PreBalancingStateInstructor::eLeftAngleRightMasses,
    PreBalancingStateInstructor::eLeftMassesRightAngle, PreBalancingStateInstructor::eDoubleMasses};

// Fills the supplier with everything a test varies. extraStep is stored as "speed valid at start"
// and rotationSpeedValid as the present status; the two are independent, and their combination
// decides the step of state 19. The configuration comes as an int so that values outside the named
// ones can be passed too.
void prepare(int configuration, int cycle, bool extraStep, int activePlane, bool rotationSpeedValid, int state)
{
    Supplier::setActualConfiguration(static_cast<Supplier::Configuration>(configuration));
    Supplier::setCycleType(static_cast<Supplier::CycleType>(cycle));
    Supplier::setRotationSpeedValidAtStart(extraStep);
    manual_balancing::ManualBalancingStatus status;
    status.setActivePlane(activePlane);
    status.setRotationSpeedValid(rotationSpeedValid);
    Supplier::setManualBalancingStatus(status);
    Supplier::setAppState(state);
}

} // namespace

// The alias is needed here: the comma in QMap<int, int> would split the macro argument in two.
Q_DECLARE_METATYPE(Steps)

class TestPreBalancingStepOfSteps : public QObject
{
    Q_OBJECT

private slots:
    void stepsPerConfiguration_data();
    void stepsPerConfiguration();
    void partEdgeCases_data();
    void partEdgeCases();
    void noConfigurationAndUnknownOnes();
    void withoutInstanceNothingChanges();
    void secondInstanceTakesOver();
};

void TestPreBalancingStepOfSteps::stepsPerConfiguration_data()
{
    QTest::addColumn<QList<int>>("configurations");
    QTest::addColumn<int>("cycle");
    QTest::addColumn<bool>("extraStep");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<int>("count");
    QTest::addColumn<Steps>("steps");

    // Plain int copies match the int column; a streamed enumerator would carry its own type
    // instead.
    const int pre = Supplier::PREBALANCING;
    const int re = Supplier::REBALANCING;
    const int idle = Supplier::IDLE;
    // These results must not depend on the active plane, so each row is added for both. The suffix
    // keeps the row names apart.
    for (int plane : {0, 1}) {
        const QByteArray p = plane ? " active plane 1" : " active plane 0";
        QTest::newRow("one plane, pre-balancing" + p) << kOnePlaneConfigurations << pre << false << plane << 11 << kOnePlane;
        QTest::newRow("one plane, pre-balancing, extra step" + p)
            << kOnePlaneConfigurations << pre << true << plane << 12 << kOnePlaneExtra;
        QTest::newRow("one plane, rebalancing" + p) << kOnePlaneConfigurations << re << false << plane << 7 << kReBalancing;
        QTest::newRow("one plane, rebalancing, extra step" + p)
            << kOnePlaneConfigurations << re << true << plane << 7 << kReBalancing;
        // Idle expects count -1 and, through the empty table, step 0 for every state.
        QTest::newRow("one plane, idle" + p) << kOnePlaneConfigurations << idle << false << plane << -1 << Steps();
        QTest::newRow("two planes, rebalancing" + p)
            << kTwoPlaneConfigurations << re << false << plane << 7 << kReBalancing;
        QTest::newRow("two planes, rebalancing, extra step" + p)
            << kTwoPlaneConfigurations << re << true << plane << 7 << kReBalancing;
        QTest::newRow("two planes, idle" + p) << kTwoPlaneConfigurations << idle << false << plane << -1 << Steps();
    }
    // Only here does the active plane change the steps, while the count stays the same: 15, or 16
    // with the extra step.
    QTest::newRow("two planes, pre-balancing, first plane")
        << kTwoPlaneConfigurations << pre << false << 0 << 15 << kTwoPlanesFirst;
    QTest::newRow("two planes, pre-balancing, second plane")
        << kTwoPlaneConfigurations << pre << false << 1 << 15 << kTwoPlanesSecond;
    QTest::newRow("two planes, pre-balancing, extra step, first plane")
        << kTwoPlaneConfigurations << pre << true << 0 << 16 << kTwoPlanesFirstExtra;
    QTest::newRow("two planes, pre-balancing, extra step, second plane")
        << kTwoPlaneConfigurations << pre << true << 1 << 16 << kTwoPlanesSecondExtra;
}

void TestPreBalancingStepOfSteps::stepsPerConfiguration()
{
    QFETCH(QList<int>, configurations);
    QFETCH(int, cycle);
    QFETCH(bool, extraStep);
    QFETCH(int, activePlane);
    QFETCH(int, count);
    QFETCH(Steps, steps);
    Supplier supplier;
    PreBalancingStepOfSteps counter;
    // A row covers each of its configurations with 23 states and both speed flags, so four
    // configurations make 184 updates on the same counter.
    for (int configuration : configurations) {
        for (int state = 0; state <= kNoState; ++state) {
            for (bool rotationSpeedValid : {true, false}) {
                prepare(configuration, cycle, extraStep, activePlane, rotationSpeedValid, state);
                // The operator confirms a rotation speed that ran at the start only while it still runs.
                const bool confirmation = extraStep && cycle == Supplier::PREBALANCING
                    && state == kInitialPositionIdle && !rotationSpeedValid;
                // With the extra step, state 19 gives step 1 while the speed is valid and step 2
                // once it is not. Other combinations come from the table, with 0 for a state it
                // does not list.
                const int expected = confirmation ? 2 : steps.value(state, 0);
                // No table contains -7, so an update that leaves the step number untouched is
                // noticed.
                Supplier::setStepNumber(-7);
                PreBalancingStepOfSteps::updateSteps();
                // Many combinations share one row name, so the failure message has to name the
                // configuration, state and speed flag.
                const QByteArray where = QByteArray("configuration 0x") + QByteArray::number(configuration, 16)
                    + " state " + QByteArray::number(state) + (rotationSpeedValid ? " rpm valid" : " no rpm");
                QVERIFY2(Supplier::stepNumber() == expected,
                         where + ": step " + QByteArray::number(Supplier::stepNumber()));
                QVERIFY2(Supplier::stepCount() == count, where + ": count " + QByteArray::number(Supplier::stepCount()));
            }
        }
    }
}

void TestPreBalancingStepOfSteps::partEdgeCases_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("cycle");
    QTest::addColumn<bool>("extraStep");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<bool>("rotationSpeedValid");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    using I = PreBalancingStateInstructor;
    const int pre = Supplier::PREBALANCING;
    QTest::newRow("single, compensation measurement") << int(I::eSingleAngle) << pre << false << 0 << true << 11 << 11 << 11;
    // State 13 on the second plane is step 11; the next row differs only in the plane and gives
    // step 7, both out of 15.
    QTest::newRow("two planes, second test measurement") << int(I::eDoubleMasses) << pre << false << 1 << true << 13 << 11 << 15;
    QTest::newRow("two planes, first test measurement") << int(I::eDoubleMasses) << pre << false << 0 << true << 13 << 7 << 15;
    QTest::newRow("two planes, rebalancing compensation") << int(I::eLeftAngleRightMasses) << int(Supplier::REBALANCING)
                                                          << false << 1 << true << 11 << 7 << 7;
    QTest::newRow("extra step, idle, rpm valid") << int(I::eSingleMasses) << pre << true << 0 << true << 19 << 1 << 12;
    QTest::newRow("extra step, idle, no rpm") << int(I::eSingleMasses) << pre << true << 0 << false << 19 << 2 << 12;
    // Without a configuration both results are 0, although cycle, extra step and state would
    // otherwise give a step.
    QTest::newRow("not set") << int(I::eConfigurationNotSet) << pre << true << 1 << true << 11 << 0 << 0;
}

void TestPreBalancingStepOfSteps::partEdgeCases()
{
    QFETCH(int, configuration);
    QFETCH(int, cycle);
    QFETCH(bool, extraStep);
    QFETCH(int, activePlane);
    QFETCH(bool, rotationSpeedValid);
    QFETCH(int, state);
    QFETCH(int, step);
    QFETCH(int, count);
    Supplier supplier;
    PreBalancingStepOfSteps counter;
    prepare(configuration, cycle, extraStep, activePlane, rotationSpeedValid, state);
    PreBalancingStepOfSteps::updateSteps();
    QCOMPARE(Supplier::stepNumber(), step);
    QCOMPARE(Supplier::stepCount(), count);
}

void TestPreBalancingStepOfSteps::noConfigurationAndUnknownOnes()
{
    Supplier supplier;
    PreBalancingStepOfSteps counter;
    for (int cycle : {Supplier::IDLE, Supplier::PREBALANCING, Supplier::REBALANCING}) {
        // The missing configuration takes precedence over the cycle: even idle gives count 0 here,
        // not -1.
        prepare(PreBalancingStateInstructor::eConfigurationNotSet, cycle, false, 0, true, 11);
        Supplier::setStepNumber(5);
        PreBalancingStepOfSteps::updateSteps();
        QCOMPARE(Supplier::stepCount(), 0);
        QCOMPARE(Supplier::stepNumber(), 0);

        // A value that names no configuration counts no steps and leaves the current one.
        for (int unknown : {int(PreBalancingStateInstructor::eConfigurationInvalid), 3, 0x10003, 0x30003}) {
            prepare(unknown, cycle, true, 1, true, 11);
            // Set again for each value, since the step must survive the update unchanged while the
            // count becomes -1.
            Supplier::setStepNumber(5);
            PreBalancingStepOfSteps::updateSteps();
            QCOMPARE(Supplier::stepCount(), -1);
            QCOMPARE(Supplier::stepNumber(), 5);
        }
    }
    // The slot of the missing configuration alone.
    Supplier::setStepNumber(5);
    // The supplier still holds the last unknown configuration, for which updateSteps() would keep
    // step 5. The direct call resets the step regardless.
    counter.setStepConfigurationNotSet();
    QCOMPARE(Supplier::stepNumber(), 0);
}

void TestPreBalancingStepOfSteps::withoutInstanceNothingChanges()
{
    Supplier supplier;
    prepare(PreBalancingStateInstructor::eSingleAngle, Supplier::PREBALANCING, false, 0, true, 11);
    // With a counter this setup would give step 11 of 11, so 4 and 9 reveal any write. Counters of
    // earlier tests are already destroyed and must no longer be in use.
    Supplier::setStepNumber(4);
    Supplier::setStepCount(9);
    PreBalancingStepOfSteps::updateSteps();
    QCOMPARE(Supplier::stepNumber(), 4);
    QCOMPARE(Supplier::stepCount(), 9);
}

void TestPreBalancingStepOfSteps::secondInstanceTakesOver()
{
    Supplier supplier;
    prepare(PreBalancingStateInstructor::eSingleAngle, Supplier::PREBALANCING, false, 0, true, 11);
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // Held by pointer so that it can be destroyed before the second one; two locals would go in
    // reverse order.
    auto first = std::make_unique<PreBalancingStepOfSteps>();
    QVERIFY(assertions.entries().isEmpty());
    // The next pre-balancing page opens before the closed one is deleted.
    PreBalancingStepOfSteps second;
    // Creating a counter while another is alive is allowed but logs one entry.
    QCOMPARE(assertions.entries().size(), 1);
    QCOMPARE(assertions.entries().value(0).file, QStringLiteral("PreBalancingStepOfSteps.cpp"));
    // Deleting the older counter must not detach the newer one: the update still writes step 11 of
    // 11, and nothing more is logged.
    first.reset();
    PreBalancingStepOfSteps::updateSteps();
    QCOMPARE(Supplier::stepNumber(), 11);
    QCOMPARE(Supplier::stepCount(), 11);
    QCOMPARE(assertions.entries().size(), 1);
}

QUORVEL_TEST_MAIN(TestPreBalancingStepOfSteps)
#include "tst_PreBalancingStepOfSteps.moc"
