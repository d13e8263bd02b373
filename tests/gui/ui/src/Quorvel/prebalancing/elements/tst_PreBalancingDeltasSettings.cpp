/*
 * Tests a delta list page from layout and loading through cell editing and sorting to picker,
 * focus, soft keys and translation. Most tests start from the stored list "fast" through
 * showFast(); some then replace the rows with setRows() to reach states that would take many
 * keystrokes. The page keeps the shown rows, their original values and the stored rows side by
 * side, and the tests check that these stay in step while rows are added, merged or removed. For
 * the sort, a slower reference algorithm in this code supplies the expected result on random rows.
 */
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasPageRig.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <random>

using namespace tovren::test;
using Page = PreBalancingDeltasPageRig::Page;
using Supplier = PreBalancingDeltasPageRig::Supplier;

// The data tables below pass whole row lists as columns, which QTest can do only for declared
// meta-types.
Q_DECLARE_METATYPE(DeltaRows)

namespace {

constexpr unsigned NoSpeed = 2147483647u;

// The normalisation as it was carried out before it took one pass per step: every removal took one
// row out, every merge started the search for equal speeds again.
NormalisedRows<DeltaRows> normalisedAsBefore(DeltaRows rows, DeltaRows originals, int c)
{
    // Rows and originals are cut at the same index so that each row keeps its own original. The
    // current row c follows: with c = 3, removing row 1 gives 2. If the current row itself goes, c
    // moves to the row above, which exists because row 0 is not removed.
    const auto removeRow = [&](int i) {
        rows.removeAt(i);
        originals.removeAt(i);
        if (i <= c)
            --c;
    };
    // Runs from the second last row down to row 1, leaving out the first rule and the new-entry
    // row. Going backwards, a removal shifts only rows that were already looked at. With fewer
    // than three rows the loop does nothing.
    for (int i = rows.size() - 2; i >= 1; --i) {
        // A zero in either value makes a rule empty. The first rule may have speed 0, as (0, 30)
        // does, because the loop does not reach it.
        if (rows.at(i).first == 0 || rows.at(i).second == 0)
            removeRow(i);
    }
    // Ties a row to its original value and to the current mark, so that sorting moves all three
    // together.
    struct Record
    {
        tovren::Quorvel::general::Pair_Uint_Uint row;
        tovren::Quorvel::general::Pair_Uint_Uint original;
        bool current;
    };
    QVector<Record> records;
    for (int i = 0; i < rows.size(); ++i)
        records.append({rows.at(i), originals.at(i), i == c});
    // Only the speed is compared, so among equal speeds the order is the one std::sort leaves.
    // That order matters later: the merge keeps the original of the upper row. The first and the
    // last row are sorted too, so a speed above that of the new-entry row ends up behind it.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.row.first < b.row.first; });
    rows.clear();
    originals.clear();
    for (int i = 0; i < records.size(); ++i) {
        rows.append(records.at(i).row);
        originals.append(records.at(i).original);
        if (records.at(i).current)
            c = i;
    }
    // Applies when c was past the end, in which case no record carried the mark and c was not set
    // anew.
    if (c >= rows.size())
        c = rows.size() - 1;
    // Each merge removes a row and starts the search again with the new size; the loop ends after
    // a search without a match. Example: (0, 30), (700, 20), (700, 25) and the new-entry row. With
    // i = 2 and j = 1 the speeds match, row 1 becomes (700, 25) and row 2 goes. The next search,
    // with i = 1, finds no partner.
    bool merged = true;
    while (merged) {
        merged = false;
        const int n = rows.size();
        for (int i = n - 2; i >= 1 && !merged; --i) {
            for (int j = 1; j <= n - 2 && !merged; ++j) {
                if (j == i || rows.at(j).first != rows.at(i).first)
                    continue;
                // The larger delta wins whichever row it came from, while the original value of
                // row j stays as it was.
                rows[j].second = std::max(rows.at(j).second, rows.at(i).second);
                removeRow(i);
                merged = true;
            }
        }
    }
    // std::clamp needs a lower bound not above the upper one. The inner max keeps the upper bound
    // at 0 for an empty list, where size - 1 would be -1.
    return {rows, originals, std::clamp(c, 0, std::max(0, rows.size() - 1))};
}

} // namespace

class TestPreBalancingDeltasSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so a row finds list 1 shown and nothing edited.
    void init() { m_rig = std::make_unique<PreBalancingDeltasPageRig>(); }
    void cleanup() { m_rig.reset(); }

    void form();
    void loading();
    void workflowLoadSwitchesSelector();
    void unrequestedListIgnored();
    void header_data();
    void header();
    void originalValuesAndMarks();
    void newEntryRule_data();
    void newEntryRule();
    void modifiedState_data();
    void modifiedState();
    void normalisation_data();
    void normalisation();
    void normalisationAsBeforeOnRandomRows_data();
    void normalisationAsBeforeOnRandomRows();
    void dispatchByName();
    void focusRing_data();
    void focusRing();
    void softKeysWhileEditing();
    void retranslation();

private:
    // Shows the store's list "fast": (0, 30), (1000, 45).
    void showFast()
    {
        m_rig->choose(2);
        // Checks the starting point, so that a mismatch later in a test comes from that test's own
        // steps. On failure it returns from this helper only, and the calling test goes on.
        QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
    }
    // The rows have to include the new-entry row at the end; callers add it with withNewEntry() or
    // take it over from rows(). They are set under the id of the list on show, so the page sees an
    // edited list and not another one.
    void setRows(const DeltaRows& rows)
    {
        // Rows the operator reached by editing: the loaded list's placeholders for the rows added.
        m_rig->table()->setListData(rows, m_rig->page->tableListId());
        flush();
    }

    std::unique_ptr<PreBalancingDeltasPageRig> m_rig;
};

