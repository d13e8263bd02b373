// One measuring-state tick of the in-process engine, the rotation speed moving by one, as the
// pre-balancing page takes it: through the
// state instructor's relays into the data supplier, the dispatcher's notifications to one receiver
// of each kind and the step choice, which keeps the step. Against the bare backend's tick in the same
// run; the page ticks ten times a second on the GUI thread.

#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingBackendDriver.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/manual_balancing/EngineTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QtTest>

using namespace manual_balancing;
using namespace tovren::test;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancing;
using UpdateDispatcher = tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher;

namespace {

// Both update overloads raise the same counter, so one class serves the rpm, unbalance and
// weight-position registrations whichever overload each of them calls.
class CountingReceiver : public QObject, public tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface
{
public:
    QObject* object() override { return this; }
    void update(int) override { ++count; }
    void update() override { ++count; }
    int count = 0;
};

// Feeds what the rotor measures until the averages are valid.
bool fill(PreBalancingManualBalancing& backend, manual_balancing::test::LinearRotor& rotor, QTimer* clock)
{
    // The bound of 60 ticks ends the loop when the averages never become valid. Each round hands
    // over a fresh measurement before the clock fires, and validity is asked only after the tick.
    // The result is a bool because QVERIFY returns without a value and so can't be used in here;
    // the caller verifies it.
    for (int tick = 0; tick < 60; ++tick) {
        backend.updateUnbalance(Unbalance(rotor.measure(backend.weightPositions())));
        if (!TimerProbe::fire(clock))
            return false;
        if (backend.status().isUnbalanceMeasurementValid())
            return true;
    }
    return false;
}

} // namespace

class BenchPreBalancingInstructor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void measuringTick_data();
    void measuringTick();
};

void BenchPreBalancingInstructor::measuringTick_data()
{
    // The column's name and type must match the QFETCH in measuringTick, which runs once for each
    // row.
    QTest::addColumn<bool>("throughInstructor");
    QTest::newRow("bare backend") << false;
    QTest::newRow("through the instructor") << true;
}

void BenchPreBalancingInstructor::measuringTick()
{
    QFETCH(bool, throughInstructor);
    // Counts on across all iterations and is never reset, so the speed keeps alternating however
    // often QBENCHMARK repeats its body.
    int tickCount = 0;
    if (!throughInstructor) {
        BackendDriver driver(onePlaneAngularSettings());
        makeOnePlaneRotor(driver.rotor);
        driver.run("feed rpm=450 start confirm fill");
        QCOMPARE(driver.backend.state(), InitialPosition_Measurement);
        // One receiver on each of the backend's signals, as the backend's own benchmark has them.
        QObject receivers;
        int received = 0;
        const auto count = [&received] { ++received; };
        tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface& backend = driver.backend;
        connectOneReceiverEach(backend, receivers, count);
        QTimer* clock = driver.clock();
        // Measured once ahead of the loop, so the rotor's calculation stays out of the timed part;
        // each tick derives its unbalance from this base and the tick number.
        const XYValues base = driver.measure(driver.backend.weightPositions());
        // The speed differs from the previous one on every tick: after the 450 of the set-up, tick
        // 1 gives 451, tick 2 gives 450, tick 3 gives 451.
        QBENCHMARK {
            ++tickCount;
            driver.backend.updateRotationSpeed(RotationSpeed(450 + tickCount % 2));
            driver.backend.updateUnbalance(driftedUnbalance(base, tickCount));
            TimerProbe::fire(clock);
        }
        // Had the ticks moved the backend on to another state, the figure would no longer be that
        // of a measuring tick.
        QCOMPARE(driver.backend.state(), InitialPosition_Measurement);
        QVERIFY(received > 0);
        return;
    }

    InstructorRig rig;
    // The cast reaches the concrete backend, whose update calls and child timer are used below; a
    // null result ends the test at the next line.
    auto* backend = qobject_cast<PreBalancingManualBalancing*>(rig.instructor->application());
    QVERIFY(backend);
    backend->storageInterface()->changeCurrentSettings(onePlaneAngularSettings());
    passEventLoop();
    manual_balancing::test::LinearRotor rotor;
    rotor.initial = {std::complex<double>(-50, 60), std::complex<double>(30, 40)};
    rotor.matrix = {std::complex<double>(80, 30), std::complex<double>(15, -5), std::complex<double>(-8, 12),
                    std::complex<double>(60, -20)};
    // Takes the rotor with its values already filled in, so it has to follow the two assignments.
    makeOnePlaneRotor(rotor);
    // The clock is found by its object name, so renaming the timer in the backend fails the check
    // below. Firing it by hand ties each tick to one iteration instead of to elapsed time.
    QTimer* clock = backend->findChild<QTimer*>(QStringLiteral("engineClockTimer"));
    QVERIFY(clock);
    // From here the set-up takes the steps that the bare run's script names: feed, speed 450,
    // start, confirm, fill.
    backend->updateUnbalance(Unbalance(rotor.measure(backend->weightPositions())));
    backend->updateRotationSpeed(RotationSpeed(450));
    QVERIFY(backend->startPreBalancing());
    // Confirms with the positions the backend itself reports, so the weights count as already in
    // place.
    QVERIFY(backend->nextStateWithWeightPositions(backend->weightPositions()));
    QVERIFY(fill(*backend, rotor, clock));
    QCOMPARE(backend->state(), InitialPosition_Measurement);
    const int shown = InstructorRig::shown();
    QCOMPARE(shown, step("SA_WAIT_MEASUREMENT_VALID"));

    // Declared after the rig, so the receivers are destroyed before it.
    CountingReceiver rpm;
    CountingReceiver unbalance;
    CountingReceiver positions;
    QVERIFY(UpdateDispatcher::registerRpmDispatchee(&rpm));
    QVERIFY(UpdateDispatcher::registerUnbalanceDispatchee(&unbalance));
    QVERIFY(UpdateDispatcher::registerWeightPositionDispatchee(&positions));
    // Taken before the loop and compared after it: a state left and entered again would pass the
    // check of state() alone, but not this one.
    const int entered = rig.instructor->enteredStateCount();

    const XYValues base = rotor.measure(backend->weightPositions());
    // The same three calls as in the bare run, so the two rows differ by what the instructor adds.
    QBENCHMARK {
        ++tickCount;
        backend->updateRotationSpeed(RotationSpeed(450 + tickCount % 2));
        backend->updateUnbalance(driftedUnbalance(base, tickCount));
        TimerProbe::fire(clock);
    }
    QCOMPARE(backend->state(), InitialPosition_Measurement);
    QCOMPARE(rig.instructor->enteredStateCount(), entered);
    QVERIFY(unbalance.count > 0);
    QVERIFY(rpm.count > 0);
    // The step choice ran: it relays the positions of a started cycle.
    QVERIFY(positions.count > 0);
}

QUORVEL_TEST_MAIN(BenchPreBalancingInstructor)

#include "bench_prebalancing_instructor.moc"
