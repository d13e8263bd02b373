#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClassTreePopulatorInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

#include <QMetaProperty>
#include <QObject>

namespace tovren::Quorvel::reflectable {

class ReflectableData;

// Builds and refreshes the item tree of one record: one item per property the record's own class
// declares, a header item with its own subtree per nested record, the editing attributes from the
// property types and the record's limit getters, and then the record kind's rules in the subclass.
class ReflectableDataTreePopulator : public QObject, public general::GeneralDataClassTreePopulatorInterface
{
    Q_OBJECT

public:
    explicit ReflectableDataTreePopulator(QObject* parent = nullptr);
    ~ReflectableDataTreePopulator() override;

    // While set, an update keeps the original values of the items it finds, so values changed in the
    // record since the last load stay marked as modified.
    static bool keepOriginalValues;

    // The editing attributes of a value item from its property type and the record's getters; also
    // for single items outside a tree.
    static void applyPropertyAttributes(ReflectableData* item, const QMetaProperty& property);

    // The id of the child for the property at propertyIndex under the node (parentId, parentDepth).
    // One level takes eight bits of the id, so false, with id untouched, where the scheme could not
    // tell the child from another node: an index outside 1..255, a child more than four levels below
    // the root, or an id that would read as the root or as no node.
    static bool childId(TreeItemId parentId, int parentDepth, int propertyIndex, TreeItemId& id);

public slots:
    void populateTree(AccessLevel accessLevel, general::GeneralDataClassTreeCursor* parent, QObject* record) override;
    void updateTree(AccessLevel accessLevel, int passThrough, QObject* receiver, general::GeneralDataClassTreeCursor* node,
                    QObject* record, bool resetModified) override;

signals:
    void beforeChildRowsInserted(int row, int count, TreeItemId parent, bool& ok);
    void afterChildRowsInserted();
    // Declared for the receivers' sake: properties are fixed per record class, so rows never go.
    void beforeChildRowsRemoved(int row, int count, TreeItemId parent, bool& ok);
    void afterChildRowsRemoved();
    void childRowChanged(int row, TreeItemId parent);

public slots:
    virtual void buildChildren(AccessLevel accessLevel, general::GeneralDataClassTreeCursor* parent, QObject* record,
                               QObject* rootRecord);
    virtual void updateChildren(AccessLevel accessLevel, int passThrough, general::GeneralDataClassTreeCursor* node,
                                QObject* record, QObject* rootRecord, bool resetModified);
    // The record kind's rules; true when they leave the item shown. The walks ignore the answer.
    virtual bool applyHeaderRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                                  const QMetaProperty& property, QObject* rootRecord) = 0;
    // Implementations start with applyPropertyAttributes, then may rewrite what it set.
    virtual bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                                const QMetaProperty& property, QObject* rootRecord) = 0;
    // Once per value item, when it is created.
    virtual void initializeItem(const char* className, ReflectableData* item, const QMetaProperty& property,
                                QObject* rootRecord) = 0;
    // Before the header rules, on every build and update.
    virtual void prepareHeader(const char* className, ReflectableData* item, const QMetaProperty& property,
                               QObject* rootRecord);

protected:
    static void checkAvailability(ReflectableData* item, const QMetaProperty& property);
    static void hideSubtree(general::GeneralDataClassTreeCursor* node, bool resetModified);

private:
    bool connectTreeSignals(QObject* receiver);
    void guardedBuildChildren(AccessLevel accessLevel, general::GeneralDataClassTreeCursor* parent, QObject* record,
                              QObject* rootRecord);
    void guardedUpdateChildren(AccessLevel accessLevel, int passThrough, general::GeneralDataClassTreeCursor* node,
                               QObject* record, QObject* rootRecord, bool resetModified);
};

} // namespace tovren::Quorvel::reflectable
