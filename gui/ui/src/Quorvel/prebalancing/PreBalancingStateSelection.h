#pragma once

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"

#include <QObject>
#include <QString>

namespace tovren::Quorvel::prebalancing {

// The steps of the pre-balancing workflow by name, the record of each step, and the way back from a
// record to its step. Only the enumeration and static functions; no instance is made.
class PreBalancingStateSelection : public QObject
{
    Q_OBJECT

public:
    // Three configuration pages, then one block of workflow steps per compensation configuration.
    // The key names are shown and logged; "TEN_DEGREES" is spelled so in the first block only.
    enum Selection {
        NO_SELECTION = -1,
        SELECTION_SETTINGS = 0,
        SELECTION_MASSES_TABLES = 1,
        SELECTION_DELTAS_TABLES = 2,

        // SA: one plane, angle weights
        SELECTION_SA_NEUTRAL = 3,
        SELECTION_SA_NEUTRAL_RPM_STOP_OR_CONFIRM = 4,
        SELECTION_SA_SET_WEIGHTS = 5,
        SELECTION_SA_MOVE_FIRST_WEIGHT_ONE_DEGREE = 6,
        SELECTION_SA_MOVE_FIRST_WEIGHT_TEN_DEGREES = 7,
        SELECTION_SA_MOVE_SECOND_WEIGHT_ONE_DEGREE = 8,
        SELECTION_SA_MOVE_SECOND_WEIGHT_TEN_DEGREES = 9,
        SELECTION_SA_WAIT_RPM = 10,
        SELECTION_SA_STOP_RPM = 11,
        SELECTION_SA_WAIT_MEASUREMENT_VALID = 12,
        SELECTION_SA_BALANCING_FAILED = 13,
        SELECTION_SA_COMPENSATION_WAIT_MEASUREMENT_VALID = 14,
        SELECTION_SA_REBALANCING_IDLE = 15,
        SELECTION_SA_REBALANCING_RPM_START = 16,
        SELECTION_SA_REBALANCING_MEASUREMENT = 17,
        SELECTION_SA_REBALANCING_FAILED = 18,

        // SM: one plane, screw masses
        SELECTION_SM_NEUTRAL = 19,
        SELECTION_SM_NEUTRAL_RPM_STOP_OR_CONFIRM = 20,
        SELECTION_SM_SET_WEIGHTS = 21,
        SELECTION_SM_SELECT_POSITION = 22,
        SELECTION_SM_CHANGE_WEIGHT = 23,
        SELECTION_SM_WAIT_RPM = 24,
        SELECTION_SM_STOP_RPM = 25,
        SELECTION_SM_WAIT_MEASUREMENT_VALID = 26,
        SELECTION_SM_BALANCING_FAILED = 27,
        SELECTION_SM_COMPENSATION_WAIT_MEASUREMENT_VALID = 28,
        SELECTION_SM_REBALANCING_IDLE = 29,
        SELECTION_SM_REBALANCING_RPM_START = 30,
        SELECTION_SM_REBALANCING_MEASUREMENT = 31,
        SELECTION_SM_REBALANCING_FAILED = 32,

        // DA: two planes, angle weights on both
        SELECTION_DA_NEUTRAL = 33,
        SELECTION_DA_NEUTRAL_RPM_STOP_OR_CONFIRM = 34,
        SELECTION_DA_SET_WEIGHTS = 35,
        SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE = 36,
        SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE = 37,
        SELECTION_DA_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE = 38,
        SELECTION_DA_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE = 39,
        SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE = 40,
        SELECTION_DA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE = 41,
        SELECTION_DA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE = 42,
        SELECTION_DA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE = 43,
        SELECTION_DA_WAIT_RPM = 44,
        SELECTION_DA_STOP_RPM = 45,
        SELECTION_DA_WAIT_MEASUREMENT_VALID = 46,
        SELECTION_DA_BALANCING_FAILED = 47,
        SELECTION_DA_COMPENSATION_WAIT_MEASUREMENT_VALID = 48,
        SELECTION_DA_REBALANCING_IDLE = 49,
        SELECTION_DA_REBALANCING_RPM_START = 50,
        SELECTION_DA_REBALANCING_MEASUREMENT = 51,
        SELECTION_DA_REBALANCING_FAILED = 52,

        // DM: two planes, screw masses on both
        SELECTION_DM_NEUTRAL = 53,
        SELECTION_DM_NEUTRAL_RPM_STOP_OR_CONFIRM = 54,
        SELECTION_DM_SET_WEIGHTS = 55,
        SELECTION_DM_LEFT_SELECT_POSITION = 56,
        SELECTION_DM_LEFT_CHANGE_WEIGHT = 57,
        SELECTION_DM_RIGHT_SELECT_POSITION = 58,
        SELECTION_DM_RIGHT_CHANGE_WEIGHT = 59,
        SELECTION_DM_WAIT_RPM = 60,
        SELECTION_DM_STOP_RPM = 61,
        SELECTION_DM_WAIT_MEASUREMENT_VALID = 62,
        SELECTION_DM_BALANCING_FAILED = 63,
        SELECTION_DM_COMPENSATION_WAIT_MEASUREMENT_VALID = 64,
        SELECTION_DM_REBALANCING_IDLE = 65,
        SELECTION_DM_REBALANCING_RPM_START = 66,
        SELECTION_DM_REBALANCING_MEASUREMENT = 67,
        SELECTION_DM_REBALANCING_FAILED = 68,

