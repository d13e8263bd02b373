/*
 * Hands out the tree's row for a property, or builds a separate one when the tree has none.
 */
#include "tests/support/SteppingRecordTree.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"

namespace tovren::test {

using Quorvel::reflectable::ReflectableData;

SteppingRecordTree::SteppingRecordTree()
    : m_tree(&m_populator, &record)
{
}

SteppingRecordTree::~SteppingRecordTree() = default;

ReflectableData* SteppingRecordTree::row(const QByteArray& property)
{
    if (ReflectableData* item = m_tree.item(property))
        return item;
    const int index = record.metaObject()->indexOfProperty(property.constData());
    if (index < 0)
        return nullptr;
    // Each call adds another row; earlier pointers stay valid as the vector grows, because only
    // the owning pointers move.
    m_looseRows.push_back(std::make_unique<ReflectableData>(&record, index, 0u));
    return m_looseRows.back().get();
}

} // namespace tovren::test
