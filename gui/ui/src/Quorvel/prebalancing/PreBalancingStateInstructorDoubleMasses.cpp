/*
 * Supplies the two fixed tables for balancing with masses on both planes, and hands them to the
 * shared routines that do the work. The workflow table names the step for each phase of a cycle
 * and goes to runWorkflow. The key table goes to lookUpMenuAction, together with the pressed key.
 * No state is kept here, so a change to the step sequence is a change to a table row.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include <iterator>

namespace tovren::Quorvel::prebalancing {

using S = PreBalancingStateSelection;
using A = menu::CMenuActions;

// Traced to the class logger.
const PreBalancingStateInstructorWorkflowBlock kDoubleMassesWorkflow = {
    "workflowDoubleMasses",
    S::SELECTION_DM_NEUTRAL,
    S::SELECTION_DM_NEUTRAL_RPM_STOP_OR_CONFIRM,
    S::SELECTION_DM_SET_WEIGHTS,
    S::SELECTION_DM_WAIT_RPM,
    S::SELECTION_DM_STOP_RPM,
    S::SELECTION_DM_WAIT_MEASUREMENT_VALID,
    S::SELECTION_DM_BALANCING_FAILED,
    S::SELECTION_DM_COMPENSATION_WAIT_MEASUREMENT_VALID,
    S::SELECTION_DM_REBALANCING_IDLE,
    S::SELECTION_DM_REBALANCING_RPM_START,
    S::SELECTION_DM_REBALANCING_MEASUREMENT,
    S::SELECTION_DM_REBALANCING_FAILED,
    &S::isDMWeightEditSelection,
    S::SELECTION_DM_LEFT_SELECT_POSITION,
    S::SELECTION_DM_RIGHT_SELECT_POSITION,
    true,
};

namespace {

// A row reads as key, step the key is pressed in, step it leads to. A key and step pair occurs
// once at most, so row order does not affect the answer; keep it so when adding rows. Enter_Extras
// and eMenuBack undo each other within one plane.
constexpr PreBalancingStateInstructorMenuRow kMenuRows[] = {
    {A::eMenuBack, S::SELECTION_DM_LEFT_CHANGE_WEIGHT, S::SELECTION_DM_LEFT_SELECT_POSITION},
    {A::eMenuBack, S::SELECTION_DM_RIGHT_CHANGE_WEIGHT, S::SELECTION_DM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_DM_NEUTRAL, S::SELECTION_DM_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_DM_REBALANCING_IDLE, S::SELECTION_DM_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_DM_LEFT_SELECT_POSITION, S::SELECTION_DM_RIGHT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Plane, S::SELECTION_DM_RIGHT_SELECT_POSITION, S::SELECTION_DM_LEFT_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Extras, S::SELECTION_DM_LEFT_SELECT_POSITION, S::SELECTION_DM_LEFT_CHANGE_WEIGHT},
    {A::eMenuPreBalancing_Enter_Extras, S::SELECTION_DM_RIGHT_SELECT_POSITION, S::SELECTION_DM_RIGHT_CHANGE_WEIGHT},
};

} // namespace

void PreBalancingStateInstructor::workflowDoubleMasses()
{
    runWorkflow(kDoubleMassesWorkflow, __FILE__, __LINE__);
}

// The masses screens hear the next-weight key first, whatever the step answers.
int PreBalancingStateInstructor::menuActionDoubleMasses(menu::CMenuActions::MenuAction action)
{
    // The row count is taken from the array itself, so a new row needs no second edit.
    return lookUpMenuAction(kMenuRows, int(std::size(kMenuRows)), action, true, __FILE__, __LINE__);
}

} // namespace tovren::Quorvel::prebalancing
