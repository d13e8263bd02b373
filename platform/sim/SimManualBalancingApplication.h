#pragma once

#include "manual_balancing/IApplication.h"
#include "manual_balancing/IClient.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/sim/LinearRotor.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace tovren::Application::sim {

class SimAnswerScript;
class SimBalancingApplication;
class SimManualBalancingStorage;

// The manual-balancing calculation of a simulated KTR410: an engine of its own (not the library's)
// on the device's store. The device takes commands only while its module is in pre-balancing
// (state 4) and its answer script takes them: a command then returns the engine's answer, and what
// the engine reports follows after the device's answer delay, in the order of the commands. Leaving
// pre-balancing ends the device's cycle. Each simulation step (SimBalancingApplication::advance)
// feeds the engine the rotor's rotation speed and the XY values that a linear rotor gives for the
// weights the engine has in use, and ticks it; the balancing block's rotor shows that unbalance too.
class SimManualBalancingApplication : public ManualBalancingApplication, public manual_balancing::IClient
{
    Q_OBJECT

public:
    // The block is the parent; the script belongs to the device and outlives this object.
    SimManualBalancingApplication(SimAnswerScript* script, SimBalancingApplication* block);
    ~SimManualBalancingApplication() override;

    // ManualBalancingApplication
    // True while the device is connected.
    bool activate() override;
    manual_balancing::WeightPositionsCheckResult
    weightPositionsCheckResult(const manual_balancing::WeightPositions& positions) const override;
    bool changeState(manual_balancing::ManualBalancingStateEvent event) override;
    bool startPreBalancing() override;
    bool startReBalancing() override;
    bool nextState() override;
    bool nextStateWithWeightPositions(const manual_balancing::WeightPositions& positions) override;
    bool checkWeightPositions() override;
    bool cancel() override;
    bool saveAndExit() override;
    bool updateWeightPositions(const manual_balancing::WeightPositions& positions) override;
    ManualBalancingStorage* storage() const override;

    SimManualBalancingStorage* simStorage() const { return m_pStorage; }
    // Script: how the part reacts to the weights.
    LinearRotor* linearRotor() { return &m_rotor; }
    // What the library asked, oldest first, e.g. "startPreBalancing", "changeState(4)",
    // "nextStateWithWeightPositions(w1=0, w2=180 | ???)"; refused ones too.
    QStringList commands() const { return m_commands; }
    int activateCount() const { return m_activateCount; }

    // One simulation step of ms milliseconds; nothing outside pre-balancing.
    void step(int ms);

    // manual_balancing::IClient: what the engine tells is kept for the device's next report.
    void onStateChanged(manual_balancing::ManualBalancingState state) override;
    void onWeightPositionsChanged(const manual_balancing::WeightPositions& positions) override;
    void onCompensationResultsChanged(const manual_balancing::CompensationResults& results) override;
    void onStatusChanged(const manual_balancing::ManualBalancingStatus& status) override;
    void onRotationSpeedChanged(const manual_balancing::RotationSpeed& rotationSpeed) override;
    void onUnbalanceChanged(const manual_balancing::Unbalance& unbalance) override;
    void onXYValuesChanged(const manual_balancing::XYValues& values) override;
    void onSmoothedUnbalanceChanged(const manual_balancing::Unbalance& unbalance) override;
    void onSmoothedXYValuesChanged(const manual_balancing::XYValues& values) override;

private:
    bool isInPreBalancing() const;
    // Keeps the command; runs it on the engine when the device takes commands now.
    bool command(const QString& text, const std::function<bool()>& run);
    // What the engine told since the last report, as one report: an answer after the delay, or a
    // report of the device's own in the order of what it said before.
    void reportAsAnswer();
    void reportInOrder();
    std::function<void()> takeNotifications();
    void onModuleStateChanged();

    SimAnswerScript* m_pScript = nullptr;
    SimBalancingApplication* m_pBlock = nullptr;
    SimManualBalancingStorage* m_pStorage = nullptr;
    std::unique_ptr<manual_balancing::IApplication> m_pEngine;
    LinearRotor m_rotor;
    QList<std::function<void()>> m_notifications;
    QStringList m_commands;
    int m_activateCount = 0;
    bool m_wasInPreBalancing = false;
};

} // namespace tovren::Application::sim