void TestPreBalancingDeltasSettings::form()
{
    Page* page = m_rig->page;
    QCOMPARE(page->objectName(), QString("PreBalancingDeltasSettings"));
    QCOMPARE(page->frameShape(), QFrame::StyledPanel);
    QCOMPARE(page->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page->itemViewType(), tovren::Quorvel::general::GeneralItemViewInterface::ITEM_VIEW_PAGE);
    QCOMPARE(m_rig->selector()->metaDataModel(),
             tovren::Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector::MDM_DELTAS);
    QCOMPARE(m_rig->selector()->maximumHeight(), 57);
    QCOMPARE(m_rig->selector()->focusPolicy(), Qt::TabFocus);
    QCOMPARE(m_rig->table()->maximumWidth(), 282);
    QCOMPARE(m_rig->table()->verticalHeader()->defaultSectionSize(), 21);
    QCOMPARE(m_rig->table()->rowHeight(0), 21);
    QCOMPARE(m_rig->table()->focusPolicy(), Qt::WheelFocus);
    // Tab moves between the parts of the page, as focusRing() tests, so the table must not use it
    // to step through cells.
    QVERIFY(!m_rig->table()->tabKeyNavigation());
    QVERIFY(!m_rig->table()->verticalHeader()->isVisible());
    QCOMPARE(m_rig->table()->horizontalHeader()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(m_rig->picker()->size(), QSize(200, 27));
    QCOMPARE(m_rig->picker()->property("notSwitchable").toBool(), true);
    QCOMPARE(m_rig->picker()->property("noUIFrame").toBool(), true);
    QCOMPARE(m_rig->picker()->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    QCOMPARE(m_rig->picker()->userValue().toInt(), int(Page::eChooseCommand));

    // The picker's rows in the enum's order, each command with its picture.
    const QStringList keys = {"eChooseCommand", "eSave", "eReset", "eNew", "eCopy", "eDelete",
                              "eSeparator1", "eClear", "eSort", "eRename"};
    QCOMPARE(m_rig->picker()->count(), keys.size());
    // Command names are turned into values through the meta-enum, so the list above fixes the
    // order of the picker's rows without repeating any numbers.
    const QMetaEnum commands = QMetaEnum::fromType<Page::COMMANDS>();
    for (int row = 0; row < keys.size(); ++row) {
        // A separator runs no command, so value and picture are not checked for it.
        if (keys.at(row) == "eSeparator1") {
            QVERIFY(tovren::Quorvel::controls::PopUpItemPicker::isSeparator(m_rig->picker()->model()->index(row, 0)));
            continue;
        }
        const int value = commands.keyToValue(qPrintable(keys.at(row)));
        QCOMPARE(m_rig->picker()->itemData(row).toInt(), value);
        // Row 0 is the prompt to choose a command. It must have no picture, while the command rows
        // must have one.
        const bool pictured = row != 0;
        const QIcon icon = m_rig->picker()->itemData(row, Qt::DecorationRole).value<QIcon>();
        QVERIFY2(icon.isNull() != pictured, qPrintable(keys.at(row)));
        // An icon built from a file name can be non-null although the file cannot be read, so a
        // pixmap is drawn to prove that the picture loads.
        if (pictured)
            QVERIFY2(!icon.pixmap(16, 16).isNull(), qPrintable(keys.at(row)));
    }
    QVERIFY(tovren::Quorvel::controls::PopUpItemPicker::isRestricted(m_rig->picker()->model()->index(0, 0)));
    QVERIFY(!QIcon(":/configuration/deltas.png").pixmap(16, 16).isNull());
}

void TestPreBalancingDeltasSettings::loading()
{
    // The page asked for the first list of the catalogue and shows it.
    QCOMPARE(m_rig->selector()->currentId(), 1);
    QCOMPARE(m_rig->page->tableListId(), 1);
    // At rest the table has an id and nothing is requested (1 and -1). During loading it is the
    // other way round (-1 and 2), which the next block checks. The page thereby tells an awaited
    // list from one it already shows.
    QCOMPARE(m_rig->page->requestedListId(), -1);
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}}));

    m_rig->forget();
    m_rig->selector()->selectId(2);
    // Loading: the old rows stay until the answer.
    QCOMPARE(m_rig->page->tableListId(), -1);
    QCOMPARE(m_rig->page->requestedListId(), 2);
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}}));
    m_rig->answer();
    QCOMPARE(m_rig->sent("requestTestUnbalanceDeltaList").last(), QString("requestTestUnbalanceDeltaList(2)"));
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
    // After a load, the shown, original and stored rows are equal, which is what makes the
    // modified state 0.
    QCOMPARE(m_rig->page->originalRows(), m_rig->rows());
    QCOMPARE(m_rig->page->storedRows(), m_rig->rows());
    QCOMPARE(m_rig->page->modifiedState(), 0);
    QCOMPARE(m_rig->selector()->modifiedState(), 0);

    // A list the supplier already holds is shown without asking the device.
    m_rig->selector()->selectId(1);
    m_rig->answer();
    // Drops the requests recorded so far, since list 2 was requested earlier in this test and
    // would spoil the last check.
    m_rig->forget();
    // Puts list 2 into the supplier without going through the device while the page shows list 1.
    // Selector and page have to follow.
    Supplier::setLoadedDeltaList(2, {{0, 30}, {1000, 45}});
    m_rig->answer();
    QCOMPARE(m_rig->selector()->currentId(), 2);
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
    QVERIFY(m_rig->sent("requestTestUnbalanceDeltaList").isEmpty());
}

void TestPreBalancingDeltasSettings::workflowLoadSwitchesSelector()
{
    // The workflow loads list 2 while the page shows list 1: the selector moves first, then the
    // page takes the list.
    QSignalSpy switched(m_rig->selector(), &tovren::Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector::metaDataIdChanged);
    // The request goes straight to the storage, so the page has asked for nothing itself when list
    // 2 arrives.
    m_rig->application->storage()->requestTestUnbalanceDeltaList(manual_balancing::storage::StorageListId(2));
    m_rig->answer();
    // Keeps last() on the next line from being called on an empty spy.
    QVERIFY(!switched.isEmpty());
    QCOMPARE(switched.last().first().toInt(), 2);
    QCOMPARE(m_rig->selector()->currentId(), 2);
    QCOMPARE(m_rig->page->tableListId(), 2);
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
}

