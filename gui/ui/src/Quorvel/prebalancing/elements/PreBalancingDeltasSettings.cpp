/*
 * Edits delta lists in a table: the loaded rules become rows, closed by a new-entry row, and go
 * back to the storage as a record without that row. The base class runs the page and calls the
 * overrides here for what is special to these lists. Typing a speed into the last row turns it
 * into a rule and adds a fresh new-entry row, while normalizeRows cleans, sorts and merges the
 * rows. m_originalRows runs parallel to the table rows by index and decides what counts as
 * modified, so code that adds or reorders rows has to change both.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingStoredName.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/application/ManualBalancingStorage.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "ui_PreBalancingDeltasSettings.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>

#include <algorithm>

namespace tovren::Quorvel::prebalancing::element {

using general::Pair_Uint_Uint;
using Rows = QList<Pair_Uint_Uint>;
using Supplier = supplier::PreBalancingDataSupplier;

namespace {

// The threshold doubles as a sort key: being larger than the speeds of the rules, it keeps this
// row last when normalizeRows sorts.
Pair_Uint_Uint placeholderRow()
{
    return {PreBalancingDeltasSettings::PlaceholderThreshold, PreBalancingDeltasSettings::PlaceholderDelta};
}

// The record of the rules of all rows but the new-entry row, in their order.
manual_balancing::TestUnbalanceDeltaList listOf(int id, const manual_balancing::BoundedName& name, const Rows& rows)
{
    std::vector<manual_balancing::TestUnbalanceDeltaList::Rule> rules;
    // Without rows the size minus one is negative, and the cast to size_t would turn it into a
    // huge reservation.
    rules.reserve(size_t(std::max(0, rows.size() - 1)));
    for (int i = 0; i + 1 < rows.size(); ++i)
        rules.emplace_back(rows.at(i).first, rows.at(i).second);
    manual_balancing::TestUnbalanceDeltaList list;
    list.setId(id);
    list.setName(name);
    list.addRules(rules);
    return list;
}

} // namespace

PreBalancingDeltasSettings::PreBalancingDeltasSettings(QWidget* parent)
    : PreBalancingListPageRows(parent)
    , m_pForm(new Ui::PreBalancingDeltasSettings)
{
    // The command keys are the picker's texts, translated in the page's context.
    static const char* const keys[] = {
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eChooseCommand"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eSave"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eReset"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eNew"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eCopy"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eDelete"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eClear"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eSort"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "eRename")};
    // The arrays only let the translation tools collect the texts; nothing reads them at run time.
    Q_UNUSED(keys)
    // Texts the base translates in the page's context.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "new list %1"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "copy %1"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "select a command"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "deltalist:")};
    Q_UNUSED(texts)
    m_pForm->setupUi(this);
    m_pTable = m_pForm->valueTableView;
    setUpListPage(m_pForm->setSelector, m_pTable, m_pForm->actionPicker, "deltalist:");

    // The supplier names the sender and the signal at run time, hence the string-based connect;
    // when it returns false, the page does not follow changes of the loaded list.
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (Supplier::loadedDeltaListChangedSignal(sender, signal))
        connect(sender, signal, this, SLOT(changeLoadedDeltaList()));
    followFailedRequests(Supplier::DELTA_LIST, m_pForm->requestFailedLabel);
}

PreBalancingDeltasSettings::~PreBalancingDeltasSettings()
{
    // Frees only the struct of pointers; the widgets themselves are children of the page and go
    // with it.
    delete m_pForm;
}

int PreBalancingDeltasSettings::loadedListId() const
{
    return Supplier::loadedDeltaListId();
}

manual_balancing::BoundedName PreBalancingDeltasSettings::loadedListName() const
{
    return Supplier::loadedDeltaListName();
}

void PreBalancingDeltasSettings::requestList(int id)
{
    if (storage())
        storage()->requestTestUnbalanceDeltaList(manual_balancing::storage::StorageListId(id));
    else
        QUORVEL_WARN_FAILED_CHECK();
}

PreBalancingDeltasSettings::Rows PreBalancingDeltasSettings::loadedRows() const
{
    Rows rows;
    for (const auto& rule : Supplier::loadedDeltaList())
        rows.append({rule.first, rule.second});
    // Even an empty loaded list thus yields one row, in which the first rule can be typed.
    rows.append(placeholderRow());
    return rows;
}

void PreBalancingDeltasSettings::changeLoadedDeltaList()
{
    showLoadedList(false);
}

const char* PreBalancingDeltasSettings::headerText(int section) const
{
    // Returns the untranslated source text, as the macro only marks it for collection.
    return section == 0 ? QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", "rpm >=")
                        : QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings", " angle delta");
}

void PreBalancingDeltasSettings::tableItemOrigDataNeeded(QModelIndex index, QVariant& origData)
{
    // Stays invalid for rows without an original and for other columns. Placeholders are reported
    // as 0, so their large numbers do not leave this method.
    origData = QVariant();
    if (!index.isValid() || index.row() >= m_originalRows.size())
        return;
    const Pair_Uint_Uint& original = m_originalRows.at(index.row());
    if (index.column() == 0)
        origData = original.first == PlaceholderThreshold ? 0u : original.first;
    else if (index.column() == 1)
        origData = original.second == PlaceholderDelta ? 0u : original.second;
}

void PreBalancingDeltasSettings::tableItemModifiedNeeded(QModelIndex index, bool& modified)
{
    modified = false;
    if (index.row() >= m_originalRows.size())
        return;
    const QVariant shown = index.data(Qt::DisplayRole);
    if (!shown.isValid())
        return;
    const unsigned value = shown.toUInt();
    const Pair_Uint_Uint& original = m_originalRows.at(index.row());
    if (index.column() == 0) {
        // An untouched new-entry row is not a modification: its threshold equals the placeholder
        // in m_originalRows. If just one of the two is the placeholder, table and originals
        // disagree, which is logged and counted as modified.
        const bool lastRow = index.row() == index.model()->rowCount() - 1;
        if (lastRow && (original.first == PlaceholderThreshold || value == PlaceholderThreshold)) {
            if (value != original.first) {
                QUORVEL_WARN_FAILED_CHECK();
                modified = true;
            }
            return;
        }
        modified = value != original.first;
    } else if (index.column() == 1) {
        modified = value != original.second;
    }
}

void PreBalancingDeltasSettings::tableLastRowDataChanged()
{
    Rows rows = m_pTable->listData();
    const int n = rows.size();
    if (n == 0)
        return;
    // An untouched row and a typed 0 both give 0 here, as neither begins a rule; the else branch
    // below tells them apart.
    const unsigned threshold = rows.last().first == PlaceholderThreshold ? 0u : rows.last().first;
    setReselectIndex(n - 1, 1);
    if (threshold != 0) {
        if (!(m_pTable->listId() > 0 && m_pTable->listId() == m_tableListId))
            QUORVEL_WARN_FAILED_CHECK();
        // The new rule starts with the delta that held at its speed so far, taken from the last
        // rule before the first higher speed. With 0 -> 30 and 500 -> 40, typing 300 gives 30 and
        // typing 600 gives 40.
        unsigned inherited = 0;
        for (int i = 0; i < n - 1 && rows.at(i).first <= threshold; ++i)
            inherited = rows.at(i).second;
        rows.last().second = inherited;
        // Originals and rows grow together. The typed row keeps the placeholder as its original
        // and is no longer last, so its speed now counts as modified.
        m_originalRows.append(placeholderRow());
        rows.append(placeholderRow());
        m_pTable->setListData(rows, m_pTable->listId());
        emit reselectIndex(true);
    } else if (rows.last().first != PlaceholderThreshold) {
        // 0 was typed. The row stays the new-entry row: sorting and saving count on its placeholder
        // threshold, and would otherwise move its placeholder delta among the rules.
        rows.last().first = PlaceholderThreshold;
        m_pTable->setListData(rows, m_pTable->listId());
        // Replaces the delta cell chosen above: with no rule begun, the cell to return to is the
        // speed.
        setReselectIndex(n - 1, 0);
        emit reselectIndex(false);
    }
}

// Example: 0 -> 30, 500 -> 40, 300 -> 0, 500 -> 45 and the new-entry row become 0 -> 30, 500 -> 45
// and the new-entry row. The 300 goes for its zero delta, and the two 500s merge.
void PreBalancingDeltasSettings::normalizeRows()
{
    const QModelIndex current = m_pTable->currentIndex();
    int c = current.row();
    const int k = current.column();
    if (m_tableListId != m_pTable->listId())
        QUORVEL_WARN_FAILED_CHECK();
    Rows rows = m_pTable->listData();
    if (rows.size() != m_originalRows.size())
        QUORVEL_WARN_FAILED_CHECK();

    // Empty rules go, in one pass: every rule but the first row and the new-entry row whose speed or
    // delta is 0.
    std::vector<bool> dropped(size_t(rows.size()), false);
    for (int i = 1; i + 1 < rows.size(); ++i)
        dropped[size_t(i)] = rows.at(i).first == 0 || rows.at(i).second == 0;
    // The current row is passed through dropRows, since removing rows above it shifts its index.
    c = dropRows(rows, dropped, c);

    struct Record
    {
        Pair_Uint_Uint row;
        Pair_Uint_Uint original;
        bool current;
    };
    // Each row travels through the sort with its original and the mark of the current cell;
    // sorting the rows alone would compare them with the originals of other rules afterwards.
    QVector<Record> records;
    records.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        records.append({rows.at(i), i < m_originalRows.size() ? m_originalRows.at(i) : placeholderRow(), i == c});
    // The order among equal speeds is left open by std::sort; the merged delta does not depend on
    // it, because the merge takes the maximum.
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return a.row.first < b.row.first; });
    rows.clear();
    m_originalRows.clear();
    for (int i = 0; i < records.size(); ++i) {
        rows.append(records.at(i).row);
        m_originalRows.append(records.at(i).original);
        if (records.at(i).current)
            c = i;
    }
    if (c >= rows.size())
        c = rows.size() - 1;

    // After the sort equal speeds lie side by side. Between the first row and the new-entry row each
    // run of them becomes its first rule with the largest delta of the run, in one pass (the first
    // row and the new-entry row take no part).
    dropped.assign(size_t(rows.size()), false);
    // first is the row that stands for the running group, i the row compared with it. The bound i
    // + 1 leaves out the new-entry row, so fewer than four rows merge nothing.
    for (int first = 1, i = 2; i + 1 < rows.size(); ++i) {
        if (rows.at(i).first != rows.at(first).first) {
            first = i;
            continue;
        }
        rows[first].second = std::max(rows.at(first).second, rows.at(i).second);
        dropped[size_t(i)] = true;
    }
    c = dropRows(rows, dropped, c);
    // Without a current cell c is -1 and becomes 0 here; the inner max keeps the upper bound from
    // falling below 0 when there are no rows.
    c = std::clamp(c, 0, std::max(0, rows.size() - 1));
    m_pTable->setListData(rows, m_pTable->listId());
    setReselectIndex(c, k);
}

bool PreBalancingDeltasSettings::rowsCanBeSaved() const
{
    const Rows rows = m_pTable->listData();
    return std::any_of(rows.cbegin(), rows.cend(), [](const Pair_Uint_Uint& row) { return row.second != 0; });
}

void PreBalancingDeltasSettings::sendSavedList(int id, const manual_balancing::BoundedName& name)
{
    storage()->saveTestUnbalanceDeltaList(listOf(id, name, m_pTable->listData()));
}

void PreBalancingDeltasSettings::sendAddedList(int id, const QString& name, bool copy)
{
    const manual_balancing::BoundedName typedName =
        supplier::PreBalancingStoredName::typed(name, manual_balancing::TestUnbalanceDeltaList::nameMaxLength);
    // A copy takes the rows as the table shows them now, not as they were loaded.
    if (copy) {
        storage()->addTestUnbalanceDeltaList(listOf(id, typedName, m_pTable->listData()));
        return;
    }
    // listOf drops the last row, so passing the placeholder alone gives a record without rules, to
    // which the starting rule is added.
    manual_balancing::TestUnbalanceDeltaList list = listOf(id, typedName, {placeholderRow()});
    list.addRule({0, 30});
    storage()->addTestUnbalanceDeltaList(list);
}

QMetaObject::Connection PreBalancingDeltasSettings::followAddedLists(Application::ManualBalancingStorage* storage)
{
    // The page as context object ends the connection with its destruction, so the lambda cannot
    // run on a deleted page; the returned handle allows disconnecting earlier.
    return connect(storage, &Application::ManualBalancingStorage::testUnbalanceDeltaListAdded, this,
                   [this](const manual_balancing::TestUnbalanceDeltaList& list) {
                       takeAddedList(list.getId().value(), QString::fromStdString(list.name().str()));
                   });
}

void PreBalancingDeltasSettings::sendDeletedList(int id)
{
    storage()->deleteTestUnbalanceDeltaList(manual_balancing::storage::StorageListId(id));
}

PreBalancingDeltasSettings::Rows PreBalancingDeltasSettings::clearedRows() const
{
    // The same starting rule that sendAddedList gives a new list; keep the two in step.
    return {{0u, 30u}, placeholderRow()};
}

} // namespace tovren::Quorvel::prebalancing::element
