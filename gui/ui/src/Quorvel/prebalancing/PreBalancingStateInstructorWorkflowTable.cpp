/*
 * Decides from the engine's state and the current step which workflow step to propose, and which
 * step a soft key leads to. runWorkflow reads the backend, traces the inputs and passes them to
 * decide, which turns the current step into role bits, scans one ordered table and maps the
 * matching proposal back to a step of the given block. A proposal is emitted as
 * anotherStateSelected, while a state and step without a row are logged as a warning. Soft keys
 * take a separate path through lookUpMenuAction, with rows supplied by the caller.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorWorkflowTable.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QtDebug>

namespace tovren::Quorvel::prebalancing {

using Block = PreBalancingStateInstructorWorkflowBlock;
using Table = PreBalancingStateInstructorWorkflowTable;

namespace {

// The roles a step can play in a block; a step of another block plays none.
enum Role : unsigned {
    // One bit per role, so a table row can accept several steps with | and a step that a block
    // names twice can carry both roles.
    Neutral = 1u << 0,
    NeutralRpmStopOrConfirm = 1u << 1,
    SetWeights = 1u << 2,
    WaitRpm = 1u << 3,
    StopRpm = 1u << 4,
    WaitMeasurementValid = 1u << 5,
    CompensationWaitMeasurementValid = 1u << 6,
    ReBalancingIdle = 1u << 7,
    ReBalancingRpmStart = 1u << 8,
    ReBalancingMeasurement = 1u << 9,
    WeightEdit = 1u << 10,
};
// decide compares a row with this value as a whole before it masks. A step without a role has the
// bits 0, and 0 & ~0u is 0, so the mask alone would miss such a step.
constexpr unsigned AnyStep = ~0u;

// Proposals are independent of the block until selectionOf turns them into a step. FirstWeightEdit
// also needs the active plane for that, and ReBalancingBySpeed the speed flag.
enum class Proposal {
    StopRpm,
    WaitRpm,
    WaitMeasurementValid,
    SetWeights,
    FirstWeightEdit,
    Nothing,
    ReBalancingBySpeed,
    CompensationWaitMeasurementValid,
    ReBalancingFailed,
    BalancingFailed,
};

// The order of rows matters where a state repeats with overlapping steps: the ErrorState row for
// the rebalancing steps must stay above the AnyStep row, which would otherwise take every error.
struct Row
{
    int engineState;
    unsigned steps;
    Proposal proposal;
};

// Tried top down; the first row whose state and step match decides.
constexpr Row kRows[] = {
    {manual_balancing::ReBalancing_RPMStopCheckWeights, StopRpm | ReBalancingMeasurement, Proposal::StopRpm},
    {manual_balancing::InitialPosition_RPMStart, Neutral | WaitRpm | WaitMeasurementValid | WeightEdit,
     Proposal::WaitRpm},
    {manual_balancing::InitialPosition_Measurement, NeutralRpmStopOrConfirm | WaitRpm | WaitMeasurementValid,
     Proposal::WaitMeasurementValid},
    {manual_balancing::TestUnbalance_SetWeights, AnyStep, Proposal::SetWeights},
    {manual_balancing::TestUnbalance_RPMStart, SetWeights | WaitRpm | WaitMeasurementValid | WeightEdit,
     Proposal::WaitRpm},
    {manual_balancing::TestUnbalance_RPMStop, StopRpm | WaitMeasurementValid | WeightEdit, Proposal::StopRpm},
    {manual_balancing::TestUnbalance_CustomizeWeightPositions, SetWeights, Proposal::FirstWeightEdit},
    // The operator edits: no step change, and nothing missing.
    {manual_balancing::TestUnbalance_CustomizeWeightPositions, WeightEdit, Proposal::Nothing},
    {manual_balancing::Compensation_SetWeights, AnyStep, Proposal::SetWeights},
    {manual_balancing::ReBalancing_RPMStart, ReBalancingIdle | ReBalancingRpmStart | ReBalancingMeasurement | WeightEdit,
     Proposal::ReBalancingBySpeed},
    {manual_balancing::Compensation_Measurement, SetWeights | WaitRpm | CompensationWaitMeasurementValid,
     Proposal::CompensationWaitMeasurementValid},
    {manual_balancing::TestUnbalance_Measurement, SetWeights | WaitRpm | WaitMeasurementValid,
     Proposal::WaitMeasurementValid},
    {manual_balancing::ErrorState, ReBalancingIdle | ReBalancingMeasurement, Proposal::ReBalancingFailed},
    {manual_balancing::ErrorState, AnyStep, Proposal::BalancingFailed},
    {manual_balancing::Compensation_RPMStart, SetWeights | WaitRpm | CompensationWaitMeasurementValid,
     Proposal::WaitRpm},
    {manual_balancing::Compensation_RPMStop, StopRpm | WaitMeasurementValid | ReBalancingRpmStart | ReBalancingMeasurement,
     Proposal::StopRpm},
};

// Gives 0 for a step that the block does not name in one of these roles, and then only AnyStep
// rows can match.
unsigned rolesOf(const Block& block, int step)
{
    const std::pair<int, Role> named[] = {
        {block.neutral, Neutral},
        {block.neutralRpmStopOrConfirm, NeutralRpmStopOrConfirm},
        {block.setWeights, SetWeights},
        {block.waitRpm, WaitRpm},
        {block.stopRpm, StopRpm},
        {block.waitMeasurementValid, WaitMeasurementValid},
        {block.compensationWaitMeasurementValid, CompensationWaitMeasurementValid},
        {block.reBalancingIdle, ReBalancingIdle},
        {block.reBalancingRpmStart, ReBalancingRpmStart},
        {block.reBalancingMeasurement, ReBalancingMeasurement},
    };
    // The edit steps are several values, so the block brings a function for them. It is called
    // without a null check, so every block must set it.
    unsigned roles = block.isWeightEdit(step) ? unsigned(WeightEdit) : 0u;
    for (const auto& [selection, role] : named) {
        if (selection == step)
            roles |= role;
    }
    return roles;
}

int selectionOf(const Block& block, Proposal proposal, bool rotationSpeedValid, int activePlane)
{
    switch (proposal) {
    case Proposal::StopRpm:
        return block.stopRpm;
    case Proposal::WaitRpm:
        return block.waitRpm;
    case Proposal::WaitMeasurementValid:
        return block.waitMeasurementValid;
    case Proposal::SetWeights:
        return block.setWeights;
    case Proposal::FirstWeightEdit:
        // Where a block holds the same step in both fields, as kSingleMassesWorkflow does, the
        // plane makes no difference.
        return activePlane == 0 ? block.firstWeightEdit : block.firstWeightEditOtherPlane;
    case Proposal::ReBalancingBySpeed:
        // The row for this proposal accepts both results as current steps, so a later call in the
        // same engine state can still switch between them when the speed flag changes.
        return rotationSpeedValid ? block.reBalancingMeasurement : block.reBalancingRpmStart;
    case Proposal::CompensationWaitMeasurementValid:
        return block.compensationWaitMeasurementValid;
    case Proposal::ReBalancingFailed:
        return block.reBalancingFailed;
    case Proposal::BalancingFailed:
        return block.balancingFailed;
    // decide answers this proposal itself before it would call here; -1 stands for no step.
    case Proposal::Nothing:
        break;
    }
    return -1;
}

} // namespace

// Keeps no state, so equal inputs give equal answers. Example with kSingleMassesWorkflow in
// TestUnbalance_CustomizeWeightPositions: SELECTION_SM_SET_WEIGHTS has the role bit 4 and leads to
// SELECTION_SM_SELECT_POSITION. Once that is the current step its bit is 1024, the following row
// matches, and the outcome is Nothing, so the operator is not moved while editing.
Table::Answer Table::decide(const Block& block, int engineState, int current, bool rotationSpeedValid,
                            int activePlane)
{
    const unsigned roles = rolesOf(block, current);
    for (const Row& row : kRows) {
        if (row.engineState != engineState || (row.steps != AnyStep && !(row.steps & roles)))
            continue;
        if (row.proposal == Proposal::Nothing)
            return {Outcome::Nothing, -1};
        return {Outcome::Propose, selectionOf(block, row.proposal, rotationSpeedValid, activePlane)};
    }
    // Kept apart from Nothing although both carry -1, because the caller warns only for Missing.
    return {Outcome::Missing, -1};
}

// The blocks are constants with static storage, so the caller must not delete the result, but has
// to expect null for a configuration that is not listed.
const Block* Table::blockOf(int configuration)
{
    switch (configuration) {
    case PreBalancingStateInstructor::eSingleAngle:
        return &kSingleAngleWorkflow;
    case PreBalancingStateInstructor::eSingleMasses:
        return &kSingleMassesWorkflow;
    case PreBalancingStateInstructor::eDoubleAngle:
        return &kDoubleAngleWorkflow;
    case PreBalancingStateInstructor::eDoubleMasses:
        return &kDoubleMassesWorkflow;
    case PreBalancingStateInstructor::eLeftMassesRightAngle:
        return &kLeftMassesRightAngleWorkflow;
    case PreBalancingStateInstructor::eLeftAngleRightMasses:
        return &kLeftAngleRightMassesWorkflow;
    default:
        return nullptr;
    }
}

void PreBalancingStateInstructor::runWorkflow(const Block& block, const char* file, int line)
{
    const PreBalancingManualBalancingApplicationInterface* backend = m_pApplication.data();
    // Without a backend there is no trace, no proposal and no warning.
    if (!backend)
        return;
    // Status, state and step are each read once, so the trace, the decision and the warning speak
    // of the same values.
    const manual_balancing::ManualBalancingStatus status = backend->status();
    const manual_balancing::ManualBalancingState state = backend->state();
    const int current = currentSelection();
    const char* stateName = backend->stateName(state);
    // The names are looked up only for a line that is written: the engine reports ten times a second.
    const auto currentName = [current] { return PreBalancingStateSelection::selectionName(current).toLatin1(); };
    // Returns a new byte array on each call; a constData() pointer taken from it, or from
    // currentName, is valid only within the same statement.
    const auto banner = [&block] {
        return QByteArray("+----------- PreBalancingStateInstructor ") + block.functionName + " -------------------+";
    };
    if (block.traceToLogger) {
        if (getLogger()->isEnabledFor(log4cxx::Level::getDebug())) {
            QUORVEL_DEBUG(getLogger(), "%s", banner().constData());
            QUORVEL_DEBUG(getLogger(), "rotationSpeedValid: %d", int(status.isRotationSpeedValid()));
            QUORVEL_DEBUG(getLogger(), "unbalancedMeasurementValid: %d", int(status.isUnbalanceMeasurementValid()));
            QUORVEL_DEBUG(getLogger(), "appState: %s", stateName);
            QUORVEL_DEBUG(getLogger(), "currentSelection: %s", currentName().constData());
        }
    } else if (QLoggingCategory::defaultCategory()->isDebugEnabled()) {
        // Here the flags are written as true or false, while the logger branch writes them as 1 or
        // 0.
        qDebug("%s", banner().constData());
        qDebug("rotationSpeedValid: %s", status.isRotationSpeedValid() ? "true" : "false");
        qDebug("unbalancedMeasurementValid: %s", status.isUnbalanceMeasurementValid() ? "true" : "false");
        qDebug("appState: %s", stateName);
        qDebug("currentSelection %s", currentName().constData());
    }

    const Table::Answer answer =
        Table::decide(block, state, current, status.isRotationSpeedValid(), status.getActivePlane());
    switch (answer.outcome) {
    case Table::Outcome::Propose:
        // The proposal may be the current step itself: TestUnbalance_SetWeights proposes
        // setWeights from AnyStep, so also when that step is already reached. Repeats are not
        // filtered here.
        emit anotherStateSelected(answer.selection);
        break;
    case Table::Outcome::Nothing:
        break;
    case Table::Outcome::Missing:
        if (getLogger()->isEnabledFor(log4cxx::Level::getWarn())) {
            // print returns a pointer that this code has to delete; the result itself is not
            // needed.
            delete log4cxx::Log4CxxPrintWrapper::print(
                getLogger(), log4cxx::Level::getWarn(), file, line,
                tovren::format::FormattedString::fromFormatting("Missing state: %s - %s", stateName, currentName().constData()));
        }
        break;
    }
}

int PreBalancingStateInstructor::lookUpMenuAction(const PreBalancingStateInstructorMenuRow* rows, int count,
                                                  menu::CMenuActions::MenuAction action, bool massesKindFirst,
                                                  const char* file, int line)
{
    // The masses screens change their kind on this key whatever the step answers.
    if (massesKindFirst && action == menu::CMenuActions::eMenuPreBalancing_Enter_Next_Weight)
        dispatcher::PreBalancingUpdateDispatcher::notifyMassesKind(
            dispatcher::PreBalancingUpdateDispatchInterface::eHintWhole);
    // Read after the notification, so a change of step made during it would already count in the
    // search.
    const int current = currentSelection();
    // The first row with both the key and the step wins. With a count of 0 the search falls
    // through to the warning and -1.
    for (int index = 0; index < count; ++index) {
        if (rows[index].action == action && rows[index].current == current)
            return rows[index].answer;
    }
    if (getLogger()->isEnabledFor(log4cxx::Level::getWarn())) {
        // valueToKey gives null for a value that is no key of the enumeration, and %s must not get
        // a null pointer, hence the empty text below. The number printed beside it still
        // identifies the action.
        const char* key = QMetaEnum::fromType<menu::CMenuActions::MenuAction>().valueToKey(action);
        delete log4cxx::Log4CxxPrintWrapper::print(
            getLogger(), log4cxx::Level::getWarn(), file, line,
            tovren::format::FormattedString::fromFormatting("Missing menu action: %s (%d) - %s", key ? key : "", int(action),
                                                    PreBalancingStateSelection::selectionName(current)
                                                        .toLatin1()
                                                        .constData()));
    }
    return -1;
}

} // namespace tovren::Quorvel::prebalancing
