#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

namespace tovren::Quorvel::general {

class GeneralDataClassTreeCursor;

// The tree-data answers of a source that holds its rows as a tree of nodes: every lookup starts at
// the source's root node. A source mixes this in and names its root node.
class GeneralCursorTreeData : public GeneralTreeDataInterface
{
public:
    int childCount(TreeItemId id) const override;
    // Selectable and enabled for every known id, with or without a row behind it.
    Qt::ItemFlags itemFlags(TreeItemId id) const override;
    TreeItemId rootId() const override;
    // The root row stands for the whole record at property index 0, so (record, 0) gives the root.
    TreeItemId findId(QObject* object, int propertyIndex) const override;
    TreeItemId findItemId(GeneralDataClass* item) const override;
    bool hasParent(TreeItemId id) const override;
    TreeItemId parentId(TreeItemId id) const override;
    bool hasChildren(TreeItemId id) const override;
    TreeItemId childId(TreeItemId parentId, int row) const override;
    // 0 for the root and for an unknown id.
    int row(TreeItemId id) const override;
    QVector<TreeItemId> childIds(TreeItemId id) const override;
    bool hasItem(TreeItemId id) const override;
    GeneralDataClass* item(TreeItemId id) const override;

protected:
    // Null only while the source has no tree; every id is then unknown.
    virtual GeneralDataClassTreeCursor* rootNode() const = 0;

private:
    GeneralDataClassTreeCursor* node(TreeItemId id) const;
};

} // namespace tovren::Quorvel::general
