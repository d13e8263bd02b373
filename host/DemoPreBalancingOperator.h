#pragma once

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/sim/SimPreBalancingOperator.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

namespace tovren::Application::sim {
class SimBalancingApplication;
}

namespace tovren::Quorvel::prebalancing {
class PreBalancingContainer;
}

namespace tovren::Oxma {

// Plays the operator of the demo at the pre-balancing page of the simulated KTR410: loads the stored
// settings of the cycle, runs and stops the rotor when the step asks for it and presses the step's
// soft key for each command, once the device reports the rotor where the step needs it. Each step entered is logged with the engine's state, and each step is
// announced once per engine state it shows (a measuring one also once measured), on the operator's
// first turn at it, for a look at it. The cycle ends when the
// result is saved and the page has gone, or when the engine fails.
class DemoPreBalancingOperator : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Running, Saved, Failed };

    DemoPreBalancingOperator(Quorvel::prebalancing::PreBalancingContainer* container,
                             Application::sim::SimBalancingApplication* block, QObject* parent = nullptr);

    // What the operator looks at: the step's name (as the selection names it), the engine's state, and
    // the step's number among the cycle's steps, as the page's header counts them.
    struct StepLook
    {
        QString step;
        QString state;
        int number = 0;
        int count = 0;
    };

    // Called once per step number, step and engine state, on the operator's first turn at it (its
    // screen and keys in place), before it acts. A cycle of two planes runs the same steps for each
    // plane; their numbers tell them apart.
    void setStepLook(std::function<void(const StepLook& look)> look) { m_look = std::move(look); }

    // Starts a cycle on the stored settings of that id; false when the page has no workflow to run.
    bool runCycle(int settingsId);
    Outcome outcome() const { return m_outcome; }

private:
    // Presses and releases the soft key that carries the action; false while the step offers none.
    bool press(Quorvel::menu::CMenuActions::MenuAction action);
    void onTick();
    void onStateEntered(const Quorvel::FSMState2& record);
    // Announces the step shown for a look, once per step, engine state and validity of a measurement.
    void lookAtStep(manual_balancing::ManualBalancingState state, bool measured);
    void finish(Outcome outcome);

    QPointer<Quorvel::prebalancing::PreBalancingContainer> m_pContainer;
    Application::sim::SimBalancingApplication* m_pBlock = nullptr;
    Application::sim::SimPreBalancingOperator m_player;
    QTimer m_ticks;
    int m_settingsId = 0;
    bool m_settingsLoaded = false;
    // After a command the engine's answer is awaited for a few ticks before the next move.
    int m_stateAtCommand = -1;
    int m_waitedTicks = 0;
    // Ticks a command has waited for its key.
    int m_keyTicks = 0;
    std::function<void(const StepLook&)> m_look;
    QSet<QString> m_looked;
    Outcome m_outcome = Running;
};

} // namespace tovren::Oxma
