/*
 * Pins down the mapping between a selection number and its FSMState2 record in both directions,
 * together with the rules for records and numbers that stand for no step. The expected records are
 * written out by hand in addStepRows, which feeds two data-driven tests: one goes from number to
 * record and back, the other shows that a set collision flag breaks the way back. The other tests
 * cover the enum order, numbers without a step, the fill routine, the current and previous records
 * in PreBalancingStates, and the predicates that group steps. The plain numbers in the predicate
 * sets use the same numbering as the step rows, so renumbering one means changing the other.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaEnum>
#include <QSet>
#include <QtTest>

using tovren::Quorvel::FSMState2;
using tovren::Quorvel::prebalancing::PreBalancingStates;
using tovren::Quorvel::prebalancing::PreBalancingStateSelection;
using tovren::test::LogCapture;
using Keys = tovren::Quorvel::prebalancing::provider::PreBalancingButtonSequenceProvider;
using Monitors = tovren::Quorvel::prebalancing::provider::PreBalancingMonitorProvider;
using Handlers = tovren::Quorvel::prebalancing::provider::PreBalancingScreenHandlerProvider;
using Screen = tovren::Quorvel::prebalancing::PreBalancingScreen;
using Frame = tovren::Quorvel::prebalancing::PreBalancingWorkFrame;

// Qt Test stores row values as QVariant, so a type of our own has to be registered before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(FSMState2)
using Predicate = bool (*)(int);
// The alias is needed as well as the registration: QFETCH declares a local variable as type
// followed by name, and a raw function pointer type cannot be written in that form.
Q_DECLARE_METATYPE(Predicate)

namespace {

// Gives a name to the last argument of workflowRow, so that the rows expecting an error stand out
// from those that rely on the default of false.
constexpr bool kFailed = true;

// A record written field by field, so the expectation does not lean on the fill routine under test.
FSMState2 record(int sequence, int monitor, int handler, int step, int activity, bool error)
{
    // All eight fields are assigned here, so no expected value depends on what a
    // default-constructed FSMState2 holds.
    FSMState2 state;
    state.sequence = sequence;
    state.monitor = monitor;
    state.handler = handler;
    state.step = step;
    // The record keeps the error as a number, 1 or 0, and the tests compare that number; the bool
    // parameter is only for the convenience of the rows.
    state.error = error ? 1 : 0;
    state.activity = activity;
    state.collision = 0;
    // Validity is part of what the reverse lookup needs: the same record with valid set to false
    // is looked up as -1, as neighboursDifferInTheirOwnFields shows.
    state.valid = true;
    return state;
}

// Configuration steps share one monitor and have step 0, activity 0 and no error, so only the
// sequence and the handler are left to tell them apart.
void configurationRow(const char* key, int value, int sequence, int handler)
{
    // The key serves twice, as the row's name in the test output and as the text expected from
    // selectionName. It must therefore be spelled exactly like the enumerator.
    QTest::newRow(key) << value << QString::fromLatin1(key)
                       << record(sequence, Monitors::MONITOR_CONFIGURATION, handler, 0, 0, false);
}

// Workflow steps share one monitor and one handler. The activity field holds the sum of an
// activity constant and a flanges constant, so it carries both what the step does and which table
// it belongs to. SELECTION_SA_NEUTRAL and SELECTION_SM_NEUTRAL, for example, have the same
// sequence and step 1, and differ only through the flanges part of that sum.
void workflowRow(const char* key, int value, int sequence, int step, int activity, int flanges, bool error = false)
{
    QTest::newRow(key) << value << QString::fromLatin1(key)
                       << record(sequence, Monitors::MONITOR_WORKFLOW, Handlers::HANDLER_WORKFLOW, step,
                                 activity + flanges, error);
}

// Every step of the tables with its record, in declaration order.
void addStepRows()
{
    // Values are streamed into a row in the order of these columns, while the tests fetch them by
    // name. A test may leave out a column it does not need, as collisionMakesNoStep does with the
    // key.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<FSMState2>("expected");

    configurationRow("SELECTION_SETTINGS", 0, Keys::SEQUENCE_CONFIGURATION_TREE, Handlers::HANDLER_CONFIGURATION_SETTINGS);
    // Tables 1 and 2 use the same sequence, so the handler is the only field by which the reverse
    // lookup can tell them apart.
    configurationRow("SELECTION_MASSES_TABLES", 1, Keys::SEQUENCE_CONFIGURATION_TABLE,
                     Handlers::HANDLER_CONFIGURATION_SCREW_MASSES);
    configurationRow("SELECTION_DELTAS_TABLES", 2, Keys::SEQUENCE_CONFIGURATION_TABLE,
                     Handlers::HANDLER_CONFIGURATION_WEIGHT_DELTAS);

    // The SA rows run from 3 to 18. Each table below sets its flanges constant once and passes it
    // to all its rows, so a row copied from another table must also change that argument, or its
    // expected activity would belong to the wrong table.
    const int flangesSA = Frame::FLANGES_ANGLE_NONE;
    workflowRow("SELECTION_SA_NEUTRAL", 3, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, flangesSA);
    workflowRow("SELECTION_SA_NEUTRAL_RPM_STOP_OR_CONFIRM", 4, Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, flangesSA);
    // Same sequence and step as row 3; only the activity, ACTIVITY_STATIC against
    // ACTIVITY_NEUTRAL, separates the two.
    workflowRow("SELECTION_SA_SET_WEIGHTS", 5, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_STATIC, flangesSA);
    workflowRow("SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE", 6, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesSA);
    // The SA keys end in TEN_DEGREES, whereas the DA, MA and AM keys end in TEN_DEGREE. The text
    // is compared with the enumerator's name, so the two spellings cannot be unified here alone.
    workflowRow("SELECTION_SA_MOVE_FIRST_WEIGHT_TEN_DEGREES", 7, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesSA);
    workflowRow("SELECTION_SA_MOVE_SECOND_WEIGHT_ONE_DEGREE", 8, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesSA);
    workflowRow("SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES", 9, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesSA);
    workflowRow("SELECTION_SA_WAIT_RPM", 10, Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_NEUTRAL, flangesSA);
    workflowRow("SELECTION_SA_STOP_RPM", 11, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, flangesSA);
    workflowRow("SELECTION_SA_WAIT_MEASUREMENT_VALID", 12, Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_BALANCING, flangesSA);
    // The failed rows use SEQUENCE_EMPTY and are the ones with error set to 1. Each workflow table
    // has two of them, one for balancing and one for rebalancing.
    workflowRow("SELECTION_SA_BALANCING_FAILED", 13, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_BALANCING, flangesSA, kFailed);
    workflowRow("SELECTION_SA_COMPENSATION_WAIT_MEASUREMENT_VALID", 14, Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, flangesSA);
    workflowRow("SELECTION_SA_REBALANCING_IDLE", 15, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, flangesSA);
    workflowRow("SELECTION_SA_REBALANCING_RPM_START", 16, Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, flangesSA);
    workflowRow("SELECTION_SA_REBALANCING_MEASUREMENT", 17, Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_REBALANCING, flangesSA);
    workflowRow("SELECTION_SA_REBALANCING_FAILED", 18, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_REBALANCING, flangesSA, kFailed);

    // The SM rows run from 19 to 32. There are two edit steps, 22 and 23, in place of the four
    // weight moves of SA, so an offset within one table does not carry over to another:
    // SA_WAIT_RPM is 7 after its neutral step, SM_WAIT_RPM only 5.
    const int flangesSM = Frame::FLANGES_MASSES_NONE;
    workflowRow("SELECTION_SM_NEUTRAL", 19, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, flangesSM);
    workflowRow("SELECTION_SM_NEUTRAL_RPM_STOP_OR_CONFIRM", 20, Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, flangesSM);
    // The step number cannot be taken over from another table either: setting weights is step 1 in
    // SA and DA, but step 3 in SM, DM, MA and AM.
    workflowRow("SELECTION_SM_SET_WEIGHTS", 21, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, flangesSM);
    workflowRow("SELECTION_SM_SELECT_POSITION", 22, Keys::SEQUENCE_SELECT_POSITION, 2, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, flangesSM);
    workflowRow("SELECTION_SM_CHANGE_WEIGHT", 23, Keys::SEQUENCE_CHANGE_WEIGHT, 2, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, flangesSM);
    workflowRow("SELECTION_SM_WAIT_RPM", 24, Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_NEUTRAL, flangesSM);
    workflowRow("SELECTION_SM_STOP_RPM", 25, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, flangesSM);
    workflowRow("SELECTION_SM_WAIT_MEASUREMENT_VALID", 26, Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_BALANCING, flangesSM);
    workflowRow("SELECTION_SM_BALANCING_FAILED", 27, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_BALANCING, flangesSM, kFailed);
    workflowRow("SELECTION_SM_COMPENSATION_WAIT_MEASUREMENT_VALID", 28, Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, flangesSM);
    workflowRow("SELECTION_SM_REBALANCING_IDLE", 29, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, flangesSM);
    workflowRow("SELECTION_SM_REBALANCING_RPM_START", 30, Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, flangesSM);
    workflowRow("SELECTION_SM_REBALANCING_MEASUREMENT", 31, Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_REBALANCING, flangesSM);
    workflowRow("SELECTION_SM_REBALANCING_FAILED", 32, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_REBALANCING, flangesSM, kFailed);

    // The DA rows run from 33 to 52, the longest table, because both the left and the right side
    // have four weight moves.
    const int flangesDA = Frame::FLANGES_ANGLE_ANGLE;
    workflowRow("SELECTION_DA_NEUTRAL", 33, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, flangesDA);
    workflowRow("SELECTION_DA_NEUTRAL_RPM_STOP_OR_CONFIRM", 34, Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, flangesDA);
    workflowRow("SELECTION_DA_SET_WEIGHTS", 35, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_STATIC, flangesDA);
    workflowRow("SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE", 36, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE", 37, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE", 38, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE", 39, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    // The right moves repeat the sequences and the activity of the left ones; only step 3 instead
    // of 2 keeps them apart. Were the steps equal, row 40 would be the same record as row 36 and
    // the reverse lookup could not return both numbers.
    workflowRow("SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE", 40, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE", 41, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE", 42, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE", 43, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesDA);
    workflowRow("SELECTION_DA_WAIT_RPM", 44, Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_NEUTRAL, flangesDA);
    workflowRow("SELECTION_DA_STOP_RPM", 45, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, flangesDA);
    workflowRow("SELECTION_DA_WAIT_MEASUREMENT_VALID", 46, Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_BALANCING, flangesDA);
    workflowRow("SELECTION_DA_BALANCING_FAILED", 47, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_BALANCING, flangesDA, kFailed);
    workflowRow("SELECTION_DA_COMPENSATION_WAIT_MEASUREMENT_VALID", 48, Keys::SEQUENCE_SAVE_AND_EXIT, 4, Screen::ACTIVITY_BALANCING, flangesDA);
    workflowRow("SELECTION_DA_REBALANCING_IDLE", 49, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, flangesDA);
    workflowRow("SELECTION_DA_REBALANCING_RPM_START", 50, Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_REBALANCING, flangesDA);
    workflowRow("SELECTION_DA_REBALANCING_MEASUREMENT", 51, Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_REBALANCING, flangesDA);
    workflowRow("SELECTION_DA_REBALANCING_FAILED", 52, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_REBALANCING, flangesDA, kFailed);

    // The DM rows run from 53 to 68. As in DA, left and right edits differ only in the step: rows
    // 56 and 57 have step 1, rows 58 and 59 step 2.
    const int flangesDM = Frame::FLANGES_MASSES_MASSES;
    workflowRow("SELECTION_DM_NEUTRAL", 53, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, flangesDM);
    workflowRow("SELECTION_DM_NEUTRAL_RPM_STOP_OR_CONFIRM", 54, Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, flangesDM);
    workflowRow("SELECTION_DM_SET_WEIGHTS", 55, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, flangesDM);
    workflowRow("SELECTION_DM_LEFT_SELECT_POSITION", 56, Keys::SEQUENCE_SELECT_POSITION, 1, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, flangesDM);
    workflowRow("SELECTION_DM_LEFT_CHANGE_WEIGHT", 57, Keys::SEQUENCE_CHANGE_WEIGHT, 1, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, flangesDM);
    workflowRow("SELECTION_DM_RIGHT_SELECT_POSITION", 58, Keys::SEQUENCE_SELECT_POSITION, 2, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, flangesDM);
    workflowRow("SELECTION_DM_RIGHT_CHANGE_WEIGHT", 59, Keys::SEQUENCE_CHANGE_WEIGHT, 2, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, flangesDM);
    workflowRow("SELECTION_DM_WAIT_RPM", 60, Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_NEUTRAL, flangesDM);
    workflowRow("SELECTION_DM_STOP_RPM", 61, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, flangesDM);
    workflowRow("SELECTION_DM_WAIT_MEASUREMENT_VALID", 62, Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_BALANCING, flangesDM);
    workflowRow("SELECTION_DM_BALANCING_FAILED", 63, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_BALANCING, flangesDM, kFailed);
    workflowRow("SELECTION_DM_COMPENSATION_WAIT_MEASUREMENT_VALID", 64, Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, flangesDM);
    workflowRow("SELECTION_DM_REBALANCING_IDLE", 65, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_REBALANCING, flangesDM);
    workflowRow("SELECTION_DM_REBALANCING_RPM_START", 66, Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, flangesDM);
    workflowRow("SELECTION_DM_REBALANCING_MEASUREMENT", 67, Keys::SEQUENCE_MEASUREMENT, 3, Screen::ACTIVITY_REBALANCING, flangesDM);
    workflowRow("SELECTION_DM_REBALANCING_FAILED", 68, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_REBALANCING, flangesDM, kFailed);

    // The MA rows run from 69 to 86 and mix the two kinds of edit: the left side selects a
    // position and changes a weight, the right side moves weights by degrees. The first half of
    // the flanges constant's name matches the left side, the second half the right.
    const int flangesMA = Frame::FLANGES_MASSES_ANGLE;
    workflowRow("SELECTION_MA_NEUTRAL", 69, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, flangesMA);
    workflowRow("SELECTION_MA_NEUTRAL_RPM_STOP_OR_CONFIRM", 70, Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, flangesMA);
    workflowRow("SELECTION_MA_SET_WEIGHTS", 71, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, flangesMA);
    workflowRow("SELECTION_MA_LEFT_SELECT_POSITION", 72, Keys::SEQUENCE_SELECT_POSITION, 1, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, flangesMA);
    workflowRow("SELECTION_MA_LEFT_CHANGE_WEIGHT", 73, Keys::SEQUENCE_CHANGE_WEIGHT, 2, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, flangesMA);
    workflowRow("SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE", 74, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesMA);
    workflowRow("SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE", 75, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesMA);
    workflowRow("SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE", 76, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesMA);
    workflowRow("SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE", 77, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 3, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesMA);
    workflowRow("SELECTION_MA_WAIT_RPM", 78, Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_NEUTRAL, flangesMA);
    workflowRow("SELECTION_MA_STOP_RPM", 79, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_NEUTRAL, flangesMA);
    workflowRow("SELECTION_MA_WAIT_MEASUREMENT_VALID", 80, Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_BALANCING, flangesMA);
    workflowRow("SELECTION_MA_BALANCING_FAILED", 81, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_BALANCING, flangesMA, kFailed);
    workflowRow("SELECTION_MA_COMPENSATION_WAIT_MEASUREMENT_VALID", 82, Keys::SEQUENCE_SAVE_AND_EXIT, 3, Screen::ACTIVITY_BALANCING, flangesMA);
    workflowRow("SELECTION_MA_REBALANCING_IDLE", 83, Keys::SEQUENCE_SET_WEIGHTS, 4, Screen::ACTIVITY_REBALANCING, flangesMA);
    workflowRow("SELECTION_MA_REBALANCING_RPM_START", 84, Keys::SEQUENCE_WAIT_RPM, 4, Screen::ACTIVITY_REBALANCING, flangesMA);
    workflowRow("SELECTION_MA_REBALANCING_MEASUREMENT", 85, Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_REBALANCING, flangesMA);
    workflowRow("SELECTION_MA_REBALANCING_FAILED", 86, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_REBALANCING, flangesMA, kFailed);

    // The AM rows run from 87 to 104 and mirror MA, with the moves by degrees on the left and
    // position and weight on the right. Row 104 is the last step; 105 is already MAX_SELECTION.
    const int flangesAM = Frame::FLANGES_ANGLE_MASSES;
    workflowRow("SELECTION_AM_NEUTRAL", 87, Keys::SEQUENCE_SET_WEIGHTS, 1, Screen::ACTIVITY_NEUTRAL, flangesAM);
    workflowRow("SELECTION_AM_NEUTRAL_RPM_STOP_OR_CONFIRM", 88, Keys::SEQUENCE_RPM_STOP_OR_CONFIRM, 1, Screen::ACTIVITY_NEUTRAL_WITH_RPM, flangesAM);
    workflowRow("SELECTION_AM_SET_WEIGHTS", 89, Keys::SEQUENCE_SET_WEIGHTS, 3, Screen::ACTIVITY_STATIC, flangesAM);
    workflowRow("SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE", 90, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesAM);
    workflowRow("SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE", 91, Keys::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesAM);
    workflowRow("SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE", 92, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesAM);
    workflowRow("SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE", 93, Keys::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, 2, Screen::ACTIVITY_MOVE_WEIGHT_DEGREES, flangesAM);
    workflowRow("SELECTION_AM_RIGHT_SELECT_POSITION", 94, Keys::SEQUENCE_SELECT_POSITION, 1, Screen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION, flangesAM);
    workflowRow("SELECTION_AM_RIGHT_CHANGE_WEIGHT", 95, Keys::SEQUENCE_CHANGE_WEIGHT, 1, Screen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, flangesAM);
    workflowRow("SELECTION_AM_WAIT_RPM", 96, Keys::SEQUENCE_WAIT_RPM, 1, Screen::ACTIVITY_NEUTRAL, flangesAM);
    workflowRow("SELECTION_AM_STOP_RPM", 97, Keys::SEQUENCE_EMPTY, 3, Screen::ACTIVITY_NEUTRAL, flangesAM);
    workflowRow("SELECTION_AM_WAIT_MEASUREMENT_VALID", 98, Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_BALANCING, flangesAM);
    workflowRow("SELECTION_AM_BALANCING_FAILED", 99, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_BALANCING, flangesAM, kFailed);
    workflowRow("SELECTION_AM_COMPENSATION_WAIT_MEASUREMENT_VALID", 100, Keys::SEQUENCE_SAVE_AND_EXIT, 4, Screen::ACTIVITY_BALANCING, flangesAM);
    workflowRow("SELECTION_AM_REBALANCING_IDLE", 101, Keys::SEQUENCE_SET_WEIGHTS, 4, Screen::ACTIVITY_REBALANCING, flangesAM);
    workflowRow("SELECTION_AM_REBALANCING_RPM_START", 102, Keys::SEQUENCE_WAIT_RPM, 3, Screen::ACTIVITY_REBALANCING, flangesAM);
    workflowRow("SELECTION_AM_REBALANCING_MEASUREMENT", 103, Keys::SEQUENCE_MEASUREMENT, 4, Screen::ACTIVITY_REBALANCING, flangesAM);
    workflowRow("SELECTION_AM_REBALANCING_FAILED", 104, Keys::SEQUENCE_EMPTY, 4, Screen::ACTIVITY_REBALANCING, flangesAM, kFailed);
}

// Builds the full text expected in the log for a number without a step. The first arg call fills
// %1 and the second %2, so an empty key leaves nothing between the colon's space and the bracket:
// for 200 the text ends in two spaces and (200).
QString warningOf(int value, const QString& key)
{
    return QStringLiteral("PreBalancingStateSelection::selectionToAll: Missing state selection implementation: %1 (%2)")
        .arg(key)
        .arg(value);
}

// Both ends are included, so range(6, 9) gives 6, 7, 8 and 9. A last value below the first gives
// an empty set.
QSet<int> range(int first, int last)
{
    QSet<int> values;
    for (int v = first; v <= last; ++v)
        values.insert(v);
    return values;
}

} // namespace

// Qt Test runs the private slots as test functions, in the order of their declaration. A slot
// ending in _data is not a test itself; it is called to supply the rows for the slot of the same
// name without the ending, so both must be renamed together.
class TestPreBalancingStateSelection : public QObject
{
    Q_OBJECT

private slots:
    void everyStepRecordAndBack_data();
    void everyStepRecordAndBack();
    void keysInDeclarationOrder();
    void emptyRecords_data();
    void emptyRecords();
    void collisionMakesNoStep_data();
    void collisionMakesNoStep();
    void initStateFlags();
    void enteringKeepsTheLastValidStep();
    void neighboursDifferInTheirOwnFields();
    void predicates_data();
    void predicates();
};

void TestPreBalancingStateSelection::everyStepRecordAndBack_data()
{
    addStepRows();
}

// Runs once per step row. The two directions are checked independently: the forward result is
// compared field by field, which names the wrong field on a failure, and the reverse lookup gets
// the handwritten record rather than the one just built. An error made the same way in both
// directions therefore cannot cancel itself out.
void TestPreBalancingStateSelection::everyStepRecordAndBack()
{
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(FSMState2, expected);
    // Has to exist before the first call under test, so that a warning logged by that call is
    // recorded.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    const FSMState2 built = PreBalancingStateSelection::selectionToAll(value);
    QCOMPARE(built.sequence, expected.sequence);
    QCOMPARE(built.monitor, expected.monitor);
    QCOMPARE(built.handler, expected.handler);
    QCOMPARE(built.step, expected.step);
    QCOMPARE(built.error, expected.error);
    QCOMPARE(built.activity, expected.activity);
    QCOMPARE(built.collision, 0);
    QCOMPARE(built.valid, true);
    QCOMPARE(PreBalancingStateSelection::selectionName(value), key);
    QCOMPARE(PreBalancingStateSelection::selectionFromState(expected), value);
    // Comes last so that it covers the forward call, the name and the reverse lookup: a known step
    // must pass through all three without a warning.
    QVERIFY(assertions.entries().isEmpty());
}

void TestPreBalancingStateSelection::keysInDeclarationOrder()
{
    // The reverse lookup walks the keys in this order, so the empty record must meet NO_SELECTION
    // before MAX_SELECTION; the names of the steps themselves are checked row by row above.
    const QMetaEnum selections = QMetaEnum::fromType<PreBalancingStateSelection::Selection>();
    // 105 steps numbered 0 to 104, plus the two markers NO_SELECTION and MAX_SELECTION. A new
    // enumerator changes this count as well as the loop bound and the last index below.
    QCOMPARE(selections.keyCount(), 107);
    QCOMPARE(QString::fromLatin1(selections.key(0)), QStringLiteral("NO_SELECTION"));
    QCOMPARE(selections.value(0), -1);
    // The index in the meta enum is one ahead of the value because NO_SELECTION takes index 0:
    // index 1 holds 0 and index 105 holds 104. This also proves that the steps are numbered
    // without gaps.
    for (int i = 1; i <= 105; ++i)
        QCOMPARE(selections.value(i), i - 1);
    QCOMPARE(QString::fromLatin1(selections.key(106)), QStringLiteral("MAX_SELECTION"));
    QCOMPARE(selections.value(106), 105);
}

// Numbers that are no step fall into two groups. The two markers give an empty record silently and
// have a name; numbers outside the enum give the same empty record, but with an empty name and one
// warning. The values -2 and 106 lie directly beyond the markers, 200 far beyond them.
void TestPreBalancingStateSelection::emptyRecords_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("lookedUp");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("NO_SELECTION") << -1 << -1 << "NO_SELECTION" << QStringList();
    // The lookup does not lead back to 105: the record is the same as the one for NO_SELECTION, so
    // -1 is returned for both.
    QTest::newRow("MAX_SELECTION") << 105 << -1 << "MAX_SELECTION" << QStringList();
    QTest::newRow("200") << 200 << -1 << "" << QStringList{warningOf(200, QString())};
    QTest::newRow("106") << 106 << -1 << "" << QStringList{warningOf(106, QString())};
    QTest::newRow("-2") << -2 << -1 << "" << QStringList{warningOf(-2, QString())};
}

void TestPreBalancingStateSelection::emptyRecords()
{
    QFETCH(int, value);
    QFETCH(int, lookedUp);
    QFETCH(QString, key);
    QFETCH(QStringList, warnings);
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    const FSMState2 empty = PreBalancingStateSelection::selectionToAll(value);
    // Every field is compared with a literal, so an empty record that kept a leftover value in a
    // single field would be noticed.
    QCOMPARE(empty.sequence, 0);
    QCOMPARE(empty.monitor, 0);
    QCOMPARE(empty.handler, 0);
    QCOMPARE(empty.step, 0);
    QCOMPARE(empty.error, 0);
    QCOMPARE(empty.activity, 0);
    QCOMPARE(empty.collision, 0);
    QCOMPARE(empty.valid, false);
    // Read before the name and the reverse lookup are called, so the list can hold only what
    // selectionToAll logged. Comparing whole lists also catches a warning that appears twice.
    QCOMPARE(assertions.texts(), warnings);
    // Checks that the warning is attributed to the source file by its bare name, without a
    // directory. For the two markers there are no entries and the loop does nothing.
    for (const LogCapture::Entry& entry : assertions.entries())
        QCOMPARE(entry.file, QStringLiteral("PreBalancingStateSelection.cpp"));
    QCOMPARE(PreBalancingStateSelection::selectionName(value), key);
    // The empty record is NO_SELECTION's.
    QCOMPARE(PreBalancingStateSelection::selectionFromState(empty), lookedUp);
}

void TestPreBalancingStateSelection::collisionMakesNoStep_data()
{
    addStepRows();
}

// Runs over all step rows, since one record that ignored the collision flag would be enough to
// pass for a normal step. The flag is first set by hand on the expected record and then through
// initState, so both the lookup and the fill routine are covered.
void TestPreBalancingStateSelection::collisionMakesNoStep()
{
    QFETCH(int, value);
    QFETCH(FSMState2, expected);
    FSMState2 colliding = expected;
    colliding.collision = 1;
    QCOMPARE(PreBalancingStateSelection::selectionFromState(colliding), -1);
    // The moderator rebuilds a step in collision mode with the same fill routine.
    FSMState2 rebuilt;
    // The two trailing flags are collision and then error. The stored error is a number, so it is
    // turned back into a bool here; rows that expect an error keep it in the rebuilt record.
    PreBalancingStates::initState(rebuilt, expected.sequence, expected.monitor, expected.handler, expected.step,
                                  expected.activity, true, expected.error != 0);
    QCOMPARE(rebuilt.collision, 1);
    // A record in collision is still valid, so the -1 below comes from the collision flag and not
    // from a missing valid flag.
    QVERIFY(rebuilt.valid);
    QCOMPARE(PreBalancingStateSelection::selectionFromState(rebuilt), -1);
    // Clearing this one field brings the step number back, which shows that initState filled all
    // the other fields just as the table has them.
    rebuilt.collision = 0;
    QCOMPARE(PreBalancingStateSelection::selectionFromState(rebuilt), value);
}

void TestPreBalancingStateSelection::initStateFlags()
{
    FSMState2 state;
    // The first five values all differ, so two swapped arguments would show up in the comparisons.
    // The flags differ for the same reason: collision and error are neighbouring bools, and
    // passing them in the wrong order would still compile.
    PreBalancingStates::initState(state, 7, 2, 4, 3, 0x410, false, true);
    QCOMPARE(state.sequence, 7);
    QCOMPARE(state.monitor, 2);
    QCOMPARE(state.handler, 4);
    QCOMPARE(state.step, 3);
    QCOMPARE(state.activity, 0x410);
    QCOMPARE(state.error, 1);
    QCOMPARE(state.collision, 0);
    QVERIFY(state.valid);
}

// Follows current and previous through a sequence of entered records. A blank record becomes the
// current one but must not push the last real step out of previous; otherwise the blank entered
// between two steps would erase the step that came before.
void TestPreBalancingStateSelection::enteringKeepsTheLastValidStep()
{
    using S = PreBalancingStateSelection;
    PreBalancingStates states;
    QCOMPARE(states.current(), FSMState2());
    QCOMPARE(states.previous(), FSMState2());
    // The moderator enters a blank record before each step.
    states.enter(FSMState2());
    // The record being replaced here is the blank one, so previous stays blank although a step has
    // been entered.
    states.enter(S::selectionToAll(S::SELECTION_SM_NEUTRAL));
    QCOMPARE(states.previous(), FSMState2());
    // Now the replaced record is SM_NEUTRAL, a valid step, and it moves to previous.
    states.enter(FSMState2());
    QCOMPARE(states.previous(), S::selectionToAll(S::SELECTION_SM_NEUTRAL));
    // Replaces the blank again, so previous still holds SM_NEUTRAL. If every replaced record were
    // taken over, it would be blank at this point.
    states.enter(S::selectionToAll(S::SELECTION_SM_WAIT_RPM));
    QCOMPARE(states.current(), S::selectionToAll(S::SELECTION_SM_WAIT_RPM));
    QCOMPARE(states.previous(), S::selectionToAll(S::SELECTION_SM_NEUTRAL));
}

// Compares steps that are easily confused because they share a sequence, to show which field
// separates them. SA_WAIT_RPM and SA_REBALANCING_RPM_START agree in step 3 and differ in the
// activity; SA_NEUTRAL and SA_REBALANCING_IDLE differ in the step, 1 against 3, and in the
// activity.
void TestPreBalancingStateSelection::neighboursDifferInTheirOwnFields()
{
    using S = PreBalancingStateSelection;
    const FSMState2 waitRpm = S::selectionToAll(S::SELECTION_SA_WAIT_RPM);
    const FSMState2 rpmStart = S::selectionToAll(S::SELECTION_SA_REBALANCING_RPM_START);
    QCOMPARE(waitRpm.sequence, rpmStart.sequence);
    QCOMPARE(waitRpm.step, rpmStart.step);
    QVERIFY(waitRpm.activity != rpmStart.activity);
    const FSMState2 neutral = S::selectionToAll(S::SELECTION_SA_NEUTRAL);
    const FSMState2 idle = S::selectionToAll(S::SELECTION_SA_REBALANCING_IDLE);
    QCOMPARE(neutral.sequence, idle.sequence);
    QVERIFY(neutral.step != idle.step);
    QVERIFY(neutral.activity != idle.activity);

    // A valid record that no table holds, and a table record marked not valid, are no steps.
    FSMState2 unknown = waitRpm;
    // The original step is 3, and no row with SEQUENCE_WAIT_RPM has step 2. The lookup must match
    // the whole record and not settle for the nearest one.
    unknown.step = 2;
    QCOMPARE(S::selectionFromState(unknown), -1);
    FSMState2 invalid = waitRpm;
    invalid.valid = false;
    QCOMPARE(S::selectionFromState(invalid), -1);
}

// Each row pairs a predicate with the complete set of numbers for which it must return true;
// whatever is not in the set must give false.
void TestPreBalancingStateSelection::predicates_data()
{
    using S = PreBalancingStateSelection;
    QTest::addColumn<Predicate>("predicate");
    QTest::addColumn<QSet<int>>("trueFor");

    // The plus sign is the union of sets. The four parts are the RIGHT rows of DA, DM, MA and AM,
    // 12 numbers in all; SA and SM have no such rows. The cast gives the value exactly the type
    // declared for the column, which Qt Test checks.
    QTest::newRow("isRightPlaneSelection") << Predicate(&S::isRightPlaneSelection)
                                           << (range(40, 43) + QSet<int>{58, 59} + range(74, 77) + QSet<int>{94, 95});

    QTest::newRow("isSAWeightEditSelection") << Predicate(&S::isSAWeightEditSelection) << range(6, 9);
    // The groups overlap, so a caller cannot treat them as exclusive: 10 and 12, the waits for the
    // speed and for a valid measurement, also belong to the set-weights group below. Row 4, the
    // neutral step with SEQUENCE_RPM_STOP_OR_CONFIRM, belongs to neither.
    QTest::newRow("isSANeutralOrWaitSelection") << Predicate(&S::isSANeutralOrWaitSelection) << QSet<int>{3, 10, 12};
    QTest::newRow("isSASetWeightsOrWaitSelection") << Predicate(&S::isSASetWeightsOrWaitSelection) << QSet<int>{5, 10, 12};
    // Shares 5 and 10 with the group above, but has the compensation measurement 14 in place of
    // the ordinary one, 12.
    QTest::newRow("isSACompensationSelection") << Predicate(&S::isSACompensationSelection) << QSet<int>{5, 10, 14};
    // Ends at 17: the failed step 18 does not count as rebalancing, and the same holds for the
    // last row of each other table.
    QTest::newRow("isSAReBalancingSelection") << Predicate(&S::isSAReBalancingSelection) << range(15, 17);

    // The same five groups follow for every other table, with numbers read from that table's rows.
    // They cannot be found by adding a fixed offset to the SA numbers, since the number of edit
    // steps varies.
    QTest::newRow("isSMWeightEditSelection") << Predicate(&S::isSMWeightEditSelection) << QSet<int>{22, 23};
    QTest::newRow("isSMNeutralOrWaitSelection") << Predicate(&S::isSMNeutralOrWaitSelection) << QSet<int>{19, 24, 26};
    QTest::newRow("isSMSetWeightsOrWaitSelection") << Predicate(&S::isSMSetWeightsOrWaitSelection) << QSet<int>{21, 24, 26};
    QTest::newRow("isSMCompensationSelection") << Predicate(&S::isSMCompensationSelection) << QSet<int>{21, 24, 28};
    QTest::newRow("isSMReBalancingSelection") << Predicate(&S::isSMReBalancingSelection) << range(29, 31);

    // Covers both sides, 36 to 39 on the left and 40 to 43 on the right; only the latter also
    // satisfy isRightPlaneSelection.
    QTest::newRow("isDAWeightEditSelection") << Predicate(&S::isDAWeightEditSelection) << range(36, 43);
    QTest::newRow("isDANeutralOrWaitSelection") << Predicate(&S::isDANeutralOrWaitSelection) << QSet<int>{33, 44, 46};
    QTest::newRow("isDASetWeightsOrWaitSelection") << Predicate(&S::isDASetWeightsOrWaitSelection) << QSet<int>{35, 44, 46};
    QTest::newRow("isDACompensationSelection") << Predicate(&S::isDACompensationSelection) << QSet<int>{35, 44, 48};
    QTest::newRow("isDAReBalancingSelection") << Predicate(&S::isDAReBalancingSelection) << range(49, 51);

    QTest::newRow("isDMWeightEditSelection") << Predicate(&S::isDMWeightEditSelection) << range(56, 59);
    QTest::newRow("isDMNeutralOrWaitSelection") << Predicate(&S::isDMNeutralOrWaitSelection) << QSet<int>{53, 60, 62};
    QTest::newRow("isDMSetWeightsOrWaitSelection") << Predicate(&S::isDMSetWeightsOrWaitSelection) << QSet<int>{55, 60, 62};
    QTest::newRow("isDMCompensationSelection") << Predicate(&S::isDMCompensationSelection) << QSet<int>{55, 60, 64};
    QTest::newRow("isDMReBalancingSelection") << Predicate(&S::isDMReBalancingSelection) << range(65, 67);

    // In the mixed tables the group spans both kinds of edit: 72 and 73 select and change a
    // weight, 74 to 77 move weights. In AM the order is reversed, with the moves at 90 to 93 and
    // the other two at 94 and 95.
    QTest::newRow("isMAWeightEditSelection") << Predicate(&S::isMAWeightEditSelection) << range(72, 77);
    QTest::newRow("isMANeutralOrWaitSelection") << Predicate(&S::isMANeutralOrWaitSelection) << QSet<int>{69, 78, 80};
    QTest::newRow("isMASetWeightsOrWaitSelection") << Predicate(&S::isMASetWeightsOrWaitSelection) << QSet<int>{71, 78, 80};
    QTest::newRow("isMACompensationSelection") << Predicate(&S::isMACompensationSelection) << QSet<int>{71, 78, 82};
    QTest::newRow("isMAReBalancingSelection") << Predicate(&S::isMAReBalancingSelection) << range(83, 85);

    QTest::newRow("isAMWeightEditSelection") << Predicate(&S::isAMWeightEditSelection) << range(90, 95);
    QTest::newRow("isAMNeutralOrWaitSelection") << Predicate(&S::isAMNeutralOrWaitSelection) << QSet<int>{87, 96, 98};
    QTest::newRow("isAMSetWeightsOrWaitSelection") << Predicate(&S::isAMSetWeightsOrWaitSelection) << QSet<int>{89, 96, 98};
    QTest::newRow("isAMCompensationSelection") << Predicate(&S::isAMCompensationSelection) << QSet<int>{89, 96, 100};
    QTest::newRow("isAMReBalancingSelection") << Predicate(&S::isAMReBalancingSelection) << range(101, 103);
}

void TestPreBalancingStateSelection::predicates()
{
    QFETCH(Predicate, predicate);
    QFETCH(QSet<int>, trueFor);
    // Tries each number from -2 to 200, so both markers and numbers outside the enum are included
    // and must give false. The number is added to the failure message because the row name
    // identifies only the predicate.
    for (int value = -2; value <= 200; ++value)
        QVERIFY2(predicate(value) == trueFor.contains(value), qPrintable(QString::number(value)));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code
// generated by moc has to be included here, after the class definition.
QUORVEL_TEST_MAIN(TestPreBalancingStateSelection)
#include "tst_PreBalancingStateSelection.moc"
