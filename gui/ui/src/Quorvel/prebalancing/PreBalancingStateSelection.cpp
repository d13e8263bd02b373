/*
 * Translates a step of the pre-balancing screens, a plain enumeration value, into its full
 * FSMState2 record and back, and answers which group a step belongs to. One constant table indexed
 * by the value holds the records; selectionToAll reads one row, and selectionFromState builds the
 * records key by key until one is equal. The group questions go to six constant blocks, one per
 * configuration, which compare against single steps or ranges of values. Table rows, ranges and
 * enumeration therefore depend on the same order: inserting a step means changing the enumeration
 * and the table at the same place.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaEnum>

#include <array>

namespace tovren::Quorvel::prebalancing {

namespace {

using Keys = provider::PreBalancingButtonSequenceProvider;
using Monitors = provider::PreBalancingMonitorProvider;
using Handlers = provider::PreBalancingScreenHandlerProvider;
using Screen = PreBalancingScreen;
using Frame = PreBalancingWorkFrame;
using Selection = PreBalancingStateSelection::Selection;

// What a step's record holds besides the flags every table record shares (valid, no collision).
struct StepRow
{
    // The five ints are filled by position, so two of them in the wrong order would still compile.
    // The helpers configuration and workflow below fix that order in one place each.
    int sequence;
    int monitor;
    int handler;
    // Part of what tells steps apart: the left and right SEQUENCE_MOVE_WEIGHT_1_DEGREES_1 rows of
    // the DA block are the same except for step 2 and step 3.
    int step;
    // For a workflow step this is the sum of activity and flanges, not the activity alone; for a
    // configuration step it is 0.
    int activity;
    // Set in two rows of each workflow block: the failure after balancing and the one after
    // rebalancing.
    bool error;
};

// Gives the last argument of workflow a readable name in the table; rows that leave it out get
// false.
constexpr bool kFailure = true;

// Configuration steps share one monitor and differ by key sequence and handler. The second and
// third row even share the sequence, so there the handler alone makes the records different.
constexpr StepRow configuration(int sequence, int handler)
{
    return {sequence, Monitors::MONITOR_CONFIGURATION, handler, 0, 0, false};
}

// Workflow steps share monitor and handler, so these arguments carry all the difference between
// them. Activity and flanges are added into one number, and that sum has to stay different for
// different pairs: the neutral steps of all six blocks have the same sequence, step 1 and the same
// activity, and only the flanges part separates them for the reverse lookup.
constexpr StepRow workflow(int sequence, int step, int activity, int flanges, bool error = false)
{
    return {sequence, Monitors::MONITOR_WORKFLOW, Handlers::HANDLER_WORKFLOW, step, activity + flanges, error};
}

// The flanges of each block of workflow steps.
constexpr int kFlangesSA = Frame::FLANGES_ANGLE_NONE;
// A wrong constant here would shift the activity of a whole block at once, since each row of the
// block adds it.
constexpr int kFlangesSM = Frame::FLANGES_MASSES_NONE;
constexpr int kFlangesDA = Frame::FLANGES_ANGLE_ANGLE;
constexpr int kFlangesDM = Frame::FLANGES_MASSES_MASSES;
// With two planes the first word is the left plane and the second the right one, so this constant
// and the next are not interchangeable.
constexpr int kFlangesMA = Frame::FLANGES_MASSES_ANGLE;
constexpr int kFlangesAM = Frame::FLANGES_ANGLE_MASSES;

// Row n is the step of value n.
constexpr std::array<StepRow, PreBalancingStateSelection::MAX_SELECTION> kSteps = {{
    configuration(Keys::SEQUENCE_CONFIGURATION_TREE, Handlers::HANDLER_CONFIGURATION_SETTINGS),
    configuration(Keys::SEQUENCE_CONFIGURATION_TABLE, Handlers::HANDLER_CONFIGURATION_SCREW_MASSES),
    configuration(Keys::SEQUENCE_CONFIGURATION_TABLE, Handlers::HANDLER_CONFIGURATION_WEIGHT_DELTAS),
    // SA: one plane, angle weights
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, kFlangesSA),
    workflow(Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, kFlangesSA),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_STATIC, kFlangesSA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesSA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesSA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesSA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesSA),
    workflow(Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_NEUTRAL, kFlangesSA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, kFlangesSA),
    workflow(Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_BALANCING, kFlangesSA),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_BALANCING, kFlangesSA, kFailure),
    workflow(Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, kFlangesSA),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, kFlangesSA),
    workflow(Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, kFlangesSA),
    workflow(Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_REBALANCING, kFlangesSA),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_REBALANCING, kFlangesSA, kFailure),
    // SM: one plane, screw masses
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, kFlangesSM),
    workflow(Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, kFlangesSM),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, kFlangesSM),
    workflow(Keys::SEQUENCE_SELECT_POSITION, 2, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, kFlangesSM),
    workflow(Keys::SEQUENCE_CHANGE_WEIGHT, 2, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, kFlangesSM),
    workflow(Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_NEUTRAL, kFlangesSM),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, kFlangesSM),
    workflow(Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_BALANCING, kFlangesSM),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_BALANCING, kFlangesSM, kFailure),
    workflow(Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, kFlangesSM),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, kFlangesSM),
    workflow(Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, kFlangesSM),
    workflow(Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_REBALANCING, kFlangesSM),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_REBALANCING, kFlangesSM, kFailure),
    // DA: two planes, angle weights on both
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, kFlangesDA),
    workflow(Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, kFlangesDA),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_STATIC, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesDA),
    workflow(Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_NEUTRAL, kFlangesDA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, kFlangesDA),
    workflow(Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_BALANCING, kFlangesDA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_BALANCING, kFlangesDA, kFailure),
    workflow(Keys::SEQUENCE_SAVE_AND_EXIT, 4, Screen::ACTIVITY_BALANCING, kFlangesDA),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, kFlangesDA),
    workflow(Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_REBALANCING, kFlangesDA),
    workflow(Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_REBALANCING, kFlangesDA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_REBALANCING, kFlangesDA, kFailure),
    // DM: two planes, screw masses on both
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, kFlangesDM),
    workflow(Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, kFlangesDM),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, kFlangesDM),
    workflow(Keys::SEQUENCE_SELECT_POSITION, 1, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, kFlangesDM),
    workflow(Keys::SEQUENCE_CHANGE_WEIGHT, 1, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, kFlangesDM),
    workflow(Keys::SEQUENCE_SELECT_POSITION, 2, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, kFlangesDM),
    workflow(Keys::SEQUENCE_CHANGE_WEIGHT, 2, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, kFlangesDM),
    workflow(Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_NEUTRAL, kFlangesDM),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, kFlangesDM),
    workflow(Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_BALANCING, kFlangesDM),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_BALANCING, kFlangesDM, kFailure),
    workflow(Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, kFlangesDM),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, kFlangesDM),
    workflow(Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, kFlangesDM),
    workflow(Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_REBALANCING, kFlangesDM),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_REBALANCING, kFlangesDM, kFailure),
    // MA: screw masses left, angle weights right
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, kFlangesMA),
    workflow(Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, kFlangesMA),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, kFlangesMA),
    workflow(Keys::SEQUENCE_SELECT_POSITION, 1, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, kFlangesMA),
    workflow(Keys::SEQUENCE_CHANGE_WEIGHT, 2, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, kFlangesMA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesMA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesMA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesMA),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesMA),
    workflow(Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_NEUTRAL, kFlangesMA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, kFlangesMA),
    workflow(Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_BALANCING, kFlangesMA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_BALANCING, kFlangesMA, kFailure),
    workflow(Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, kFlangesMA),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 4, Screen::ACTIVITY_REBALANCING, kFlangesMA),
    workflow(Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_REBALANCING, kFlangesMA),
    workflow(Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_REBALANCING, kFlangesMA),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_REBALANCING, kFlangesMA, kFailure),
    // AM: angle weights left, screw masses right
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, kFlangesAM),
    workflow(Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, kFlangesAM),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, kFlangesAM),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesAM),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesAM),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesAM),
    workflow(Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, kFlangesAM),
    workflow(Keys::SEQUENCE_SELECT_POSITION, 1, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, kFlangesAM),
    workflow(Keys::SEQUENCE_CHANGE_WEIGHT, 1, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, kFlangesAM),
    workflow(Keys::SEQUENCE_WAIT_RPM, 1, Screen::ACTIVITY_NEUTRAL, kFlangesAM),
    workflow(Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_NEUTRAL, kFlangesAM),
    workflow(Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_BALANCING, kFlangesAM),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_BALANCING, kFlangesAM, kFailure),
    workflow(Keys::SEQUENCE_SAVE_AND_EXIT, 4, Screen::ACTIVITY_BALANCING, kFlangesAM),
    workflow(Keys::SEQUENCE_SET_WEIGHTS, 4, Screen::ACTIVITY_REBALANCING, kFlangesAM),
    workflow(Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, kFlangesAM),
    workflow(Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_REBALANCING, kFlangesAM),
    workflow(Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_REBALANCING, kFlangesAM, kFailure),
}};

// The steps of one block that the workflow functions group; the weight-edit and the rebalancing
// steps lie in one run of values each.
struct Block
{
    // All nine members have the same type and the blocks below fill them by position, so the
    // compiler does not notice two swapped steps.
    Selection neutral;
    Selection setWeights;
    // First and last edit step, both included. With two planes the run starts at the left plane's
    // first step and ends at the right plane's last one, so it covers both planes.
    Selection firstWeightEdit;
    Selection lastWeightEdit;
    Selection waitRpm;
    Selection waitMeasurement;
    // The step of waiting for a valid measurement during compensation, which is a different value
    // from waitMeasurement.
    Selection compensation;
    // The run ends at the measurement step. The rebalancing failure has the next row in the table
    // and lies outside it.
    Selection reBalancingIdle;
    Selection reBalancingMeasurement;

    // Needs the edit steps to be consecutive values; a step inserted between them would count as
    // an edit step too. Counting table rows from 0, the SA edit steps are 6 to 9, so 6 and 9 give
    // true, while 5 (set weights) and 10 (wait for speed) give false.
    constexpr bool isWeightEdit(int s) const { return s >= firstWeightEdit && s <= lastWeightEdit; }
    // The neutral step with running speed, which has its own row right after neutral, is not
    // included.
    constexpr bool isNeutralOrWait(int s) const { return s == neutral || s == waitRpm || s == waitMeasurement; }
    // Differs from isNeutralOrWait only in its first step. Both are true for waitRpm and
    // waitMeasurement, so the groups overlap and must not be treated as exclusive cases.
    constexpr bool isSetWeightsOrWait(int s) const
    {
        return s == setWeights || s == waitRpm || s == waitMeasurement;
    }
    // Takes the compensation step in place of waitMeasurement; set weights and waiting for speed
    // are shared with isSetWeightsOrWait, so those two steps alone do not tell compensation from
    // the run before it.
    constexpr bool isCompensation(int s) const { return s == setWeights || s == waitRpm || s == compensation; }
    // For SA the run is rows 15 to 17: idle, waiting for speed and measurement. Row 18, the
    // failure, gives false.
    constexpr bool isReBalancing(int s) const { return s >= reBalancingIdle && s <= reBalancingMeasurement; }
};

using S = PreBalancingStateSelection;

// Angle weights on one plane: four edit steps, two weights with a one-degree and a ten-degree step
// each.
constexpr Block kSA{S::SELECTION_SA_NEUTRAL, S::SELECTION_SA_SET_WEIGHTS,
                   S::SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES,
                   S::SELECTION_SA_WAIT_RPM, S::SELECTION_SA_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_SA_COMPENSATION_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_SA_REBALANCING_IDLE, S::SELECTION_SA_REBALANCING_MEASUREMENT};
// Screw masses on one plane: the edit run is just two steps, select position and change weight, in
// rows 22 and 23.
constexpr Block kSM{S::SELECTION_SM_NEUTRAL, S::SELECTION_SM_SET_WEIGHTS,
                   S::SELECTION_SM_SELECT_POSITION, S::SELECTION_SM_CHANGE_WEIGHT,
                   S::SELECTION_SM_WAIT_RPM, S::SELECTION_SM_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_SM_COMPENSATION_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_SM_REBALANCING_IDLE, S::SELECTION_SM_REBALANCING_MEASUREMENT};
// Angle weights on both planes: the edit run has eight steps, rows 36 to 39 for the left plane and
// 40 to 43 for the right.
constexpr Block kDA{S::SELECTION_DA_NEUTRAL, S::SELECTION_DA_SET_WEIGHTS,
                   S::SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE,
                   S::SELECTION_DA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE,
                   S::SELECTION_DA_WAIT_RPM, S::SELECTION_DA_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_DA_COMPENSATION_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_DA_REBALANCING_IDLE, S::SELECTION_DA_REBALANCING_MEASUREMENT};
// Screw masses on both planes: four edit steps, position and weight on the left, then the same on
// the right.
constexpr Block kDM{S::SELECTION_DM_NEUTRAL, S::SELECTION_DM_SET_WEIGHTS,
                   S::SELECTION_DM_LEFT_SELECT_POSITION, S::SELECTION_DM_RIGHT_CHANGE_WEIGHT,
                   S::SELECTION_DM_WAIT_RPM, S::SELECTION_DM_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_DM_COMPENSATION_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_DM_REBALANCING_IDLE, S::SELECTION_DM_REBALANCING_MEASUREMENT};
// Mixed planes: the run of six starts with the two masses steps on the left and ends with the four
// angle steps on the right.
constexpr Block kMA{S::SELECTION_MA_NEUTRAL, S::SELECTION_MA_SET_WEIGHTS,
                   S::SELECTION_MA_LEFT_SELECT_POSITION, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE,
                   S::SELECTION_MA_WAIT_RPM, S::SELECTION_MA_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_MA_COMPENSATION_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_MA_REBALANCING_IDLE, S::SELECTION_MA_REBALANCING_MEASUREMENT};
// The mirror case of kMA: four angle steps on the left come first, then the two masses steps on
// the right, so the run begins and ends with the other kind of step.
constexpr Block kAM{S::SELECTION_AM_NEUTRAL, S::SELECTION_AM_SET_WEIGHTS,
                   S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_AM_RIGHT_CHANGE_WEIGHT,
                   S::SELECTION_AM_WAIT_RPM, S::SELECTION_AM_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_AM_COMPENSATION_WAIT_MEASUREMENT_VALID,
                   S::SELECTION_AM_REBALANCING_IDLE, S::SELECTION_AM_REBALANCING_MEASUREMENT};

// The meta-enum is looked up on the first call and then shared by the name lookup and the key
// list. Being a local static, it is set up on first use and does not depend on the order of static
// initialisation.
const QMetaEnum& selectionEnum()
{
    static const QMetaEnum selections = QMetaEnum::fromType<Selection>();
    return selections;
}

// The record of a value with a key; the reverse lookup passes every key, so this stays inline.
inline FSMState2 recordOf(int selection)
{
    // Starts as the empty record, which is also the answer for a value without a table row. Both
    // bounds are checked before the value is used as an index, so a negative value never reaches
    // the cast to size_t.
    FSMState2 record;
    if (selection < 0 || selection >= PreBalancingStateSelection::MAX_SELECTION)
        return record;
    // The value itself is the index; the row does not repeat it. Surplus table rows fail to
    // compile because the array has MAX_SELECTION elements, but a forgotten row at the end would
    // silently be zero-filled, and one forgotten in the middle would shift all later steps.
    const StepRow& row = kSteps[static_cast<size_t>(selection)];
    PreBalancingStates::initState(record, row.sequence, row.monitor, row.handler, row.step, row.activity, false,
                                  row.error);
    return record;
}

// The values of the enumeration's keys in declaration order, read from the meta-object once.
struct KeyValues
{
    // Room for the MAX_SELECTION steps and for the two keys that are no steps, NO_SELECTION and
    // MAX_SELECTION.
    std::array<int, PreBalancingStateSelection::MAX_SELECTION + 2> values{};
    // Number of entries in use; the entries behind it are 0, which is also a valid step, so loops
    // must stop at count and not at the array's size.
    int count = 0;
};

// The list is filled by a lambda that runs once, on the first call; later calls return the same
// constant object.
const KeyValues& keyValues()
{
    static const KeyValues keys = [] {
        KeyValues read;
        const QMetaEnum& selections = selectionEnum();
        // The second condition keeps the write inside the array should the enumeration have more
        // keys than there is room for; the surplus keys would then be left out of the reverse
        // lookup.
        for (int i = 0; i < selections.keyCount() && read.count < int(read.values.size()); ++i)
            read.values[static_cast<size_t>(read.count++)] = selections.value(i);
        return read;
    }();
    return keys;
}

} // namespace

// Returns a record for every int. Callers cannot tell an unknown value from NO_SELECTION by the
// record, since both give the empty one; only the warning marks the difference.
FSMState2 PreBalancingStateSelection::selectionToAll(int selection)
{
    // NO_SELECTION and MAX_SELECTION have the empty record without a word.
    if (selection < NO_SELECTION || selection > MAX_SELECTION) {
        // The name is empty for a value that is no key, so the number is logged as well.
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "%s: Missing state selection implementation: %s (%d)",
                     "PreBalancingStateSelection::selectionToAll", qPrintable(selectionName(selection)),
                     selection);
        return FSMState2();
    }
    return recordOf(selection);
}

// Compares whole records, so the caller needs a record as selectionToAll builds it. If two steps
// had equal records, the one declared first would be returned and the other could not be found;
// new table rows must therefore differ from all existing ones.
int PreBalancingStateSelection::selectionFromState(const FSMState2& record)
{
    // In declaration order, so the empty record finds NO_SELECTION before MAX_SELECTION.
    const KeyValues& keys = keyValues();
    for (int i = 0; i < keys.count; ++i) {
        const int value = keys.values[static_cast<size_t>(i)];
        // The record is built anew for each key, so a search costs up to one build and one
        // comparison per key.
        if (recordOf(value) == record)
            return value;
    }
    // No key has this record. The result is not an entry of the table, so it must not be used as
    // an index.
    return -1;
}

// Meant for log texts. The workflow and menu warnings print its result with %s, and a value
// without a key reaches them as an empty text.
QString PreBalancingStateSelection::selectionName(int selection)
{
    const QMetaEnum& selections = selectionEnum();
    // Without usable meta-data the number takes the place of the name.
    if (!selections.isValid())
        return QString::number(selection);
    // valueToKey gives null for an unknown value, and fromLatin1 turns that into a null string,
    // which reads as empty.
    return QString::fromLatin1(selections.valueToKey(selection));
}

// True only for edit steps on the right plane. Waiting, measuring and rebalancing steps give false
// in every configuration, and so do all SA and SM steps, which know just one plane.
bool PreBalancingStateSelection::isRightPlaneSelection(int selection)
{
    // The four angle steps of a right plane are tested as a range and depend on the order of the
    // enumeration; the two masses steps are compared one by one. SELECTION_DM_LEFT_SELECT_POSITION
    // fails all these tests and gives false.
    return (selection >= SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE
            && selection <= SELECTION_DA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE)
        || selection == SELECTION_DM_RIGHT_SELECT_POSITION || selection == SELECTION_DM_RIGHT_CHANGE_WEIGHT
        || (selection >= SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE
            && selection <= SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE)
        || selection == SELECTION_AM_RIGHT_SELECT_POSITION || selection == SELECTION_AM_RIGHT_CHANGE_WEIGHT;
}

// This method and its counterparts for the other blocks accept any int; a configuration step or a
// step of another block simply gives false.
bool PreBalancingStateSelection::isSAWeightEditSelection(int selection)
{
    return kSA.isWeightEdit(selection);
}

// True for exactly three steps, rows 3, 10 and 12 of the table.
bool PreBalancingStateSelection::isSANeutralOrWaitSelection(int selection)
{
    return kSA.isNeutralOrWait(selection);
}

bool PreBalancingStateSelection::isSASetWeightsOrWaitSelection(int selection)
{
    return kSA.isSetWeightsOrWait(selection);
}

// The compensation step of this block is row 14, the one with the save-and-exit keys.
bool PreBalancingStateSelection::isSACompensationSelection(int selection)
{
    return kSA.isCompensation(selection);
}

bool PreBalancingStateSelection::isSAReBalancingSelection(int selection)
{
    return kSA.isReBalancing(selection);
}

// kSingleMassesWorkflow holds a pointer to this method, and rolesOf uses it to give a step the
// role WeightEdit. A change of the range therefore also changes which workflow rows match, so the
// signature and the meaning have to stay in step with the workflow table.
bool PreBalancingStateSelection::isSMWeightEditSelection(int selection)
{
    return kSM.isWeightEdit(selection);
}

bool PreBalancingStateSelection::isSMNeutralOrWaitSelection(int selection)
{
    return kSM.isNeutralOrWait(selection);
}

// Rows 21, 24 and 26; the step between the last two, row 25, is not part of the group.
bool PreBalancingStateSelection::isSMSetWeightsOrWaitSelection(int selection)
{
    return kSM.isSetWeightsOrWait(selection);
}

bool PreBalancingStateSelection::isSMCompensationSelection(int selection)
{
    return kSM.isCompensation(selection);
}

// Rows 29 to 31; the failure in row 32 gives false.
bool PreBalancingStateSelection::isSMReBalancingSelection(int selection)
{
    return kSM.isReBalancing(selection);
}

// True for both planes; isRightPlaneSelection tells which of the two is being edited.
bool PreBalancingStateSelection::isDAWeightEditSelection(int selection)
{
    return kDA.isWeightEdit(selection);
}

bool PreBalancingStateSelection::isDANeutralOrWaitSelection(int selection)
{
    return kDA.isNeutralOrWait(selection);
}

bool PreBalancingStateSelection::isDASetWeightsOrWaitSelection(int selection)
{
    return kDA.isSetWeightsOrWait(selection);
}

// Rows 35, 44 and 48. The first two also belong to isDASetWeightsOrWaitSelection.
bool PreBalancingStateSelection::isDACompensationSelection(int selection)
{
    return kDA.isCompensation(selection);
}

bool PreBalancingStateSelection::isDAReBalancingSelection(int selection)
{
    return kDA.isReBalancing(selection);
}

// Rows 56 to 59, of which 58 and 59 are the right plane.
bool PreBalancingStateSelection::isDMWeightEditSelection(int selection)
{
    return kDM.isWeightEdit(selection);
}

bool PreBalancingStateSelection::isDMNeutralOrWaitSelection(int selection)
{
    return kDM.isNeutralOrWait(selection);
}

bool PreBalancingStateSelection::isDMSetWeightsOrWaitSelection(int selection)
{
    return kDM.isSetWeightsOrWait(selection);
}

// Tests three separate values, rows 55, 60 and 64, and so does not depend on what lies between
// them.
bool PreBalancingStateSelection::isDMCompensationSelection(int selection)
{
    return kDM.isCompensation(selection);
}

bool PreBalancingStateSelection::isDMReBalancingSelection(int selection)
{
    return kDM.isReBalancing(selection);
}

// Rows 72 to 77, across the change from masses to angle steps, so the answer does not say which
// kind of weight is being edited.
bool PreBalancingStateSelection::isMAWeightEditSelection(int selection)
{
    return kMA.isWeightEdit(selection);
}

bool PreBalancingStateSelection::isMANeutralOrWaitSelection(int selection)
{
    return kMA.isNeutralOrWait(selection);
}

bool PreBalancingStateSelection::isMASetWeightsOrWaitSelection(int selection)
{
    return kMA.isSetWeightsOrWait(selection);
}

bool PreBalancingStateSelection::isMACompensationSelection(int selection)
{
    return kMA.isCompensation(selection);
}

// Rows 83 to 85. The save-and-exit step directly before them, row 82, counts as compensation and
// not as rebalancing.
bool PreBalancingStateSelection::isMAReBalancingSelection(int selection)
{
    return kMA.isReBalancing(selection);
}

// Rows 90 to 95; here the angle steps are 90 to 93 and the masses steps 94 and 95, the reverse of
// the MA block.
bool PreBalancingStateSelection::isAMWeightEditSelection(int selection)
{
    return kAM.isWeightEdit(selection);
}

bool PreBalancingStateSelection::isAMNeutralOrWaitSelection(int selection)
{
    return kAM.isNeutralOrWait(selection);
}

bool PreBalancingStateSelection::isAMSetWeightsOrWaitSelection(int selection)
{
    return kAM.isSetWeightsOrWait(selection);
}

// Rows 89, 96 and 100; the balancing failure in row 99 is not included.
bool PreBalancingStateSelection::isAMCompensationSelection(int selection)
{
    return kAM.isCompensation(selection);
}

// Rows 101 to 103; the failure in row 104, the last of the table, is outside.
bool PreBalancingStateSelection::isAMReBalancingSelection(int selection)
{
    return kAM.isReBalancing(selection);
}

} // namespace tovren::Quorvel::prebalancing
