#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClassModel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

#include <QSize>

namespace tovren::Quorvel::general {

class GeneralTreeDataAppearanceInterface;
class GeneralTreeDataHandlerInterface;
class GeneralTreeNodeHandlerInterface;

// The item model behind every parameter tree view. It holds no rows of its own: the structure comes
// from the tree data, the state of a row from the node handler, its texts from the data handler and
// its looks from the appearance. Any of the four may be missing; every question then gets a fixed,
// harmless answer, so a view can be built before its source is. None of them is owned, and
// replacing one does not reset the model: the view resets it when the tree is rebuilt.
class GeneralTreeDataModel : public GeneralDataClassModel
{
    Q_OBJECT

public:
    GeneralTreeDataModel(QObject* parent, GeneralTreeNodeHandlerInterface* nodeHandler,
                         GeneralTreeDataHandlerInterface* dataHandler, GeneralTreeDataAppearanceInterface* appearance,
                         GeneralTreeDataInterface* treeData);
    ~GeneralTreeDataModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QModelIndex indexOfDataClass(const GeneralDataClass* item, int column) const override;
    QModelIndex indexOfLocation(const GeneralDataLocation& location, int column) const override;
    QModelIndex indexOfData(const QObject* object, int propertyIndex, int column) const override;

    virtual void setTreeData(GeneralTreeDataInterface* treeData);
    // The size of a cell as the appearance adjusts it; size itself when nobody can.
    virtual QSize adjustSizeHint(const QModelIndex& index, QSize size) const;
    virtual void setNodeHandler(GeneralTreeNodeHandlerInterface* nodeHandler);
    virtual void setDataHandler(GeneralTreeDataHandlerInterface* dataHandler);
    virtual void setAppearance(GeneralTreeDataAppearanceInterface* appearance);

    GeneralDataClass* dataClass(const QModelIndex& index) const;
    bool isVisible(const QModelIndex& index) const;
    // Visible, and so is every row above it up to the root.
    bool isShown(const QModelIndex& index) const;
    bool hasShownChild(const QModelIndex& index) const;
    bool isItemGrayed(const QModelIndex& index) const;
    bool isStrategySelector(const QModelIndex& index) const;
    // Whether the row's value can be stepped, and whether it stands at either end.
    bool crementableData(const QModelIndex& index, bool& atMin, bool& atMax) const;
    // The invalid index stands for the root, which can always be opened.
    bool isExpandable(const QModelIndex& index, bool* channelGroup) const;
    bool isExpanded(const QModelIndex& index) const;
    bool isColumnMarked(const QModelIndex& index) const;
    void increment(const QModelIndex& index, bool& handled, bool& changed);
    void decrement(const QModelIndex& index, bool& handled, bool& changed);
    // The operator clicked the cell: a boolean value toggles.
    bool clickItem(const QModelIndex& index);
    // All bits set while nobody can tell.
    unsigned rootFlags() const;
    void setRootFlags(unsigned flags);

    // The rows the up and down keys wrap around to: the first and the last row a view shows.
    QModelIndex firstItemIndex(int column) const;
    QModelIndex lastItemIndex(int column) const;

    // Whether the row, or with recursive anything below it, is modified. For the invalid index the
    // root counts too: it carries the modified bit after a save the device did not confirm.
    bool checkModifiedItems(const QModelIndex& index, bool recursive) const;
    // Whether a modified row below the root has the fixed attribute name.
    bool hasModifiedItems(const QString& name) const;
    void updateModified(const QModelIndex& index, bool recursive);
    void updateExposed(const QModelIndex& index, bool recursive);
    void updateMarked(const QModelIndex& index, bool recursive);

    // A rebuild of the tree data replaces every row without row signals; run inside this reset, no
    // view or open editor is left holding a row of the old tree.
    template <typename Rebuild>
    void resetAround(Rebuild rebuild)
    {
        beginResetModel();
        rebuild();
        endResetModel();
    }
    // The node behind a row, so that a row can be found again after a rebuild; the root for the
    // invalid index.
    TreeItemId nodeIdOf(const QModelIndex& index) const { return idOf(index); }
    // Invalid when the tree has no such node.
    QModelIndex indexOfNode(TreeItemId id, int column) const { return indexForId(id, column); }

public slots:
    // The populator's row announcements during a refresh; ok tells it whether the rows were announced.
    void beforeChildRowsInsert(int row, int count, TreeItemId parentId, bool& ok);
    void afterChildRowsInsert();
    void beforeChildRowsRemove(int row, int count, TreeItemId parentId, bool& ok);
    void afterChildRowsRemove();
    void childRowChange(int row, TreeItemId parentId);
    void expand(const QModelIndex& index);
    void collapse(const QModelIndex& index);

protected:
    // A fixed column count for every parent; below 1 the tree data answers.
    void setFixedColumnCount(int count) { m_columnCount = count; }

private:
    // Inline: a view's walk asks for it several times per index. Model indexes carry the node id;
    // the cast through quint32 keeps negative ids intact.
    TreeItemId idOf(const QModelIndex& index) const
    {
        if (index.isValid())
            return static_cast<TreeItemId>(static_cast<quint32>(index.internalId()));
        return m_pTreeData ? m_pTreeData->rootId() : rootTreeItemId;
    }
    // The row at a valid index; null for the invalid index, and without tree data.
    GeneralDataClass* itemAt(const QModelIndex& index) const;
    // The row at the index, or the root row for the invalid index.
    GeneralDataClass* itemOrRoot(const QModelIndex& index) const;
    // The index of a parent node as its children see it: the invalid index for the root.
    bool parentIndexOf(TreeItemId parentId, QModelIndex& parentIndex) const;
    QModelIndex indexForId(TreeItemId id, int column) const;
    TreeItemId firstVisibleId(TreeItemId parentId) const;
    TreeItemId lastVisibleId(TreeItemId parentId) const;
    // The id and row of a child met by the walks below; null with a warning when the node holds none.
    GeneralDataClass* walkedChild(TreeItemId parentId, int row, TreeItemId& childId) const;
    bool hasModifiedDescendant(TreeItemId id, const QString* fixedAttribute) const;
    using RowsAnnouncement = void (QAbstractItemModel::*)(const QModelIndex&, int, int);
    void announceRows(int row, int count, TreeItemId parentId, bool& ok, RowsAnnouncement begin);
    using ItemUpdate = void (GeneralTreeNodeHandlerInterface::*)(GeneralDataClass*);
    void updateItems(const QModelIndex& index, bool recursive, ItemUpdate update);
    void updateDescendants(TreeItemId id, ItemUpdate update);

    GeneralTreeNodeHandlerInterface* m_pNodeHandler = nullptr;
    GeneralTreeDataHandlerInterface* m_pDataHandler = nullptr;
    GeneralTreeDataAppearanceInterface* m_pAppearance = nullptr;
    GeneralTreeDataInterface* m_pTreeData = nullptr;
    int m_columnCount = -1;
};

} // namespace tovren::Quorvel::general
