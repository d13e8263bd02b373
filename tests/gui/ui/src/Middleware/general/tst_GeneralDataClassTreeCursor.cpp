#include "gui/ui/src/Middleware/general/GeneralCursorTreeData.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TreeLookupCheck.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using tovren::Quorvel::noTreeItemId;
using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralCursorTreeData;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableHeaderData;

namespace {

class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(double ratio READ ratio)

public:
    int count() const { return 1; }
    double ratio() const { return 0.5; }
};

int propertyOf(const char* name)
{
    return Record::staticMetaObject.indexOfProperty(name);
}

// root 0 (the record's root row)
// ├── 1   (record, count)
// ├── 2   (a row without data)
// │   ├── 21  (other, count)
// │   └── 22  (no row)
// │       └── 221 (record, ratio)
// └── 3   (record, ratio): the same property as 221, found second by a depth-first search
struct Tree
{
    Record record;
    Record other;
    QObject owner; // the populator's part: the QObject parent of every node below the root
    GeneralDataClassTreeCursor root{nullptr};

    Tree()
    {
        root.setItem(new ReflectableHeaderData(&record));
        build();
    }

    void build()
    {
        GeneralDataClassTreeCursor* two = add(&root, 2, new GeneralDataClass);
        add(&root, 1, new ReflectableData(&record, propertyOf("count"), 0u), 0);
        add(&root, 3, new ReflectableData(&record, propertyOf("ratio"), 0u));
        add(two, 21, new ReflectableData(&other, propertyOf("count"), 0u));
        GeneralDataClassTreeCursor* twentyTwo = add(two, 22, nullptr);
        add(twentyTwo, 221, new ReflectableData(&record, propertyOf("ratio"), 0u));
    }

    GeneralDataClassTreeCursor* add(GeneralDataClassTreeCursor* parent, TreeItemId id, GeneralDataClass* item,
                                    int position = -1)
    {
        auto* node = new GeneralDataClassTreeCursor(&owner, id, parent->depth() + 1, item);
        parent->insertChild(node, position);
        return node;
    }

    GeneralDataClassTreeCursor* node(TreeItemId id) { return root.findNode(id); }
};

class Source : public GeneralCursorTreeData
{
public:
    explicit Source(GeneralDataClassTreeCursor* root)
        : m_pRoot(root)
    {
    }

protected:
    GeneralDataClassTreeCursor* rootNode() const override { return m_pRoot; }

private:
    GeneralDataClassTreeCursor* m_pRoot;
};

TreeItemId idOf(const GeneralDataClassTreeCursor* node)
{
    return node ? node->id() : noTreeItemId;
}

} // namespace

enum class NodeQuery { ChildId, IndexOfChild, FindNode, FindParentNode };
enum class SourceQuery {
    ColumnCount, ChildCount, ItemFlags, RootId, HasParent, ParentId, HasChildren, ChildId, Row, HasItem, ItemIsNodeItem
};
enum class Target { Null, Record, Other };
enum class Inserted { Fresh, SameNode, Null };
enum class Item { None, A, B };
enum class Change {
    ClearRoot,
    ClearSubtree,
    DeleteSubtree,
    ReplaceSubtree,
    Rebuild,
    InsertBuiltApart,
    InsertInFront,
    DeleteInFront
};

Q_DECLARE_METATYPE(NodeQuery)
Q_DECLARE_METATYPE(SourceQuery)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Inserted)
Q_DECLARE_METATYPE(Item)
Q_DECLARE_METATYPE(Change)

class TestGeneralDataClassTreeCursor : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void nodeQueries_data();
    void nodeQueries();
    void findByLocation_data();
    void findByLocation();
    void findByItem();
    void insertChild_data();
    void insertChild();
    void setItem_data();
    void setItem();
    void clearChildrenAndOwnership();
    void lookupsAfterChanges_data();
    void lookupsAfterChanges();
    void clashingIdKeepsItsNode();
    void sourceAnswers_data();
    void sourceAnswers();
    void sourceLists();
    void sourceWithoutTree();
};

