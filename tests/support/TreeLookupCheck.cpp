/*
 * Walks a cursor tree and checks that looking up a node by id agrees with the real parent and
 * child links. Each lookup is made on the nodes and on a GeneralCursorTreeData that has the same
 * root. Ids the caller lists as gone must then find nothing in either.
 */
#include "tests/support/TreeLookupCheck.h"

#include "gui/ui/src/Middleware/general/GeneralCursorTreeData.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"

#include <QtTest>

namespace tovren::test {

using Quorvel::noTreeItemId;
using Quorvel::TreeItemId;
using Quorvel::general::GeneralDataClassTreeCursor;

namespace {

// Supplies the base class with a root it does not own, so the tree must outlive this object.
class RootSource : public Quorvel::general::GeneralCursorTreeData
{
public:
    explicit RootSource(GeneralDataClassTreeCursor* root)
        : m_pRoot(root)
    {
    }

protected:
    GeneralDataClassTreeCursor* rootNode() const override { return m_pRoot; }

private:
    GeneralDataClassTreeCursor* m_pRoot;
};

// Goes depth first through everything below parent; the root's own id is not looked up. Searching
// from both root and parent shows that a node is found from the top and from its direct parent.
void verifyChildren(const RootSource& source, GeneralDataClassTreeCursor* root, GeneralDataClassTreeCursor* parent)
{
    for (int row = 0; row < parent->childCount(); ++row) {
        GeneralDataClassTreeCursor* child = parent->childNodes().at(row);
        const TreeItemId id = child->id();
        QCOMPARE(root->findNode(id), child);
        QCOMPARE(parent->findNode(id), child);
        QCOMPARE(root->findParentNode(id), parent);
        QCOMPARE(source.parentId(id), parent->id());
        QCOMPARE(source.row(id), row);
        QCOMPARE(source.item(id), child->item());
        verifyChildren(source, root, child);
        // A failing QCOMPARE returns only from the call it stands in, so without this test the
        // outer levels would carry on after a failure further down.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

void TreeLookupCheck::verify(GeneralDataClassTreeCursor* root, const QVector<TreeItemId>& goneIds)
{
    const RootSource source(root);
    verifyChildren(source, root, root);
    for (const TreeItemId id : goneIds) {
        QVERIFY2(!root->findNode(id), qPrintable(QStringLiteral("id %1 still found").arg(id)));
        QVERIFY(!root->findParentNode(id));
        QCOMPARE(source.parentId(id), noTreeItemId);
        QCOMPARE(source.itemFlags(id), Qt::ItemFlags());
    }
}

} // namespace tovren::test
