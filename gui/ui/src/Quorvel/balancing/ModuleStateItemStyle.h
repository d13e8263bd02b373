#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"

namespace tovren::Quorvel::balancing {

// The style widget id (as GeneralTreeViewItemStyleWidget numbers them) a record tree of a balancing
// view paints an item with. The items can be edited only in one module state of the bound device:
// there they look standard, or red when modified; in the device's other regular states (1 to 6)
// they look faded; unbound, grayed, or in any other state they are gray.
int moduleStateItemStyle(bool bound, int moduleState, int editableModuleState,
                         general::GeneralItemViewInterface::ItemViewState state);

} // namespace tovren::Quorvel::balancing
