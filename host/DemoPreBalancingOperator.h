#pragma once

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/sim/SimPreBalancingOperator.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tovren::Application::sim {
class SimBalancingApplication;
}

namespace tovren::Quorvel::prebalancing {
class PreBalancingContainer;
}

namespace tovren::Oxma {

// Plays the operator of the demo at the pre-balancing page of the simulated KTR410: loads the stored
// settings of the cycle, runs and stops the rotor when the step asks for it and gives the step's
// commands through the moderator's click slot, as the step's soft keys do. Each step entered is
// logged with the engine's state. The cycle ends when the result is saved and the page has gone, or
// when the engine fails.
class DemoPreBalancingOperator : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Running, Saved, Failed };

    DemoPreBalancingOperator(Quorvel::prebalancing::PreBalancingContainer* container,
                             Application::sim::SimBalancingApplication* block, QObject* parent = nullptr);

    // Starts a cycle on the stored settings of that id; false when the page has no workflow to run.
    bool runCycle(int settingsId, bool onePlane);
    Outcome outcome() const { return m_outcome; }

signals:
    void clicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);

private:
    void onTick();
    void onStateEntered(const Quorvel::FSMState2& record);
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
    Outcome m_outcome = Running;
};

} // namespace tovren::Oxma
