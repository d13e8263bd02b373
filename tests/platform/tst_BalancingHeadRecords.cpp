/*
 * Two things are tested here: the bounded XY history on its own, and a simulated device's
 * balancing application through its signals and cached records. The device tests get a connected
 * device, attach signal spies where signals are counted, issue a request or a module state, and
 * move simulated time forward with advance(). After a module-state switch answerAll() runs before
 * the clock is moved. Because time moves in explicit steps, exact signal counts can be compared
 * after each one.
 */
#include "platform/application/CBalXY.h"
#include "platform/common_messages/balancing/CSenderState.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <optional>

using common_messages::balancing::CModuleState;
using tovren::Application::BalancingApplication;
using tovren::Application::CBalXY;
using tovren::Application::CXY;
using tovren::Application::Plane;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::test::TimerProbe;
using tovren::test::answerAll;

namespace {

// Reduces a history to its x values, in the order getAllValues() gives them. The tests add points
// with y = 0, so nothing is lost.
QList<int> xs(const CBalXY& history)
{
    QList<int> values;
    for (const CXY& point : history.getAllValues())
        values << point.x();
    return values;
}

SimDevicePtr connectedDevice()
{
    return tovren::test::connectedSimDevice();
}

} // namespace

// The XY history's ring, and what the simulated device reports for the XY diagram, the balancing
// head and the strategy.
class TestBalancingHeadRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name without _data once per row. Points are numbered from
    // 1, so with capacity 3 and 8 added the oldest five are gone and 6, 7, 8 stay, oldest first.
    void historyKeepsTheNewest_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("added");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("empty") << 3 << 0 << QList<int>{};
        QTest::newRow("below capacity") << 3 << 2 << QList<int>{1, 2};
        QTest::newRow("full") << 3 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("wrapped once") << 3 << 4 << QList<int>{2, 3, 4};
        QTest::newRow("wrapped around") << 3 << 8 << QList<int>{6, 7, 8};
        // A capacity of 0 acts as 1: the second point replaces the first and 2 remains.
        QTest::newRow("capacity 0 holds one") << 0 << 2 << QList<int>{2};
    }

    void historyKeepsTheNewest()
    {
        QFETCH(int, capacity);
        QFETCH(int, added);
        QFETCH(QList<int>, kept);
        CBalXY history(capacity);
        for (int i = 1; i <= added; ++i)
            history.addValue(CXY(qint16(i), 0));
        QCOMPARE(xs(history), kept);
        QCOMPARE(history.size(), kept.size());
        // An empty history answers with a null point and not with (0, 0); nullPointEqualsNoValue()
        // makes sure that the two differ.
        QCOMPARE(history.getLastValue(), kept.isEmpty() ? CXY() : CXY(qint16(kept.last()), 0));
        QVERIFY(!history.debugInfo().isEmpty());
        // The wrapped rows get here with a full ring. The single value added after reset() shows
        // that old points do not come back.
        history.reset();
        QCOMPARE(history.size(), 0);
        QVERIFY(history.getLastValue().isNull());
        history.addValue(CXY(9, 0));
        QCOMPARE(xs(history), QList<int>{9});
    }

    void nullPointEqualsNoValue()
    {
        QVERIFY(CXY() != CXY(0, 0));
        QVERIFY(CXY(1, 2) == CXY(1, 2));
        QVERIFY(CXY(1, 2) != CXY(2, 1));
    }

    void headPositionsAnsweredAfterTheDelay_data()
    {
        QTest::addColumn<Plane>("asked");
        QTest::addColumn<QList<Plane>>("answered");
        QTest::newRow("plane I") << Plane(Plane::Plane1) << QList<Plane>{Plane::Plane1};
        QTest::newRow("plane II") << Plane(Plane::Plane2) << QList<Plane>{Plane::Plane2};
        QTest::newRow("both") << Plane(Plane::Unknown) << QList<Plane>{Plane::Plane1, Plane::Plane2};
    }

    void headPositionsAnsweredAfterTheDelay()
    {
        QFETCH(Plane, asked);
        QFETCH(QList<Plane>, answered);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        // The position is expected back as set; a value wrapped into one turn would read 30.0 and
        // not 390.0.
        balancing->setWeightPositions(Plane::Plane2, -30.0, 390.0);
        QSignalSpy changed(balancing, &BalancingApplication::balancingHeadPositionsChanged);
        QVERIFY(balancing->canRequestWeightPositions());
        QVERIFY(balancing->requestBalancingHeadPositions(asked));
        // Stops one millisecond short of the delay, where nothing may be reported yet; the next
        // single step reaches it. Together the two steps pin the delay exactly.
        balancing->advance(SimBalancingApplication::HeadPositionsDelayMs - 1);
        QCOMPARE(changed.count(), 0);
        balancing->advance(1);
        QList<Plane> planes;
        for (const QList<QVariant>& signal : changed)
            planes << signal.at(0).value<Plane>();
        QCOMPARE(planes, answered);
        QVERIFY(balancing->getCachedBalancingHeadPositions(answered.last()).isValid());
        if (answered.contains(Plane::Plane2))
            QCOMPARE(balancing->getCachedBalancingHeadPositions(Plane::Plane2).getWeight2Position(), 390.0);
    }

    void noHeadPositionsWhileAway()
    {
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        device->dropConnection();
        QVERIFY(!balancing->canRequestWeightPositions());
        QVERIFY(!balancing->requestBalancingHeadPositions(Plane::Plane1));
        // The refused request is still recorded. It is the one entry in the list, so connecting
        // did not ask for positions by itself.
        QCOMPARE(balancing->headPositionRequests(), QList<Plane>{Plane::Plane1});
    }

    void motorStatesFollowTheMovement()
    {
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        QSignalSpy states(balancing, &BalancingApplication::senderStateValueChanged);
        balancing->switchModuleState(CModuleState(CModuleState::STATE_MANUAL_CONTROL));
        answerAll(device);
        CModuleState move(CModuleState::STATE_MANUAL_CONTROL);
        // The movement lasts 250 ms, so the steps of 100 ms below find it running at 100 and 200
        // and over at 300.
        move.senderParameters()->setMotorsTimeMovementCommand(Plane::Plane2, 250, 1, 2);
        balancing->switchModuleState(move);
        answerAll(device);
        balancing->advance(100);
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).value<Plane>(), Plane(Plane::Plane2));
        const auto moving = balancing->getCachedSenderState(Plane::Plane2);
        // Motors are indexed from 0: index 0 carries the command's first direction, 1 for forward,
        // and index 1 the second, 2 for backward.
        QCOMPARE(moving.getMotorDirection(0), std::make_optional(tovren::Application::Enums::Forward));
        QCOMPARE(moving.getMotorDirection(1), std::make_optional(tovren::Application::Enums::Backward));
        // Unchanged states are not reported again; the stop is.
        balancing->advance(100);
        QCOMPARE(states.count(), 1);
        balancing->advance(100);
        QCOMPARE(states.count(), 2);
        QVERIFY(balancing->getCachedSenderState(Plane::Plane2).isStop());
    }

    void reportedDirections_data()
    {
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("direction");
        QTest::newRow("stop") << 0 << int(tovren::Application::Enums::NoMovement);
        QTest::newRow("backward") << 2 << int(tovren::Application::Enums::Backward);
        // What a device may report that names no direction: -1 for none.
        QTest::newRow("negative") << -1 << -1;
        QTest::newRow("just above backward") << 3 << -1;
        QTest::newRow("beyond the enumeration's range") << 7 << -1;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << -1;
    }

    void reportedDirections()
    {
        QFETCH(int, reported);
        QFETCH(int, direction);
        common_messages::balancing::CSenderState state;
        state.setMotor2Direction(reported);
        const auto answered = state.getMotorDirection(1);
        // An empty optional is mapped to -1 to fit the int column. The raw report is kept beside
        // it: 3 names no direction, yet motor2Direction() still returns 3 and the state counts as
        // moving.
        QCOMPARE(answered ? int(*answered) : -1, direction);
        QCOMPARE(state.motor2Direction(), reported);
        QCOMPARE(state.isMoving(), reported != 0);
    }

    void strategyStatisticsAfterAutomaticBalancing()
    {
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        balancing->rotor()->setUnbalance(Plane::Plane1, 500.0, 90.0);
        QSignalSpy stats(balancing, &BalancingApplication::strategyStatReceived);
        QSignalSpy xy(balancing, &BalancingApplication::XYValueChanged);
        balancing->switchModuleState(CModuleState(CModuleState::STATE_AUTOMATIC_BALANCING));
        answerAll(device);
        // At most 30 simulated seconds pass. The loop ends with the first statistics signal; if
        // none comes, the count below fails and the test does not hang.
        for (int i = 0; i < 30 && stats.isEmpty(); ++i)
            balancing->advance(1000);
        QCOMPARE(stats.count(), 1);
        QVERIFY(xy.count() > 1);
        const auto plane1 = balancing->getCachedStrategyStat().getCompensatoryWeightPlane1();
        QVERIFY(plane1.hasValidData());
        QCOMPARE(plane1.getNormedAbsoluteValue(), 300);
        // The unbalance sits at 90 degrees, so the compensating weight belongs opposite it, at 90
        // + 180 = 270, held here in hundredths as 27000.
        QCOMPARE(plane1.getCentralAngle(), 27000);
        QVERIFY(balancing->getCachedStrategyStat().creationTimestamp().isValid());
    }
};

QUORVEL_TEST_MAIN(TestBalancingHeadRecords)
#include "tst_BalancingHeadRecords.moc"
