#pragma once

#include "common_system/IDateTimeProvider.h"
#include "manual_balancing/Application.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/IClient.h"
#include "manual_balancing/MemoryStorageAdapter.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/StateMachine.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "platform/sim/LinearRotor.h"

#include <QTest>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <complex>

namespace manual_balancing::test {

// The logger every line of the engine goes to.
inline constexpr const char* engineLoggerName = "manual_balancing";

// Writes down every notification, e.g. "state(Idle)", "status(m_rotationSpeedValid=1)" (the fields
// that changed since the last status it heard), "positions(w1=30, w2=180)", "rpm(450)".
class RecordingClient : public IClient
{
public:
    void onStateChanged(ManualBalancingState state) override { calls << QString("state(%1)").arg(stateName(state)); }
    void onWeightPositionsChanged(const WeightPositions& positions) override
    {
        QString text = QString::fromStdString(positions.plane1().toString());
        if (positions.plane2() != positions.plane1())
            text += " | " + QString::fromStdString(positions.plane2().toString());
        calls << QString("positions(%1)").arg(text);
    }
    void onCompensationResultsChanged(const CompensationResults& results) override
    {
        lastResults = results;
        calls << "results";
    }
    void onStatusChanged(const ManualBalancingStatus& status) override
    {
        calls << "status" + QString::fromStdString(diffToString(lastStatus, status));
        lastStatus = status;
    }
    void onRotationSpeedChanged(const RotationSpeed& rotationSpeed) override
    {
        calls << QString("rpm(%1)").arg(rotationSpeed.rpm());
    }
    void onUnbalanceChanged(const Unbalance&) override { calls << "unbalance"; }
    void onXYValuesChanged(const XYValues&) override { calls << "xy"; }
    void onSmoothedUnbalanceChanged(const Unbalance&) override { calls << "smoothedUnbalance"; }
    void onSmoothedXYValuesChanged(const XYValues&) override { calls << "smoothedXY"; }

    // The calls whose name is one of these, e.g. {"state", "status"}.
    QStringList of(const QStringList& names) const
    {
        QStringList result;
        for (const QString& call : calls) {
            const QString name = call.section('(', 0, 0);
            if (names.contains(name))
                result << call;
        }
        return result;
    }
    // The calls a screen acts on: state, status, positions and results.
    QStringList cycleCalls() const { return of({"state", "status", "positions", "results"}); }
    void clear() { calls.clear(); }

    QStringList calls;
    ManualBalancingStatus lastStatus;
    CompensationResults lastResults;
};

// A clock that stands where the test puts it.
class FakeClock : public common_system::IDateTimeProvider
{
public:
    int64_t now() const override { return seconds; }
    int64_t seconds = 1700000000;
};

// The simulation's linear rotor serves the engine's tests as well.
using LinearRotor = tovren::Application::sim::LinearRotor;

// Settings for the tests: weights at free angles on the planes in use.
inline Settings angularSettings(int32_t balancingMethod, int direction = 0, int plane1Direction = 0,
                                int plane2Direction = 0)
{
    Settings settings = makeSettings(balancingMethod == 1 ? 1 : 0);
    settings.setBalancingMethod(balancingMethod);
    settings.setDirection(Direction::fromValue(direction));
    settings.getPlane1().getOrCreateWeightCompensationSettings()->setPlaneDirection(plane1Direction);
    if (PlaneSettings* plane2 = settings.getPlane2())
        plane2->getOrCreateWeightCompensationSettings()->setPlaneDirection(plane2Direction);
    return settings;
}

// One engine with a test's own storage, client, clock and rotor, driven by short scripts such as
// "rpm=450 start next fill next" (see run).
class EngineDriver
{
public:
    using Complex = std::complex<double>;

    explicit EngineDriver(const Settings& settings)
    {
        rotor.initial = {Complex(-50, 60), Complex(30, 40)};
        rotor.matrix = {Complex(80, 30), Complex(15, -5), Complex(-8, 12), Complex(60, -20)};
        storage.setSettings(settings);
        app = dynamic_cast<Application*>(createApplication());
        app->setClient(&client);
        app->setStorage(&storage);
        app->setDateTimeProvider(&clock);
        app->setTickPeriod(app->getTickInterval());
    }
    ~EngineDriver() { destroyApplication(app); }
    EngineDriver(const EngineDriver&) = delete;
    EngineDriver& operator=(const EngineDriver&) = delete;

    StateMachine& machine() { return app->stateMachine(); }

    // What the measuring device sees with the weights the engine has placed.
    void feed()
    {
        app->onXYValuesReceived(frozen ? frozenValues : rotor.measure(app->getWeightPositions()));
    }
    void rpm(uint32_t value) { app->onRotationSpeedReceived(RotationSpeed(value)); }
    // Measures until the averages are valid; false when they never become so.
    bool fill()
    {
        for (int tick = 0; tick < 60; ++tick) {
            feed();
            app->tick();
            if (app->getStatus().isUnbalanceMeasurementValid())
                return true;
        }
        return false;
    }
    // Cycle results of an earlier cycle at the given speed, stored as the operator's storage would.
    void storeResults(int32_t targetRpm)
    {
        CycleResults results;
        results.setTime(clock.seconds);
        results.setTargetRotationSpeed(targetRpm);
        InfluenceMatrix matrix;
        for (int entry = 0; entry < 4; ++entry)
            matrix.setEntry(entry, rotor.matrix[entry]);
        results.setInfluenceMatrix(matrix);
        const std::array<Complex, 2> correction = rotor.correction();
        results.setPlane1CorrectionVector(Vector2D(correction[0].real(), correction[0].imag()));
        results.setPlane2CorrectionVector(Vector2D(correction[1].real(), correction[1].imag()));
        storage.setCycleResults(results);
    }

    // Words: rpm=N, feed, fill, tick, start, rebalance, next, check, save, exit, lock, unlock,
    // error (evError straight to the machine), results or results=N (stored cycle results at 450
    // or N rpm), frozen (the rotor no longer reacts to the weights).
    void run(const QString& script)
    {
        for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
            if (word.startsWith("rpm="))
                rpm(word.mid(4).toUInt());
            else if (word == "feed")
                feed();
            else if (word == "fill")
                QVERIFY2(fill(), "the measurement never became valid");
            else if (word == "tick")
                app->tick();
            else if (word == "start")
                app->startPreBalancing();
            else if (word == "rebalance")
                app->startReBalancing();
            else if (word == "next")
                app->nextState();
            else if (word == "check")
                app->checkWeightPositions();
            else if (word == "save")
                app->saveAndExit();
            else if (word == "exit")
                app->exit();
            else if (word == "lock")
                app->onOutOfLockReceived(OutOfLockIndication{true});
            else if (word == "unlock")
                app->onOutOfLockReceived(OutOfLockIndication{false});
            else if (word == "error")
                machine().dispatch(evError);
            else if (word.startsWith("results"))
                storeResults(word.contains('=') ? word.section('=', 1).toInt() : 450);
            else if (word == "frozen") {
                frozen = true;
                frozenValues = app->getXYValues();
            } else
                QFAIL(qPrintable("unknown script word " + word));
        }
    }

    Application* app = nullptr;
    MemoryStorageAdapter storage;
    RecordingClient client;
    FakeClock clock;
    LinearRotor rotor;
    bool frozen = false;
    XYValues frozenValues;
};

} // namespace manual_balancing::test
