/*
 * Checks the status a simulated balancing block publishes on a time step, and how it answers an
 * automatic balancing command that may ask for a matrix cache clear. Each test takes a fresh
 * device from connectedDevice(), so no flag or set-up carries over from one data row to the next.
 * The status test lets a row's script prepare rotor and flags, advances the block by one 100 ms
 * step and compares the cached status plane by plane. The command test has to fire the device's
 * answer timer by hand before it looks at the state, because the device answers later.
 */
#include "platform/common_messages/balancing/CStatus.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "platform/sim/SimModuleStateMachine.h"
#include "tests/support/StatusFlags.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using common_messages::balancing::CStatus;
using tovren::Application::BalancingApplication;
using tovren::Application::Plane;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::test::TimerProbe;
using tovren::test::flagsOf;

using Script = std::function<void(SimBalancingApplication&)>;
// QTest::addColumn and QFETCH carry the value in a QVariant, which needs the type declared to Qt's
// meta type system. The macro must stand at global scope, so it comes before the unnamed
// namespace.
Q_DECLARE_METATYPE(Script)

namespace {

// The connection matters: unconnectedDeviceReportsNoStatus() shows that a step without it emits
// nothing. Callers keep the returned pointer in a local for as long as they use the bare pointer
// from simBalancing().
SimDevicePtr connectedDevice()
{
    const SimDevicePtr device = SimDeviceManager::createDevice(7, QStringLiteral("KTR410"),
                                                               SimDeviceManager::protocolsOfFamily("KTR410"));
    device->connectDevice();
    return device;
}

} // namespace

