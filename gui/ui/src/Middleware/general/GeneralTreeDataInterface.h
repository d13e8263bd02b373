#pragma once

#include <QVector>
#include <Qt>

class QObject;

namespace tovren::Quorvel {

// The id of one node of a parameter tree. Signals and slots that carry it are connected by name, so
// they spell it "TreeItemId". It lives beside the tree-data interface because that interface may
// depend on nothing of the layers above it.
using TreeItemId = qint32;

// The root node of every tree has this id.
constexpr TreeItemId rootTreeItemId = 0;
// No node: an invalid id, no parent, nothing found. (-1 is a position, never an id.)
constexpr TreeItemId noTreeItemId = -2;

} // namespace tovren::Quorvel

namespace tovren::Quorvel::general {

class GeneralDataClass;

// What the parameter-tree model asks of the source of its rows, in terms of node ids only, so the
// model never sees the nodes themselves.
class GeneralTreeDataInterface
{
public:
    virtual ~GeneralTreeDataInterface() = default;

    // Parameter trees have one column.
    virtual int columnCount(TreeItemId id) const;
    virtual int childCount(TreeItemId id) const = 0;
    virtual Qt::ItemFlags itemFlags(TreeItemId id) const = 0;
    virtual TreeItemId rootId() const = 0;
    // The node whose item stands for the property propertyIndex of object; noTreeItemId when none.
    virtual TreeItemId findId(QObject* object, int propertyIndex) const = 0;
    virtual TreeItemId findItemId(GeneralDataClass* item) const = 0;
    virtual bool hasParent(TreeItemId id) const = 0;
    virtual TreeItemId parentId(TreeItemId id) const = 0;
    virtual bool hasChildren(TreeItemId id) const = 0;
    // noTreeItemId for an unknown parent and for a row outside its children; the model's index
    // relies on this instead of asking for the child count.
    virtual TreeItemId childId(TreeItemId parentId, int row) const = 0;
    virtual int row(TreeItemId id) const = 0;
    virtual QVector<TreeItemId> childIds(TreeItemId id) const = 0;
    virtual bool hasItem(TreeItemId id) const = 0;
    virtual GeneralDataClass* item(TreeItemId id) const = 0;
};

} // namespace tovren::Quorvel::general