void TestGeneralDataClassTreeCursor::construction()
{
    QObject owner;
    GeneralDataClassTreeCursor root(&owner);
    QCOMPARE(root.parent(), &owner);
    QCOMPARE(root.id(), 0);
    QCOMPARE(root.depth(), -1);
    QVERIFY(!root.item());
    QCOMPARE(root.childCount(), 0);

    auto* item = new GeneralDataClass;
    GeneralDataClassTreeCursor node(&owner, 7, 0, item);
    QCOMPARE(node.id(), 7);
    QCOMPARE(node.depth(), 0);
    QCOMPARE(node.item(), item);
    QCOMPARE(item->parent(), &node);
}

void TestGeneralDataClassTreeCursor::nodeQueries_data()
{
    QTest::addColumn<TreeItemId>("from");
    QTest::addColumn<NodeQuery>("query");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expected"); // an id, or a row for IndexOfChild; noTreeItemId for no node

    QTest::newRow("childId -1") << 0 << NodeQuery::ChildId << -1 << noTreeItemId;
    QTest::newRow("childId at the count") << 0 << NodeQuery::ChildId << 3 << noTreeItemId;
    QTest::newRow("childId first") << 0 << NodeQuery::ChildId << 0 << 1;
    QTest::newRow("childId last") << 0 << NodeQuery::ChildId << 2 << 3;
    QTest::newRow("childId in a subtree") << 2 << NodeQuery::ChildId << 1 << 22;
    QTest::newRow("indexOfChild third") << 0 << NodeQuery::IndexOfChild << 3 << 2;
    QTest::newRow("indexOfChild grandchild") << 0 << NodeQuery::IndexOfChild << 21 << -1;
    QTest::newRow("indexOfChild absent") << 0 << NodeQuery::IndexOfChild << 99 << -1;
    QTest::newRow("findNode no node") << 0 << NodeQuery::FindNode << noTreeItemId << noTreeItemId;
    QTest::newRow("findNode root") << 0 << NodeQuery::FindNode << 0 << 0;
    QTest::newRow("findNode great-grandchild") << 0 << NodeQuery::FindNode << 221 << 221;
    QTest::newRow("findNode absent") << 0 << NodeQuery::FindNode << 99 << noTreeItemId;
    QTest::newRow("findNode in a subtree") << 2 << NodeQuery::FindNode << 221 << 221;
    QTest::newRow("findNode outside the subtree") << 2 << NodeQuery::FindNode << 1 << noTreeItemId;
    QTest::newRow("parent of a direct child") << 0 << NodeQuery::FindParentNode << 1 << 0;
    QTest::newRow("parent of a grandchild") << 0 << NodeQuery::FindParentNode << 21 << 2;
    QTest::newRow("parent of a great-grandchild") << 0 << NodeQuery::FindParentNode << 221 << 22;
    QTest::newRow("parent of the root") << 0 << NodeQuery::FindParentNode << 0 << noTreeItemId;
    QTest::newRow("parent of no node") << 0 << NodeQuery::FindParentNode << noTreeItemId << noTreeItemId;
    QTest::newRow("parent of an absent id") << 0 << NodeQuery::FindParentNode << 99 << noTreeItemId;
    QTest::newRow("parent of the subtree's own id") << 2 << NodeQuery::FindParentNode << 2 << noTreeItemId;
}

void TestGeneralDataClassTreeCursor::nodeQueries()
{
    QFETCH(TreeItemId, from);
    QFETCH(NodeQuery, query);
    QFETCH(int, argument);
    QFETCH(int, expected);

    Tree tree;
    const GeneralDataClassTreeCursor* node = tree.node(from);
    QVERIFY(node);
    int answer = 0;
    switch (query) {
    case NodeQuery::ChildId: answer = node->childId(argument); break;
    case NodeQuery::IndexOfChild: answer = node->indexOfChild(argument); break;
    case NodeQuery::FindNode: answer = idOf(node->findNode(argument)); break;
    case NodeQuery::FindParentNode: answer = idOf(node->findParentNode(argument)); break;
    }
    QCOMPARE(answer, expected);
}