void TestPreBalancingDeltasSettings::unrequestedListIgnored()
{
    // The selector shows list 2 while list 2 is neither asked for nor shown: a list the device
    // reports for it is not taken.
    m_rig->device.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::StaySilent);
    // As the device stays silent, the request for list 2 remains open and the page goes on waiting
    // for it.
    m_rig->selector()->selectId(2);
    m_rig->answer();
    QCOMPARE(m_rig->page->requestedListId(), 2);
    // The page gives up waiting for list 2 as far as the table goes: it is asked for list 1 now.
    QMetaObject::invokeMethod(m_rig->page, "tableModelDataSet", Q_ARG(int, 1));
    LogCapture asserts(QStringLiteral("tovren.QtAssert"));
    // Delta 10 differs from the stored list 2, so the rows would show it if the page took this
    // list after all.
    Supplier::setLoadedDeltaList(2, {{0, 10}});
    QCoreApplication::processEvents();
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}}));
    // The unexpected list is reported once as a failed assertion in the log, and the rows stay as
    // they were.
    QCOMPARE(asserts.messages("WARN").size(), 1);
}

void TestPreBalancingDeltasSettings::header_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("speed text") << 0 << int(Qt::DisplayRole) << QVariant("rpm >=");
    QTest::newRow("delta text") << 1 << int(Qt::DisplayRole) << QVariant(" angle delta");
    QTest::newRow("alignment") << 1 << int(Qt::TextAlignmentRole) << QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    QTest::newRow("size") << 0 << int(Qt::SizeHintRole) << QVariant(QSize(140, 27));
    // For a section or role the page has no answer for, the result is expected to stay the invalid
    // QVariant it started as.
    QTest::newRow("third section") << 2 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("other role") << 0 << int(Qt::ToolTipRole) << QVariant();
}

void TestPreBalancingDeltasSettings::header()
{
    QFETCH(int, section);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QVariant result;
    // The answer comes back through the reference argument. This works because the connected slot
    // has run by the time emit returns.
    emit m_rig->table()->needHeaderData(section, Qt::Horizontal, role, result);
    QCOMPARE(result, expected);
    QSize size;
    emit m_rig->table()->needSizeHint(m_rig->table()->cellIndex(0, 1), size);
    // Cells are 21 high, the same as the row height form() checks, while the header is 27.
    QCOMPARE(size, QSize(140, 21));
    QVariant font;
    emit m_rig->table()->needHeaderData(0, Qt::Horizontal, Qt::FontRole, font);
    QCOMPARE(font.value<QFont>().weight(), int(QFont::Bold));
}

void TestPreBalancingDeltasSettings::originalValuesAndMarks()
{
    showFast();
    m_rig->type(1, 1, 50);
    // The speed is changed as well as the delta, so row 1 must still give 1000 and 45 as originals
    // when neither value is shown any more.
    m_rig->type(1, 0, 1200);
    // (row, column): original value, modified mark.
    const struct
    {
        int row, column;
        QVariant original;
        bool modified;
    } cells[] = {{0, 0, 0u, false}, {0, 1, 30u, false}, {1, 0, 1000u, true},
                 {1, 1, 45u, true}, {2, 0, 0u, false},  {2, 1, 0u, false}};
    for (const auto& cell : cells) {
        const QModelIndex index = m_rig->table()->cellIndex(cell.row, cell.column);
        QVariant original;
        emit m_rig->table()->needOrigData(index, original);
        QCOMPARE(original, cell.original);
        // Starts as the opposite of the expected mark, so the comparison holds only if the page
        // writes a value.
        bool modified = !cell.modified;
        emit m_rig->table()->needModified(index, modified);
        QCOMPARE(modified, cell.modified);
    }
    // Starts as a valid value to show that the page clears it. Row 5 lies beyond the three rows of
    // the table.
    QVariant outside = 7;
    emit m_rig->table()->needOrigData(m_rig->table()->model()->index(5, 0), outside);
    QVERIFY(!outside.isValid());
}

