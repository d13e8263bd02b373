#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

#include <QVector>

namespace tovren::Quorvel::general {
class GeneralDataClassTreeCursor;
}

namespace tovren::test {

// Checks a node tree's lookups against its structure, after whatever built, refreshed or cut it: a
// stale lookup shows as a node found where the walk of the children no longer meets it.
class TreeLookupCheck
{
public:
    TreeLookupCheck() = delete;

    // Every node the walk of the children meets is found by its id, from the root and from its parent,
    // with that parent and row, by the node lookups and by the tree-data answers over the root; every
    // gone id finds nothing. Fails the running test otherwise.
    static void verify(Quorvel::general::GeneralDataClassTreeCursor* root, const QVector<Quorvel::TreeItemId>& goneIds);
};

} // namespace tovren::test