void TestGeneralDataClassTreeCursor::findByLocation_data()
{
    QTest::addColumn<TreeItemId>("from");
    QTest::addColumn<Target>("object");
    QTest::addColumn<QByteArray>("property"); // empty: index 0, the root row's
    QTest::addColumn<TreeItemId>("expected");

    QTest::newRow("the record at 0 is the root") << 0 << Target::Record << QByteArray() << 0;
    QTest::newRow("a direct child") << 0 << Target::Record << QByteArray("count") << 1;
    QTest::newRow("another record") << 0 << Target::Other << QByteArray("count") << 21;
    QTest::newRow("depth first") << 0 << Target::Record << QByteArray("ratio") << 221;
    QTest::newRow("from a later subtree") << 3 << Target::Record << QByteArray("ratio") << 3;
    QTest::newRow("outside the subtree") << 2 << Target::Record << QByteArray("count") << noTreeItemId;
    // Node 22 has no row and the row of node 2 has no data, (null, 0): neither stands for (null, -1).
    QTest::newRow("nothing") << 0 << Target::Null << QByteArray("absent") << noTreeItemId;
    QTest::newRow("absent property") << 0 << Target::Other << QByteArray("ratio") << noTreeItemId;
}

void TestGeneralDataClassTreeCursor::findByLocation()
{
    QFETCH(TreeItemId, from);
    QFETCH(Target, object);
    QFETCH(QByteArray, property);
    QFETCH(TreeItemId, expected);

    Tree tree;
    QObject* const objects[] = {nullptr, &tree.record, &tree.other};
    const int index = property.isEmpty() ? 0 : propertyOf(property.constData());
    QCOMPARE(idOf(tree.node(from)->findNodeByLocation(objects[int(object)], index)), expected);
    if (from == 0)
        QCOMPARE(Source(&tree.root).findId(objects[int(object)], index), expected);
}

void TestGeneralDataClassTreeCursor::findByItem()
{
    Tree tree;
    Source source(&tree.root);
    GeneralDataClass foreign;
    const struct
    {
        GeneralDataClass* item;
        TreeItemId expected;
    } cases[] = {
        {tree.root.item(), 0},
        {tree.node(221)->item(), 221},
        {tree.node(2)->item(), 2},
        {&foreign, noTreeItemId},
        {nullptr, noTreeItemId}, // node 22 holds no row, which is not a row
    };
    for (const auto& c : cases) {
        QCOMPARE(idOf(tree.root.findNodeByItem(c.item)), c.expected);
        QCOMPARE(source.findItemId(c.item), c.expected);
    }
}

void TestGeneralDataClassTreeCursor::insertChild_data()
{
    QTest::addColumn<Inserted>("inserted");
    QTest::addColumn<TreeItemId>("id");
    QTest::addColumn<int>("position");
    QTest::addColumn<QVector<TreeItemId>>("expected");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("warns");

    using Ids = QVector<TreeItemId>;
    QTest::newRow("at the front") << Inserted::Fresh << 4 << 0 << Ids{4, 1, 2, 3} << false << false;
    QTest::newRow("in the middle") << Inserted::Fresh << 4 << 1 << Ids{1, 4, 2, 3} << false << false;
    QTest::newRow("at the count") << Inserted::Fresh << 4 << 3 << Ids{1, 2, 3, 4} << false << false;
    QTest::newRow("appended") << Inserted::Fresh << 4 << -1 << Ids{1, 2, 3, 4} << false << false;
    QTest::newRow("beyond the end") << Inserted::Fresh << 4 << 4 << Ids{1, 2, 3} << false << true;
    QTest::newRow("same id replaces in its row") << Inserted::Fresh << 2 << 0 << Ids{1, 2, 3} << true << false;
    QTest::newRow("the very node again") << Inserted::SameNode << 2 << 0 << Ids{1, 2, 3} << false << false;
    QTest::newRow("no node") << Inserted::Null << 0 << 0 << Ids{1, 2, 3} << false << false;
}

