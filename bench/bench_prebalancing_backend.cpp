// The in-process pre-balancing backend on the GUI thread, each figure against the bare engine in the
// same run: the clock's tick in a measuring state, and the operator command that starts the screw
// search of a plane with three screws; and the bare search's slowest targets at the most positions
// the store accepts (with the default masses and with the most a search takes) and at the next usual
// count above.

#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"
#include "manual_balancing/ScrewSearchTable.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingBackendDriver.h"
#include "tests/manual_balancing/EngineTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <complex>
#include <limits>

using namespace manual_balancing;
using namespace tovren::test;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
using tovren::Quorvel::prebalancing::PreBalancingScrewLimits;
using Complex = std::complex<double>;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One plane with three screws from the default list in the given number of positions.
Settings threeScrews(int positions)
{
    Settings settings = onePlaneAngularSettings();
    ScrewCompensationSettings* screws = settings.getPlane1().getOrCreateScrewCompensationSettings();
    screws->setParameter1(static_cast<uint16_t>(positions));
    screws->setParameter2(3);
    return settings;
}

// A part that reacts linearly to the screws, each a mass in a hole counted clockwise from hole 1,
// and needs a compensation of 1.37 at 101.3 degrees.
XYValues screwPart(const WeightPositions& positions, int holes)
{
    const Complex coefficient(40, 20);
    const Complex initial = -coefficient * std::polar(1.37, 101.3 * kPi / 180.0);
    Complex placed;
    const PlaneWeightPositions& plane = positions.plane1();
    for (unsigned i = 0; i < plane.size(); ++i) {
        const double angle = (plane.at(i)->position() - 1.0) * 2.0 * kPi / holes;
        placed += std::polar(plane.at(i)->value(), angle);
    }
    const Complex measured = initial + coefficient * placed;
    return XYValues(measured.real(), measured.imag(), measured.real(), measured.imag());
}

// A backend in the test-unbalance measurement of a three-screw plane, the measurement valid: the
// operator's next step runs the screw search.
void prepareScrewSearch(BackendDriver& driver, int holes)
{
    driver.measure = [holes](const WeightPositions& positions) { return screwPart(positions, holes); };
    driver.run("feed rpm=450 start confirm fill next rpm=0 rpm=450 fill");
    QCOMPARE(driver.backend.state(), TestUnbalance_Measurement);
}

} // namespace

class BenchPreBalancingBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void measuringTick_data();
    void measuringTick();
    void screwSearchCommand_data();
    void screwSearchCommand();
    void slowestScrewSearch_data();
    void slowestScrewSearch();
};

void BenchPreBalancingBackend::measuringTick_data()
{
    QTest::addColumn<bool>("throughBackend");
    QTest::addColumn<bool>("moving");
    QTest::newRow("bare engine, steady") << false << false;
    QTest::newRow("backend, steady") << true << false;
    QTest::newRow("bare engine, moving averages") << false << true;
    QTest::newRow("backend, moving averages") << true << true;
}

void BenchPreBalancingBackend::measuringTick()
{
    QFETCH(bool, throughBackend);
    QFETCH(bool, moving);
    int step = 0;
    if (!throughBackend) {
        manual_balancing::test::EngineDriver engine(onePlaneAngularSettings());
        makeOnePlaneRotor(engine.rotor);
        engine.run("feed rpm=450 start");
        QVERIFY(engine.app->nextStateWithWeightPositions(engine.app->getWeightPositions()));
        engine.run("fill");
        QCOMPARE(engine.app->getState(), InitialPosition_Measurement);
        // Nobody listens to the bare engine.
        engine.app->setClient(nullptr);
        const XYValues base = engine.rotor.measure(engine.app->getWeightPositions());
        QBENCHMARK {
            if (moving)
                engine.app->onUnbalanceReceived(driftedUnbalance(base, ++step));
            engine.app->tick();
        }
        QCOMPARE(engine.app->getState(), InitialPosition_Measurement);
        return;
    }

    BackendDriver driver(onePlaneAngularSettings());
    makeOnePlaneRotor(driver.rotor);
    driver.run("feed rpm=450 start confirm fill");
    QCOMPARE(driver.backend.state(), InitialPosition_Measurement);
    // One receiver on each of the backend's signals.
    QObject receivers;
    int received = 0;
    PreBalancingManualBalancingApplicationInterface& backend = driver.backend;
    auto count = [&received] { ++received; };
    connectOneReceiverEach(backend, receivers, count);
    QTimer* clock = driver.clock();
    const XYValues base = driver.measure(backend.weightPositions());
    QBENCHMARK {
        if (moving)
            backend.updateUnbalance(driftedUnbalance(base, ++step));
        TimerProbe::fire(clock);
    }
    QCOMPARE(backend.state(), InitialPosition_Measurement);
    QVERIFY(!moving || received > 0);
}

