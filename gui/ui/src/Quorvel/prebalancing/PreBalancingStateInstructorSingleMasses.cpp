/*
 * Supplies the single-masses configuration as data for the common workflow code: a block that
 * names the step for each role, and the soft-key rows of its edit steps. The two methods only hand
 * these tables to runWorkflow and lookUpMenuAction. The block is filled by position and its steps
 * are plain ints, so the order must follow the struct; two swapped steps would still compile. Both
 * first-edit entries name the same step, as there is one plane.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include <iterator>

namespace tovren::Quorvel::prebalancing {

using S = PreBalancingStateSelection;
using A = menu::CMenuActions;

// Traced to the class logger.
const PreBalancingStateInstructorWorkflowBlock kSingleMassesWorkflow = {
    "workflowSingleMasses",
    S::SELECTION_SM_NEUTRAL,
    S::SELECTION_SM_NEUTRAL_RPM_STOP_OR_CONFIRM,
    S::SELECTION_SM_SET_WEIGHTS,
    S::SELECTION_SM_WAIT_RPM,
    S::SELECTION_SM_STOP_RPM,
    S::SELECTION_SM_WAIT_MEASUREMENT_VALID,
    S::SELECTION_SM_BALANCING_FAILED,
    S::SELECTION_SM_COMPENSATION_WAIT_MEASUREMENT_VALID,
    S::SELECTION_SM_REBALANCING_IDLE,
    S::SELECTION_SM_REBALANCING_RPM_START,
    S::SELECTION_SM_REBALANCING_MEASUREMENT,
    S::SELECTION_SM_REBALANCING_FAILED,
    &S::isSMWeightEditSelection,
    S::SELECTION_SM_SELECT_POSITION,
    S::SELECTION_SM_SELECT_POSITION,
    true,
};

namespace {

// A row reads key, current step, next step: eMenuBack on SELECTION_SM_CHANGE_WEIGHT answers
// SELECTION_SM_SELECT_POSITION. A pair without a row answers -1 and logs a warning.
constexpr PreBalancingStateInstructorMenuRow kMenuRows[] = {
    {A::eMenuBack, S::SELECTION_SM_CHANGE_WEIGHT, S::SELECTION_SM_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SM_NEUTRAL, S::SELECTION_SM_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Next_Weight, S::SELECTION_SM_REBALANCING_IDLE, S::SELECTION_SM_SELECT_POSITION},
    {A::eMenuPreBalancing_Enter_Extras, S::SELECTION_SM_SELECT_POSITION, S::SELECTION_SM_CHANGE_WEIGHT},
};

} // namespace

void PreBalancingStateInstructor::workflowSingleMasses()
{
    // The file and line given here go into the Missing state warning, so it points to this
    // configuration and not to the shared code.
    runWorkflow(kSingleMassesWorkflow, __FILE__, __LINE__);
}

// The masses screens hear the next-weight key first, whatever the step answers.
int PreBalancingStateInstructor::menuActionSingleMasses(menu::CMenuActions::MenuAction action)
{
    return lookUpMenuAction(kMenuRows, int(std::size(kMenuRows)), action, true, __FILE__, __LINE__);
}

} // namespace tovren::Quorvel::prebalancing
