#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <utility>

namespace tovren::Quorvel::general {

GeneralDataClassTreeCursor::GeneralDataClassTreeCursor(QObject* parent)
    : QObject(parent)
{
}

GeneralDataClassTreeCursor::GeneralDataClassTreeCursor(QObject* parent, TreeItemId id, int depth,
                                                       GeneralDataClass* item)
    : QObject(parent)
    , m_depth(depth)
    , m_id(id)
{
    setItem(item);
}

GeneralDataClassTreeCursor::~GeneralDataClassTreeCursor()
{
    clearChildren();
    if (!m_pParentNode)
        return;
    // Deleted by its parent object while still in the tree: no row and no table entry may outlive it.
    m_pParentNode->m_children.removeOne(this);
    topNode()->m_nodesById.remove(m_id, this);
}

GeneralDataClass* GeneralDataClassTreeCursor::setItem(GeneralDataClass* item)
{
    if (item == m_pItem)
        return nullptr;
    GeneralDataClass* previous = m_pItem;
    m_pItem = item;
    if (item)
        item->setParent(this);
    if (previous)
        previous->setParent(nullptr);
    return previous;
}

TreeItemId GeneralDataClassTreeCursor::childId(int index) const
{
    if (index < 0 || index >= m_children.size())
        return noTreeItemId;
    return m_children.at(index)->id();
}

int GeneralDataClassTreeCursor::indexOfChild(TreeItemId id) const
{
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i)->id() == id)
            return i;
    }
    return -1;
}

int GeneralDataClassTreeCursor::rowInParent() const
{
    if (!m_pParentNode)
        return -1;
    const QVector<GeneralDataClassTreeCursor*>& siblings = m_pParentNode->m_children;
    if (m_rowHint < siblings.size() && siblings.at(m_rowHint) == this)
        return m_rowHint;
    const int row = siblings.indexOf(const_cast<GeneralDataClassTreeCursor*>(this));
    if (row >= 0)
        m_rowHint = row;
    return row;
}

QVector<TreeItemId> GeneralDataClassTreeCursor::childIds() const
{
    QVector<TreeItemId> ids;
    ids.reserve(m_children.size());
    for (const GeneralDataClassTreeCursor* child : m_children)
        ids.append(child->id());
    return ids;
}

template <class Matches>
GeneralDataClassTreeCursor* GeneralDataClassTreeCursor::findFirst(const Matches& matches) const
{
    if (matches(*this))
        return const_cast<GeneralDataClassTreeCursor*>(this);
    for (const GeneralDataClassTreeCursor* child : m_children) {
        if (GeneralDataClassTreeCursor* found = child->findFirst(matches))
            return found;
    }
    return nullptr;
}

GeneralDataClassTreeCursor* GeneralDataClassTreeCursor::topNode() const
{
    const GeneralDataClassTreeCursor* node = this;
    while (node->m_pParentNode)
        node = node->m_pParentNode;
    return const_cast<GeneralDataClassTreeCursor*>(node);
}

bool GeneralDataClassTreeCursor::isInSubtreeOf(const GeneralDataClassTreeCursor* ancestor) const
{
    for (const GeneralDataClassTreeCursor* node = this; node; node = node->m_pParentNode) {
        if (node == ancestor)
            return true;
    }
    return false;
}

GeneralDataClassTreeCursor* GeneralDataClassTreeCursor::findNodeBelowTop(TreeItemId id) const
{
    if (id == noTreeItemId)
        return nullptr;
    GeneralDataClassTreeCursor* found = topNode()->m_nodesById.value(id);
    return found && found->isInSubtreeOf(this) ? found : nullptr;
}

GeneralDataClassTreeCursor* GeneralDataClassTreeCursor::findNodeByItem(const GeneralDataClass* item) const
{
    // A node without a row is not found by asking for no row.
    return findFirst([item](const GeneralDataClassTreeCursor& node) { return item && node.m_pItem == item; });
}

GeneralDataClassTreeCursor* GeneralDataClassTreeCursor::findNodeByLocation(const QObject* object,
                                                                           int propertyIndex) const
{
    return findFirst([object, propertyIndex](const GeneralDataClassTreeCursor& node) {
        return node.m_pItem && node.m_pItem->dataObject() == object && node.m_pItem->dataIndex() == propertyIndex;
    });
}

void GeneralDataClassTreeCursor::clearChildren()
{
    // Emptied before the deletions, so no destructor running below ever sees a deleted sibling.
    const QVector<GeneralDataClassTreeCursor*> children = std::exchange(m_children, {});
    for (int i = children.size() - 1; i >= 0; --i)
        delete children.at(i);
}

void GeneralDataClassTreeCursor::insertChild(GeneralDataClassTreeCursor* node, int position)
{
    if (!node)
        return;
    const int existing = indexOfChild(node->id());
    if (existing >= 0) {
        GeneralDataClassTreeCursor* old = m_children.at(existing);
        if (old == node)
            return;
        m_children[existing] = node;
        // Gone from the table before the new subtree enters it, which may reuse the old one's ids.
        delete old;
        enterNodes(node);
        return;
    }
    if (position > m_children.size()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("child row beyond the end");
        return;
    }
    if (position < 0)
        m_children.append(node);
    else
        m_children.insert(position, node);
    enterNodes(node);
}

void GeneralDataClassTreeCursor::enterNodes(GeneralDataClassTreeCursor* node)
{
    node->m_pParentNode = this;
    GeneralDataClassTreeCursor* top = topNode();
    bool entered = node->m_id != top->m_id && top->m_nodesById.insert(node->m_id, node);
    // A subtree built apart brings the table of its nodes along.
    entered = node->m_nodesById.moveInto(top->m_nodesById) && entered;
    if (!entered)
        QUORVEL_WARN_FAILED_CHECK_MSG("node id already in the tree");
}

} // namespace tovren::Quorvel::general
