#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeTable.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace tovren::Quorvel::general {

// One node of a parameter tree: its row, an id unique within the tree, its depth and its child
// nodes in row order. A node owns its child nodes and, as their parent object, its row. The topmost
// node of a tree keeps a table of every node by id, so finding a node or its parent never walks the
// tree; inserting, replacing and deleting nodes keep it current.
class GeneralDataClassTreeCursor : public QObject
{
    Q_OBJECT

public:
    // A root node: no row, depth -1, the root id.
    explicit GeneralDataClassTreeCursor(QObject* parent);
    GeneralDataClassTreeCursor(QObject* parent, TreeItemId id, int depth, GeneralDataClass* item);
    ~GeneralDataClassTreeCursor() override;

    GeneralDataClass* item() const { return m_pItem; }
    // Installs item and makes the node its parent. Returns the row installed before when it was
    // another one: it no longer has a parent and the caller deletes it. Otherwise null.
    GeneralDataClass* setItem(GeneralDataClass* item);

    TreeItemId id() const { return m_id; }
    int depth() const { return m_depth; }
    int childCount() const { return m_children.size(); }
    const QVector<GeneralDataClassTreeCursor*>& childNodes() const { return m_children; }

    // noTreeItemId for a row outside the children.
    TreeItemId childId(int index) const;
    // -1 when no direct child has the id.
    int indexOfChild(TreeItemId id) const;
    // This node's row among its parent's children; -1 for a node without a parent. The row found
    // last is tried first, so a model asking for the rows of an unchanged tree never searches.
    int rowInParent() const;
    QVector<TreeItemId> childIds() const;

    // The node with the id in this node's subtree, this node included. Inline for the usual case, a
    // lookup from the top, which a model's walk makes several times per index.
    GeneralDataClassTreeCursor* findNode(TreeItemId id) const
    {
        if (id == m_id)
            return const_cast<GeneralDataClassTreeCursor*>(this);
        if (!m_pParentNode)
            return id == noTreeItemId ? nullptr : m_nodesById.value(id);
        return findNodeBelowTop(id);
    }
    // The searches test this node first, then each child before the child's own descendants.
    GeneralDataClassTreeCursor* findNodeByItem(const GeneralDataClass* item) const;
    // A node matches when its row stands for that property; a node without a row never matches.
    GeneralDataClassTreeCursor* findNodeByLocation(const QObject* object, int propertyIndex) const;
    // The node of which the node with the id is a direct child; null for this node's own id.
    GeneralDataClassTreeCursor* findParentNode(TreeItemId id) const
    {
        const GeneralDataClassTreeCursor* found = id == m_id ? nullptr : findNode(id);
        return found ? found->m_pParentNode : nullptr;
    }

    // Deletes the child nodes, last first; the node keeps its own row. A node deleted otherwise (by
    // its parent object) leaves its parent's children first.
    void clearChildren();
    // Inserts node at position, or appends it when position is negative. A child with the same id
    // is replaced in its row and deleted, so a repeated insertion never duplicates a row. A position
    // beyond the end is refused (warning); the node then stays with its caller. An id of the node's
    // subtree that another node of the tree already has is a fault (warning): that id keeps finding
    // the node it found before.
    void insertChild(GeneralDataClassTreeCursor* node, int position);

private:
    template <class Matches>
    GeneralDataClassTreeCursor* findFirst(const Matches& matches) const;
    GeneralDataClassTreeCursor* findNodeBelowTop(TreeItemId id) const;
    GeneralDataClassTreeCursor* topNode() const;
    bool isInSubtreeOf(const GeneralDataClassTreeCursor* ancestor) const;
    // Moves the table of node, the top of its own tree until now, into this tree's table.
    void enterNodes(GeneralDataClassTreeCursor* node);

    QPointer<GeneralDataClass> m_pItem;
    int m_depth = -1;
    TreeItemId m_id = rootTreeItemId;
    QVector<GeneralDataClassTreeCursor*> m_children;
    GeneralDataClassTreeCursor* m_pParentNode = nullptr;
    // Where this node stood in its parent's children when last looked at; checked before use, since
    // inserting or removing a sibling moves it.
    mutable int m_rowHint = 0;
    // Every node below this one while this node is the topmost one; empty otherwise.
    GeneralTreeNodeTable m_nodesById;
};

} // namespace tovren::Quorvel::general
