/*
 * Describes balancing with masses on the left plane and movable weights set by angle on the right,
 * the mirror image of the left-angle method. The cycle steps go to runWorkflow as one constant
 * block, and key presses are resolved by lookUpMenuAction against a constant list of transitions.
 * Editing starts on the left at the position step, because the left side comes first in both
 * tables. The right side is entered at the first weight with one degree moves.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include <iterator>

namespace tovren::Quorvel::prebalancing {

using S = PreBalancingStateSelection;
using A = menu::CMenuActions;

// Traced to the toolkit's debug output.
const PreBalancingStateInstructorWorkflowBlock kLeftMassesRightAngleWorkflow = {
    "workflowLeftMassesRightAngle",
    S::SELECTION_MA_NEUTRAL,
    S::SELECTION_MA_NEUTRAL_RPM_STOP_OR_CONFIRM,
    S::SELECTION_MA_SET_WEIGHTS,
    S::SELECTION_MA_WAIT_RPM,
    S::SELECTION_MA_STOP_RPM,
    S::SELECTION_MA_WAIT_MEASUREMENT_VALID,
    S::SELECTION_MA_BALANCING_FAILED,
    S::SELECTION_MA_COMPENSATION_WAIT_MEASUREMENT_VALID,
    S::SELECTION_MA_REBALANCING_IDLE,
    S::SELECTION_MA_REBALANCING_RPM_START,
    S::SELECTION_MA_REBALANCING_MEASUREMENT,
    S::SELECTION_MA_REBALANCING_FAILED,
    &S::isMAWeightEditSelection,
    S::SELECTION_MA_LEFT_SELECT_POSITION,
    S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE,
    false,
};

namespace {

// Next_Weight has two uses here. From the neutral and rebalancing idle steps it opens editing at
// the left position step; within the right plane it swaps first and second weight while keeping
// the step width, so first at ten degrees goes to second at ten degrees. The left position step
// has no Next_Weight row. Next_Plane from each of the four right steps goes to the left position
// step, and the way back lands on first weight at one degree whatever was chosen before. Extras
// and Back are a pair between left position and left change-weight.
constexpr PreBalancingStateInstructorMenuRow kMenuRows[] = {
    {A::eMenuBack, S::SELECTION_MA_LEFT_CHANGE_WEIGHT, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_MA_NEUTRAL, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_MA_REBALANCING_IDLE, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_MA_LEFT_SELECT_POSITION, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE, S::SELECTION_MA_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Extras, S::SELECTION_MA_LEFT_SELECT_POSITION, S::SELECTION_MA_LEFT_CHANGE_WEIGHT},
};

} // namespace

// Shares its runner with the other compensation methods; a step added to this method belongs in
// the block above, not in this body.
void PreBalancingStateInstructor::workflowLeftMassesRightAngle()
{
    runWorkflow(kLeftMassesRightAngleWorkflow, __FILE__, __LINE__);
}

// The masses screens hear the next-weight key first, whatever the step answers.
int PreBalancingStateInstructor::menuActionLeftMassesRightAngle(menu::CMenuActions::MenuAction action)
{
    // Passing the array with its own size keeps the lookup within the rows, however many there
    // are.
    return lookUpMenuAction(kMenuRows, int(std::size(kMenuRows)), action, true, __FILE__, __LINE__);
}

} // namespace tovren::Quorvel::prebalancing