// A speed typed into the new-entry row gets the delta of the rule with the highest speed not above
// it: 1500 takes 45 from the rule at 1000, and 500 takes 30 from the rule at 0. The new rule stays
// where it was typed, and a speed that is already there remains double until the rows are
// normalised.
void TestPreBalancingDeltasSettings::newEntryRule_data()
{
    QTest::addColumn<unsigned>("typed");
    QTest::addColumn<DeltaRows>("rows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("currentColumn");
    QTest::addColumn<bool>("editing");
    QTest::newRow("above every rule") << 1500u << withNewEntry({{0, 30}, {1000, 45}, {1500, 45}}) << 2 << 1 << true;
    QTest::newRow("between rules, unsorted") << 500u << withNewEntry({{0, 30}, {1000, 45}, {500, 30}}) << 2 << 1 << true;
    QTest::newRow("on a rule's speed") << 1000u << withNewEntry({{0, 30}, {1000, 45}, {1000, 45}}) << 2 << 1 << true;
}

void TestPreBalancingDeltasSettings::newEntryRule()
{
    QFETCH(unsigned, typed);
    QFETCH(DeltaRows, rows);
    QFETCH(int, currentRow);
    QFETCH(int, currentColumn);
    QFETCH(bool, editing);
    showFast();
    // With two rules, row 2 is the new-entry row. Typing there turns it into a rule and adds a
    // fresh new-entry row below.
    m_rig->type(2, 0, typed);
    flush();
    QCOMPARE(m_rig->rows(), rows);
    // The originals have to grow with the rows, since both are read by the same row index.
    QCOMPARE(m_rig->page->originalRows().size(), rows.size());
    QCOMPARE(m_rig->page->originalRows().last(), rows.last());
    QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(currentRow, currentColumn));
    // The operator is taken straight into the delta cell of the new rule with the editor open.
    QCOMPARE(m_rig->editing(), editing);
    QCOMPARE(m_rig->page->modifiedState(), 1);
}

// The state adds 1 for changed rows and 2 for a changed name. "edit back" expects 0 because values
// are compared, not whether an edit took place.
void TestPreBalancingDeltasSettings::modifiedState_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("state");
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("cell edited") << "edit" << 1;
    QTest::newRow("cell edited back") << "edit back" << 0;
    QTest::newRow("rule added") << "add" << 1;
    QTest::newRow("rows reordered by sorting") << "add sort" << 1;
    QTest::newRow("cleared") << "clear" << 1;
    QTest::newRow("name edited") << "rename" << 2;
    QTest::newRow("name and cell") << "rename edit" << 3;
}

void TestPreBalancingDeltasSettings::modifiedState()
{
    QFETCH(QString, change);
    QFETCH(int, state);
    showFast();
    // The words are carried out in order, so "add sort" first adds the rule at 500 and then moves
    // it between 0 and 1000.
    for (const QString& word : change.split(' ', Qt::SkipEmptyParts)) {
        if (word == "edit")
            m_rig->type(1, 1, 50);
        else if (word == "back")
            m_rig->type(1, 1, 45);
        else if (word == "add")
            m_rig->type(2, 0, 500);
        else if (word == "sort")
            QMetaObject::invokeMethod(m_rig->page, "sortList");
        else if (word == "clear")
            QMetaObject::invokeMethod(m_rig->page, "clearList");
        else if (word == "rename")
            m_rig->selector()->setEditIsModified(true);
        flush();
    }
    QCOMPARE(m_rig->page->modifiedState(), state);
    // Selector and page each report a state, and the two must agree.
    QCOMPARE(m_rig->selector()->modifiedState(), state);
    // Clearing leaves (0, 30) and the new-entry row, whose cells equal their originals, so the
    // table reports no change. The page still reports 1, because the stored rule (1000, 45) is
    // gone.
    QCOMPARE(m_rig->table()->isModified(), (state & 1) != 0 && change != "clear");
}

