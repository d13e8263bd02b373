/*
 * Picks one item's style by a chain of checks in which the first match wins, so an unbound or
 * grayed item never gets as far as the module state.
 */
#include "gui/ui/src/Quorvel/balancing/ModuleStateItemStyle.h"

namespace tovren::Quorvel::balancing {

namespace {
enum StyleId { StyleStandard = 0, StyleGray = 1, StyleModified = 2, StyleFaded = 3 };
constexpr int firstRegularModuleState = 1;
constexpr int lastRegularModuleState = 6;
} // namespace

int moduleStateItemStyle(bool bound, int moduleState, int editableModuleState,
                         general::GeneralItemViewInterface::ItemViewState state)
{
    if (!bound || state == general::GeneralItemViewInterface::ITEM_STATE_GRAYED)
        return StyleGray;
    // With editableModuleState 3, state 3 gives StyleStandard or StyleModified, 2 gives StyleFaded
    // and 9 gives StyleGray.
    if (moduleState == editableModuleState)
        return state == general::GeneralItemViewInterface::ITEM_STATE_MARKED ? StyleModified : StyleStandard;
    if (moduleState >= firstRegularModuleState && moduleState <= lastRegularModuleState)
        return StyleFaded;
    return StyleGray;
}

} // namespace tovren::Quorvel::balancing
