/*
 * Runs a page that shows one stored list at a time and offers commands on it. A choice in the
 * selector leads to changeMetaDataId, which shows the loaded list or asks for it; showLoadedList
 * then decides whether arriving rows may replace edited ones, and tableModelDataSet closes the
 * round. Separate ids record the list wanted, asked for, shown and awaited after a save. Edits and
 * loads end in changeModified, which sets the available commands. setUpListPage must run before
 * anything that touches the selector, table or picker.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListFocusRing.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListNaming.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingStoredName.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QVBoxLayout>

namespace tovren::Quorvel::prebalancing::element {

namespace {

// Checked twice: to disable New and Copy in the picker, and again in prepareAddedList before
// anything is sent.
constexpr int MaxLists = 10;
// The id of a list sent to be added: the store gives it one it never gave before.
constexpr int NoListId = 0;
using Picker = general::GeneralUiEnumItemDelegateItemPicker;

} // namespace

PreBalancingListPage::PreBalancingListPage(QWidget* parent)
    : PreBalancingConfiguration(parent)
{
}

PreBalancingListPage::~PreBalancingListPage() = default;

log4cxx::LoggerPtr PreBalancingListPage::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.prebalancing.element.PreBalancingListPage");
    return logger;
}

int PreBalancingListPage::nameBytes(const QString& text)
{
    return PreBalancingListNaming::nameBytes(text);
}

QString PreBalancingListPage::pageText(const char* text) const
{
    // metaObject() is virtual, so the translation context is the class of the actual page and a
    // derived page has its own texts.
    return QCoreApplication::translate(metaObject()->className(), text);
}

Application::ManualBalancingStorage* PreBalancingListPage::storage() const
{
    // Null as long as no application is set; the commands that need the store test this first.
    return m_app ? m_app->storage() : nullptr;
}

part::PreBalancingMetaDataSelector* PreBalancingListPage::selector() const
{
    return m_pSelector;
}

part::PreBalancingListView* PreBalancingListPage::table() const
{
    return m_pTable;
}

general::GeneralUiEnumItemDelegateItemPicker* PreBalancingListPage::picker() const
{
    return m_pPicker;
}

void PreBalancingListPage::setUpListPage(part::PreBalancingMetaDataSelector* listSelector,
                                         part::PreBalancingListView* table,
                                         general::GeneralUiEnumItemDelegateItemPicker* commandPicker,
                                         const char* selectorLabel)
{
    // The members come first because selector() and picker() below read them.
    m_pSelector = listSelector;
    m_pTable = table;
    m_pPicker = commandPicker;
    m_selectorLabel = selectorLabel;
    m_focusRing.setParts(this, listSelector, table, commandPicker);
    selector()->setLabelText(pageText(selectorLabel));
    setupCommandPicker();
    // Done before the picker's signals are connected, so that this first setting is not reported
    // to the page.
    picker()->setUserValue(ChooseCommand);
    table->setAllowHover(true);
    // The form builds the view with its parent only.
    table->setRowHeight(part::PreBalancingListView::DefaultRowHeight);

    using Selector = part::PreBalancingMetaDataSelector;
    using View = part::PreBalancingListView;
    // The connections are made before the first selection at the end, whose report has to reach
    // changeMetaDataId.
    Selector* s = selector();
    connect(s, &Selector::metaDataIdChanged, this, &PreBalancingListPage::changeMetaDataId);
    connect(s, &Selector::metaDataIdSetToNewList, this, &PreBalancingListPage::setMetaDataIdToNewList);
    connect(s, &Selector::metaDataIdSetToCopiedList, this, &PreBalancingListPage::setMetaDataIdToCopiedList);
    connect(s, &Selector::editIsModifiedChanged, this, &PreBalancingListPage::changeModified);
    connect(s, &Selector::moveFocusOff, this, &PreBalancingListPage::moveFocusOffSelector);
    connect(s, &Selector::focusSet, this, &PreBalancingListPage::focusSetToSelector);
    Picker* p = picker();
    connect(p, &Picker::createdPopupWidget, this, &PreBalancingListPage::onActionPickerPopupCreated);
    connect(p, qOverload<const QVariant&>(&Picker::currentIndexChanged), this,
            &PreBalancingListPage::onActionPickerCurrentIndexChanged);
    connect(p, &Picker::moveFocusOff, this, &PreBalancingListPage::moveFocusOffPicker);
    connect(p, &Picker::focusSet, this, &PreBalancingListPage::focusSetToPicker);
    connect(table, &View::modelDataSet, this, &PreBalancingListPage::tableModelDataSet);
    // The need signals carry a reference that the slot fills in. They must run directly, since the
    // view reads the answer as soon as the signal returns.
    connect(table, &View::needHeaderData, this, &PreBalancingListPage::tableHeaderDataNeeded, Qt::DirectConnection);
    connect(table, &View::needSizeHint, this, &PreBalancingListPage::tableItemSizeHintNeeded, Qt::DirectConnection);
    connect(table, &View::needModified, this, &PreBalancingListPage::tableItemModifiedNeeded, Qt::DirectConnection);
    connect(table, &View::needOrigData, this, &PreBalancingListPage::tableItemOrigDataNeeded, Qt::DirectConnection);
    connect(table, &View::modifiedChanged, this, &PreBalancingListPage::changeModified);
    // After the model has finished the change.
    connect(table, &View::lastRowDataChanged, this, &PreBalancingListPage::tableLastRowDataChanged,
            Qt::QueuedConnection);
    connect(table, &View::moveFocusOff, this, &PreBalancingListPage::moveFocusOffTable);
    connect(table, &View::focusSet, this, &PreBalancingListPage::focusSetToTable);
    // Queued, so that the cell is selected only after the work that replaces the rows has returned
    // to the event loop.
    connect(this, &PreBalancingListPage::reselectIndex, this, &PreBalancingListPage::reselectTableIndex,
            Qt::QueuedConnection);

    // A list may be loaded already; it is noted as requested so that showLoadedList accepts it.
    // Otherwise the first entry is chosen.
    if (loadedListId() > 0) {
        m_requestedListId = loadedListId();
        s->selectId(m_requestedListId);
    } else {
        s->selectRow(0);
    }
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Tab has to be caught at each part and at the page itself, because a key event goes first to
    // the widget that has the focus.
    p->installEventFilter(this);
    s->installEventFilters(this);
    table->installEventFilter(this);
    installEventFilter(this);
}

void PreBalancingListPage::setupCommandPicker()
{
    static const struct
    {
        int value;
        const char* path;
    } icons[] = {{eSave, ":/userimg/utils/save.png"},  {eReset, ":/userimg/info/view_refresh.png"},
                 {eNew, ":/userimg/utils/new.png"},    {eCopy, ":/userimg/utils/copy.png"},
                 {eDelete, ":/userimg/delete.png"},    {eClear, ":/userimg/utils/clear.png"},
                 {eSort, ":/userimg/utils/sort.png"},  {eRename, ":/userimg/utils/edit.png"}};
    Picker* p = picker();
    p->setTranslationContext(metaObject()->className());
    // The entries come from the COMMANDS enumeration of the meta-object, so its keys and their
    // order decide what the picker is given.
    const QMetaEnum commands = metaObject()->enumerator(metaObject()->indexOfEnumerator("COMMANDS"));
    common_messages::ReflectableEnumSequence sequence;
    QVariantList restricted;
    for (int i = 0; i < commands.keyCount(); ++i) {
        sequence.insert(QString::fromLatin1(commands.key(i)), commands.value(i));
        if (qstrcmp(commands.key(i), "eChooseCommand") == 0)
            restricted << commands.value(i);
    }
    p->setRowHeightMultiplicator(1.25);
    p->setEnumData(sequence, QStringList(), restricted, QStringList());
    for (const auto& icon : icons) {
        // Icons are matched by command value and not by row; a command that the picker does not
        // hold is passed over.
        const int row = p->findData(icon.value, Qt::UserRole);
        if (row >= 0)
            p->setItemIcon(row, sharedIcon(QString::fromLatin1(icon.path)));
    }
}

void PreBalancingListPage::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    // The first owner that is not null stays for good; later calls change nothing.
    if (m_ownerAttached || !owner)
        return;
    m_owner = owner;
    m_ownerAttached = true;
    // The owner is known here only as a QWidget, so its signals are connected by their text. A
    // signature that does not match shows up at run time only, as a failed connect.
    const QWidget* widget = owner->ownerWidget();
    // Each connection only when the one before it was made.
    const bool connected
        = widget
          && connect(widget, SIGNAL(parameterChanged(tovren::Application::ManualBalancingApplication*, bool)), this,
                     SLOT(changeTopOwnerParameter(tovren::Application::ManualBalancingApplication*, bool)))
          && connect(widget, SIGNAL(accessLevelVisibilityChanged()), this, SLOT(changeTopOwnerAccessLevelVisibility()))
          && connect(widget, SIGNAL(editCanceled()), this, SIGNAL(editCanceled()));
    if (!connected)
        QUORVEL_WARN_FAILED_CHECK();
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    selector()->setLabelFont(bold);
}

bool PreBalancingListPage::hasInputFocus() const
{
    return isSelfOrAncestorWidget(this, QApplication::focusWidget());
}

void PreBalancingListPage::changeTopOwnerParameter(Application::ManualBalancingApplication* app, bool)
{
    // Another device's store owes the page nothing.
    if (app != m_app) {
        m_askedListId = -1;
        m_addedListName = QString();
        // The former store must not report added lists any more, or one of its names could be
        // taken for an answer to this page.
        disconnect(m_addedListsConnection);
        if (app && app->storage())
            m_addedListsConnection = followAddedLists(app->storage());
    }
    // Set only after the comparison above, but before the list is asked for below.
    m_app = app;
    setEnabled(app != nullptr);
    table()->setCellsReadOnly(!changesAllowed());
    // A list chosen while there was no application was only noted; it is fetched now. Once the
    // table has taken a list the noted id is -1, so a repeated signal asks for nothing.
    if (m_requestedListId > 0 && app) {
        if (loadedListId() == m_requestedListId)
            showLoadedList(true);
        else
            askForList(m_requestedListId);
    }
}

void PreBalancingListPage::askForList(int id)
{
    // A request still under way is not sent again. The id is noted before requestList, so that an
    // answer arriving within that call already finds it.
    if (id == m_askedListId)
        return;
    m_askedListId = id;
    requestList(id);
}

void PreBalancingListPage::changeTopOwnerAccessLevelVisibility()
{
    applyAccessLevel();
}

bool PreBalancingListPage::changesAllowed() const
{
    const Application::RightsManager* rights
        = GuiController::rightsManagerFromObject(const_cast<PreBalancingListPage*>(this));
    // Without a rights manager the level counts as 0. The const_cast only serves the lookup, which
    // takes a non-const object.
    return reflectable::rules::changesStoredRecords(rights ? rights->accessLevel() : 0);
}

bool PreBalancingListPage::mayChangeLists() const
{
    if (changesAllowed())
        return true;
    // The picker disables the changing commands for such a user, so a call that gets this far is
    // unexpected and is logged.
    QUORVEL_WARN_FAILED_CHECK();
    return false;
}

void PreBalancingListPage::applyAccessLevel()
{
    table()->setCellsReadOnly(!changesAllowed());
    // Before its first list the page has no state to offer commands by; the load computes it.
    if (hasOriginalRows())
        changeModified();
}

void PreBalancingListPage::changeMetaDataId(int id)
{
    // From here until tableModelDataSet the table counts as showing no list, which makes saveList
    // and copyList refuse.
    m_tableListId = -1;
    m_requestedListId = id;
    // Without an application the id simply stays noted, and changeTopOwnerParameter fetches the
    // list later.
    if (id > 0 && m_app) {
        if (loadedListId() == id)
            showLoadedList(true);
        else
            askForList(id);
    }
    selector()->updatePicker();
}

// Takes the loaded list into the page, where asked means that the page itself wants it shown.
// Edits are kept only if rows are changed and the list was neither asked for, requested nor
// awaited. takeAwaitedList stands last in that test because it forgets the awaited id. Example:
// list 3 is edited and changes in the store, so the edits stay; after a save of list 3 the same
// arrival replaces the rows.
void PreBalancingListPage::showLoadedList(bool asked)
{
    const int id = loadedListId();
    if (id == m_askedListId)
        m_askedListId = -1;
    // Changed rows are replaced only by a list the page itself asked for (its load, save or reset).
    const bool keepEdits = (m_modifiedState & 1) != 0 && !asked && id != m_requestedListId && !takeAwaitedList(id);
    // The loaded list is not the chosen one. Unless edits hold it back, the selector moves to it,
    // and the rows are taken in the nested call that follows from its report.
    if (selector()->currentId() != id) {
        if (keepEdits) {
            QUORVEL_INFO(getLogger(), "list %d arrived while the rows of list %d are changed; the edits stay", id,
                         selector()->currentId());
            return;
        }
        // The selector reports the entry, which brings the page back here.
        selector()->selectId(id);
        return;
    }
    // A list that is neither wanted nor in the table has no place here and is logged and dropped.
    if (id != m_requestedListId && id != m_tableListId) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (keepEdits) {
        QUORVEL_INFO(getLogger(), "list %d changed in the store while its rows are changed here; the edits stay", id);
        // The stored name is renewed even though the edits stay, because saveList builds the name
        // it sends from it.
        m_storedName = loadedListName();
        takeLoadedRows(id, true);
        // The stored side of the comparison is new, so the state of the edits has to be worked out
        // again.
        changeModified();
        return;
    }
    clearRequestFailure();
    m_storedName = loadedListName();
    takeLoadedRows(id, false);
    // Moves the cursor only if a cell was remembered, as resetList does.
    emit reselectIndex(false);
}

void PreBalancingListPage::tableModelDataSet(int id)
{
    // The load is finished: nothing is requested any more, and the table's id becomes the one that
    // the commands compare with the selector.
    m_requestedListId = -1;
    m_tableListId = id;
    if (id != selector()->currentId())
        QUORVEL_WARN_FAILED_CHECK();
    changeModified();
}

void PreBalancingListPage::tableItemSizeHintNeeded(QModelIndex, QSize& size)
{
    size = QSize(140, 21);
}

void PreBalancingListPage::tableHeaderDataNeeded(int section, Qt::Orientation orientation, int role, QVariant& result)
{
    // For other sections, the vertical header and the roles not listed below, result is left as it
    // came.
    if (orientation != Qt::Horizontal || section < 0 || section > 1)
        return;
    switch (role) {
    case Qt::DisplayRole:
        result = pageText(headerText(section));
        break;
    case Qt::FontRole: {
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        result = bold;
        break;
    }
    case Qt::TextAlignmentRole:
        result = int(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Qt::SizeHintRole:
        result = QSize(140, 27);
        break;
    default:
        break;
    }
}

void PreBalancingListPage::setMetaDataIdToNewList(int)
{
    setReselectIndex(0, 1);
    emit reselectIndex(true);
}

void PreBalancingListPage::setMetaDataIdToCopiedList(int)
{
    // A cell that is already remembered wins over the default of row 0, column 1.
    if (!m_reselectIndex.isValid())
        setReselectIndex(0, 1);
    emit reselectIndex(true);
}

void PreBalancingListPage::setReselectIndex(int row, int column)
{
    m_reselectIndex = table()->cellIndex(row, column);
}

void PreBalancingListPage::reselectTableIndex(bool edit)
{
    // Without original rows the remembered cell is kept, so that a later call can still use it.
    if (!m_reselectIndex.isValid() || !hasOriginalRows())
        return;
    QModelIndex index = m_reselectIndex;
    // Forgotten before it is used: a remembered cell serves one reselection.
    m_reselectIndex = QModelIndex();
    const int rows = table()->model()->rowCount();
    // The new rows may be fewer: a remembered row 7 in a table of 5 rows becomes row 4, the last
    // one.
    if (index.row() >= rows)
        index = table()->cellIndex(rows - 1, index.column());
    table()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                          | QItemSelectionModel::Current);
    table()->setFocus(Qt::TabFocusReason);
    if (edit)
        table()->edit(index);
}

void PreBalancingListPage::onActionPickerPopupCreated()
{
    picker()->setPopupTitle(pageText("select a command"));
}

void PreBalancingListPage::onActionPickerCurrentIndexChanged(QVariant value)
{
    if (!value.isValid())
        return;
    const int command = value.toInt();
    // Setting the picker back at the end of this method can bring a report of ChooseCommand, which
    // stops here.
    if (command == ChooseCommand)
        return;
    const QMetaEnum commands = metaObject()->enumerator(metaObject()->indexOfEnumerator("COMMANDS"));
    // valueToKey gives null for a value outside the enumeration, and then no method is called.
    const char* key = commands.isValid() ? commands.valueToKey(command) : nullptr;
    if (key && command != Separator) {
        // "eSave" names saveList().
        QByteArray method = QByteArray(key + 1) + "List";
        // "eSave" became "SaveList" and now becomes "saveList". Key and method name are tied
        // together by text only, so a renamed one fails at run time, and the method must be known
        // to the meta-object.
        method[0] = char(QChar::toLower(uint(uchar(method[0]))));
        QMetaObject::invokeMethod(this, method.constData(), Qt::AutoConnection);
    }
    // Back to the neutral entry, so that choosing the same command again is a change once more.
    picker()->setUserValue(ChooseCommand);
}

void PreBalancingListPage::changeModified()
{
    if (!hasOriginalRows())
        QUORVEL_WARN_FAILED_CHECK();
    table()->setIsModified(tableDiffersFromOriginal());
    // The state is a sum of two bits: 1 for changed rows or stored data, 2 for an edited name.
    // Changed rows under an edited name give 3, and 0 means nothing to save or reset.
    int state = selector()->editIsModified() ? 2 : 0;
    if (table()->isModified() || storedDiffersFromOriginal())
        state += 1;
    m_modifiedState = state;
    selector()->setModifiedState(state);
    updateCommandAvailability(state);
}

void PreBalancingListPage::updateCommandAvailability(int modifiedState)
{
    // New and Copy need both an unchanged list and a free place: with 9 lists they are offered,
    // with 10 they are not.
    const bool canAdd = selector()->count() < MaxLists;
    if (modifiedState > 0) {
        // Changes alone do not open Save; the rows must also be fit for saving.
        setCommandDisabled(eSave, !rowsCanBeSaved());
        setCommandDisabled(eReset, false);
        setCommandDisabled(eNew, true);
        setCommandDisabled(eCopy, true);
    } else {
        setCommandDisabled(eSave, true);
        setCommandDisabled(eReset, true);
        setCommandDisabled(eNew, !canAdd);
        setCommandDisabled(eCopy, !canAdd);
    }
    // Sorting needs two rows besides the new-entry row.
    setCommandDisabled(eSort, table()->model()->rowCount() < 3);
    // Comes after the choices above so that it can overrule them. Reset and Sort are not touched,
    // as they change nothing in the store.
    if (!changesAllowed()) {
        for (int command : {eSave, eNew, eCopy, eDelete, eClear, eRename})
            setCommandDisabled(command, true);
    } else {
        for (int command : {eDelete, eClear, eRename})
            setCommandDisabled(command, false);
    }
    // Must be last, because the font and colour of each entry are taken from its disabled flag.
    restyleCommands();
}

bool PreBalancingListPage::startChangedListCommand()
{
    if (!storage())
        return false;
    // The state is worked out afresh, so that the command does not act on an old one; an unchanged
    // list ends it.
    changeModified();
    if (m_modifiedState == 0)
        return false;
    checkTableIsSelectorList();
    return true;
}

void PreBalancingListPage::saveList()
{
    if (!startChangedListCommand() || !mayChangeLists() || !tableShowsChosenList())
        return;
    // The rows are normalized before sending, by the same call that sortList uses.
    normalizeRows();
    const int id = selector()->currentId();
    if (id <= 0)
        return;
    // Both notes are made before the request goes out: the first lets the answer replace the
    // changed rows, the second lets a refusal be recognized as the page's own.
    awaitList(id);
    noteSentRequest(id);
    sendSavedList(id, supplier::PreBalancingStoredName::kept(m_storedName, selector()->editText(), MaxNameBytes));
}

void PreBalancingListPage::resetList()
{
    if (!startChangedListCommand())
        return;
    const QModelIndexList selected = table()->selectionModel()->selectedIndexes();
    // The first selected cell is remembered, so that the cursor can return to it when the rows are
    // back.
    if (!selected.isEmpty())
        setReselectIndex(selected.first().row(), selected.first().column());
    // With only the rows changed, the loaded list is put back directly. An edited name belongs to
    // the selector, so the reset goes through it.
    if (!selector()->editIsModified())
        showLoadedList(true);
    else
        selector()->selectId(selector()->currentId());
}

void PreBalancingListPage::newList()
{
    QString name;
    if (!prepareAddedList(false, name))
        return;
    sendAddedListOf(name, false);
}

void PreBalancingListPage::copyList()
{
    QString name;
    // Unlike newList, a copy needs the table to hold the chosen list; this is tested before a name
    // is looked for.
    if (!tableShowsChosenList() || !prepareAddedList(true, name))
        return;
    sendAddedListOf(name, true);
}

void PreBalancingListPage::sendAddedListOf(const QString& name, bool copy)
{
    // Ids from an earlier addition are dropped, so that the selector does not move to that list.
    selector()->newListId = -1;
    selector()->copiedListId = -1;
    // The new id is not known until the store gives it, so the name is what takeAddedList will
    // recognize the list by. It is set before sending.
    m_addedListName = name;
    m_addedListIsCopy = copy;
    noteSentRequest(NoListId);
    sendAddedList(NoListId, name, copy);
}

void PreBalancingListPage::takeAddedList(int id, const QString& name)
{
    // A null name means that no addition is outstanding. Lists added under other names are
    // ignored.
    if (m_addedListName.isNull() || name != m_addedListName)
        return;
    // clear() makes the name null again, so a second report of the same name is not taken.
    m_addedListName.clear();
    (m_addedListIsCopy ? selector()->copiedListId : selector()->newListId) = id;
    // The catalogue that lists it chooses it; one that came first already lists it.
    if (selector()->hasId(id))
        selector()->selectId(id);
}

void PreBalancingListPage::deleteList()
{
    if (!storage() || !mayChangeLists())
        return;
    checkTableIsSelectorList();
    const int id = selector()->currentId();
    // An id of 0 or less is no stored list: nothing is sent and no request is noted.
    if (id > 0) {
        noteSentRequest(id);
        sendDeletedList(id);
    }
}

void PreBalancingListPage::clearList()
{
    if (!storage() || !mayChangeLists())
        return;
    checkTableIsSelectorList();
    checkTableIsViewList();
    // Only the rows on the page are cleared. Nothing goes to the store here; changeModified makes
    // the difference visible as a change that can be saved or reset.
    showClearedRows(selector()->currentId());
    changeModified();
    setReselectIndex(0, 1);
    emit reselectIndex(true);
}

void PreBalancingListPage::sortList()
{
    // Needs neither the store nor the right to change lists, since it only rearranges the rows
    // shown.
    normalizeRows();
    changeModified();
    // Called directly and not through the queued signal; it does something only if a cell is still
    // remembered.
    reselectTableIndex(false);
}

void PreBalancingListPage::renameList()
{
    if (!storage() || !mayChangeLists())
        return;
    checkTableIsSelectorList();
    checkTableIsViewList();
    // Only opens the name for editing. The edited text sets bit 2 of the modified state and is
    // sent by saveList.
    selector()->editListName();
}

void PreBalancingListPage::setCommandDisabled(int value, bool disabled)
{
    picker()->setValueDisabled(value, disabled);
}

void PreBalancingListPage::restyleCommands()
{
    Picker* p = picker();
    QAbstractItemModel* model = p->model();
    if (!model)
        return;
    for (int row = 0; row < p->count(); ++row) {
        if (p->itemData(row).toInt() == Separator)
            continue;
        const QModelIndex index = model->index(row, 0);
        const bool disabled = controls::PopUpItemPicker::isDisabled(index);
        QFont entryFont = p->font();
        // Available commands are bold and black, disabled ones normal and gray.
        entryFont.setWeight(disabled ? QFont::Normal : QFont::Bold);
        p->setItemData(row, entryFont, Qt::FontRole);
        p->setItemData(row, QBrush(QColor(QLatin1String(disabled ? "gray" : "black"))), Qt::ForegroundRole);
    }
}

void PreBalancingListPage::checkTableIsSelectorList() const
{
    // Logs a mismatch and lets the command go on, unlike tableShowsChosenList, which stops it.
    if (m_tableListId != selector()->currentId())
        QUORVEL_WARN_FAILED_CHECK();
}

void PreBalancingListPage::checkTableIsViewList() const
{
    if (m_tableListId != table()->listId())
        QUORVEL_WARN_FAILED_CHECK();
}

bool PreBalancingListPage::takeAwaitedList(int id)
{
    // The test for a positive id keeps the resting value -1 from ever matching. A match is used
    // up, so one save lets one arrival through.
    if (id <= 0 || id != m_awaitedListId)
        return false;
    m_awaitedListId = -1;
    return true;
}

bool PreBalancingListPage::tableShowsChosenList() const
{
    // Keeps the rows of one list from being sent under the id of another while the chosen list is
    // still loading.
    if (m_tableListId > 0 && m_tableListId == selector()->currentId())
        return true;
    QUORVEL_WARN_FAILED_CHECK();
    return false;
}

void PreBalancingListPage::warnAssertion(const char* function, const char* text)
{
    QUORVEL_WARN(log4cxx::getQtAssertLogger(), "%s: %s", function, text);
}

bool PreBalancingListPage::prepareAddedList(bool copy, QString& name) const
{
    if (!storage() || !mayChangeLists())
        return false;
    checkTableIsSelectorList();
    checkTableIsViewList();
    // The picker's state may be older than the selector's entries, so the limit is tested again
    // here.
    if (selector()->count() >= MaxLists) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    const QByteArray className = metaObject()->className();
    // Cuts the namespaces off the class name for the log. Without a colon lastIndexOf gives -1,
    // and the name is taken whole from position 0.
    const QByteArray function = className.mid(className.lastIndexOf(':') + 1) + (copy ? "::copyList" : "::newList");
    QString pattern;
    // A copy's pattern is shortened to fit, whereas the translated text for a new list is taken as
    // it is and refused beyond 18 bytes.
    if (copy) {
        if (!PreBalancingListNaming::copyPattern(selector()->currentName(), pageText("copy %1"), pattern)) {
            warnAssertion(function.constData(), "cannot construct a copy string character length smaller than 19");
            return false;
        }
    } else {
        pattern = pageText("new list %1");
        if (!PreBalancingListNaming::fitsPattern(pattern)) {
            warnAssertion(function.constData(), "new list base name character length exceeds 18");
            return false;
        }
    }
    return findFreeName(pattern, function.constData(),
                        copy ? "copy list constructed string character length exceeds 20"
                             : "new list constructed string character length exceeds 20",
                        name);
}

bool PreBalancingListPage::findFreeName(const QString& pattern, const char* function, const char* tooLongText,
                                        QString& name) const
{
    // Taken means that the selector lists the name, so uniqueness is judged by the entries it has
    // at this moment.
    const auto taken = [this](const QString& candidate) { return selector()->hasName(candidate); };
    switch (PreBalancingListNaming::freeName(pattern, taken, name)) {
    case PreBalancingListNaming::Found:
        return true;
    case PreBalancingListNaming::TooLong:
        warnAssertion(function, tooLongText);
        return false;
    case PreBalancingListNaming::NoNumber:
        warnAssertion(function, "the name pattern holds no number and its name exists");
        return false;
    }
    return false;
}

void PreBalancingListPage::moveFocusOffSelector(bool down)
{
    m_focusRing.moveOffSelector(down);
}

void PreBalancingListPage::moveFocusOffTable(bool down)
{
    m_focusRing.moveOffTable(down);
}

void PreBalancingListPage::moveFocusOffPicker(bool down)
{
    m_focusRing.moveOffPicker(down);
}

void PreBalancingListPage::focusSetToSelector()
{
    // The three focusSet slots keep the ring's memory up to date, which showEvent uses to give the
    // focus back.
    m_focusRing.setPart(PreBalancingListFocusRing::Selector);
}

void PreBalancingListPage::focusSetToTable()
{
    m_focusRing.setPart(PreBalancingListFocusRing::Table);
}

void PreBalancingListPage::focusSetToPicker()
{
    m_focusRing.setPart(PreBalancingListFocusRing::Picker);
}

void PreBalancingListPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_focusRing.restore();
}

void PreBalancingListPage::setInitialFocus()
{
    m_focusRing.start();
}

bool PreBalancingListPage::eventFilter(QObject* watched, QEvent* event)
{
    // The ring sees the event first; what it does not take goes to the base filter, which lets it
    // pass on to the widget.
    return m_focusRing.takeTabKey(watched, event) || QObject::eventFilter(watched, event);
}

bool PreBalancingListPage::menuButtonPressed(bool down, MenuAction action)
{
    // A hidden page and the release of a button are reported as not handled.
    if (!isVisible() || !down)
        return false;
    // A visible page takes the press even if it does nothing with it: the table must have the
    // focus and the two lowest bits of its view state must be clear.
    if (!table()->hasFocusWidget() || (int(table()->viewState()) & 3) != 0)
        return true;
    return table()->handleMenuAction(action, true);
}

bool PreBalancingListPage::isMenuActionDisabled(MenuAction action, bool& disabled)
{
    disabled = false;
    // The same condition as in menuButtonPressed; if it fails, the action is reported as not
    // disabled.
    if (table()->hasFocusWidget() && (int(table()->viewState()) & 3) == 0)
        disabled = table()->isMenuActionDisabled(action);
    return true;
}

void PreBalancingListPage::retranslatePage()
{
    selector()->setLabelText(pageText(m_selectorLabel));
    onActionPickerPopupCreated();
    m_requestFailures.show();
}

void PreBalancingListPage::changeEvent(QEvent* event)
{
    // A language change can come before setUpListPage has run. The label is null until then, and
    // so is the selector that retranslatePage uses.
    if (event->type() == QEvent::LanguageChange && m_selectorLabel)
        retranslatePage();
    QFrame::changeEvent(event);
}

// ---- the store's refusals of the page's own requests

void PreBalancingListPage::followFailedRequests(int kind, QLabel* label)
{
    if (!m_requestFailures.follow(kind, label)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The supplier names the sender and signal at run time, so the connection is made by text; it
    // is tried only if the supplier had one to give.
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (!supplier::PreBalancingDataSupplier::listRequestFailedSignal(sender, signal)
        || !connect(sender, signal, this, SLOT(onListRequestFailed(int, int, QString))))
        QUORVEL_WARN_FAILED_CHECK();
}

// Called before each request is sent, because onListRequestFailed goes on only with refusals that
// takeRefusal accepts.
void PreBalancingListPage::noteSentRequest(int id)
{
    m_requestFailures.noteSent(id);
}

void PreBalancingListPage::clearRequestFailure()
{
    m_requestFailures.clear();
}

void PreBalancingListPage::showEditRefusal(const QString& reason)
{
    m_requestFailures.showRefusal(reason);
}

void PreBalancingListPage::onListRequestFailed(int kind, int id, QString reason)
{
    // Other pages' lists and requests the page did not send are not its operator's business here.
    if (!m_requestFailures.takeRefusal(kind, id))
        return;
    QUORVEL_WARN(getLogger(), "the device refused the request for list %d: %s", id, reason.toUtf8().constData());
    // The refused list will not come back as the answer to the page's request, and a refused add
    // lists nothing the selector should move to.
    if (m_awaitedListId == id)
        m_awaitedListId = -1;
    if (selector()->newListId == id)
        selector()->newListId = -1;
    if (selector()->copiedListId == id)
        selector()->copiedListId = -1;
    // The null name ends the wait, so that a list which later appears under this name is not taken
    // for the refused one.
    if (id == NoListId)
        m_addedListName = QString();
    showEditRefusal(reason);
}

} // namespace tovren::Quorvel::prebalancing::element
