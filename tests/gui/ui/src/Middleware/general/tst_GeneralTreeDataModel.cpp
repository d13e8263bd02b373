/*
 * Runs the tree item model over the balancing set of a simulated device, with parts of it left
 * out, to pin its answers when a part is missing and how it finds, searches and announces rows.
 * SetSource holds the record's tree and both handlers; modelOf() picks from them by bit mask.
 * Tests that depend on flags first clear what the rules decided with plainFlags() and then set
 * their own, as the old flags would steer the answers. Row insertion is provoked by clearing a
 * node and letting the set's refresh signal fill it again.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/FakeParameterTreeView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using common_messages::balancing::CSet;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableCSetParameters;
using tovren::Quorvel::reflectable::ReflectableTreeDataHandler;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;
using tovren::test::FakeParameterTreeView;
using tovren::test::LogCapture;
using tovren::test::PageFixture;

namespace {

// The parts a model is given; the tree data is the set source's tree.
enum Part { TreeData = 0x1, NodeHandler = 0x2, DataHandler = 0x4 };

// The balancing set of a simulated device as its record source holds it: a tree with value rows at
// the top and nested records below them.
struct SetSource
{
    // Members are initialised in the order they are declared: the view needs the page, the device
    // the page's fake, and the source the view. The signal comes last, once the source built on
    // the view exists.
    SetSource()
        : page(RightsManager::EXPERT)
        , view(new FakeParameterTreeView(page.page))
        , device(page.fake.addDevice(41, QStringLiteral("KTR410")))
        , source(new ReflectableCSetParameters(view))
    {
        emit view->parameterChanged(device->balancing());
    }

    GeneralDataClassTreeCursor* root() const { return source->cursor(); }

    // The node at the path of rows from the root.
    GeneralDataClassTreeCursor* node(const QVector<int>& path) const
    {
        // An empty path gives the root, and {3, 0} the first child of the fourth top-level row. A
        // row past the end makes the result null, and it stays null for the rest of the path. Rows
        // have to be 0 or more, as just the upper end is checked.
        GeneralDataClassTreeCursor* found = root();
        for (const int row : path)
            found = found && row < found->childCount() ? found->childNodes().at(row) : nullptr;
        return found;
    }

    // The rows of the top-level nodes that hold nested records.
    QVector<int> headerRows() const
    {
        // Nested records are told by having children, so a header whose children were cleared is
        // no longer in the result.
        QVector<int> rows;
        for (int row = 0; row < root()->childCount(); ++row) {
            if (root()->childNodes().at(row)->childCount() > 0)
                rows.append(row);
        }
        return rows;
    }

    // Every row shown, closed, unmodified and without the set-changing mark, whatever the rules
    // decided; the root without any state bit.
    void plainFlags() { plainFlags(root()); root()->item()->setFlag(~0u, false); }

    void plainFlags(GeneralDataClassTreeCursor* node)
    {
        // Changes what lies below the node and not the node itself, which is why the overload
        // without arguments clears the root in a step of its own.
        for (GeneralDataClassTreeCursor* child : node->childNodes()) {
            child->item()->setFlag(GeneralDataClass::HIDDEN_MASK | GeneralDataClass::EXPANDED
                                       | GeneralDataClass::MODIFIED,
                                   false);
            child->item()->setFixedAttribute(QStringLiteral("isSetChanging"), QVariant());
            plainFlags(child);
        }
    }

    void refresh(QAbstractItemModel* model)
    {
        // The signal wants a variable for its answer, which is dropped here: the tests look at the
        // model's own signals and rows instead.
        bool updated = false;
        emit view->balancingCSetValueChange(model, updated);
    }

    PageFixture page;
    FakeParameterTreeView* view;
    SimDevicePtr device;
    ReflectableCSetParameters* source;
    ReflectableTreeNodeHandler nodeHandler{nullptr};
    ReflectableTreeDataHandler dataHandler{nullptr, nullptr};
};

// The calibration model's fixed column count.
class ThreeColumnModel : public GeneralTreeDataModel
{
public:
    using GeneralTreeDataModel::GeneralTreeDataModel;
    // Until this is called the model has one column over this tree, so tests that use the value
    // columns call it right after modelOf().
    void fixColumns() { setFixedColumnCount(3); }
};

std::unique_ptr<ThreeColumnModel> modelOf(SetSource& set, int parts)
{
    // A part whose bit is missing is passed as null: TreeData | DataHandler, for example, is 5 and
    // leaves out the node handler. The model is given pointers into the set, so the set must live
    // longer; the tests declare it first.
    return std::make_unique<ThreeColumnModel>(nullptr, (parts & NodeHandler) ? &set.nodeHandler : nullptr,
                                              (parts & DataHandler) ? &set.dataHandler : nullptr, nullptr,
                                              (parts & TreeData) ? set.source : nullptr);
}

TreeItemId idOf(const QModelIndex& index)
{
    return static_cast<TreeItemId>(static_cast<quint32>(index.internalId()));
}

// The row inside a nested record a search should find: the header row itself, or its last row.
constexpr int theHeader = -1;
constexpr int lastRow = -2;

// How a row readies the tree's flags before the question.
using Setup = std::function<void(SetSource&)>;

void setFlags(SetSource& set, const QVector<int>& path, unsigned flags, bool on = true)
{
    // A path that leads nowhere changes nothing and gives no sign of it, so the caller has to pass
    // one that exists.
    if (GeneralDataClassTreeCursor* node = set.node(path))
        node->item()->setFlag(flags, on);
}

// Hides every top-level value row, so the nested records are the first and last rows.
void hideTopLevelValues(SetSource& set)
{
    for (int row = 0; row < set.root()->childCount(); ++row) {
        if (set.root()->childNodes().at(row)->childCount() == 0)
            setFlags(set, {row}, GeneralDataClass::HIDDEN_BY_RULE);
    }
}

} // namespace

Q_DECLARE_METATYPE(Setup)

// The item model over a record source's tree and the handlers: structure, fallbacks, row
// announcements and the searches the views rely on.
class TestGeneralTreeDataModel : public QObject
{
    Q_OBJECT

private slots:
    void fallbacks_data();
    void fallbacks();
    void indexesAndParentsFollowTheTree();
    void columnCount();
    void insertionAnnouncedUnderItsParent_data();
    void insertionAnnouncedUnderItsParent();
    void firstAndLastVisibleRows_data();
    void firstAndLastVisibleRows();
    void modifiedSearch_data();
    void modifiedSearch();
    void setDataOnlyForDisplayAndEditRoles();
};

void TestGeneralTreeDataModel::fallbacks_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("hasRows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<unsigned>("rootFlags");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("rootExpandable");
    QTest::addColumn<bool>("firstFound");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<int>("flags");

    // Expanded and shown need the tree data and the node handler together; text, item flags and
    // root flags need the tree data and the data handler together; finding the first row needs all
    // three. Where a pair is incomplete a fixed answer is expected: expanded, not shown, no text,
    // no item flags, and ~0u for the root, that is, every bit set.
    const int selectable = int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QTest::newRow("nothing") << 0 << false << 0 << ~0u << true << true << false << false << false << false << 0;
    // The root counts as expandable as soon as there is a node handler, even with no tree at all.
    QTest::newRow("handlers without tree data") << (NodeHandler | DataHandler) << false << 0 << ~0u << true << true
                                                << false << true << false << false << 0;
    QTest::newRow("tree data alone") << int(TreeData) << true << 1 << ~0u << true << true << false << false << false
                                     << false << 0;
    // The first row of the set is its number: shown, closed, with a name and selectable.
    QTest::newRow("tree data and node handler") << (TreeData | NodeHandler) << true << 1 << ~0u << true << false
                                                << true << true << false << false << 0;
    QTest::newRow("tree data and data handler") << (TreeData | DataHandler) << true << 1 << 0u << true << true
                                                << false << false << false << true << selectable;
    QTest::newRow("everything") << (TreeData | NodeHandler | DataHandler) << true << 1 << 0u << true << false << true
                                << true << true << true << selectable;
}

void TestGeneralTreeDataModel::fallbacks()
{
    QFETCH(int, parts);
    SetSource set;
    // Cleared before the model is asked, so the results depend on the parts and not on what the
    // rules decided for this set.
    set.plainFlags();
    auto model = modelOf(set, parts);
    // Without tree data this is an invalid index, and the calls below then show what the model
    // answers for one.
    const QModelIndex first = model->index(0, 0);

    QTEST(model->rowCount() > 0, "hasRows");
    QTEST(first.isValid(), "hasRows");
    QTEST(model->columnCount(), "columns");
    QTEST(model->rootFlags(), "rootFlags");
    QTEST(model->isVisible(first), "visible");
    QTEST(model->isExpanded(first), "expanded");
    QTEST(model->isShown(first), "shown");
    QTEST(model->isExpandable(QModelIndex(), nullptr), "rootExpandable");
    QTEST(model->firstItemIndex(0).isValid(), "firstFound");
    QTEST(!model->data(first, Qt::DisplayRole).toString().isEmpty(), "hasText");
    QTEST(int(model->flags(first) & ~Qt::ItemIsEditable), "flags");
    // Whatever is missing, nothing is decorated, and nothing is modified on a plain tree.
    QVERIFY(!model->data(first, Qt::DecorationRole).isValid());
    QVERIFY(!model->checkModifiedItems(QModelIndex(), true));
    QCOMPARE(model->adjustSizeHint(first, QSize(7, 9)), QSize(7, 9));
}

void TestGeneralTreeDataModel::indexesAndParentsFollowTheTree()
{
    SetSource set;
    auto model = modelOf(set, TreeData | NodeHandler | DataHandler);
    model->fixColumns();
    QVERIFY(!set.headerRows().isEmpty());

    // Each node of the source's tree against the index the model gives its row, level by level.
    int checked = 0;
    std::function<void(GeneralDataClassTreeCursor*, const QModelIndex&)> check =
        [&](GeneralDataClassTreeCursor* node, const QModelIndex& parentIndex) {
            QCOMPARE(model->rowCount(parentIndex), node->childCount());
            // One past the last row must give an invalid index, also below a row without children,
            // where row 0 is already too far.
            QVERIFY(!model->index(node->childCount(), 0, parentIndex).isValid());
            for (int row = 0; row < node->childCount(); ++row) {
                GeneralDataClassTreeCursor* child = node->childNodes().at(row);
                for (int column = 0; column < 3; ++column) {
                    const QModelIndex index = model->index(row, column, parentIndex);
                    QVERIFY(index.isValid());
                    QCOMPARE(idOf(index), child->id());
                    // The parent lies in column 0 for a child in any of the three columns, as Qt's
                    // views expect.
                    QCOMPARE(model->parent(index), parentIndex);
                    QCOMPARE(model->dataClass(index), child->item());
                    // The way back: from the item, and from its record and data index if it has a
                    // record, the search must arrive at the same cell.
                    QCOMPARE(model->indexOfDataClass(child->item(), column), index);
                    const QObject* record = child->item()->dataObject();
                    if (record)
                        QCOMPARE(model->indexOfData(record, child->item()->dataIndex(), column), index);
                }
                ++checked;
                check(child, model->index(row, 0, parentIndex));
                // A failed QCOMPARE returns from this one call of the lambda and not from the
                // test, so each level looks for the failure itself and stops, instead of going on
                // through the tree.
                if (QTest::currentTestFailed())
                    return;
            }
        };
    check(set.root(), QModelIndex());
    // The counter takes in rows of all levels, so being larger than the top level's count proves
    // that nested rows were reached.
    QVERIFY(checked > set.root()->childCount());
    // The root has no row of its own.
    QVERIFY(!model->indexOfDataClass(set.root()->item(), 0).isValid());
    QVERIFY(!model->parent(QModelIndex()).isValid());
}

void TestGeneralTreeDataModel::columnCount()
{
    SetSource set;
    auto model = modelOf(set, TreeData);
    const QModelIndex header = model->index(set.headerRows().first(), 0);
    QCOMPARE(model->columnCount(header), 1);
    model->fixColumns();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->columnCount(header), 3);
    // Once fixed, the column count is the same under the root, under a header and under a row
    // inside it; no level has a count of its own.
    QCOMPARE(model->columnCount(model->index(0, 0, header)), 3);
}

void TestGeneralTreeDataModel::insertionAnnouncedUnderItsParent_data()
{
    QTest::addColumn<bool>("underRoot");
    QTest::newRow("top-level rows, under the invalid index") << true;
    QTest::newRow("rows of a nested record, under its header") << false;
}

void TestGeneralTreeDataModel::insertionAnnouncedUnderItsParent()
{
    QFETCH(bool, underRoot);
    SetSource set;
    GeneralDataClassTreeCursor* cleared = underRoot ? set.root() : set.node({set.headerRows().last()});
    QVERIFY(cleared);
    const TreeItemId clearedId = cleared->id();
    const int rows = cleared->childCount();
    QVERIFY(rows > 0);
    // Cleared before the model is made, so the model starts with the shorter tree and the refresh
    // has rows to put back. The number of rows was taken before, as it would be 0 now.
    cleared->clearChildren();

    auto model = modelOf(set, TreeData | NodeHandler | DataHandler);
    model->fixColumns();
    // Each announcement as the parent's id and column, where the rows go, and how many rows the
    // parent had at that moment: announced before the rows exist.
    QStringList announced;
    QStringList rowsBefore;
    connect(model.get(), &QAbstractItemModel::rowsAboutToBeInserted, this,
            [&](const QModelIndex& parent, int first, int last) {
                // The first top-level row is written as "none -1 0+1", and the third row under a
                // header with the id 17 as "17 0 2+1".
                announced.append(QStringLiteral("%1 %2 %3+%4")
                                     .arg(parent.isValid() ? QString::number(idOf(parent)) : QStringLiteral("none"))
                                     .arg(parent.column())
                                     .arg(first)
                                     .arg(last - first + 1));
                // Counted inside the slot, which runs during the announcement; after the refresh
                // the count would already include the new rows.
                rowsBefore.append(QStringLiteral("%1 %2").arg(model->rowCount(parent)).arg(first));
            });
    set.refresh(model.get());

    // The populator inserts the cleared rows one by one in order; rows nested inside them come
    // with their own announcements under their own parents, which are not counted here.
    const QString parent = underRoot ? QStringLiteral("none -1") : QStringLiteral("%1 0").arg(clearedId);
    QStringList expected;
    for (int row = 0; row < rows; ++row)
        expected.append(QStringLiteral("%1 %2+1").arg(parent).arg(row));
    QStringList underCleared;
    QStringList countsUnderCleared;
    for (int i = 0; i < announced.size(); ++i) {
        if (announced.at(i).startsWith(parent + QLatin1Char(' '))) {
            underCleared.append(announced.at(i));
            countsUnderCleared.append(rowsBefore.at(i));
        }
    }
    QCOMPARE(underCleared, expected);
    // Both numbers must agree, as in "2 2": two rows are there and the new one goes to position 2.
    // A model that inserted first and announced later would give "3 2".
    for (const QString& counts : countsUnderCleared)
        QCOMPARE(counts.section(QLatin1Char(' '), 0, 0), counts.section(QLatin1Char(' '), 1, 1));
    QCOMPARE(model->rowCount(underRoot ? QModelIndex() : model->indexOfDataClass(cleared->item(), 0)), rows);
}

void TestGeneralTreeDataModel::firstAndLastVisibleRows_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("last");
    // The expected row: a nested record by its number among them (negative: from the end), and the
    // row inside it, or the record's own header row.
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("inside");

    constexpr unsigned hidden = GeneralDataClass::HIDDEN_BY_RULE;
    constexpr unsigned open = GeneralDataClass::EXPANDED;
    // Negative numbers count from the end: with three nested records -1 gives 3 - 1 = 2, the last
    // of them.
    const auto header = [](SetSource& set, int n) {
        const QVector<int> rows = set.headerRows();
        return QVector<int>{rows.at(n < 0 ? rows.size() + n : n)};
    };

    // A hidden header that is open still lets the search for the first row into its children,
    // though the header itself is not a result.
    QTest::newRow("first: hidden open header shows its first row")
        << Setup([=](SetSource& set) { hideTopLevelValues(set); setFlags(set, header(set, 0), hidden | open); })
        << false << 0 << 0;
    QTest::newRow("first: hidden open header with a hidden first row")
        << Setup([=](SetSource& set) {
               hideTopLevelValues(set);
               setFlags(set, header(set, 0), hidden | open);
               setFlags(set, header(set, 0) + QVector<int>{0}, hidden);
           })
        << false << 0 << 1;
    // Closed, the hidden header leads nowhere, so the result is the header of the second record,
    // which is still shown.
    QTest::newRow("first: hidden closed header is passed")
        << Setup([=](SetSource& set) { hideTopLevelValues(set); setFlags(set, header(set, 0), hidden); })
        << false << 1 << theHeader;
    QTest::newRow("last: open header gives its last row")
        << Setup([=](SetSource& set) { setFlags(set, header(set, -1), open); }) << true << -1 << lastRow;
    // Here the two searches differ: the one for the first row enters a hidden open header, the one
    // for the last row skips it with its children and ends at the header before it.
    QTest::newRow("last: hidden open header is passed whole")
        << Setup([=](SetSource& set) { setFlags(set, header(set, -1), hidden | open); }) << true << -2 << theHeader;
}

void TestGeneralTreeDataModel::firstAndLastVisibleRows()
{
    QFETCH(Setup, setup);
    QFETCH(bool, last);
    QFETCH(int, header);
    QFETCH(int, inside);
    SetSource set;
    const QVector<int> headerRows = set.headerRows();
    QVERIFY(headerRows.size() >= 2);
    // The nested records come after every value row of the set.
    QCOMPARE(headerRows.last(), set.root()->childCount() - 1);
    set.plainFlags();
    setup(set);
    auto model = modelOf(set, TreeData | NodeHandler | DataHandler);
    model->fixColumns();

    QVector<int> path{headerRows.at(header < 0 ? headerRows.size() + header : header)};
    // The marker for the last row becomes a real number through the header's child count: with
    // four rows inside, the path ends in 3. For theHeader the path stays one step long.
    if (inside != theHeader)
        path.append(inside == lastRow ? set.node(path)->childCount() - 1 : inside);
    GeneralDataClassTreeCursor* expected = set.node(path);
    QVERIFY(expected);

    const QModelIndex found = last ? model->lastItemIndex(2) : model->firstItemIndex(2);
    QVERIFY(found.isValid());
    QCOMPARE(idOf(found), expected->id());
    QCOMPARE(found.column(), 2);
}

void TestGeneralTreeDataModel::modifiedSearch_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<bool>("atRoot");
    QTest::addColumn<bool>("withAttribute");

    const QString attribute = QStringLiteral("isSetChanging");
    const auto nestedValue = [](SetSource& set) { return QVector<int>{set.headerRows().last(), 0}; };
    QTest::newRow("nothing modified") << Setup([](SetSource&) {}) << false << false << false;
    // The root's own bit satisfies the search with and without the rows below it. The root does
    // not carry the attribute, so the third result stays false.
    QTest::newRow("only the root, after an unconfirmed save")
        << Setup([](SetSource& set) { set.root()->item()->setFlag(GeneralDataClass::ROOT_NOT_CONFIRMED, true); })
        << true << true << false;
    QTest::newRow("a row of a nested record")
        << Setup([=](SetSource& set) { setFlags(set, nestedValue(set), GeneralDataClass::MODIFIED); }) << true
        << false << false;
    // Being hidden or inside a closed record does not keep a row out of this search, unlike the
    // searches for visible rows.
    QTest::newRow("a row inside a hidden closed record") << Setup([=](SetSource& set) {
        setFlags(set, {set.headerRows().last()}, GeneralDataClass::HIDDEN_BY_RULE);
        setFlags(set, nestedValue(set), GeneralDataClass::MODIFIED);
    }) << true << false << false;
    QTest::newRow("a row with the attribute") << Setup([=](SetSource& set) {
        setFlags(set, nestedValue(set), GeneralDataClass::MODIFIED);
        set.node(nestedValue(set))->item()->setFixedAttribute(attribute, true);
    }) << true << false << true;
    // The modified bit and the attribute are on different rows, and hasModifiedItems() wants them
    // on the same one.
    QTest::newRow("the attribute on an unmodified row") << Setup([=](SetSource& set) {
        setFlags(set, {0}, GeneralDataClass::MODIFIED);
        set.node(nestedValue(set))->item()->setFixedAttribute(attribute, true);
    }) << true << false << false;
}

void TestGeneralTreeDataModel::modifiedSearch()
{
    QFETCH(Setup, setup);
    SetSource set;
    set.plainFlags();
    setup(set);
    auto model = modelOf(set, TreeData | NodeHandler);

    QTEST(model->checkModifiedItems(QModelIndex(), true), "anywhere");
    QTEST(model->checkModifiedItems(QModelIndex(), false), "atRoot");
    QTEST(model->hasModifiedItems(QStringLiteral("isSetChanging")), "withAttribute");
}

void TestGeneralTreeDataModel::setDataOnlyForDisplayAndEditRoles()
{
    SetSource set;
    auto model = modelOf(set, TreeData | NodeHandler | DataHandler);
    model->fixColumns();
    auto* record = static_cast<CSet*>(set.source->record());
    const QModelIndex value = model->indexOfData(record, record->metaObject()->indexOfProperty("targetUnbalance"), 1);
    QVERIFY(value.isValid());
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Picked to differ from the current value, so that the write is a real change: 30 becomes 75,
    // and 60 or exactly 50 becomes 25.
    const double wanted = record->targetUnbalance() < 50.0 ? 75.0 : 25.0;

    // The tooltip role is turned down with false and without dataChanged, so no view is told to
    // refresh the cell.
    QVERIFY(!model->setData(value, wanted, Qt::ToolTipRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model->setData(value, wanted, Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), value);
    // The value has arrived in the record itself, so the edit went through the model to the data
    // and not just into a signal.
    QCOMPARE(record->targetUnbalance(), wanted);
}

QTEST_MAIN(TestGeneralTreeDataModel)
#include "tst_GeneralTreeDataModel.moc"