void TestPreBalancingDeltasSettings::normalisation_data()
{
    QTest::addColumn<DeltaRows>("rows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<DeltaRows>("normalised");
    QTest::addColumn<int>("normalisedRow");
    // (300, 0) is removed as empty, and the two rules at 700 merge into the larger delta, 25. The
    // current row moves from 3 to 2 with the removal and ends on the merged rule in row 1.
    QTest::newRow("empty rule removed, equal speeds merged")
        << withNewEntry({{0, 30}, {700, 20}, {300, 0}, {700, 25}}) << 3 << withNewEntry({{0, 30}, {700, 25}}) << 1;
    QTest::newRow("zero speed beyond the first removed")
        << withNewEntry({{0, 30}, {500, 20}, {0, 40}}) << 1 << withNewEntry({{0, 30}, {500, 20}}) << 1;
    // The rule at 1500 moves from row 1 to row 2 and takes the current cell along.
    QTest::newRow("sorted, current cell follows its rule")
        << withNewEntry({{0, 30}, {1500, 45}, {500, 20}}) << 1 << withNewEntry({{0, 30}, {500, 20}, {1500, 45}}) << 2;
    QTest::newRow("already normal") << withNewEntry({{0, 30}, {1000, 45}}) << 0 << withNewEntry({{0, 30}, {1000, 45}}) << 0;
    // The current rule disappears, so the current cell goes to the row above it.
    QTest::newRow("current on a removed rule keeps a row")
        << withNewEntry({{0, 30}, {200, 0}}) << 1 << withNewEntry({{0, 30}}) << 0;
}

void TestPreBalancingDeltasSettings::normalisation()
{
    QFETCH(DeltaRows, rows);
    QFETCH(int, currentRow);
    QFETCH(DeltaRows, normalised);
    QFETCH(int, normalisedRow);
    showFast();
    setRows(rows);
    // Uses the delta column, so the check after the sort also shows that the column is kept.
    m_rig->table()->setCurrentIndex(m_rig->table()->cellIndex(currentRow, 1));
    QMetaObject::invokeMethod(m_rig->page, "sortList");
    QCOMPARE(m_rig->rows(), normalised);
    QCOMPARE(m_rig->page->originalRows().size(), normalised.size());
    QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(normalisedRow, 1));
    // Strictly ascending between the first and the new-entry row, no empty rule.
    for (int i = 1; i + 1 < normalised.size(); ++i) {
        // Starting at row 1, the comparison covers the first rule as well, so no later rule may
        // repeat its speed.
        QVERIFY(normalised.at(i).first > normalised.at(i - 1).first);
        QVERIFY(normalised.at(i).second != 0);
    }
}

// Each row fixes its seed, so a failing run can be repeated with the same rows. The columns give
// the number of loaded rules and the upper bound of the speeds.
void TestPreBalancingDeltasSettings::normalisationAsBeforeOnRandomRows_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("rules");
    QTest::addColumn<uint>("largestSpeed");
    // Few speeds: long runs of equal speeds to merge, many empty rules to remove.
    QTest::newRow("few speeds") << 1u << 60 << 6u;
    QTest::newRow("few speeds, other seed") << 2u << 200 << 20u;
    QTest::newRow("many speeds") << 3u << 400 << 5000u;
    QTest::newRow("speeds beyond the new-entry row's") << 4u << 100 << 4294967295u;
}