void TestGeneralDataClassTreeCursor::insertChild()
{
    QFETCH(Inserted, inserted);
    QFETCH(TreeItemId, id);
    QFETCH(int, position);
    QFETCH(QVector<TreeItemId>, expected);
    QFETCH(bool, replaced);
    QFETCH(bool, warns);

    Tree tree;
    // Node 2 is the one the replacing rows aim at; every other row must leave it and its subtree alone.
    const QPointer<GeneralDataClassTreeCursor> old = tree.node(2);
    const QPointer<GeneralDataClass> oldItem = old->item();
    const QPointer<GeneralDataClassTreeCursor> oldGrandchild = tree.node(221);
    GeneralDataClassTreeCursor* node = nullptr;
    if (inserted == Inserted::Fresh)
        node = new GeneralDataClassTreeCursor(&tree.owner, id, 0, new GeneralDataClass);
    else if (inserted == Inserted::SameNode)
        node = old;

    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    tree.root.insertChild(node, position);
    QCOMPARE(tree.root.childIds(), expected);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), warns ? 1 : 0);
    if (node && expected.contains(id))
        QCOMPARE(tree.root.childNodes().at(expected.indexOf(id)), node);
    QCOMPARE(old.isNull(), replaced);
    QCOMPARE(oldItem.isNull(), replaced);
    QCOMPARE(oldGrandchild.isNull(), replaced);
}

void TestGeneralDataClassTreeCursor::setItem_data()
{
    QTest::addColumn<Item>("before");
    QTest::addColumn<Item>("installed");
    QTest::addColumn<Item>("returned");

    QTest::newRow("into an empty node") << Item::None << Item::A << Item::None;
    QTest::newRow("replacing") << Item::A << Item::B << Item::A;
    QTest::newRow("the same row") << Item::A << Item::A << Item::None;
    QTest::newRow("removing") << Item::A << Item::None << Item::A;
    QTest::newRow("nothing for nothing") << Item::None << Item::None << Item::None;
}

void TestGeneralDataClassTreeCursor::setItem()
{
    QFETCH(Item, before);
    QFETCH(Item, installed);
    QFETCH(Item, returned);

    QObject owner;
    auto a = std::make_unique<GeneralDataClass>();
    auto b = std::make_unique<GeneralDataClass>();
    GeneralDataClass* const items[] = {nullptr, a.get(), b.get()};
    GeneralDataClassTreeCursor node(&owner, 1, 0, items[int(before)]);

    QCOMPARE(node.setItem(items[int(installed)]), items[int(returned)]);
    QCOMPARE(node.item(), items[int(installed)]);
    if (installed != Item::None)
        QCOMPARE(items[int(installed)]->parent(), &node);
    if (returned != Item::None)
        QVERIFY(!items[int(returned)]->parent());
    // What the node still owns it deletes; the test's owners must not delete it again.
    for (auto* holder : {&a, &b}) {
        if ((*holder)->parent() == &node)
            (void)holder->release();
    }
}

void TestGeneralDataClassTreeCursor::clearChildrenAndOwnership()
{
    auto tree = std::make_unique<Tree>();
    QStringList deleted;
    for (const TreeItemId id : {1, 2, 3, 21, 22, 221}) {
        connect(tree->node(id), &QObject::destroyed, this,
                [&deleted, id] { deleted.append(QString::number(id)); });
    }
    const QPointer<GeneralDataClass> rootItem = tree->root.item();
    const QPointer<GeneralDataClass> childItem = tree->node(1)->item();
    QPointer<GeneralDataClassTreeCursor> twentyOne = tree->node(21);

    // The last row first; a node reports its death after its own children have reported theirs.
    tree->root.clearChildren();
    QCOMPARE(deleted, (QStringList{"3", "221", "22", "21", "2", "1"}));
    QCOMPARE(tree->root.childCount(), 0);
    QVERIFY(rootItem);
    QVERIFY(!childItem);
    QVERIFY(!twentyOne);
    QVERIFY(tree->owner.children().isEmpty());
    tree.reset(); // the owner and the root die afterwards without deleting anything twice
    QVERIFY(!rootItem);
}

void TestGeneralDataClassTreeCursor::lookupsAfterChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVector<TreeItemId>>("gone");

    using Ids = QVector<TreeItemId>;
    QTest::newRow("root cleared") << Change::ClearRoot << Ids{1, 2, 3, 21, 22, 221};
    QTest::newRow("subtree cleared") << Change::ClearSubtree << Ids{21, 22, 221};
    QTest::newRow("subtree deleted by its owner") << Change::DeleteSubtree << Ids{22, 221};
    QTest::newRow("subtree replaced, an id reused deeper") << Change::ReplaceSubtree << Ids{21, 22};
    QTest::newRow("cleared and rebuilt, same ids") << Change::Rebuild << Ids{};
    QTest::newRow("subtree built apart, then inserted") << Change::InsertBuiltApart << Ids{};
    // The rows found before the change move: a row remembered from the first check is stale.
    QTest::newRow("row inserted in front") << Change::InsertInFront << Ids{};
    QTest::newRow("row in front deleted by its owner") << Change::DeleteInFront << Ids{1};
}

