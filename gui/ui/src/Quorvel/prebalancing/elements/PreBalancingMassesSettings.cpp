/*
 * Edits one screw list as table rows of designation and mass, with an extra last row for adding a
 * screw. When the supplier signals a loaded list, loadedRows turns its screws into rows; edits
 * stay in the table until the send methods build a ScrewList from them for the storage.
 * m_originalRows runs parallel to the table, and cells are compared with it to tell whether they
 * are modified. Code that adds, drops or reorders rows must therefore do the same to both lists.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesSettings.h"

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingScrewListView.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingStoredName.h"
#include "manual_balancing/storage/ScrewList.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/application/ManualBalancingStorage.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "ui_PreBalancingMassesSettings.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::prebalancing::element {

using general::Pair_String_Double;
using Rows = QList<Pair_String_Double>;
using Supplier = supplier::PreBalancingDataSupplier;
using manual_balancing::storage::ScrewList;
using StoredName = supplier::PreBalancingStoredName;

namespace {

// The mass 0 marks the row as unused: tableLastRowDataChanged leaves such a last row alone and
// rowsCanBeSaved does not count it.
Pair_String_Double newEntryRow()
{
    return {QString(), 0.0};
}

// The record takes the masses above 0; of rows with exactly equal masses the later one's
// designation stays.
ScrewList listOf(int id, const manual_balancing::BoundedName& name, const Rows& rows)
{
    ScrewList list;
    list.setId(id);
    list.setName(name);
    for (const Pair_String_Double& row : rows) {
        list.setScrew(manual_balancing::storage::Screw(
            row.second,
            StoredName::typed(row.first, manual_balancing::storage::Screw::nameMaxLength)));
    }
    return list;
}

} // namespace

// The tolerance scales with the smaller mass: 2.0 and 2.0 + 1e-12 are equal, as 2e-12 is allowed,
// while 0 equals only 0. Masses close to 0 therefore need the separate absolute test against
// ZeroMass in normalizeRows.
bool PreBalancingMassesSettings::equalMasses(double a, double b)
{
    return std::abs(a - b) <= MassTolerance * std::min(std::abs(a), std::abs(b));
}

PreBalancingMassesSettings::PreBalancingMassesSettings(QWidget* parent)
    : PreBalancingListPageRows(parent)
    , m_pForm(new Ui::PreBalancingMassesSettings)
{
    // Texts the base translates in the page's context: the command keys are the picker's texts.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eChooseCommand"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eSave"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eReset"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eNew"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eCopy"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eDelete"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eClear"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eSort"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "eRename"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "new list %1"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "copy %1"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "select a command"),
        QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "screwlist:")};
    // The array is never read; the macro only marks its strings for Qt's translation tools.
    Q_UNUSED(texts)
    m_pForm->setupUi(this);
    // setupUi has to run first, as it creates the widgets used from here on.
    m_pTable = m_pForm->valueTableView;
    setUpListPage(m_pForm->setSelector, m_pTable, m_pForm->actionPicker, "screwlist:");

    // The supplier names sender and signal at run time, so the connection is made by string:
    // changeLoadedScrewList must remain a slot with this exact name and no parameters.
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (Supplier::loadedScrewListChangedSignal(sender, signal))
        connect(sender, signal, this, SLOT(changeLoadedScrewList()));
    followFailedRequests(Supplier::SCREW_LIST, m_pForm->requestFailedLabel);
}

PreBalancingMassesSettings::~PreBalancingMassesSettings()
{
    delete m_pForm;
}

int PreBalancingMassesSettings::loadedListId() const
{
    return Supplier::loadedScrewListId();
}

manual_balancing::BoundedName PreBalancingMassesSettings::loadedListName() const
{
    return Supplier::loadedScrewListName();
}

void PreBalancingMassesSettings::requestList(int id)
{
    if (storage())
        storage()->requestScrewList(manual_balancing::storage::StorageListId(id));
    else
        QUORVEL_WARN_FAILED_CHECK();
}

PreBalancingMassesSettings::Rows PreBalancingMassesSettings::loadedRows() const
{
    Rows rows;
    // The supplier's entries have the mass first, the rows have the designation first, hence the
    // swap.
    for (const auto& screw : Supplier::loadedScrewList())
        rows.append({screw.second, screw.first});
    rows.append(newEntryRow());
    return rows;
}

void PreBalancingMassesSettings::changeLoadedScrewList()
{
    showLoadedList(false);
}

// Returns the untranslated key. The leading space of " mass" belongs to the key, so changing it
// loses the existing translation.
const char* PreBalancingMassesSettings::headerText(int section) const
{
    return section == 0 ? QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", "designation")
                        : QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings", " mass");
}

void PreBalancingMassesSettings::tableItemOrigDataNeeded(QModelIndex index, QVariant& origData)
{
    origData = QVariant();
    if (!index.isValid() || index.row() >= m_originalRows.size())
        return;
    const Pair_String_Double& original = m_originalRows.at(index.row());
    if (index.column() == 0)
        origData = original.first;
    else if (index.column() == 1)
        origData = original.second;
}

// A screw just typed into the new-entry row is compared with an empty original of mass 0, so its
// mass shows as modified. Masses go through equalMasses, so a mere rounding difference marks
// nothing.
void PreBalancingMassesSettings::tableItemModifiedNeeded(QModelIndex index, bool& modified)
{
    modified = false;
    if (index.row() < 0 || index.row() >= m_originalRows.size())
        return;
    const QVariant shown = index.data(Qt::DisplayRole);
    if (!shown.isValid())
        return;
    const Pair_String_Double& original = m_originalRows.at(index.row());
    if (index.column() == 0)
        modified = shown.toString() != original.first;
    else if (index.column() == 1)
        modified = !equalMasses(shown.toDouble(), original.second);
}

// Turns a filled new-entry row into a screw and puts a fresh new-entry row below it. The filled
// row keeps its empty original and one more empty original is appended, so both lists stay equally
// long: 3 rows with a mass typed into the last become 4 rows and 4 originals.
void PreBalancingMassesSettings::tableLastRowDataChanged()
{
    Rows rows = m_pTable->listData();
    // A designation alone adds no screw: the row stays the new-entry row until it has a mass.
    if (rows.isEmpty() || rows.last().second == 0.0)
        return;
    if (!(m_pTable->listId() > 0 && m_pTable->listId() == m_tableListId))
        QUORVEL_WARN_FAILED_CHECK();
    // The engine searches a plane's screws among this many masses at most; the row stays the
    // new-entry row.
    if (unsigned(rows.size()) > ScrewList::maxScrews) {
        // The last row has a mass by now, so rows.size() counted screws only. Emptying the row
        // keeps the number of rows, which is why m_originalRows needs no change here.
        rows.last() = newEntryRow();
        m_pTable->setListData(rows, m_pTable->listId());
        setReselectIndex(rows.size() - 1, 1);
        emit reselectIndex(false);
        showEditRefusal(tr("a screw list holds at most %1 screws").arg(ScrewList::maxScrews));
        return;
    }
    // Taken before the append, so the index is that of the row just filled: 2 for 3 rows, not the
    // new row at 3.
    setReselectIndex(rows.size() - 1, 1);
    m_originalRows.append(newEntryRow());
    rows.append(newEntryRow());
    m_pTable->setListData(rows, m_pTable->listId());
    emit reselectIndex(false);
}

// Drops, sorts and drops again, carrying the originals and the current row c along. For A 5, B 0,
// C 3, D 3 and the new-entry row, with A current: B goes and c stays 0; sorting gives C, D, A and
// c = 2; C equals D and goes, so c = 1, which is still A. The result is only recorded for
// reselection; unlike tableLastRowDataChanged, this method does not emit reselectIndex.
void PreBalancingMassesSettings::normalizeRows()
{
    const QModelIndex current = m_pTable->currentIndex();
    int c = current.row();
    const int k = current.column();
    if (m_tableListId != m_pTable->listId())
        QUORVEL_WARN_FAILED_CHECK();
    Rows rows = m_pTable->listData();
    // dropRows applies the same marks to both lists, and the loop that fills records reads
    // m_originalRows at each screw's index, so a length mismatch has to be evened out before
    // either step.
    if (rows.size() != m_originalRows.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        // Parallel again, so that every row keeps the original values it is compared with.
        while (m_originalRows.size() > rows.size())
            m_originalRows.removeLast();
        while (m_originalRows.size() < rows.size())
            m_originalRows.append(newEntryRow());
    }

    // Zero masses go, in one pass; the new-entry row stays last throughout.
    std::vector<bool> dropped(size_t(rows.size()), false);
    // The bound i + 1 < rows.size() spares the new-entry row, whose mass is normally 0 and would
    // otherwise be dropped too.
    for (int i = 0; i + 1 < rows.size(); ++i)
        dropped[size_t(i)] = std::abs(rows.at(i).second) <= ZeroMass;
    c = dropRows(rows, dropped, c);

    // Ties a row to its original and to the current mark, so that sorting cannot separate them.
    struct Record
    {
        Pair_String_Double row;
        Pair_String_Double original;
        bool current;
    };
    QVector<Record> records;
    const int screws = std::max(0, rows.size() - 1);
    // The new-entry row is not recorded. If it is the current row, no record is marked and c keeps
    // pointing at the last row.
    for (int i = 0; i < screws; ++i)
        records.append({rows.at(i), m_originalRows.at(i), i == c});
    // Stable, so that of equal masses the later row stays later and is the one kept below.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.row.second < b.row.second; });
    for (int i = 0; i < records.size(); ++i) {
        rows[i] = records.at(i).row;
        m_originalRows[i] = records.at(i).original;
        if (records.at(i).current)
            c = i;
    }
    if (c >= rows.size())
        c = rows.size() - 1;

    // Of two equal masses the earlier row goes, the new-entry row among the later ones. The screws
    // are sorted and their masses finite, so a screw's mass equals a later screw's exactly when it
    // equals the next one's; taking out one screw gives no other screw a new equal one. One pass
    // therefore leaves what taking out the first such screw again and again leaves.
    if (!rows.isEmpty()) {
        const double newEntryMass = rows.last().second;
        dropped.assign(size_t(rows.size()), false);
        // Normally newEntryMass is 0 and matches no remaining screw. If the last row holds a mass,
        // say 5, an earlier screw of 5 goes and the last row stays. The i + 2 bound keeps the last
        // row out of the neighbour test, as it is not part of the sorted range.
        for (int i = 0; i + 1 < rows.size(); ++i) {
            const bool equalsNext = i + 2 < rows.size() && equalMasses(rows.at(i).second, rows.at(i + 1).second);
            dropped[size_t(i)] = equalsNext || equalMasses(rows.at(i).second, newEntryMass);
        }
        c = dropRows(rows, dropped, c);
    }
    // c is -1 when the table had no current row or when the current row was dropped with none
    // before it; row 0 is used then.
    c = std::clamp(c, 0, std::max(0, rows.size() - 1));
    m_pTable->setListData(rows, m_pTable->listId());
    setReselectIndex(c, k);
}

// One mass above 0 is enough; a list with nothing but the new-entry row cannot be saved.
bool PreBalancingMassesSettings::rowsCanBeSaved() const
{
    const Rows rows = m_pTable->listData();
    return std::any_of(rows.cbegin(), rows.cend(), [](const Pair_String_Double& row) { return row.second > 0.0; });
}

// Needs a non-null storage(), which is dereferenced directly. The rows are sent as the table holds
// them, without normalising here.
void PreBalancingMassesSettings::sendSavedList(int id, const manual_balancing::BoundedName& name)
{
    storage()->saveScrewList(listOf(id, name, m_pTable->listData()));
}

// A list that is no copy starts with a single unnamed screw of mass 1.0.
void PreBalancingMassesSettings::sendAddedList(int id, const QString& name, bool copy)
{
    // A copy takes the rows as they stand, edits included and not normalised.
    storage()->addScrewList(listOf(id, StoredName::typed(name, ScrewList::nameMaxLength),
                                   copy ? m_pTable->listData() : Rows{{QString(), 1.0}}));
}

// With this as context object, Qt drops the connection when the page is destroyed; the returned
// handle allows it to be cut earlier.
QMetaObject::Connection PreBalancingMassesSettings::followAddedLists(Application::ManualBalancingStorage* storage)
{
    return connect(storage, &Application::ManualBalancingStorage::screwListAdded, this,
                   [this](const manual_balancing::storage::ScrewList& list) {
                       takeAddedList(list.getId().value(), QString::fromStdString(list.name().str()));
                   });
}

void PreBalancingMassesSettings::sendDeletedList(int id)
{
    storage()->deleteScrewList(manual_balancing::storage::StorageListId(id));
}

// The screw of mass 1.0 lets a cleared list pass rowsCanBeSaved, which the new-entry row alone
// would not.
PreBalancingMassesSettings::Rows PreBalancingMassesSettings::clearedRows() const
{
    return {{QString(), 1.0}, newEntryRow()};
}

} // namespace tovren::Quorvel::prebalancing::element
