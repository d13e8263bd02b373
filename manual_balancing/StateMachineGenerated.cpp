/*
 * Drives the balancing cycle from a constant table of transitions. dispatch copies m_current to
 * m_next and lets fire search the rows of the active sub-state and, if none names the event, those
 * of the composite around it. The first row whose guard holds runs its actions and writes its
 * target to m_next, which dispatch then makes current. Until that moment currentState still
 * reports the source state, also to the actions. start has to run first; before it, dispatch
 * ignores events.
 */
#include "manual_balancing/StateMachineGenerated.h"

namespace manual_balancing {

// Row order matters, because fire takes the first row with a matching source and event whose guard
// holds. A row whose source is a composite serves those of its sub-states that have no row of
// their own for the event.
const StateMachineGenerated::Transition* StateMachineGenerated::transitions(int& count)
{
    using G = Guard;
    using M = StateMachineGenerated;
    // Unfilled action slots are null and fire skips them. Rows sharing source and event form a
    // choice: with a valid measurement, evNextState in TestUnbalance_Measurement leads to
    // TestUnbalance_RPMStop while a second test run is pending and to Compensation_RPMStop
    // otherwise. In the latter case the last column also returns the remembered sub-state of
    // TestUnbalance to TestUnbalance_RPMStop.
    static const Transition table[] = {
        {Idle, evStartPreBalancing, G::None, {&M::enterPreBalancing}, InitialPosition_Idle, NoState},
        {Idle, evStartReBalancing, G::B, {&M::enterReBalancing}, ReBalancing_Idle, NoState},
        {Idle, evStartReBalancing, G::A, {&M::enterReBalancing}, ReBalancing_Measurement, NoState},
        {Idle, evExit, G::None, {&M::resetRun}, Idle, NoState},

        {InitialPosition_Idle, evNextState, G::D, {&M::acceptTargetRotationSpeed, &M::restartAveraging},
         InitialPosition_Measurement, NoState},
        {InitialPosition_Idle, evNextState, G::NotD, {}, InitialPosition_RPMStart, NoState},
        {InitialPosition_RPMStart, evNextState, G::D, {&M::acceptTargetRotationSpeed, &M::restartAveraging},
         InitialPosition_Measurement, NoState},
        {InitialPosition_Measurement, evNextState, G::C, {&M::storeInitialRun, &M::proposeTestWeights},
         TestUnbalance_RPMStop, InitialPosition_Idle},
        {InitialPosition, evExit, G::None, {&M::resetRun}, Idle, NoState},

        {TestUnbalance_SetWeights, evCheckWeightPositions, G::None, {}, TestUnbalance_CustomizeWeightPositions, NoState},
        {TestUnbalance_SetWeights, evNextState, G::None, {}, TestUnbalance_RPMStart, NoState},
        {TestUnbalance_SetWeights, evRpmChanged, G::D, {&M::restartAveraging}, TestUnbalance_Measurement, NoState},
        {TestUnbalance_RPMStart, evRpmChanged, G::D, {&M::restartAveraging}, TestUnbalance_Measurement, NoState},
        {TestUnbalance_RPMStop, evRpmChanged, G::A, {}, TestUnbalance_RPMStop, NoState},
        {TestUnbalance_RPMStop, evRpmChanged, G::B, {}, TestUnbalance_SetWeights, NoState},
        {TestUnbalance_CustomizeWeightPositions, evNextState, G::None, {}, TestUnbalance_RPMStart, NoState},
        {TestUnbalance_CustomizeWeightPositions, evRpmChanged, G::A, {}, TestUnbalance_RPMStop, NoState},
        {TestUnbalance_Measurement, evNextState, G::CAndE, {&M::takeTestRun, &M::nextTestPlane, &M::proposeTestWeights},
         TestUnbalance_RPMStop, NoState},
        {TestUnbalance_Measurement, evNextState, G::CAndNotE,
         {&M::takeTestRun, &M::calculateTargets, &M::proposeCompensation, &M::publishCalculationFlags},
         Compensation_RPMStop, TestUnbalance_RPMStop},
        {TestUnbalance, evError, G::None, {}, ErrorState, NoState},
        {TestUnbalance, evExit, G::None, {&M::resetRun}, Idle, NoState},

        {ReBalancing_Idle, evNextState, G::None, {&M::loadCycleResults}, ReBalancing_RPMStart, NoState},
        {ReBalancing_Idle, evRpmChanged, G::D, {&M::restartAveraging}, ReBalancing_Measurement, NoState},
        {ReBalancing_Idle, evRpmChanged, G::NotD, {}, ReBalancing_Idle, NoState},
        {ReBalancing_RPMStart, evRpmChanged, G::D, {&M::restartAveraging}, ReBalancing_Measurement, NoState},
        {ReBalancing_Measurement, evCheckWeightPositions, G::None, {}, ReBalancing_RPMStopCheckWeights, NoState},
        {ReBalancing_Measurement, evNextState, G::C,
         {&M::takeReBalancingRun, &M::calculateTargets, &M::proposeCompensation, &M::publishCalculationFlags},
         Compensation_RPMStop, ReBalancing_Idle},
        {ReBalancing_RPMStopCheckWeights, evRpmChanged, G::B, {}, ReBalancing_Idle, NoState},
        {ReBalancing, evError, G::None, {}, ErrorState, NoState},
        {ReBalancing, evExit, G::None, {&M::resetRun}, Idle, NoState},

        {Compensation_SetWeights, evNextState, G::None, {}, Compensation_RPMStart, NoState},
        {Compensation_SetWeights, evRpmChanged, G::D, {&M::restartAveraging}, Compensation_Measurement, NoState},
        {Compensation_RPMStart, evRpmChanged, G::D, {&M::restartAveraging}, Compensation_Measurement, NoState},
        {Compensation_RPMStop, evRpmChanged, G::B, {}, Compensation_SetWeights, NoState},
        {Compensation_Measurement, evSaveAndExit, G::C, {&M::saveCycleResults, &M::resetRun}, Idle,
         Compensation_RPMStop},
        {Compensation, evStartReBalancing, G::CAndD, {&M::saveCycleResults, &M::resumeReBalancing},
         ReBalancing_Measurement, NoState},
        {Compensation, evStartReBalancing, G::CAndNotD, {&M::saveCycleResults, &M::resumeReBalancing},
         ReBalancing_Idle, NoState},
        {Compensation, evError, G::None, {}, ErrorState, NoState},
        {Compensation, evExit, G::None, {&M::resetRun}, Idle, NoState},

        {ErrorState, evExit, G::None, {&M::resetRun}, Idle, NoState},
    };
    count = static_cast<int>(sizeof(table) / sizeof(table[0]));
    return table;
}

const char* StateMachineGenerated::stateNameOf(int state)
{
    // Keeps negative values, NoState and whatever lies above it away from stateName.
    if (state < 0 || state >= NoState)
        return "";
    return stateName(state);
}

void StateMachineGenerated::start()
{
    // A repeated call leaves the state vector as it is, so a cycle in progress keeps its state and
    // only resetRun below is repeated.
    if (!m_started) {
        m_current.top = Idle;
        m_current.compensation = Compensation_RPMStop;
        m_current.initialPosition = InitialPosition_Idle;
        m_current.reBalancing = ReBalancing_Idle;
        m_current.testUnbalance = TestUnbalance_RPMStop;
        m_next = m_current;
        m_started = 1;
    }
    // Comes after the vector is set, so on the first call the reset already finds the machine in
    // Idle.
    resetRun();
}

// For a composite top state the answer is its remembered sub-state. Before start the top is
// NoState, which ends in the default branch.
ManualBalancingState StateMachineGenerated::currentState() const
{
    switch (m_current.top) {
    case Idle:
    case ErrorState:
        return static_cast<ManualBalancingState>(m_current.top);
    case Compensation:
        return static_cast<ManualBalancingState>(m_current.compensation);
    case InitialPosition:
        return static_cast<ManualBalancingState>(m_current.initialPosition);
    case ReBalancing:
        return static_cast<ManualBalancingState>(m_current.reBalancing);
    case TestUnbalance:
        return static_cast<ManualBalancingState>(m_current.testUnbalance);
    default:
        return NoState;
    }
}

// Idle, ErrorState and the composites themselves give NoState, which enter reads as a state
// without a parent.
ManualBalancingState StateMachineGenerated::compositeOf(int32_t state)
{
    switch (state) {
    case InitialPosition_RPMStart:
    case InitialPosition_Measurement:
    case InitialPosition_Idle:
        return InitialPosition;
    case TestUnbalance_SetWeights:
    case TestUnbalance_RPMStart:
    case TestUnbalance_RPMStop:
    case TestUnbalance_CustomizeWeightPositions:
    case TestUnbalance_Measurement:
        return TestUnbalance;
    case ReBalancing_RPMStopCheckWeights:
    case ReBalancing_Measurement:
    case ReBalancing_RPMStart:
    case ReBalancing_Idle:
        return ReBalancing;
    case Compensation_SetWeights:
    case Compensation_Measurement:
    case Compensation_RPMStart:
    case Compensation_RPMStop:
        return Compensation;
    default:
        return NoState;
    }
}

// The pointer leads into the vector passed in, so the caller chooses between m_current for reading
// and m_next for writing. Null means a state without sub-states.
int32_t* StateMachineGenerated::subStateOf(StateVector& vector, int32_t composite)
{
    switch (composite) {
    case Compensation: return &vector.compensation;
    case InitialPosition: return &vector.initialPosition;
    case ReBalancing: return &vector.reBalancing;
    case TestUnbalance: return &vector.testUnbalance;
    default: return nullptr;
    }
}

// Guards see the base class's values as they are before the row's actions run. A and B are exact
// opposites because the speed is unsigned, while NotD says only that the speed is not valid, not
// that the machine stands still.
bool StateMachineGenerated::holds(Guard guard) const
{
    switch (guard) {
    case Guard::None: return true;
    case Guard::A: return isRunning();
    case Guard::B: return isStandingStill();
    case Guard::C: return m_measurementValid;
    case Guard::D: return m_rotationSpeedValid;
    case Guard::NotD: return !m_rotationSpeedValid;
    case Guard::CAndE: return m_measurementValid && isSecondTestRunPending();
    case Guard::CAndNotE: return m_measurementValid && !isSecondTestRunPending();
    case Guard::CAndD: return m_measurementValid && m_rotationSpeedValid;
    case Guard::CAndNotD: return m_measurementValid && !m_rotationSpeedValid;
    }
    return false;
}

void StateMachineGenerated::enter(ManualBalancingState state)
{
    const ManualBalancingState composite = compositeOf(state);
    if (composite == NoState) {
        m_next.top = state;
        return;
    }
    // The other composites keep their remembered sub-states. Every row that enters a composite
    // names a sub-state, so an old remembered value is overwritten on entry.
    m_next.top = composite;
    *subStateOf(m_next, composite) = state;
}

// hasRow reports whether the source names the event at all, even when every guard fails; dispatch
// needs this to tell a refused event from an unknown one.
bool StateMachineGenerated::fire(ManualBalancingState source, StateMachineEvent event, bool* hasRow)
{
    int count = 0;
    const Transition* table = transitions(count);
    *hasRow = false;
    for (int i = 0; i < count; ++i) {
        const Transition& row = table[i];
        if (row.source != source || row.event != event)
            continue;
        *hasRow = true;
        // A failed guard moves on to later rows: evRpmChanged in ReBalancing_Idle with an invalid
        // speed passes over the D row and fires the NotD row.
        if (!holds(row.guard))
            continue;
        // Actions run in table order and before the target is entered; evSaveAndExit in
        // Compensation_Measurement, for example, runs saveCycleResults ahead of resetRun.
        for (Action action : row.actions) {
            if (action)
                (this->*action)();
        }
        enter(row.target);
        // In this table the sub-state put back belongs to the composite being left, so it does not
        // disturb the target just entered.
        if (row.resetSubState != NoState)
            *subStateOf(m_next, compositeOf(row.resetSubState)) = row.resetSubState;
        return true;
    }
    return false;
}

bool StateMachineGenerated::dispatch(StateMachineEvent event)
{
    if (!m_started)
        return false;
    // Working on a copy carries over the sub-states that the fired row does not touch.
    m_next = m_current;
    bool hasRow = false;
    bool fired = false;
    const ManualBalancingState top = static_cast<ManualBalancingState>(m_current.top);
    if (top == Idle || top == ErrorState) {
        fired = fire(top, event, &hasRow);
    } else if (int32_t* subState = subStateOf(m_current, top)) {
        // A sub-state's own rows come first; one that knows the event but whose guard fails ends here.
        fired = fire(static_cast<ManualBalancingState>(*subState), event, &hasRow);
        // evExit in InitialPosition_Measurement has no row there and so reaches the row of
        // InitialPosition; evNextState with an invalid measurement has one and stops at it.
        if (!hasRow)
            fired = fire(top, event, &hasRow);
    }
    // Without a fired row m_next still equals m_current, so this changes nothing.
    m_current = m_next;
    return fired;
}

} // namespace manual_balancing
