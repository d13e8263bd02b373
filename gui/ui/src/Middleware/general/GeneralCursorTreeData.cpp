/*
 * Answers a tree model's questions about ids by looking up nodes from the root that the source
 * supplies through rootNode(). Nothing is stored between calls, so each answer reflects the tree
 * as it is at that moment. A missing tree or an unknown id gives a neutral answer, such as
 * noTreeItemId, 0, null or an empty list, so callers need no check beforehand.
 */
#include "gui/ui/src/Middleware/general/GeneralCursorTreeData.h"

#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"

namespace tovren::Quorvel::general {

// Inline within this file: every answer below starts with it, and a model's walk asks for several
// answers per index.
inline GeneralDataClassTreeCursor* GeneralCursorTreeData::node(TreeItemId id) const
{
    // The root is fetched again on each call, so a source may replace its tree without telling
    // this class. The pointer is meant for immediate use within one answer.
    const GeneralDataClassTreeCursor* root = rootNode();
    return root ? root->findNode(id) : nullptr;
}

int GeneralCursorTreeData::childCount(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* found = node(id);
    return found ? found->childCount() : 0;
}

Qt::ItemFlags GeneralCursorTreeData::itemFlags(TreeItemId id) const
{
    // Only the existence of the node counts here, not whether it carries an item; hasItem tells
    // those two cases apart.
    return node(id) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

TreeItemId GeneralCursorTreeData::rootId() const
{
    const GeneralDataClassTreeCursor* root = rootNode();
    return root ? root->id() : noTreeItemId;
}

TreeItemId GeneralCursorTreeData::findId(QObject* object, int propertyIndex) const
{
    const GeneralDataClassTreeCursor* root = rootNode();
    const GeneralDataClassTreeCursor* found = root ? root->findNodeByLocation(object, propertyIndex) : nullptr;
    return found ? found->id() : noTreeItemId;
}

TreeItemId GeneralCursorTreeData::findItemId(GeneralDataClass* item) const
{
    const GeneralDataClassTreeCursor* root = rootNode();
    const GeneralDataClassTreeCursor* found = root ? root->findNodeByItem(item) : nullptr;
    return found ? found->id() : noTreeItemId;
}

bool GeneralCursorTreeData::hasParent(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* root = rootNode();
    return root && root->findParentNode(id);
}

TreeItemId GeneralCursorTreeData::parentId(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* root = rootNode();
    // The root is answered before any search, so its parent is noTreeItemId, the same answer as
    // for an id that is not found.
    if (!root || id == root->id())
        return noTreeItemId;
    const GeneralDataClassTreeCursor* parent = root->findParentNode(id);
    return parent ? parent->id() : noTreeItemId;
}

bool GeneralCursorTreeData::hasChildren(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* found = node(id);
    return found && found->childCount() > 0;
}

TreeItemId GeneralCursorTreeData::childId(TreeItemId parentId, int row) const
{
    const GeneralDataClassTreeCursor* parent = node(parentId);
    return parent ? parent->childId(row) : noTreeItemId;
}

int GeneralCursorTreeData::row(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* root = rootNode();
    // The root is left out because it has no parent to be counted in.
    const GeneralDataClassTreeCursor* found = root && id != root->id() ? root->findNode(id) : nullptr;
    // A node found below the root always has a parent and stands among its children.
    const int row = found ? found->rowInParent() : -1;
    // The -1 of a failed lookup becomes 0, so 0 may mean a first child, the root or an unknown id.
    // A caller that must tell them apart has to ask another question, such as itemFlags, which
    // gives NoItemFlags for an unknown id.
    return row >= 0 ? row : 0;
}

QVector<TreeItemId> GeneralCursorTreeData::childIds(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* found = node(id);
    return found ? found->childIds() : QVector<TreeItemId>();
}

bool GeneralCursorTreeData::hasItem(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* found = node(id);
    return found && found->item();
}

GeneralDataClass* GeneralCursorTreeData::item(TreeItemId id) const
{
    const GeneralDataClassTreeCursor* found = node(id);
    // Null has two meanings: the id is unknown, or its node exists without an item.
    return found ? found->item() : nullptr;
}

} // namespace tovren::Quorvel::general