        // MA: two planes, screw masses left, angle weights right
        SELECTION_MA_NEUTRAL = 69,
        SELECTION_MA_NEUTRAL_RPM_STOP_OR_CONFIRM = 70,
        SELECTION_MA_SET_WEIGHTS = 71,
        SELECTION_MA_LEFT_SELECT_POSITION = 72,
        SELECTION_MA_LEFT_CHANGE_WEIGHT = 73,
        SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE = 74,
        SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE = 75,
        SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE = 76,
        SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE = 77,
        SELECTION_MA_WAIT_RPM = 78,
        SELECTION_MA_STOP_RPM = 79,
        SELECTION_MA_WAIT_MEASUREMENT_VALID = 80,
        SELECTION_MA_BALANCING_FAILED = 81,
        SELECTION_MA_COMPENSATION_WAIT_MEASUREMENT_VALID = 82,
        SELECTION_MA_REBALANCING_IDLE = 83,
        SELECTION_MA_REBALANCING_RPM_START = 84,
        SELECTION_MA_REBALANCING_MEASUREMENT = 85,
        SELECTION_MA_REBALANCING_FAILED = 86,

        // AM: two planes, angle weights left, screw masses right
        SELECTION_AM_NEUTRAL = 87,
        SELECTION_AM_NEUTRAL_RPM_STOP_OR_CONFIRM = 88,
        SELECTION_AM_SET_WEIGHTS = 89,
        SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE = 90,
        SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE = 91,
        SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE = 92,
        SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE = 93,
        SELECTION_AM_RIGHT_SELECT_POSITION = 94,
        SELECTION_AM_RIGHT_CHANGE_WEIGHT = 95,
        SELECTION_AM_WAIT_RPM = 96,
        SELECTION_AM_STOP_RPM = 97,
        SELECTION_AM_WAIT_MEASUREMENT_VALID = 98,
        SELECTION_AM_BALANCING_FAILED = 99,
        SELECTION_AM_COMPENSATION_WAIT_MEASUREMENT_VALID = 100,
        SELECTION_AM_REBALANCING_IDLE = 101,
        SELECTION_AM_REBALANCING_RPM_START = 102,
        SELECTION_AM_REBALANCING_MEASUREMENT = 103,
        SELECTION_AM_REBALANCING_FAILED = 104,

        MAX_SELECTION = 105
    };
    Q_ENUM(Selection)

    // The record of a step; the empty record for NO_SELECTION, MAX_SELECTION and, with a warning, for
    // any value outside the tables.
    static FSMState2 selectionToAll(int selection);
    // The step whose record equals the given one in every field, NO_SELECTION for the empty record,
    // -1 when no step has it (a record in collision mode is no step of the tables).
    static int selectionFromState(const FSMState2& record);
    // The key name; empty for a value without key.
    static QString selectionName(int selection);

    // The steps that edit the weights of the right flange of two.
    static bool isRightPlaneSelection(int selection);

    // Groups of steps per block that the workflow functions decide on.
    static bool isSAWeightEditSelection(int selection);
    static bool isSANeutralOrWaitSelection(int selection);
    static bool isSASetWeightsOrWaitSelection(int selection);
    static bool isSACompensationSelection(int selection);
    static bool isSAReBalancingSelection(int selection);
    static bool isSMWeightEditSelection(int selection);
    static bool isSMNeutralOrWaitSelection(int selection);
    static bool isSMSetWeightsOrWaitSelection(int selection);
    static bool isSMCompensationSelection(int selection);
    static bool isSMReBalancingSelection(int selection);
    static bool isDAWeightEditSelection(int selection);
    static bool isDANeutralOrWaitSelection(int selection);
    static bool isDASetWeightsOrWaitSelection(int selection);
    static bool isDACompensationSelection(int selection);
    static bool isDAReBalancingSelection(int selection);
    static bool isDMWeightEditSelection(int selection);
    static bool isDMNeutralOrWaitSelection(int selection);
    static bool isDMSetWeightsOrWaitSelection(int selection);
    static bool isDMCompensationSelection(int selection);
    static bool isDMReBalancingSelection(int selection);
    static bool isMAWeightEditSelection(int selection);
    static bool isMANeutralOrWaitSelection(int selection);
    static bool isMASetWeightsOrWaitSelection(int selection);
    static bool isMACompensationSelection(int selection);
    static bool isMAReBalancingSelection(int selection);
    static bool isAMWeightEditSelection(int selection);
    static bool isAMNeutralOrWaitSelection(int selection);
    static bool isAMSetWeightsOrWaitSelection(int selection);
    static bool isAMCompensationSelection(int selection);
    static bool isAMReBalancingSelection(int selection);

private:
    PreBalancingStateSelection() = delete;
};

} // namespace tovren::Quorvel::prebalancing
