/*
 * Answers one column for each node unless an implementation overrides it.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

namespace tovren::Quorvel::general {

int GeneralTreeDataInterface::columnCount(TreeItemId) const
{
    return 1;
}

} // namespace tovren::Quorvel::general