// Random loaded rules, random edits of them and a random current cell: the sort leaves the rows,
// their original values and the current row as the normalisation did before, the order of rules of
// equal speed included.
void TestPreBalancingDeltasSettings::normalisationAsBeforeOnRandomRows()
{
    QFETCH(uint, seed);
    QFETCH(int, rules);
    QFETCH(uint, largestSpeed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<unsigned> speed(0, largestSpeed);
    // Deltas from 0 to 5 make about one rule in six empty, so removals happen often.
    std::uniform_int_distribution<unsigned> delta(0, 5);
    // One value in three triggers an edit, so about a third of the rules differ from what was
    // loaded.
    std::uniform_int_distribution<int> coin(0, 2);
    showFast();
    // The first rule is fixed at speed 0; the random ones follow it unsorted, with repeated speeds
    // possible.
    Supplier::DeltaListEntries loaded{{0, 30}};
    for (int i = 1; i < rules; ++i)
        loaded.append({speed(random), delta(random)});
    Supplier::setLoadedDeltaList(2, loaded);
    flush();
    // One more than the rules because of the new-entry row. It also shows that the page took the
    // list as it came, without merging or removing.
    QCOMPARE(m_rig->rows().size(), rules + 1);
    DeltaRows edited = m_rig->rows();
    // Stops before the new-entry row. The first rule may get another delta but keeps its speed.
    for (int i = 0; i + 1 < edited.size(); ++i) {
        if (coin(random) == 0)
            edited[i] = {i == 0 ? edited.at(i).first : speed(random), delta(random)};
    }
    // The originals still hold the loaded values, so a sort that keeps the wrong original for a
    // merged or moved rule shows up in the comparison.
    setRows(edited);
    // Any row can become the current one, the new-entry row included.
    const int current = std::uniform_int_distribution<int>(0, edited.size() - 1)(random);
    m_rig->compareSortWith(current, normalisedAsBefore);
}

void TestPreBalancingDeltasSettings::dispatchByName()
{
    showFast();
    setRows(withNewEntry({{0, 30}, {1500, 45}, {500, 20}}));
    // Setting the picker's value is enough to run the command; no slot is called by the test.
    m_rig->picker()->setUserValue(int(Page::eSort));
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {500, 20}, {1500, 45}}));
    // The picker has to return to the prompt after each command. If it stayed on a command,
    // choosing that command again would not change its value.
    QCOMPARE(m_rig->picker()->userValue().toInt(), int(Page::eChooseCommand));

    // The same command twice: carried out twice.
    m_rig->picker()->setUserValue(int(Page::eClear));
    flush();
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}}));
    setRows(withNewEntry({{0, 30}, {900, 10}}));
    m_rig->picker()->setUserValue(int(Page::eClear));
    flush();
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}}));
    QCOMPARE(m_rig->picker()->userValue().toInt(), int(Page::eChooseCommand));

    // An invalid value neither carries out anything nor moves the picker.
    setRows(withNewEntry({{0, 30}, {900, 10}}));
    QMetaObject::invokeMethod(m_rig->page, "onActionPickerCurrentIndexChanged", Q_ARG(QVariant, QVariant()));
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {900, 10}}));
    // A valid QVariant whose number names no command must have as little effect as the invalid one
    // above.
    QMetaObject::invokeMethod(m_rig->page, "onActionPickerCurrentIndexChanged", Q_ARG(QVariant, QVariant(99)));
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {900, 10}}));
    QCOMPARE(m_rig->picker()->userValue().toInt(), int(Page::eChooseCommand));
}

// Tab goes round the parts as 1, 2, 3 and back to 1, Backtab the other way. Backtab comes with the
// Shift modifier, as Qt delivers Shift+Tab.
void TestPreBalancingDeltasSettings::focusRing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    // Parts: 1 selector, 2 table, 3 command picker.
    QTest::newRow("tab selector") << 1 << int(Qt::Key_Tab) << 0 << 2;
    QTest::newRow("tab table") << 2 << int(Qt::Key_Tab) << 0 << 3;
    QTest::newRow("tab picker") << 3 << int(Qt::Key_Tab) << 0 << 1;
    QTest::newRow("backtab selector") << 1 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 3;
    QTest::newRow("backtab picker") << 3 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 2;
    QTest::newRow("backtab table") << 2 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 1;
    // With Ctrl the focus stays on the table, yet the page must still consume the key, because
    // focusRing() expects true from the filter in all rows.
    QTest::newRow("ctrl tab stays") << 2 << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 2;
}