void TestGeneralDataClassTreeCursor::lookupsAfterChanges()
{
    QFETCH(Change, change);
    QFETCH(QVector<TreeItemId>, gone);

    Tree tree;
    tovren::test::TreeLookupCheck::verify(&tree.root, {99});
    switch (change) {
    case Change::ClearRoot: tree.root.clearChildren(); break;
    case Change::ClearSubtree: tree.node(2)->clearChildren(); break;
    case Change::DeleteSubtree: delete tree.node(22); break;
    case Change::ReplaceSubtree: {
        auto* two = new GeneralDataClassTreeCursor(&tree.owner, 2, 0, nullptr);
        two->insertChild(new GeneralDataClassTreeCursor(&tree.owner, 221, 1, nullptr), -1);
        tree.root.insertChild(two, 0);
        break;
    }
    case Change::Rebuild:
        tree.root.clearChildren();
        tree.build();
        break;
    case Change::InsertBuiltApart: {
        auto* four = new GeneralDataClassTreeCursor(&tree.owner, 4, 0, nullptr);
        auto* fortyOne = new GeneralDataClassTreeCursor(&tree.owner, 41, 1, nullptr);
        four->insertChild(fortyOne, -1);
        fortyOne->insertChild(new GeneralDataClassTreeCursor(&tree.owner, 411, 2, nullptr), -1);
        tree.node(3)->insertChild(four, -1);
        QCOMPARE(tree.root.findParentNode(411), fortyOne);
        break;
    }
    case Change::InsertInFront: tree.add(&tree.root, 4, nullptr, 0); break;
    case Change::DeleteInFront: delete tree.node(1); break;
    }
    tovren::test::TreeLookupCheck::verify(&tree.root, gone);
}

void TestGeneralDataClassTreeCursor::clashingIdKeepsItsNode()
{
    Tree tree;
    GeneralDataClassTreeCursor* const deep = tree.node(221);
    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    tree.add(&tree.root, 221, nullptr);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(tree.root.childCount(), 4);
    QCOMPARE(tree.root.findNode(221), deep);
    QCOMPARE(tree.root.findParentNode(221), tree.node(22));
}

