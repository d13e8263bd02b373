#pragma once

#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"
#include "tests/support/RecordTree.h"
#include "tests/support/SteppingRecord.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace tovren::test {

// The tree of a SteppingRecord as a record source builds it at the highest access level; the record's
// values when the tree was built are the rows' original values.
class SteppingRecordTree
{
public:
    SteppingRecordTree();
    ~SteppingRecordTree();

    // The row of the property; for a property the populator makes no row of (a list), a row made for
    // it alone, as no tree holds one.
    Quorvel::reflectable::ReflectableData* row(const QByteArray& property);

    SteppingRecord record;

private:
    Quorvel::reflectable::CSetReflectableDataTreePopulator m_populator;
    RecordTree m_tree;
    std::vector<std::unique_ptr<Quorvel::reflectable::ReflectableData>> m_looseRows;
};

} // namespace tovren::test
