/*
 * Fills an item tree from one record through the given populator, and finds rows in it by walking
 * a slash-separated path, one tree level per name.
 */
#include "tests/support/RecordTree.h"

#include "gui/ui/src/Middleware/general/GeneralDataClassTreePopulatorInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"

#include <QList>
#include <QMetaProperty>

namespace tovren::test {

using Quorvel::general::GeneralDataClassTreeCursor;
using Quorvel::reflectable::ReflectableData;

RecordTree::RecordTree(Quorvel::general::GeneralDataClassTreePopulatorInterface* populator, QObject* record,
                       AccessLevel accessLevel)
{
    populator->populateTree(accessLevel, &m_root, record);
}

ReflectableData* RecordTree::item(const QByteArray& path) const
{
    const GeneralDataClassTreeCursor* node = &m_root;
    ReflectableData* found = nullptr;
    // Each name is looked up only among the children of the node matched before it, and the first
    // match wins.
    for (const QByteArray& name : path.split('/')) {
        found = nullptr;
        const GeneralDataClassTreeCursor* next = nullptr;
        for (const GeneralDataClassTreeCursor* child : node->childNodes()) {
            auto* item = qobject_cast<ReflectableData*>(child->item());
            const QObject* record = item ? item->dataObject() : nullptr;
            // The item's data index is a property index in the meta-object of that item's own
            // record, so each level compares names against the record its rows stand for.
            if (record && record->metaObject()->property(item->dataIndex()).name() == name) {
                found = item;
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        node = next;
    }
    return found;
}

} // namespace tovren::test