// The status a simulated balancing machine reports: flags from the rotor's state and from the
// script, with the group and overall error flags over them, and the matrix clears it takes.
class TestSimBalancingStatus : public QObject
{
    Q_OBJECT

private slots:
    void statusFromRotorAndScript_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QList<int>>("plane1");
        QTest::addColumn<QList<int>>("plane2");
        // Plane and position are captured by value, because the script runs in the test function,
        // after this data function has returned and its locals are gone.
        const auto flag = [](Plane plane, int position) {
            return Script([=](SimBalancingApplication& b) { b.setStatusFlag(plane, position); });
        };
        QTest::newRow("steady below limit 2") << Script([](SimBalancingApplication&) {}) << QList<int>() << QList<int>();
        // One step of 100 ms does not bring the rotor to 1000, so flag 2 stands at the moment of
        // the report. The rotor has one speed, hence the same three flags on both planes.
        QTest::newRow("speed ramping") << Script([](SimBalancingApplication& b) { b.rotor()->setTargetRotationSpeed(1000); })
                                       << QList<int>{2, 38, 39} << QList<int>{2, 38, 39};
        // A target of 50 is reached within the same single step, so no ramp flag is left when the
        // status is built.
        QTest::newRow("speed reached") << Script([](SimBalancingApplication& b) { b.rotor()->setTargetRotationSpeed(50); })
                                       << QList<int>() << QList<int>();
        // This row and the next fix the boundary: 301 raises flag 12, while exactly 300 raises
        // nothing, so the limit itself is still allowed. Flag 38 comes with each error in this
        // table, and 39, 40 or 41 tells the group: 2 leads to 39, 7 and 12 to 40, 14 to 41.
        QTest::newRow("plane 2 above limit 2")
            << Script([](SimBalancingApplication& b) { b.rotor()->setUnbalance(Plane::Plane2, 301, 0); })
            << QList<int>() << QList<int>{12, 38, 40};
        QTest::newRow("plane 1 at limit 2")
            << Script([](SimBalancingApplication& b) { b.rotor()->setUnbalance(Plane::Plane1, 300, 0); })
            << QList<int>() << QList<int>();
        QTest::newRow("sensor failure on plane 1") << flag(Plane::Plane1, 7) << QList<int>{7, 38, 40} << QList<int>();
        QTest::newRow("head fault on plane 2") << flag(Plane::Plane2, 14) << QList<int>() << QList<int>{14, 38, 41};
        QTest::newRow("sync marker is no error") << flag(Plane::Plane1, 0) << QList<int>{0} << QList<int>();
        QTest::newRow("time warning is no error") << flag(Plane::Plane1, 26) << QList<int>{26} << QList<int>();
        // An error without a group: 38 is raised, but none of 39, 40 and 41. Positions 0 and 26
        // above do not even raise 38.
        QTest::newRow("time exceeded is an error") << flag(Plane::Plane1, 36) << QList<int>{36, 38} << QList<int>();
        // Taking the flag back before the step must also leave no 38 or group flag behind.
        QTest::newRow("fault cleared again") << Script([](SimBalancingApplication& b) {
            b.setStatusFlag(Plane::Plane1, 1);
            b.setStatusFlag(Plane::Plane1, 1, false);
        }) << QList<int>() << QList<int>();
    }

    void statusFromRotorAndScript()
    {
        QFETCH(Script, script);
        QFETCH(QList<int>, plane1);
        QFETCH(QList<int>, plane2);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        script(*balancing);
        // Created after the script has run, so signals raised by the set-up are not counted and
        // the one below belongs to advance().
        QSignalSpy spy(balancing, &BalancingApplication::statusValueChanged);

        balancing->advance(100);

        // Holds for the steady row too: a step reports the status even when no flag is set.
        QCOMPARE(spy.count(), 1);
        const CStatus status = balancing->getCachedStatus();
        QCOMPARE(flagsOf(status.planeFilteredData(Plane::Plane1)), plane1);
        QCOMPARE(flagsOf(status.planeFilteredData(Plane::Plane2)), plane2);
        // Plane::Unknown stands for the machine as a whole and shows the union of both planes. A
        // position set on both counts once: {2, 38, 39} twice stays {2, 38, 39}. The sort is there
        // because list comparison depends on order.
        QList<int> both = plane1;
        for (int position : plane2) {
            if (!both.contains(position))
                both << position;
        }
        std::sort(both.begin(), both.end());
        QCOMPARE(flagsOf(status.planeFilteredData(Plane::Unknown)), both);
    }

    void unconnectedDeviceReportsNoStatus()
    {
        const SimDevicePtr device = connectedDevice();
        // Set while still connected, so that there is something to report. If the step after the
        // drop built a status, flag 7 would make it differ from a default CStatus().
        device->simBalancing()->setStatusFlag(Plane::Plane1, 7);
        device->dropConnection();
        QSignalSpy spy(device->simBalancing(), &BalancingApplication::statusValueChanged);
        device->simBalancing()->advance(100);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(device->simBalancing()->getCachedStatus(), CStatus());
    }

    // The requested state is the same in each row; start and clear alone decide the outcome. A
    // clear without start is counted once and leaves the module idle, and a start without clear
    // enters automatic balancing with no clear counted.
    void matrixCacheClearKeepsTheModuleIdle_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<int>("clears");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("clear without start") << false << true << 1 << int(CModuleState::STATE_IDLE);
        QTest::newRow("neither") << false << false << 0 << int(CModuleState::STATE_IDLE);
        QTest::newRow("plain start") << true << false << 0 << int(CModuleState::STATE_AUTOMATIC_BALANCING);
    }

    void matrixCacheClearKeepsTheModuleIdle()
    {
        QFETCH(bool, start);
        QFETCH(bool, clear);
        QFETCH(int, clears);
        QFETCH(int, stateAfter);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        CModuleState command(CModuleState::STATE_AUTOMATIC_BALANCING);
        command.getAutomaticBalancingParameters()->setStart(start);
        command.getAutomaticBalancingParameters()->setClearMatrixCache(clear);
        QSignalSpy spy(balancing, &BalancingApplication::moduleStateChanged);

        QVERIFY(balancing->switchModuleState(command));
        // switchModuleState() only queues the command, so the state changes when the answer timer
        // fires. The loop ends when fire() returns false, with no answer left.
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }

        // One signal is expected also where the module stays idle: the answer is reported whether
        // or not the state differs.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(balancing->moduleStateMachine().matrixCacheClears(), clears);
        QCOMPARE(int(balancing->getCachedModuleState().getModuleState()), stateAfter);
        // The record of sent commands keeps the clear request as it was given, also after the
        // module has acted on it.
        QCOMPARE(balancing->sentModuleStates().last().getAutomaticBalancingParameters()->clearMatrixCache(), clear);
    }
};

// The Q_OBJECT class lives in a source file, so moc's output has to be included below it, once the
// class is complete.
QUORVEL_TEST_MAIN(TestSimBalancingStatus)
#include "tst_SimBalancingStatus.moc"