void BenchPreBalancingBackend::screwSearchCommand_data()
{
    QTest::addColumn<int>("holes");
    QTest::addColumn<bool>("throughBackend");
    for (int holes : {12, 36, PreBalancingScrewLimits::kMaxScrewPositions}) {
        QTest::addRow("%d holes, bare search", holes) << holes << false;
        QTest::addRow("%d holes, backend command", holes) << holes << true;
    }
}

// Timed by hand: every run of the command needs a run brought to the step first. The best of a few
// runs is reported, the figure least disturbed by the other work of a shared machine.
void BenchPreBalancingBackend::screwSearchCommand()
{
    QFETCH(int, holes);
    QFETCH(bool, throughBackend);
    const int runs = holes > 36 ? 3 : 10;
    double best = std::numeric_limits<double>::max();
    // The vector the engine searches for, for the bare search of the same target.
    PolarVector compensation;
    for (int run = 0; run < runs; ++run) {
        BackendDriver driver(threeScrews(holes));
        prepareScrewSearch(driver, holes);
        if (!throughBackend && run > 0)
            break;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(driver.backend.nextState());
        best = std::min(best, clock.nsecsElapsed() / 1e6);
        QCOMPARE(driver.backend.state(), Compensation_RPMStop);
        const WeightInfo info = driver.backend.compensationResults().plane1();
        QCOMPARE(info.weightPositions().size(), 3u);
        compensation = info.getCompensationVector();
    }
    if (!throughBackend) {
        const FixedPositionPlaneWeightInfoCalculator calculator(defaultScrewMasses(), 3, static_cast<uint32_t>(holes));
        best = std::numeric_limits<double>::max();
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            const WeightInfo info = calculator.calculateWeightInfo(compensation);
            best = std::min(best, clock.nsecsElapsed() / 1e6);
            QCOMPARE(info.weightPositions().size(), 3u);
        }
    }
    QTest::setBenchmarkResult(best, QTest::WalltimeMilliseconds);
}

void BenchPreBalancingBackend::slowestScrewSearch_data()
{
    QTest::addColumn<int>("holes");
    QTest::addColumn<int>("masses");
    const int most = PreBalancingScrewLimits::kMaxScrewPositions;
    QTest::addRow("%d holes, default masses", most) << most << 0;
    QTest::addRow("%d holes, %d masses", most, int(ScrewSearchTable::maxMasses)) << most << int(ScrewSearchTable::maxMasses);
    // The next usual division of a flange, 5 degrees.
    QTest::addRow("72 holes, default masses") << 72 << 0;
}

// How long the bare search takes for the target it finds hardest among targets of 0.2 to 5 in all
// directions: the search skips what cannot win, so its time depends on the target. masses 0 is the
// default list, any other count masses graded evenly from 0.3 to 1.0.
void BenchPreBalancingBackend::slowestScrewSearch()
{
    QFETCH(int, holes);
    QFETCH(int, masses);
    std::vector<double> list = defaultScrewMasses();
    if (masses > 1) {
        list.clear();
        for (int i = 0; i < masses; ++i)
            list.push_back(0.3 + 0.7 * i / (masses - 1));
    }
    const FixedPositionPlaneWeightInfoCalculator calculator(list, 3, static_cast<uint32_t>(holes));
    double slowest = 0.0;
    for (double magnitude : {0.2, 0.5, 1.0, 1.37, 2.0, 2.6, 3.0, 3.5, 5.0}) {
        for (double angle = 0.3; angle < 360.0; angle += 23.7) {
            QElapsedTimer clock;
            clock.start();
            const WeightInfo info = calculator.calculateWeightInfo(PolarVector(magnitude, angle));
            slowest = std::max(slowest, clock.nsecsElapsed() / 1e6);
            QCOMPARE(info.weightPositions().size(), 3u);
        }
    }
    QTest::setBenchmarkResult(slowest, QTest::WalltimeMilliseconds);
}

QUORVEL_TEST_MAIN(BenchPreBalancingBackend)

#include "bench_prebalancing_backend.moc"
