#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"

#include <QVector>

namespace tovren::Quorvel::prebalancing::component {

// What each work-frame class does in its step, as one row per class of a table: the decoration of
// its flanges, which flange the step works on, the supplier words it sets after decorating and
// resets when the step ends, what its soft keys change and which keys it disables. The one- and
// two-plane frames run their row; the classes themselves only name it.
class PreBalancingWorkFrameVariant
{
public:
    enum Step {
        NEUTRAL,
        BALANCING,
        REBALANCING,
        MOVE_WEIGHT_DEGREES,
        MOVE_WEIGHT_DEGREES_COLLISION,
        CHANGE_WEIGHT,
        SELECT_POSITION,
        STATIC
    };
    // The flange the step works on shows the row's decoration, every other one is disabled.
    enum WorkedFlange {
        ALL_FLANGES,         // no other flange: all show the decoration
        SELECTED_SIDE,       // the right flange in a step on the right plane, else the left one
        SIDE_SETTING_WEIGHTS // while the test weights are set: the engine's active plane; else all
    };
    // The active plane the frame sets after decorating (a decoration's own plane is overwritten).
    enum PlaneAfterDecorating {
        PLANE_KEPT,
        PLANE_OF_STATUS,   // plane 2 while the engine's active plane is not the first
        PLANE_OF_SELECTION // plane 2 in a step on the right plane
    };
    // The supplier words reset when the step ends, before the decorations are.
    enum Reset { RESET_DECORATIONS, RESET_WEIGHTS, RESET_WEIGHTS_AND_PLANE };
    // What the increment and decrement keys do.
    enum Keys {
        KEYS_NONE,
        KEYS_CHANGE_WEIGHT,       // the next or previous mass at the selected screw position
        KEYS_SELECT_POSITION,     // the next or previous screw position, around the ring
        KEYS_MOVE_WEIGHT,         // turns the active weight by the step's degrees
        KEYS_MOVE_SEQUENCE_WEIGHT // turns the weight the active button sequence names
    };
    // The rules by which a frame disables a soft key.
    enum EnableRule {
        NEXT_OFF_WITH_ERRORS,           // "next" in the error state while the status has errors
        SAVE_AND_EXIT_OFF_UNMEASURED,   // "save and exit" in the compensation measurement, unmeasured
        INC_DEC_AS_THE_CHANGER_CAN,     // increment and decrement while the mass can be stepped
        NEXT_PLANE_OFF,                 // "next plane" always
        NEXT_PLANE_OFF_WHILE_CUSTOMIZING // "next plane" while the test weight positions are customised
    };

    struct Row
    {
        int planes;
        Step step;
        PreBalancingFlangeDecorator::Decoration decoration;
        WorkedFlange worked;
        PlaneAfterDecorating planeAfter;
        Reset reset;
        Keys keys;
        // Whether the frame answers the enable queries the base leaves open (every key enabled but
        // for its rules), or leaves them to others.
        bool decidesEnables;
        QVector<EnableRule> enableRules;
    };

    PreBalancingWorkFrameVariant() = delete;

    // The row of the class with that many planes doing that step; null when there is none.
    static const Row* row(int planes, Step step);
    // The flange the step works on (0 left or single, 1 right), -1 when all show the decoration.
    static int workedFlange(const Row& row);
    // The decoration of flange index in the current step.
    static PreBalancingFlangeDecorator::Decoration decorationOf(const Row& row, int index);
    // The active plane the row sets after decorating, as the supplier's ActivePlane; -1 for none.
    static int planeAfterDecorating(const Row& row);
    // The supplier words the row resets when the step ends.
    static void resetWords(const Row& row);
};

} // namespace tovren::Quorvel::prebalancing::component
