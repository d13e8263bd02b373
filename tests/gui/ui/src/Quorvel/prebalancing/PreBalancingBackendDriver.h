#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingSignalLog.h"
#include "tests/manual_balancing/EngineTestSupport.h"
#include "tests/support/TimerProbe.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace tovren::test {

// The benchmarks' one-plane cycle: weights at free angles on plane 1, the rotor reacting on it only.
inline manual_balancing::Settings onePlaneAngularSettings()
{
    return manual_balancing::test::angularSettings(0);
}

inline void makeOnePlaneRotor(manual_balancing::test::LinearRotor& rotor)
{
    rotor.matrix[1] = 0;
    rotor.mirrored = {true, false};
}

// A drifting measurement keeps the averages moving, so that every tick has something to announce.
inline manual_balancing::Unbalance driftedUnbalance(const manual_balancing::XYValues& base, int step)
{
    const double drift = (step % 50) * 0.2;
    return manual_balancing::Unbalance(manual_balancing::XYValues(base.plane1().x() + drift, base.plane1().y(),
                                                                  base.plane2().x() + drift, base.plane2().y()));
}

// Connects the counter to each of the backend's signals, one receiver per signal, as a page would
// listen to every change.
template <typename Counter>
void connectOneReceiverEach(tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface& backend,
                            QObject& receivers, Counter count)
{
    using Backend = tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
    QObject::connect(&backend, &Backend::stateChanged, &receivers, count);
    QObject::connect(&backend, &Backend::weightPositionsChanged, &receivers, count);
    QObject::connect(&backend, &Backend::weightPositionsFromLastCycleChanged, &receivers, count);
    QObject::connect(&backend, &Backend::compensationResultsChanged, &receivers, count);
    QObject::connect(&backend, &Backend::statusChanged, &receivers, count);
    QObject::connect(&backend, &Backend::rotationSpeedChanged, &receivers, count);
    QObject::connect(&backend, &Backend::unbalanceChanged, &receivers, count);
    QObject::connect(&backend, &Backend::xyValuesChanged, &receivers, count);
    QObject::connect(&backend, &Backend::smoothedUnbalanceChanged, &receivers, count);
    QObject::connect(&backend, &Backend::smoothedXYValuesChanged, &receivers, count);
}

// The in-process backend on its own store, driven only through its slots, its clock timer and its
// store's requests, with the engine tests' linear rotor as the measured part; scripts as the engine
// tests write them ("rpm=450 start next fill next ...").
class BackendDriver
{
public:
    using Complex = std::complex<double>;

    explicit BackendDriver(const manual_balancing::Settings& settings)
    {
        rotor.initial = {Complex(-50, 60), Complex(30, 40)};
        rotor.matrix = {Complex(80, 30), Complex(15, -5), Complex(-8, 12), Complex(60, -20)};
        passEventLoop(); // the store's initialisation
        storage()->changeCurrentSettings(settings);
        passEventLoop();
    }

    tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface* storage()
    {
        return backend.storageInterface();
    }
    QTimer* clock() { return backend.findChild<QTimer*>(QStringLiteral("engineClockTimer")); }
    void tick() { QVERIFY(TimerProbe::fire(clock())); }

    // What the measuring device sees with the weights the engine has placed.
    void feed() { backend.updateUnbalance(manual_balancing::Unbalance(measure(backend.weightPositions()))); }
    // Measures until the averages are valid; false when they never become so.
    bool fill()
    {
        for (int tick = 0; tick < 60; ++tick) {
            feed();
            if (!TimerProbe::fire(clock()))
                return false;
            if (backend.status().isUnbalanceMeasurementValid())
                return true;
        }
        return false;
    }

    // Words: rpm=N, feed, fill, tick, start, rebalance, next, confirm (next with the proposed
    // positions), save, cancel.
    void run(const QString& script)
    {
        for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
            if (word.startsWith("rpm="))
                backend.updateRotationSpeed(manual_balancing::RotationSpeed(word.mid(4).toUInt()));
            else if (word == "feed")
                feed();
            else if (word == "fill")
                QVERIFY2(fill(), "the measurement never became valid");
            else if (word == "tick")
                tick();
            else if (word == "start")
                QVERIFY(backend.startPreBalancing());
            else if (word == "rebalance")
                QVERIFY(backend.startReBalancing());
            else if (word == "next")
                QVERIFY(backend.nextState());
            else if (word == "confirm")
                QVERIFY(backend.nextStateWithWeightPositions(backend.weightPositions()));
            else if (word == "save")
                QVERIFY(backend.saveAndExit());
            else if (word == "cancel")
                QVERIFY(backend.cancel());
            else
                QFAIL(qPrintable("unknown script word " + word));
        }
    }

    tovren::Quorvel::prebalancing::PreBalancingManualBalancing backend;
    manual_balancing::test::LinearRotor rotor;
    // The part as measured; the rotor unless a test measures otherwise.
    std::function<manual_balancing::XYValues(const manual_balancing::WeightPositions&)> measure =
        [this](const manual_balancing::WeightPositions& positions) { return rotor.measure(positions); };
};

} // namespace tovren::test