void TestGeneralDataClassTreeCursor::sourceAnswers_data()
{
    QTest::addColumn<SourceQuery>("query");
    QTest::addColumn<TreeItemId>("id");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");

    const int selectableEnabled = int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QTest::newRow("columns of the root") << SourceQuery::ColumnCount << 0 << 0 << 1;
    QTest::newRow("columns of an unknown id") << SourceQuery::ColumnCount << 99 << 0 << 1;
    QTest::newRow("children of the root") << SourceQuery::ChildCount << 0 << 0 << 3;
    QTest::newRow("children of a header") << SourceQuery::ChildCount << 2 << 0 << 2;
    QTest::newRow("children of an unknown id") << SourceQuery::ChildCount << 99 << 0 << 0;
    QTest::newRow("flags of a row") << SourceQuery::ItemFlags << 1 << 0 << selectableEnabled;
    QTest::newRow("flags of a node without row") << SourceQuery::ItemFlags << 22 << 0 << selectableEnabled;
    QTest::newRow("flags of an unknown id") << SourceQuery::ItemFlags << 99 << 0 << 0;
    QTest::newRow("root id") << SourceQuery::RootId << 0 << 0 << 0;
    QTest::newRow("root has no parent") << SourceQuery::HasParent << 0 << 0 << 0;
    QTest::newRow("deep node has a parent") << SourceQuery::HasParent << 221 << 0 << 1;
    QTest::newRow("unknown id has no parent") << SourceQuery::HasParent << 99 << 0 << 0;
    QTest::newRow("parent of the root") << SourceQuery::ParentId << 0 << 0 << noTreeItemId;
    QTest::newRow("parent of a child") << SourceQuery::ParentId << 1 << 0 << 0;
    QTest::newRow("parent of a deep node") << SourceQuery::ParentId << 221 << 0 << 22;
    QTest::newRow("parent of an unknown id") << SourceQuery::ParentId << 99 << 0 << noTreeItemId;
    QTest::newRow("node without row has children") << SourceQuery::HasChildren << 22 << 0 << 1;
    QTest::newRow("leaf has no children") << SourceQuery::HasChildren << 1 << 0 << 0;
    QTest::newRow("unknown id has no children") << SourceQuery::HasChildren << 99 << 0 << 0;
    QTest::newRow("child of the root") << SourceQuery::ChildId << 0 << 2 << 3;
    QTest::newRow("child at the count") << SourceQuery::ChildId << 0 << 3 << noTreeItemId;
    QTest::newRow("child at -1") << SourceQuery::ChildId << 2 << -1 << noTreeItemId;
    QTest::newRow("child of an unknown id") << SourceQuery::ChildId << 99 << 0 << noTreeItemId;
    QTest::newRow("row of the root") << SourceQuery::Row << 0 << 0 << 0;
    QTest::newRow("row of the third child") << SourceQuery::Row << 3 << 0 << 2;
    QTest::newRow("row in a subtree") << SourceQuery::Row << 22 << 0 << 1;
    QTest::newRow("row of an unknown id") << SourceQuery::Row << 99 << 0 << 0;
    QTest::newRow("row held") << SourceQuery::HasItem << 1 << 0 << 1;
    QTest::newRow("no row held") << SourceQuery::HasItem << 22 << 0 << 0;
    QTest::newRow("unknown id holds nothing") << SourceQuery::HasItem << 99 << 0 << 0;
    QTest::newRow("the node's row") << SourceQuery::ItemIsNodeItem << 221 << 0 << 1;
    QTest::newRow("no row of an unknown id") << SourceQuery::ItemIsNodeItem << 99 << 0 << 1;
}

void TestGeneralDataClassTreeCursor::sourceAnswers()
{
    QFETCH(SourceQuery, query);
    QFETCH(TreeItemId, id);
    QFETCH(int, row);
    QFETCH(int, expected);

    Tree tree;
    const Source source(&tree.root);
    int answer = 0;
    switch (query) {
    case SourceQuery::ColumnCount: answer = source.columnCount(id); break;
    case SourceQuery::ChildCount: answer = source.childCount(id); break;
    case SourceQuery::ItemFlags: answer = int(source.itemFlags(id)); break;
    case SourceQuery::RootId: answer = source.rootId(); break;
    case SourceQuery::HasParent: answer = source.hasParent(id); break;
    case SourceQuery::ParentId: answer = source.parentId(id); break;
    case SourceQuery::HasChildren: answer = source.hasChildren(id); break;
    case SourceQuery::ChildId: answer = source.childId(id, row); break;
    case SourceQuery::Row: answer = source.row(id); break;
    case SourceQuery::HasItem: answer = source.hasItem(id); break;
    case SourceQuery::ItemIsNodeItem: {
        const GeneralDataClassTreeCursor* node = tree.node(id);
        answer = source.item(id) == (node ? node->item() : nullptr);
        break;
    }
    }
    QCOMPARE(answer, expected);
}

void TestGeneralDataClassTreeCursor::sourceLists()
{
    Tree tree;
    const Source source(&tree.root);
    QCOMPARE(source.childIds(0), (QVector<TreeItemId>{1, 2, 3}));
    QCOMPARE(source.childIds(2), (QVector<TreeItemId>{21, 22}));
    QCOMPARE(source.childIds(1), QVector<TreeItemId>());
    QCOMPARE(source.childIds(99), QVector<TreeItemId>());
}

void TestGeneralDataClassTreeCursor::sourceWithoutTree()
{
    const Source source(nullptr);
    QCOMPARE(source.rootId(), noTreeItemId);
    QCOMPARE(source.childCount(0), 0);
    QCOMPARE(source.itemFlags(0), Qt::ItemFlags());
    QCOMPARE(source.parentId(0), noTreeItemId);
    QCOMPARE(source.findId(nullptr, 0), noTreeItemId);
    QVERIFY(!source.item(0));
}

QUORVEL_TEST_MAIN(TestGeneralDataClassTreeCursor)
#include "tst_GeneralDataClassTreeCursor.moc"