void TestPreBalancingDeltasSettings::focusRing()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    // Without an active window QApplication::focusWidget() is null and no part could hold the
    // focus.
    QApplication::setActiveWindow(m_rig->owner->window());
    const auto focus = [this](int part) {
        if (part == 1)
            m_rig->selector()->setPickerFocus(Qt::TabFocusReason);
        else if (part == 2)
            m_rig->table()->setFocus(Qt::TabFocusReason);
        else
            m_rig->picker()->setFocus(Qt::TabFocusReason);
    };
    // Gives 0 when none of the parts has the focus, which matches no expected value.
    const auto focused = [this]() {
        if (m_rig->selector()->hasFocusWidget())
            return 1;
        if (m_rig->table()->hasFocusWidget())
            return 2;
        return m_rig->picker()->hasFocus() ? 3 : 0;
    };
    focus(from);
    QCOMPARE(focused(), from);
    // Taken before the press, because the focus moves during it. The release below is passed for
    // the same widget.
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QVERIFY(m_rig->page->eventFilter(target, &press));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
    // The release must be consumed like the press, and it must not move the focus a second time.
    QVERIFY(m_rig->page->eventFilter(target, &release));
    QCOMPARE(focused(), to);
    QCOMPARE(m_rig->page->focusPart(), to);

    // Showing the page again gives the focus back to the part that had it last.
    m_rig->page->hide();
    m_rig->page->show();
    QCOMPARE(focused(), to);
}

void TestPreBalancingDeltasSettings::softKeysWhileEditing()
{
    using Actions = tovren::Quorvel::menu::CMenuActions;
    showFast();
    QApplication::setActiveWindow(m_rig->owner->window());
    m_rig->table()->setFocus(Qt::TabFocusReason);
    m_rig->table()->setCurrentIndex(m_rig->table()->cellIndex(1, 1));
    // Not editing: the table steps the cell.
    m_rig->page->menuButtonPressed(true, Actions::eMenuInc);
    QCOMPARE(m_rig->rows().at(1).second, 46u);
    // Starts as true, so the check below holds only if the page itself reports the action as
    // enabled.
    bool disabled = true;
    QVERIFY(m_rig->page->isMenuActionDisabled(Actions::eMenuInc, disabled));
    QVERIFY(!disabled);
    // Editing: the press is answered without the table.
    m_rig->table()->edit(m_rig->table()->cellIndex(1, 1));
    QVERIFY(m_rig->editing());
    // While the editor is open the page reports the press as handled, but the value stays 46. The
    // call with false is left unhandled.
    QVERIFY(m_rig->page->menuButtonPressed(true, Actions::eMenuInc));
    QCOMPARE(m_rig->rows().at(1).second, 46u);
    QVERIFY(!m_rig->page->menuButtonPressed(false, Actions::eMenuInc));
}

void TestPreBalancingDeltasSettings::retranslation()
{
    // The context is the full class name under which the page looks up its texts. Capitals stand
    // in for a translation, so each text can be traced back to its source.
    PageTextTranslator translator(
        "tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings",
        [](const char* source) { return QString::fromUtf8(source).toUpper(); });
    QCoreApplication::installTranslator(&translator);
    // Installing a translator reaches the windows through posted events, which have to be
    // delivered before the new texts can be read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_rig->selector()->findChild<QLabel*>("setSelectionLabel")->text(), QString("DELTALIST:"));
    QCOMPARE(m_rig->picker()->popupTitle(), QString("SELECT A COMMAND"));
    QVariant header;
    // The header text is asked for again and not taken from a stored string, so this shows that
    // the page translates on each request.
    emit m_rig->table()->needHeaderData(0, Qt::Horizontal, Qt::DisplayRole, header);
    QCOMPARE(header.toString(), QString("RPM >="));
    // Removing the translator must bring the source texts back, so the page may not keep
    // translated texts as its new source.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_rig->selector()->findChild<QLabel*>("setSelectionLabel")->text(), QString("deltalist:"));
}

// Supplies main() with an application object, which the widgets and the focus checks need.
QTEST_MAIN(TestPreBalancingDeltasSettings)
#include "tst_PreBalancingDeltasSettings.moc"
