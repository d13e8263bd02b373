#pragma once

#include "manual_balancing/ManualBalancingState.h"

namespace tovren::Application::sim {

// The operator at the simulated rotor during a pre-balancing cycle: in each state of the engine, what
// speed to run the rotor at and which key of the step to press. Tests drive it step by step and the
// demo live; both then play the same cycle, from Idle through the compensation run to the saved end.
class SimPreBalancingOperator
{
public:
    // The keys the workflow's steps offer for each of these moves.
    enum Command { NoCommand, Enter, NextWithWeight, Next, SaveAndExit };

    struct Move
    {
        int rpm = KeepSpeed; // KeepSpeed: the rotor is left as it runs
        Command command = NoCommand;
        bool done = false;   // back in Idle after the result was saved
        bool failed = false; // the engine fell into its error state
    };

    static constexpr int KeepSpeed = -1;
    static constexpr int RunSpeed = 450;

    // The next move in that state; `measurementValid` is the engine's unbalance measurement and `rpm`
    // the rotation speed the device reports. A step is confirmed only on the rotor it needs, however
    // long the rotor takes to get there.
    Move next(manual_balancing::ManualBalancingState state, bool measurementValid, unsigned rpm);

    bool hasSaved() const { return m_saved; }
    void reset() { m_saved = false; }

private:
    bool m_saved = false;
};

} // namespace tovren::Application::sim
