/*
 * Describes balancing with two movable weights set by angle on a single plane. The cycle block
 * goes to runWorkflow and the key rows to lookUpMenuAction, as in the two-plane methods. With no
 * second plane, the block names the same edit step in both places where those methods name a left
 * and a right one. Keep the two entries equal if the entry step changes.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include <iterator>

namespace tovren::Quorvel::prebalancing {

using S = PreBalancingStateSelection;
using A = menu::CMenuActions;

// Traced to the class logger.
const PreBalancingStateInstructorWorkflowBlock kSingleAngleWorkflow = {
    "workflowSingleAngle",
    S::SELECTION_SA_NEUTRAL,
    S::SELECTION_SA_NEUTRAL_RPM_STOP_OR_CONFIRM,
    S::SELECTION_SA_SET_WEIGHTS,
    S::SELECTION_SA_WAIT_RPM,
    S::SELECTION_SA_STOP_RPM,
    S::SELECTION_SA_WAIT_MEASUREMENT_VALID,
    S::SELECTION_SA_BALANCING_FAILED,
    S::SELECTION_SA_COMPENSATION_WAIT_MEASUREMENT_VALID,
    S::SELECTION_SA_REBALANCING_IDLE,
    S::SELECTION_SA_REBALANCING_RPM_START,
    S::SELECTION_SA_REBALANCING_MEASUREMENT,
    S::SELECTION_SA_REBALANCING_FAILED,
    &S::isSAWeightEditSelection,
    S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE,
    S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE,
    true,
};

namespace {

// Two keys cover the four edit steps: one swaps the weight, the other the step width. Second
// weight at ten degrees goes to first at ten with Next_Weight, and to second at one with
// Next_Degrees. From neutral and rebalancing idle, Next_Weight starts at first weight, one degree.
// There are no rows for Back, Next_Plane or Extras, as there is neither another plane nor a
// change-weight step.
constexpr PreBalancingStateInstructorMenuRow kMenuRows[] = {
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SA_NEUTRAL, S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SA_REBALANCING_IDLE, S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SA_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_SA_MOVE_SECOND_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SA_MOVE_FIRST_WEIGHT_TEN_DEGREES, S::SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES, S::SELECTION_SA_MOVE_FIRST_WEIGHT_TEN_DEGREES},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_SA_MOVE_FIRST_WEIGHT_TEN_DEGREES},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_SA_MOVE_FIRST_WEIGHT_TEN_DEGREES, S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_SA_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES},
    {A::eMenuPreBalancing_Enter_Next_Degrees, S::SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES, S::SELECTION_SA_MOVE_SECOND_WEIGHT_ONE_DEGREE},
};

} // namespace

void PreBalancingStateInstructor::workflowSingleAngle()
{
    runWorkflow(kSingleAngleWorkflow, __FILE__, __LINE__);
}

int PreBalancingStateInstructor::menuActionSingleAngle(menu::CMenuActions::MenuAction action)
{
    // Passes false where the methods with a masses plane pass true, so the next-weight key gets no
    // special early handling here.
    return lookUpMenuAction(kMenuRows, int(std::size(kMenuRows)), action, false, __FILE__, __LINE__);
}

} // namespace tovren::Quorvel::prebalancing
