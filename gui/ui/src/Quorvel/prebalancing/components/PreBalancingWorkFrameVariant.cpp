/*
 * Holds the table that defines each one- and two-plane step and evaluates its columns against the
 * supplier's current state. A frame looks up its row once, by plane count and step, and keeps the
 * pointer. On activation the flange helper asks for a decoration per flange, then for the plane to
 * set; on deactivation it has the row's supplier words reset. Selection, application state and
 * engine status are read at each call, so the same row can give different answers from one
 * activation to the next.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameVariant.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"

namespace tovren::Quorvel::prebalancing::component {

using supplier::PreBalancingDataSupplier;

namespace {

using V = PreBalancingWorkFrameVariant;
using D = PreBalancingFlangeDecorator;

// One row per work-frame class. A two-planes step that works on one plane disables the other
// flange; the screw steps of two planes and the static steps tell the screens the plane they edit.
const QVector<V::Row>& rows()
{
    // Built on the first call and never changed, so pointers to its rows stay valid for the rest
    // of the run. The values of a row must follow the field order of Row, and each pair of planes
    // and step must occur once, since row() returns the first match.
    static const QVector<V::Row> table = {
        // planes, step, decoration, worked flange, plane after decorating, reset, keys, decides, rules
        {1, V::NEUTRAL, D::DECORATION_NEUTRAL, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS, V::KEYS_NONE,
         false, {}},
        {1, V::BALANCING, D::DECORATION_BALANCING, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS, V::KEYS_NONE,
         true, {V::NEXT_OFF_WITH_ERRORS}},
        {1, V::REBALANCING, D::DECORATION_BALANCING, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS,
         V::KEYS_NONE, true, {V::NEXT_OFF_WITH_ERRORS}},
        {1, V::MOVE_WEIGHT_DEGREES, D::DECORATION_MOVE_WEIGHT_DEGREES, V::ALL_FLANGES, V::PLANE_KEPT,
         V::RESET_WEIGHTS, V::KEYS_MOVE_WEIGHT, true, {V::NEXT_PLANE_OFF_WHILE_CUSTOMIZING}},
        {1, V::MOVE_WEIGHT_DEGREES_COLLISION, D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION, V::ALL_FLANGES,
         V::PLANE_KEPT, V::RESET_WEIGHTS, V::KEYS_MOVE_SEQUENCE_WEIGHT, true, {V::NEXT_PLANE_OFF_WHILE_CUSTOMIZING}},
        {1, V::CHANGE_WEIGHT, D::DECORATION_SET_MASSES, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS,
         V::KEYS_CHANGE_WEIGHT, true, {V::INC_DEC_AS_THE_CHANGER_CAN}},
        {1, V::SELECT_POSITION, D::DECORATION_SET_MASSES, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_WEIGHTS,
         V::KEYS_SELECT_POSITION, false, {}},
        {1, V::STATIC, D::DECORATION_NEUTRAL, V::ALL_FLANGES, V::PLANE_OF_STATUS, V::RESET_WEIGHTS, V::KEYS_NONE,
         true, {}},

        {2, V::NEUTRAL, D::DECORATION_NEUTRAL, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS, V::KEYS_NONE,
         false, {}},
        {2, V::BALANCING, D::DECORATION_BALANCING, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS, V::KEYS_NONE,
         true, {V::NEXT_OFF_WITH_ERRORS, V::SAVE_AND_EXIT_OFF_UNMEASURED}},
        {2, V::REBALANCING, D::DECORATION_BALANCING, V::ALL_FLANGES, V::PLANE_KEPT, V::RESET_DECORATIONS,
         V::KEYS_NONE, true, {V::NEXT_OFF_WITH_ERRORS, V::SAVE_AND_EXIT_OFF_UNMEASURED}},
        {2, V::MOVE_WEIGHT_DEGREES, D::DECORATION_MOVE_WEIGHT_DEGREES, V::SELECTED_SIDE, V::PLANE_KEPT,
         V::RESET_DECORATIONS, V::KEYS_MOVE_WEIGHT, true, {V::NEXT_PLANE_OFF_WHILE_CUSTOMIZING}},
        {2, V::MOVE_WEIGHT_DEGREES_COLLISION, D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION, V::SELECTED_SIDE,
         V::PLANE_KEPT, V::RESET_DECORATIONS, V::KEYS_MOVE_SEQUENCE_WEIGHT, true,
         {V::NEXT_PLANE_OFF_WHILE_CUSTOMIZING}},
        {2, V::CHANGE_WEIGHT, D::DECORATION_NEUTRAL, V::SELECTED_SIDE, V::PLANE_OF_SELECTION,
         V::RESET_WEIGHTS_AND_PLANE, V::KEYS_CHANGE_WEIGHT, true, {V::NEXT_PLANE_OFF, V::INC_DEC_AS_THE_CHANGER_CAN}},
        {2, V::SELECT_POSITION, D::DECORATION_NEUTRAL, V::SELECTED_SIDE, V::PLANE_OF_SELECTION,
         V::RESET_WEIGHTS_AND_PLANE, V::KEYS_SELECT_POSITION, true, {V::NEXT_PLANE_OFF_WHILE_CUSTOMIZING}},
        {2, V::STATIC, D::DECORATION_NEUTRAL, V::SIDE_SETTING_WEIGHTS, V::PLANE_OF_STATUS,
         V::RESET_WEIGHTS_AND_PLANE, V::KEYS_NONE, true, {}},
    };
    return table;
}

bool isRightPlaneStep()
{
    return PreBalancingStateSelection::isRightPlaneSelection(PreBalancingDataSupplier::currentSelection());
}

} // namespace

const PreBalancingWorkFrameVariant::Row* PreBalancingWorkFrameVariant::row(int planes, Step step)
{
    // All eight steps have a row for one plane and for two; any other plane count, such as 3,
    // finds nothing.
    for (const Row& candidate : rows()) {
        if (candidate.planes == planes && candidate.step == step)
            return &candidate;
    }
    return nullptr;
}

// The result is a flange index, not an ActivePlane value; the two must not be mixed.
int PreBalancingWorkFrameVariant::workedFlange(const Row& row)
{
    switch (row.worked) {
    case ALL_FLANGES:
        return -1;
    case SELECTED_SIDE:
        return isRightPlaneStep() ? 1 : 0;
    case SIDE_SETTING_WEIGHTS:
        // Outside the setting of the test weights no side is singled out, so a static step then
        // shows both flanges alike.
        if (PreBalancingDataSupplier::appState() != manual_balancing::TestUnbalance_SetWeights)
            return -1;
        return PreBalancingDataSupplier::manualBalancingStatus().getActivePlane() == 1 ? 1 : 0;
    }
    return -1;
}

PreBalancingFlangeDecorator::Decoration PreBalancingWorkFrameVariant::decorationOf(const Row& row, int index)
{
    const int worked = workedFlange(row);
    // For CHANGE_WEIGHT on the right plane the worked flange is 1: index 1 gets DECORATION_NEUTRAL
    // and index 0 DECORATION_DISABLED. With -1 every index gets the row's decoration.
    return worked < 0 || worked == index ? row.decoration : PreBalancingFlangeDecorator::DECORATION_DISABLED;
}

int PreBalancingWorkFrameVariant::planeAfterDecorating(const Row& row)
{
    switch (row.planeAfter) {
    case PLANE_KEPT:
        // The caller writes the plane only for values from 0 up, so -1 leaves the supplier's word
        // as it is.
        return -1;
    case PLANE_OF_STATUS:
        // The engine counts its planes from 0, so its number is translated to the supplier's
        // constants and not passed through.
        return PreBalancingDataSupplier::manualBalancingStatus().getActivePlane() != 0
                   ? PreBalancingDataSupplier::PLANE_2
                   : PreBalancingDataSupplier::PLANE_1;
    case PLANE_OF_SELECTION:
        // Uses the same test as SELECTED_SIDE, so the plane the keys edit is the one whose flange
        // is not disabled.
        return isRightPlaneStep() ? PreBalancingDataSupplier::PLANE_2 : PreBalancingDataSupplier::PLANE_1;
    }
    return -1;
}

void PreBalancingWorkFrameVariant::resetWords(const Row& row)
{
    // These rows leave both words alone; the decorations themselves are reset by the flange
    // helper, after this call.
    if (row.reset == RESET_DECORATIONS)
        return;
    // Clears the active weight for both remaining kinds of reset, so the next step does not start
    // with this step's weight marked active.
    PreBalancingDataSupplier::setMassesActive(PreBalancingDataSupplier::NO_ANGLE);
    // In the table this applies to the two-plane CHANGE_WEIGHT, SELECT_POSITION and STATIC rows,
    // which also set the plane after decorating. The one-plane STATIC row sets a plane too but
    // uses RESET_WEIGHTS, so its plane remains after the step.
    if (row.reset == RESET_WEIGHTS_AND_PLANE)
        PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::NO_PLANE);
}

} // namespace tovren::Quorvel::prebalancing::component
