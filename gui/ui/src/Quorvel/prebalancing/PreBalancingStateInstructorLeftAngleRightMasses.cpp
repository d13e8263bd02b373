/*
 * Describes balancing with movable weights set by angle on the left plane and masses on the right.
 * Two constant tables carry the differences from the other methods: one gives the steps of the
 * cycle to runWorkflow, the other gives the key transitions to lookUpMenuAction. The left side has
 * four edit steps, first or second weight in one or ten degree moves, while the right side has a
 * position step and a change-weight step. Both entry points pass their own source position along.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include <iterator>

namespace tovren::Quorvel::prebalancing {

using S = PreBalancingStateSelection;
using A = menu::CMenuActions;

// Traced to the toolkit's debug output.
const PreBalancingStateInstructorWorkflowBlock kLeftAngleRightMassesWorkflow = {
    "workflowLeftAngleRightMasses",
    S::SELECTION_AM_NEUTRAL,
    S::SELECTION_AM_NEUTRAL_RPM_STOP_OR_CONFIRM,
    S::SELECTION_AM_SET_WEIGHTS,
    S::SELECTION_AM_WAIT_RPM,
    S::SELECTION_AM_STOP_RPM,
    S::SELECTION_AM_WAIT_MEASUREMENT_VALID,
    S::SELECTION_AM_BALANCING_FAILED,
    S::SELECTION_AM_COMPENSATION_WAIT_MEASUREMENT_VALID,
    S::SELECTION_AM_REBALANCING_IDLE,
    S::SELECTION_AM_REBALANCING_RPM_START,
    S::SELECTION_AM_REBALANCING_MEASUREMENT,
    S::SELECTION_AM_REBALANCING_FAILED,
    &S::isAMWeightEditSelection,
    S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE,
    S::SELECTION_AM_RIGHT_SELECT_POSITION,
    false,
};

namespace {

// The left steps form a small grid: Next_Weight swaps the weight and keeps the step width,
// Next_Degrees swaps the width and keeps the weight. From first weight at one degree,
// Next_Degrees, Next_Weight, Next_Degrees and Next_Weight lead through first at ten, second at ten
// and second at one back to the start. Next_Plane leaves the four left steps for the same right
// step, but returns to first weight at one degree, so the earlier choice is not kept. Back and
// Extras have rows for the right plane alone, since the left has no change-weight step.
constexpr PreBalancingStateInstructorMenuRow kMenuRows[] = {
    {A::eMenuBack, S::SELECTION_AM_RIGHT_CHANGE_WEIGHT, S::SELECTION_AM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_AM_NEUTRAL, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_AM_REBALANCING_IDLE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_AM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE, S::SELECTION_AM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_AM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE, S::SELECTION_AM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_AM_RIGHT_SELECT_POSITION, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Extras, S::SELECTION_AM_RIGHT_SELECT_POSITION, S::SELECTION_AM_RIGHT_CHANGE_WEIGHT},
};

} // namespace

void PreBalancingStateInstructor::workflowLeftAngleRightMasses()
{
    // The macros expand here, so the position passed on is that of this method and not of the
    // shared runner.
    runWorkflow(kLeftAngleRightMassesWorkflow, __FILE__, __LINE__);
}

// The masses screens hear the next-weight key first, whatever the step answers.
int PreBalancingStateInstructor::menuActionLeftAngleRightMasses(menu::CMenuActions::MenuAction action)
{
    // Next_Degrees on the right plane is an example of a pair without a row; what is answered then
    // is decided in lookUpMenuAction.
    return lookUpMenuAction(kMenuRows, int(std::size(kMenuRows)), action, true, __FILE__, __LINE__);
}

} // namespace tovren::Quorvel::prebalancing
