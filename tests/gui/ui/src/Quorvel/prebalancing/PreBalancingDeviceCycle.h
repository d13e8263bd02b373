#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "host/DemoPreBalancingKeys.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "platform/sim/SimPreBalancingOperator.h"
#include "tests/support/SimDeviceSteps.h"

#include <functional>

namespace tovren::test {

// One simulation step of the device's rotor at the given rotation speed, with what the device then says.
inline void stepSimRotor(const tovren::Application::sim::SimDevicePtr& device, unsigned rpm)
{
    tovren::Application::sim::SimBalancingApplication* block = device->simBalancing();
    block->rotor()->setTargetRotationSpeed(rpm);
    block->advance(tovren::Application::sim::SimBalancingApplication::DefaultReportIntervalMs);
    answerAll(device);
}

// Runs the rotor at speed until the backend's measurement is valid; false when it never is.
inline bool fillSimMeasurement(const tovren::Application::sim::SimDevicePtr& device,
                               const Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface& backend)
{
    for (int i = 0; i < 60; ++i) {
        stepSimRotor(device, 450);
        if (backend.status().isUnbalanceMeasurementValid())
            return true;
    }
    return false;
}

// The operator at a KTR410 whose calculation runs on the device: runs the rotor up and down when the
// step asks, presses the keys the steps offer (through the given click) and saves at the end. Every
// command and the engine's notifications travel through the backend and arrive after the device's
// answer delay.
class PreBalancingDeviceCycle
{
public:
    using Action = Quorvel::menu::CMenuActions::MenuAction;

    PreBalancingDeviceCycle(tovren::Application::sim::SimDevicePtr device,
                            Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface* backend,
                            std::function<void(Action)> click)
        : m_device(std::move(device)), m_pBackend(backend), m_click(std::move(click))
    {
        m_device->simBalancing()->rotor()->setRampRate(0.0);
    }

    void answerAll() { tovren::test::answerAll(m_device); }
    void click(Action action) { m_click(action); }
    void step(unsigned rpm) { stepSimRotor(m_device, rpm); }
    bool fill() { return fillSimMeasurement(m_device, *m_pBackend); }

    // From Idle to the saved end; false when the engine ended elsewhere.
    bool run()
    {
        using Operator = tovren::Application::sim::SimPreBalancingOperator;
        Operator player;
        for (int turn = 0; turn < 1000; ++turn) {
            const Operator::Move move = player.next(m_pBackend->state(),
                                                    m_pBackend->status().isUnbalanceMeasurementValid(),
                                                    m_pBackend->rotationSpeed().rpm());
            if (move.done || move.failed)
                return move.done;
            if (move.rpm != Operator::KeepSpeed)
                step(unsigned(move.rpm));
            if (move.command != Operator::NoCommand)
                m_click(tovren::Oxma::preBalancingKeyOf(move.command));
            answerAll();
        }
        return false;
    }

private:
    tovren::Application::sim::SimDevicePtr m_device;
    Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface* m_pBackend = nullptr;
    std::function<void(Action)> m_click;
};

} // namespace tovren::test
