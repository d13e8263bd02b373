#pragma once

#include "manual_balancing/StateMachineBase.h"

#include <cstdint>

namespace manual_balancing {

// The state vector and the transition table of the balancing cycle: a top state and the remembered
// sub-state of each of the four composites.
class StateMachineGenerated : public StateMachineBase
{
public:
    using StateMachineBase::StateMachineBase;

    // The first call enters Idle; every call runs the reset of a run.
    void start();
    bool isStarted() const { return m_started != 0; }

    bool dispatch(StateMachineEvent event) override;
    ManualBalancingState currentState() const override;

    // The name of 0..22 (22: the empty text); the empty text for any other value.
    static const char* stateNameOf(int state);

protected:
    struct StateVector
    {
        int32_t top = NoState;
        int32_t compensation = NoState;
        int32_t initialPosition = NoState;
        int32_t reBalancing = NoState;
        int32_t testUnbalance = NoState;
    };

    enum class Guard { None, A, B, C, D, NotD, CAndE, CAndNotE, CAndD, CAndNotD };
    using Action = void (StateMachineBase::*)();

    struct Transition
    {
        ManualBalancingState source;
        StateMachineEvent event;
        Guard guard;
        Action actions[4];
        ManualBalancingState target;
        // A composite's sub-state put back when the row leaves it; NoState for none.
        ManualBalancingState resetSubState;
    };

    bool holds(Guard guard) const;
    static ManualBalancingState compositeOf(int32_t state);
    static int32_t* subStateOf(StateVector& vector, int32_t composite);
    static const Transition* transitions(int& count);

    int32_t m_started = 0;
    StateVector m_current;
    StateVector m_next;

private:
    // False when no row of the source matches the event, or none whose guard holds.
    bool fire(ManualBalancingState source, StateMachineEvent event, bool* hasRow);
    void enter(ManualBalancingState state);
};

} // namespace manual_balancing
