/*
 * Turns the node ids of a tree-data source into Qt model indexes and answers views by delegation.
 * An index carries only an id; a call resolves it to an item through m_pTreeData, then asks the
 * data handler for values, the appearance for looks, or the node handler for visibility, expansion
 * and modified state. An invalid index stands for the root where rows are counted or walked. Row
 * insertions and removals are bracketed by the before and after methods, while childRowChange
 * announces a changed row. The four collaborators may be null; the public methods then fall back
 * to defaults.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataAppearanceInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataHandlerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QBrush>
#include <QFont>

namespace tovren::Quorvel::general {

namespace {

// Model indexes carry the node id, read back by idOf; the cast through quint32 keeps negative ids intact.
quintptr internalIdOf(TreeItemId id)
{
    // A direct cast of a negative id to a 64-bit quintptr would sign-extend it. Through quint32,
    // -2 becomes 4294967294 whatever the pointer width, and narrowing to 32 bits gives -2 again.
    return static_cast<quintptr>(static_cast<quint32>(id));
}

} // namespace

GeneralTreeDataModel::GeneralTreeDataModel(QObject* parent, GeneralTreeNodeHandlerInterface* nodeHandler,
                                           GeneralTreeDataHandlerInterface* dataHandler,
                                           GeneralTreeDataAppearanceInterface* appearance,
                                           GeneralTreeDataInterface* treeData)
    : GeneralDataClassModel(parent)
    , m_pNodeHandler(nodeHandler)
    , m_pDataHandler(dataHandler)
    , m_pAppearance(appearance)
    , m_pTreeData(treeData)
{
}

GeneralTreeDataModel::~GeneralTreeDataModel() = default;

// Inline within this file, like idOf: most of the model's answers start with it.
inline GeneralDataClass* GeneralTreeDataModel::itemAt(const QModelIndex& index) const
{
    // An invalid index gives null here, not the root item; itemOrRoot is the variant that lets it
    // through.
    if (!m_pTreeData || !index.isValid())
        return nullptr;
    return m_pTreeData->item(idOf(index));
}

GeneralDataClass* GeneralTreeDataModel::itemOrRoot(const QModelIndex& index) const
{
    return m_pTreeData ? m_pTreeData->item(idOf(index)) : nullptr;
}

// A true result with an invalid parentIndex means the root, as Qt expects for top-level rows;
// false means that the parent has no row. m_pTreeData must not be null, which the callers check.
bool GeneralTreeDataModel::parentIndexOf(TreeItemId parentId, QModelIndex& parentIndex) const
{
    parentIndex = QModelIndex();
    if (parentId == m_pTreeData->rootId())
        return true;
    const int parentRow = m_pTreeData->row(parentId);
    if (parentRow < 0)
        return false;
    parentIndex = createIndex(parentRow, 0, internalIdOf(parentId));
    return true;
}

QModelIndex GeneralTreeDataModel::index(int row, int column, const QModelIndex& parent) const
{
    // The tree data answers no child for a row outside the parent's children, so the row needs no
    // child count first: a view's walk asks for every index, and the count costs a second lookup of
    // the parent node.
    if (!m_pTreeData || row < 0 || column < 0 || column >= columnCount(parent))
        return QModelIndex();
    const TreeItemId childId = m_pTreeData->childId(idOf(parent), row);
    if (childId == noTreeItemId)
        return QModelIndex();
    return createIndex(row, column, internalIdOf(childId));
}

QModelIndex GeneralTreeDataModel::parent(const QModelIndex& index) const
{
    if (!m_pTreeData || !index.isValid())
        return QModelIndex();
    const TreeItemId id = idOf(index);
    if (id == noTreeItemId || id == m_pTreeData->rootId())
        return QModelIndex();
    const TreeItemId parentId = m_pTreeData->parentId(id);
    // A child of the root has an invalid parent in Qt's terms. For a deeper node, the row needed
    // below is the parent's own position under the grandparent.
    if (parentId == m_pTreeData->rootId())
        return QModelIndex();
    const int parentRow = m_pTreeData->row(parentId);
    if (parentRow < 0)
        return QModelIndex();
    return createIndex(parentRow, 0, internalIdOf(parentId));
}

int GeneralTreeDataModel::rowCount(const QModelIndex& parent) const
{
    return m_pTreeData ? m_pTreeData->childCount(idOf(parent)) : 0;
}

int GeneralTreeDataModel::columnCount(const QModelIndex& parent) const
{
    if (!m_pTreeData)
        return 0;
    // An m_columnCount of 1 or more overrides the tree data; otherwise the source decides.
    return m_columnCount >= 1 ? m_columnCount : m_pTreeData->columnCount(idOf(parent));
}

QVariant GeneralTreeDataModel::data(const QModelIndex& index, int role) const
{
    // Without a data handler no role is answered, not even the appearance ones, since item stays
    // null.
    GeneralDataClass* item = m_pDataHandler ? itemAt(index) : nullptr;
    if (!item)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_pDataHandler->text(item, column);
    case Qt::EditRole:
        return m_pDataHandler->editData(item, column);
    default:
        break;
    }
    // The data roles are settled above, so a missing appearance costs only the roles below. Sizes
    // are in neither group; they go through adjustSizeHint.
    if (!m_pAppearance)
        return QVariant();
    switch (role) {
    case Qt::FontRole:
        return m_pAppearance->font(item, column);
    case Qt::TextAlignmentRole:
        return m_pAppearance->textAlignment(item, column);
    case Qt::ForegroundRole:
        return m_pAppearance->foreground(item, column);
    case Qt::CheckStateRole:
        return m_pAppearance->checkState(item, column);
    default:
        return QVariant();
    }
}

bool GeneralTreeDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    GeneralDataClass* item = m_pDataHandler ? itemAt(index) : nullptr;
    if (!item || !m_pDataHandler->setData(item, value, index.column()))
        return false;
    // Sent without a role list, so views take every role of the cell as changed, including a font
    // or colour that depends on the value.
    emit dataChanged(index, index);
    return true;
}

QVariant GeneralTreeDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !m_pDataHandler || !m_pAppearance || !m_pTreeData)
        return QVariant();
    GeneralDataClass* root = m_pTreeData->item(m_pTreeData->rootId());
    if (!root)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_pDataHandler->headerText(root, false, section);
    case Qt::ToolTipRole:
        return m_pDataHandler->headerText(root, true, section);
    case Qt::DecorationRole:
        return m_pDataHandler->headerDecoration(root, section);
    case Qt::FontRole:
        return m_pAppearance->headerFont(root, section);
    case Qt::TextAlignmentRole:
        return static_cast<int>(m_pAppearance->headerAlignment(root, section));
    case Qt::ForegroundRole:
        return m_pAppearance->headerForeground(root, section);
    default:
        return QVariant();
    }
}

Qt::ItemFlags GeneralTreeDataModel::flags(const QModelIndex& index) const
{
    if (!m_pTreeData || !m_pDataHandler)
        return Qt::NoItemFlags;
    const TreeItemId id = idOf(index);
    // The source's flags are only an input; the handler has the final answer. An invalid index is
    // not refused: it reaches the handler with the root item and column -1.
    return m_pDataHandler->itemFlags(itemOrRoot(index), m_pTreeData->itemFlags(id), index.column());
}

// Finds the parent's index first, then asks index() for the node's row under it. The lookups by
// item, location and property end here, so a search that found nothing, noTreeItemId, comes out as
// an invalid index.
QModelIndex GeneralTreeDataModel::indexForId(TreeItemId id, int column) const
{
    if (!m_pTreeData || id == noTreeItemId || column < 0)
        return QModelIndex();
    const TreeItemId parentId = m_pTreeData->parentId(id);
    QModelIndex parentIndex;
    if (!parentIndexOf(parentId, parentIndex) || columnCount(parentIndex) < 1)
        return QModelIndex();
    return index(m_pTreeData->row(id), column, parentIndex);
}

QModelIndex GeneralTreeDataModel::indexOfDataClass(const GeneralDataClass* item, int column) const
{
    if (!m_pTreeData)
        return QModelIndex();
    return indexForId(m_pTreeData->findItemId(const_cast<GeneralDataClass*>(item)), column);
}

QModelIndex GeneralTreeDataModel::indexOfLocation(const GeneralDataLocation& location, int column) const
{
    return indexOfData(location.object, location.propertyIndex, column);
}

QModelIndex GeneralTreeDataModel::indexOfData(const QObject* object, int propertyIndex, int column) const
{
    if (!m_pTreeData)
        return QModelIndex();
    return indexForId(m_pTreeData->findId(const_cast<QObject*>(object), propertyIndex), column);
}

void GeneralTreeDataModel::setTreeData(GeneralTreeDataInterface* treeData)
{
    m_pTreeData = treeData;
}

QSize GeneralTreeDataModel::adjustSizeHint(const QModelIndex& index, QSize size) const
{
    if (!m_pAppearance || !m_pTreeData || !index.isValid())
        return size;
    return m_pAppearance->sizeHint(itemAt(index), size, index.column());
}

void GeneralTreeDataModel::setNodeHandler(GeneralTreeNodeHandlerInterface* nodeHandler)
{
    m_pNodeHandler = nodeHandler;
}

void GeneralTreeDataModel::setDataHandler(GeneralTreeDataHandlerInterface* dataHandler)
{
    m_pDataHandler = dataHandler;
}

void GeneralTreeDataModel::setAppearance(GeneralTreeDataAppearanceInterface* appearance)
{
    m_pAppearance = appearance;
}

GeneralDataClass* GeneralTreeDataModel::dataClass(const QModelIndex& index) const
{
    return itemAt(index);
}

bool GeneralTreeDataModel::isVisible(const QModelIndex& index) const
{
    GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr;
    // An index without an item counts as visible, whereas isShown answers false for it.
    return item ? m_pNodeHandler->isVisible(item) : true;
}

// Shown means that the row and all its ancestors below the root are visible. Expansion plays no
// part: a visible row inside a collapsed, visible parent still counts as shown.
bool GeneralTreeDataModel::isShown(const QModelIndex& index) const
{
    GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr;
    if (!item || !m_pNodeHandler->isVisible(item))
        return false;
    const TreeItemId rootId = m_pTreeData->rootId();
    // For a top-level row parent() answers an invalid index, which idOf maps to the root id, so
    // the loop body does not run. The root's own visibility is therefore not tested.
    for (QModelIndex above = parent(index); idOf(above) != rootId; above = parent(above)) {
        GeneralDataClass* aboveItem = itemAt(above);
        if (!aboveItem) {
            QUORVEL_WARN_FAILED_CHECK();
            return false;
        }
        if (!m_pNodeHandler->isVisible(aboveItem))
            return false;
    }
    return true;
}

bool GeneralTreeDataModel::hasShownChild(const QModelIndex& index) const
{
    // The children of a hidden row cannot be shown, so they need no walk. An invalid index fails
    // here too, so the root cannot be asked this way.
    if (!isShown(index))
        return false;
    const int rows = rowCount(index);
    for (int row = 0; row < rows; ++row) {
        // The parameter named index hides the method, hence the explicit this.
        if (isShown(this->index(row, index.column(), index)))
            return true;
    }
    return false;
}

bool GeneralTreeDataModel::isItemGrayed(const QModelIndex& index) const
{
    GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr;
    return item && m_pNodeHandler->isGrayed(item);
}

bool GeneralTreeDataModel::isStrategySelector(const QModelIndex& index) const
{
    GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr;
    return item && m_pNodeHandler->isStrategySelector(item);
}

bool GeneralTreeDataModel::crementableData(const QModelIndex& index, bool& atMin, bool& atMax) const
{
    atMin = false;
    atMax = false;
    GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr;
    return item && m_pNodeHandler->crementableData(item, atMin, atMax);
}

bool GeneralTreeDataModel::isExpandable(const QModelIndex& index, bool* channelGroup) const
{
    if (!m_pNodeHandler)
        return false;
    // The root counts as expandable, which lets checkModifiedItems and updateItems recurse from an
    // invalid index. channelGroup is not written in this case.
    if (!index.isValid())
        return true;
    GeneralDataClass* item = itemAt(index);
    return item && m_pNodeHandler->isExpandable(item, channelGroup);
}

bool GeneralTreeDataModel::isExpanded(const QModelIndex& index) const
{
    GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr;
    return item ? m_pNodeHandler->isExpanded(item) : true;
}

bool GeneralTreeDataModel::isColumnMarked(const QModelIndex& index) const
{
    GeneralDataClass* item = m_pDataHandler ? itemAt(index) : nullptr;
    return item && m_pDataHandler->isColumnMarked(item, index.column());
}

void GeneralTreeDataModel::increment(const QModelIndex& index, bool& handled, bool& changed)
{
    // changed keeps the caller's value when there is no item, so initialise it before the call.
    handled = false;
    if (GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr)
        handled = m_pNodeHandler->increment(item, changed);
}

void GeneralTreeDataModel::decrement(const QModelIndex& index, bool& handled, bool& changed)
{
    handled = false;
    if (GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr)
        handled = m_pNodeHandler->decrement(item, changed);
}

bool GeneralTreeDataModel::clickItem(const QModelIndex& index)
{
    GeneralDataClass* item = m_pDataHandler ? itemAt(index) : nullptr;
    if (!item || !m_pDataHandler->toggle(item, index.column()))
        return false;
    emit dataChanged(index, index);
    return true;
}

unsigned GeneralTreeDataModel::rootFlags() const
{
    // Without a handler or a source every flag reads as set.
    if (!m_pDataHandler || !m_pTreeData)
        return ~0u;
    return static_cast<unsigned>(m_pDataHandler->flagWord(m_pTreeData->item(m_pTreeData->rootId())));
}

void GeneralTreeDataModel::setRootFlags(unsigned flags)
{
    // The word travels as an int with its bits kept: all 32 bits set are passed as -1, and
    // rootFlags casts them back.
    if (m_pDataHandler && m_pTreeData)
        m_pDataHandler->setFlagWord(m_pTreeData->item(m_pTreeData->rootId()), static_cast<int>(flags));
}

// The shared step of the recursive walks. A row without an item is reported and answered with
// null, and the callers skip it and go on. childId is set either way.
GeneralDataClass* GeneralTreeDataModel::walkedChild(TreeItemId parentId, int row, TreeItemId& childId) const
{
    childId = m_pTreeData->childId(parentId, row);
    GeneralDataClass* item = m_pTreeData->item(childId);
    if (!item)
        QUORVEL_WARN_FAILED_CHECK();
    return item;
}

// Searches depth first from the top. If row 0 is hidden but open and holds a visible child, and
// row 1 is visible, the result is that child, not row 1. The caller must have checked the tree
// data and the node handler.
TreeItemId GeneralTreeDataModel::firstVisibleId(TreeItemId parentId) const
{
    const int rows = m_pTreeData->childCount(parentId);
    for (int row = 0; row < rows; ++row) {
        TreeItemId childId = noTreeItemId;
        GeneralDataClass* child = walkedChild(parentId, row, childId);
        if (!child)
            continue;
        if (m_pNodeHandler->isVisible(child))
            return childId;
        // A hidden row that is open still lets the rows inside it be shown.
        if (m_pTreeData->hasChildren(childId) && m_pNodeHandler->isExpanded(child)) {
            const TreeItemId found = firstVisibleId(childId);
            if (found != noTreeItemId)
                return found;
        }
    }
    return noTreeItemId;
}

// Searches from the last row upwards and prefers the end of an open branch, which lies below its
// parent on screen. If the last row A is visible and open with visible leaves B and C, the result
// is C; with A closed it is A.
TreeItemId GeneralTreeDataModel::lastVisibleId(TreeItemId parentId) const
{
    for (int row = m_pTreeData->childCount(parentId) - 1; row >= 0; --row) {
        TreeItemId childId = noTreeItemId;
        GeneralDataClass* child = walkedChild(parentId, row, childId);
        if (!child)
            continue;
        const bool visible = m_pNodeHandler->isVisible(child);
        if (m_pTreeData->hasChildren(childId) && m_pNodeHandler->isExpanded(child)) {
            // Unlike the forward search, a hidden open row is passed over whole.
            if (!visible)
                continue;
            const TreeItemId found = lastVisibleId(childId);
            if (found != noTreeItemId)
                return found;
        }
        // Reached by leaves, closed rows and open rows with nothing visible inside; the row itself
        // is then the last one.
        if (visible)
            return childId;
    }
    return noTreeItemId;
}

QModelIndex GeneralTreeDataModel::firstItemIndex(int column) const
{
    if (!m_pNodeHandler || !m_pDataHandler || !m_pTreeData)
        return QModelIndex();
    return indexForId(firstVisibleId(m_pTreeData->rootId()), column);
}

QModelIndex GeneralTreeDataModel::lastItemIndex(int column) const
{
    if (!m_pNodeHandler || !m_pDataHandler || !m_pTreeData)
        return QModelIndex();
    return indexForId(lastVisibleId(m_pTreeData->rootId()), column);
}

// Looks at descendants only, hidden and collapsed ones included, and stops at the first match. A
// null fixedAttribute accepts any modified item. A modified item without the wanted attribute does
// not end the search: its children are still examined.
bool GeneralTreeDataModel::hasModifiedDescendant(TreeItemId id, const QString* fixedAttribute) const
{
    const int rows = m_pTreeData->childCount(id);
    for (int row = 0; row < rows; ++row) {
        TreeItemId childId = noTreeItemId;
        GeneralDataClass* child = walkedChild(id, row, childId);
        if (!child)
            continue;
        if (m_pNodeHandler->isModified(child) && (!fixedAttribute || child->hasFixedAttribute(*fixedAttribute)))
            return true;
        if (m_pTreeData->hasChildren(childId) && hasModifiedDescendant(childId, fixedAttribute))
            return true;
    }
    return false;
}

bool GeneralTreeDataModel::checkModifiedItems(const QModelIndex& index, bool recursive) const
{
    if (!m_pNodeHandler || !m_pTreeData)
        return false;
    // The starting item is tested here because hasModifiedDescendant leaves it out; for an invalid
    // index that is the root item.
    if (m_pNodeHandler->isModified(itemOrRoot(index)))
        return true;
    return recursive && isExpandable(index, nullptr) && hasModifiedDescendant(idOf(index), nullptr);
}

bool GeneralTreeDataModel::hasModifiedItems(const QString& name) const
{
    if (!m_pNodeHandler || !m_pTreeData)
        return false;
    return hasModifiedDescendant(m_pTreeData->rootId(), &name);
}

// Updates each parent before its children. The row count is read once per level, so update must
// not add or remove rows during the walk.
void GeneralTreeDataModel::updateDescendants(TreeItemId id, ItemUpdate update)
{
    const int rows = m_pTreeData->childCount(id);
    for (int row = 0; row < rows; ++row) {
        TreeItemId childId = noTreeItemId;
        GeneralDataClass* child = walkedChild(id, row, childId);
        if (!child)
            continue;
        (m_pNodeHandler->*update)(child);
        if (m_pTreeData->hasChildren(childId))
            updateDescendants(childId, update);
    }
}

// update points to a node handler method, so the three public updates share one walk. The starting
// item is updated even when the call is not recursive or the item is not expandable.
void GeneralTreeDataModel::updateItems(const QModelIndex& index, bool recursive, ItemUpdate update)
{
    if (!m_pNodeHandler || !m_pTreeData)
        return;
    (m_pNodeHandler->*update)(itemOrRoot(index));
    if (recursive && isExpandable(index, nullptr))
        updateDescendants(idOf(index), update);
}

void GeneralTreeDataModel::updateModified(const QModelIndex& index, bool recursive)
{
    updateItems(index, recursive, &GeneralTreeNodeHandlerInterface::updateModified);
}

void GeneralTreeDataModel::updateExposed(const QModelIndex& index, bool recursive)
{
    updateItems(index, recursive, &GeneralTreeNodeHandlerInterface::updateExposed);
}

void GeneralTreeDataModel::updateMarked(const QModelIndex& index, bool recursive)
{
    updateItems(index, recursive, &GeneralTreeNodeHandlerInterface::updateMarked);
}

// begin is beginInsertRows or beginRemoveRows, which take a first and a last row: row 3 with count
// 2 announces 3 to 4, so count must be at least 1. ok tells the caller whether begin was called;
// the matching end call is due only then, as Qt requires them in pairs.
void GeneralTreeDataModel::announceRows(int row, int count, TreeItemId parentId, bool& ok, RowsAnnouncement begin)
{
    ok = false;
    QModelIndex parentIndex;
    if (!m_pTreeData || !parentIndexOf(parentId, parentIndex))
        return;
    (this->*begin)(parentIndex, row, row + count - 1);
    ok = true;
}

void GeneralTreeDataModel::beforeChildRowsInsert(int row, int count, TreeItemId parentId, bool& ok)
{
    announceRows(row, count, parentId, ok, &GeneralTreeDataModel::beginInsertRows);
}

void GeneralTreeDataModel::afterChildRowsInsert()
{
    // The source must hold the new rows by now, because views can ask for counts and indexes
    // during this call.
    endInsertRows();
}

void GeneralTreeDataModel::beforeChildRowsRemove(int row, int count, TreeItemId parentId, bool& ok)
{
    announceRows(row, count, parentId, ok, &GeneralTreeDataModel::beginRemoveRows);
}

void GeneralTreeDataModel::afterChildRowsRemove()
{
    // The rows must have left the source by now, and the preceding beforeChildRowsRemove must have
    // set ok.
    endRemoveRows();
}

void GeneralTreeDataModel::childRowChange(int row, TreeItemId parentId)
{
    QModelIndex parentIndex;
    if (!m_pTreeData || !parentIndexOf(parentId, parentIndex))
        return;
    const int columns = columnCount(parentIndex);
    // The range runs over the whole row; with one column both corners are the same cell.
    if (columns >= 1)
        emit dataChanged(index(row, 0, parentIndex), index(row, columns - 1, parentIndex));
}

void GeneralTreeDataModel::expand(const QModelIndex& index)
{
    // The node handler is told the state because firstItemIndex and lastItemIndex ask it, not the
    // view, whether a row is open. No model signal is sent.
    if (GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr)
        m_pNodeHandler->setExpanded(item, true);
}

void GeneralTreeDataModel::collapse(const QModelIndex& index)
{
    if (GeneralDataClass* item = m_pNodeHandler ? itemAt(index) : nullptr)
        m_pNodeHandler->setExpanded(item, false);
}

} // namespace tovren::Quorvel::general
