/*
 * Checks the id-to-node table against a plain QHash that receives the same insertions and
 * removals, so that a node lost or misplaced by a removal shows up as a difference. makeIds and
 * removed supply the ids and the order of their removal, and a data row of insertAndRemove picks a
 * combination of the two. The other test covers ids already taken, null nodes and moving one
 * table's entries into another. The nodes belong to the tests, which declare them ahead of the
 * tables so that they outlive the raw pointers stored there.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeTable.h"
#include "tests/support/TestEnvironment.h"

#include <QHash>
#include <QtTest>

#include <memory>
#include <vector>

using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::general::GeneralTreeNodeTable;

namespace {

enum class Ids { Sequential, PackedByLevel };
enum class Removal { EveryOther, FirstHalf, AllInReverse, None };

// Ids as the populators make them (one property index per byte and level), or plain counting.
QVector<TreeItemId> makeIds(Ids kind, int count)
{
    QVector<TreeItemId> ids;
    // One id is appended per pass, so i is also the position of the id being made. In the packed
    // kind i = 100 gives the bytes 2, 12 and 1, that is 0x020C01; the lowest byte grows by one per
    // 108 ids, so the 1210 used here stay distinct.
    for (int i = 0; ids.size() < count; ++i) {
        if (kind == Ids::Sequential)
            ids.append(i + 1);
        else
            ids.append(((i % 9 + 1) << 16) | ((i / 9 % 12 + 1) << 8) | (i / 108 + 1));
    }
    return ids;
}

QVector<TreeItemId> removed(Removal removal, const QVector<TreeItemId>& ids)
{
    QVector<TreeItemId> chosen;
    for (int i = 0; i < ids.size(); ++i) {
        // The last branch is true for AllInReverse and false for None, so None yields an empty
        // list. With 1210 ids, FirstHalf takes positions 0 to 604 and EveryOther the 605 odd ones.
        const bool take = removal == Removal::EveryOther ? i % 2 == 1
            : removal == Removal::FirstHalf              ? i < ids.size() / 2
                                                         : removal == Removal::AllInReverse;
        if (take)
            chosen.append(ids.at(i));
    }
    if (removal == Removal::AllInReverse)
        std::reverse(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace

Q_DECLARE_METATYPE(Ids)
Q_DECLARE_METATYPE(Removal)

class TestGeneralTreeNodeTable : public QObject
{
    Q_OBJECT

private slots:
    void insertAndRemove_data();
    void insertAndRemove();
    void takenIdsAndForeignNodes();
};

void TestGeneralTreeNodeTable::insertAndRemove_data()
{
    QTest::addColumn<Ids>("ids");
    QTest::addColumn<int>("count");
    QTest::addColumn<Removal>("removal");

    QTest::newRow("a few, none removed") << Ids::Sequential << 5 << Removal::None;
    QTest::newRow("sequential, every other removed") << Ids::Sequential << 1000 << Removal::EveryOther;
    QTest::newRow("packed, every other removed") << Ids::PackedByLevel << 1210 << Removal::EveryOther;
    QTest::newRow("packed, first half removed") << Ids::PackedByLevel << 1210 << Removal::FirstHalf;
    QTest::newRow("packed, all removed last first") << Ids::PackedByLevel << 700 << Removal::AllInReverse;
}

void TestGeneralTreeNodeTable::insertAndRemove()
{
    QFETCH(Ids, ids);
    QFETCH(int, count);
    QFETCH(Removal, removal);

    const QVector<TreeItemId> all = makeIds(ids, count);
    std::vector<std::unique_ptr<GeneralDataClassTreeCursor>> nodes;
    QHash<TreeItemId, GeneralDataClassTreeCursor*> expected;
    GeneralTreeNodeTable table;
    for (const TreeItemId id : all) {
        nodes.push_back(std::make_unique<GeneralDataClassTreeCursor>(nullptr, id, 0, nullptr));
        QVERIFY(table.insert(id, nodes.back().get()));
        expected.insert(id, nodes.back().get());
    }
    QCOMPARE(expected.size(), count); // the ids are distinct
    for (const TreeItemId id : removed(removal, all)) {
        // The node is looked up while expected still holds the id; after the removal below the
        // lookup would give null.
        table.remove(id, expected.value(id));
        expected.remove(id);
    }
    QCOMPARE(table.size(), expected.size());
    // Every id still held is found after the removals moved the others' slots; every removed one is not.
    for (const TreeItemId id : all)
        QVERIFY2(table.value(id) == expected.value(id), qPrintable(QString::number(id)));
    QVERIFY(!table.value(0));
}

void TestGeneralTreeNodeTable::takenIdsAndForeignNodes()
{
    GeneralDataClassTreeCursor a(nullptr, 1, 0, nullptr);
    GeneralDataClassTreeCursor b(nullptr, 1, 0, nullptr);
    GeneralDataClassTreeCursor c(nullptr, 2, 0, nullptr);
    GeneralTreeNodeTable table;
    QVERIFY(!table.value(1));
    table.remove(1, &a); // nothing to forget in an empty table
    QVERIFY(table.insert(1, &a));
    QVERIFY(!table.insert(1, &b));
    QVERIFY(!table.insert(3, nullptr));
    table.remove(1, &b); // a replaced node's id now stands for its successor
    QCOMPARE(table.value(1), &a);

    GeneralTreeNodeTable other;
    QVERIFY(other.insert(1, &b));
    QVERIFY(other.insert(2, &c));
    // Id 1 is taken in the target, so the move reports false and a stays; id 2 still goes across,
    // and the source ends up empty, without b as well.
    QVERIFY(!other.moveInto(table));
    QCOMPARE(other.size(), 0);
    QVERIFY(!other.value(2));
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.value(1), &a);
    QCOMPARE(table.value(2), &c);
}

QUORVEL_TEST_MAIN(TestGeneralTreeNodeTable)
#include "tst_GeneralTreeNodeTable.moc"
