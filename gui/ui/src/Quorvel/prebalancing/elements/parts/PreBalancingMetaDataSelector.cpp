/*
 * Lets the operator pick a stored list by name and reports the choice as an id. Catalogue data
 * comes from the supplier through changeModelListsMetaDatas into the model, whose change notice
 * makes changeModelData refill the picker and choose a row. A selection, whether made in the
 * picker or by selectRow, arrives in changeCurrentIndex, which stores row, id and name before it
 * emits. The picker's values are row numbers, so rowPair is the way from a picked value to a list
 * id. newListId and copiedListId have to be set before the catalogue that holds them arrives.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingMetaDataListModel.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_PreBalancingMetaDataSelector.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QTransform>

namespace tovren::Quorvel::prebalancing::element::part {

using supplier::PreBalancingDataSupplier;

namespace {

QPixmap statePixmap(const char* path)
{
    return sharedIcon(QString::fromLatin1(path)).pixmap(16, 16);
}

} // namespace

PreBalancingMetaDataSelector::PreBalancingMetaDataSelector(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingMetaDataSelector>())
{
    // The array index is the state given to setModifiedState: 0 nothing modified, 1 the rows, 2
    // the name, 3 both. setModifiedState indexes with it directly, so the order must follow those
    // bits.
    m_statePixmaps[0] = statePixmap(":/calibration/green_green.png");
    m_statePixmaps[1] = statePixmap(":/calibration/green_red.png");
    // Only the name edited: the same icon the other way round.
    m_statePixmaps[2] = m_statePixmaps[1].transformed(QTransform().scale(-1.0, 1.0), Qt::FastTransformation);
    m_statePixmaps[3] = statePixmap(":/calibration/red_red.png");

    // Creates the label and the picker; the lines below that use them have to stay after it.
    m_pUi->setupUi(this);
    m_pUi->setSelectionItemPicker->setRowHeightMultiplicator(1.1);

    m_pModel = new models::PreBalancingMetaDataListModel(this);
    m_pUi->modifiedLabel->setPixmap(m_statePixmaps[0]);

    controls::EditableEnumItemDelegateItemPicker* picker = m_pUi->setSelectionItemPicker;
    connect(m_pModel, &models::PreBalancingMetaDataListModel::modelDataChanged, this,
            &PreBalancingMetaDataSelector::changeModelData);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &PreBalancingMetaDataSelector::changeData);
    // startValueSet and currentIndexChanged both lead to changeCurrentIndex, so one value set by
    // code can arrive there twice. selectRow and its two flags reduce that to one report.
    connect(picker, &controls::EditableEnumItemDelegateItemPicker::startValueSet, this,
            &PreBalancingMetaDataSelector::changeCurrentIndex);
    connect(picker, qOverload<int>(&controls::EditableEnumItemDelegateItemPicker::currentIndexChanged), this,
            &PreBalancingMetaDataSelector::changeCurrentIndex);
    connect(picker, &controls::EditableEnumItemDelegateItemPicker::createdPopupWidget, this,
            &PreBalancingMetaDataSelector::onPopupWidgetCreated);
    connect(picker, &controls::EditableEnumItemDelegateItemPicker::editedTextSet, this,
            &PreBalancingMetaDataSelector::setEditedText);
    connect(picker, &controls::EditableEnumItemDelegateItemPicker::moveFocusOff, this,
            &PreBalancingMetaDataSelector::moveFocusOff);
    connect(picker, &controls::EditableEnumItemDelegateItemPicker::focusSet, this,
            &PreBalancingMetaDataSelector::focusSet);

    picker->setFocus(Qt::TabFocusReason);
}

// Defined here, where the Ui class is complete; in the header it is only forward-declared and
// unique_ptr could not delete it.
PreBalancingMetaDataSelector::~PreBalancingMetaDataSelector() = default;

void PreBalancingMetaDataSelector::setEditIsModified(bool modified)
{
    if (modified == m_editIsModified) {
        return;
    }
    m_editIsModified = modified;
    emit editIsModifiedChanged();
}

int PreBalancingMetaDataSelector::count() const
{
    return m_pModel->rowCount();
}

QString PreBalancingMetaDataSelector::editText() const
{
    return m_pUi->setSelectionItemPicker->editText();
}

// Drops both kinds, because setMetaDataModel has already overwritten the old kind when it calls
// this. Disconnecting a signal that was not connected only returns false, which is ignored.
void PreBalancingMetaDataSelector::disconnectCatalogues()
{
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (PreBalancingDataSupplier::screwListsMetaDatasChangedSignal(sender, signal)) {
        disconnect(sender, signal, this, SLOT(changeModelListsMetaDatas()));
    }
    if (PreBalancingDataSupplier::deltaListsMetaDatasChangedSignal(sender, signal)) {
        disconnect(sender, signal, this, SLOT(changeModelListsMetaDatas()));
    }
}

void PreBalancingMetaDataSelector::setMetaDataModel(META_DATA_MODEL model)
{
    if (model == m_metaDataModel) {
        return;
    }
    // Set before the reload below, since changeModelListsMetaDatas chooses the catalogue by this
    // member.
    m_metaDataModel = model;
    disconnectCatalogues();
    // For MDM_NONE this is what empties the model, as changeModelListsMetaDatas leaves it
    // untouched in that case.
    m_pModel->setDataList({});
    QObject* sender = nullptr;
    const char* signal = nullptr;
    // The supplier publishes its notices by name; without a supplier the catalogue stays empty.
    const bool follow =
        (model == MDM_SCREWS && PreBalancingDataSupplier::screwListsMetaDatasChangedSignal(sender, signal))
        || (model == MDM_DELTAS && PreBalancingDataSupplier::deltaListsMetaDatasChangedSignal(sender, signal));
    // For MDM_NONE, or when the supplier has no signal to offer, follow is false and sender and
    // signal are not used.
    if (follow && !connect(sender, signal, this, SLOT(changeModelListsMetaDatas()))) {
        QUORVEL_WARN_FAILED_CHECK();
    }
    // The connection reports later changes only, so the present catalogue is fetched once by hand.
    changeModelListsMetaDatas();
    emit metaDataModelChanged();
}

// Connected and disconnected by its name in SLOT(), so renaming it without changing those strings
// would compile and fail only at run time.
void PreBalancingMetaDataSelector::changeModelListsMetaDatas()
{
    switch (m_metaDataModel) {
    case MDM_SCREWS:
        m_pModel->setDataList(PreBalancingDataSupplier::screwListsMetaData());
        break;
    case MDM_DELTAS:
        m_pModel->setDataList(PreBalancingDataSupplier::deltaListsMetaData());
        break;
    case MDM_NONE:
        break;
    }
}

// On false, id and name keep what the caller put in them, so callers test the result before using
// either.
bool PreBalancingMetaDataSelector::rowPair(int row, int& id, QString& name) const
{
    const QVariant data = m_pModel->data(m_pModel->index(row, 0), Qt::DisplayRole);
    if (!data.isValid()) {
        return false;
    }
    const general::Pair_Int_String pair = data.value<general::Pair_Int_String>();
    id = pair.first;
    name = pair.second;
    return true;
}

// Rebuilds the picker from the model and then chooses a row: a newly added list goes first, then a
// copied one, then the row that was current. With ids 1, 5, 7 in the catalogue and newListId 7,
// selectId finds row 2 and the new list becomes current.
void PreBalancingMetaDataSelector::changeModelData()
{
    common_messages::ReflectableEnumSequence sequence;
    QStringList names;
    const QList<general::Pair_Int_String> list = m_pModel->dataList();
    for (int row = 0; row < list.size(); ++row) {
        // The value stored for a name is its row, which is why changeCurrentIndex and
        // setValueDisabled can work with row numbers.
        sequence.insert(list.at(row).second, row);
        names << list.at(row).second;
    }
    controls::EditableEnumItemDelegateItemPicker* picker = m_pUi->setSelectionItemPicker;
    picker->setEnumSequence(sequence);
    picker->setIndexedNames(names);

    if (newListId > 1 && hasId(newListId)) {
        selectId(newListId);
    } else if (copiedListId > 1 && hasId(copiedListId)) {
        selectId(copiedListId);
    } else {
        // It is the position that is kept, not the id. If row 3 was current and the catalogue now
        // has three rows, 3 is out of range and row 0 is taken.
        selectRow(m_currentRow >= 0 && m_currentRow < count() ? m_currentRow : 0);
    }
}

void PreBalancingMetaDataSelector::changeData(QModelIndex first, QModelIndex last)
{
    Q_UNUSED(first);
    Q_UNUSED(last);
}

// Takes the picker's reports. While selectRow is setting a value, the first report passes and sets
// m_settingReported, and a second one returns at once; a choice made by the operator comes in with
// m_settingRow false and is not filtered.
void PreBalancingMetaDataSelector::changeCurrentIndex(int idx)
{
    if (m_settingRow) {
        if (m_settingReported)
            return;
        m_settingReported = true;
    }
    int id = 0;
    QString name;
    if (!rowPair(idx, id, name)) {
        QUORVEL_WARN_FAILED_CHECK();
    }
    m_currentRow = idx;
    m_currentId = id;
    m_currentName = name;
    // The members are updated before this, so a receiver that reads currentId() or currentName()
    // already gets the new list.
    emit metaDataIdChanged(m_currentId);
    if (newListId > 1 && newListId == m_currentId) {
        emit metaDataIdSetToNewList(newListId);
    } else if (copiedListId > 1 && copiedListId == m_currentId) {
        emit metaDataIdSetToCopiedList(copiedListId);
    }
    // A report clears both pending ids, even if another list was selected, so a pending id lasts
    // only until the next reported selection.
    newListId = -1;
    copiedListId = -1;
}

// Values outside 0 to 3 are refused, which also keeps the index into m_statePixmaps in range.
void PreBalancingMetaDataSelector::setModifiedState(int state)
{
    if (state < 0 || state > 3) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // While the rows are modified no other list may be picked.
    const bool disabled = state & 1;
    // Only bit 0 counts here: state 3 disables the rows, while state 2, an edited name alone,
    // leaves them selectable.
    for (int row = 0; row < count(); ++row) {
        m_pUi->setSelectionItemPicker->setValueDisabled(row, disabled);
    }
    m_modifiedState = state;
    m_pUi->modifiedLabel->setPixmap(m_statePixmaps[state]);
}

void PreBalancingMetaDataSelector::selectRow(int row)
{
    int id = 0;
    QString name;
    if (!rowPair(row, id, name))
        return;
    // The picker tells a value it is given twice when that changes its entry: as a changed entry and
    // as the value set. The page asks the store for the list at each report, so the row is reported
    // once. A row selected while the page handles the report is reported on its own.
    const QScopedValueRollback<bool> setting(m_settingRow, true);
    // The rollbacks make nested calls work. A selectRow made by a handler starts with
    // m_settingReported false and gets its own report; on its return the outer value true is back,
    // so the outer call's second report is still dropped.
    const QScopedValueRollback<bool> reported(m_settingReported, false);
    m_pUi->setSelectionItemPicker->setCurrentValue(row);
}

// True means that a row with this id was found and handed to the picker; without a match the
// selection stays as it was.
bool PreBalancingMetaDataSelector::selectId(int id)
{
    for (int row = 0; row < count(); ++row) {
        int rowId = 0;
        QString name;
        if (!rowPair(row, rowId, name)) {
            return false;
        }
        if (rowId == id) {
            selectRow(row);
            return true;
        }
    }
    return false;
}

bool PreBalancingMetaDataSelector::hasId(int id) const
{
    for (int row = 0; row < count(); ++row) {
        int rowId = 0;
        QString name;
        if (rowPair(row, rowId, name) && rowId == id) {
            return true;
        }
    }
    return false;
}

// Compares exactly, including case, with the names in the catalogue; a name still being edited in
// the picker is not considered.
bool PreBalancingMetaDataSelector::hasName(const QString& name) const
{
    for (int row = 0; row < count(); ++row) {
        int rowId = 0;
        QString rowName;
        if (rowPair(row, rowId, rowName) && rowName == name) {
            return true;
        }
    }
    return false;
}

void PreBalancingMetaDataSelector::setLabelText(const QString& text)
{
    m_pUi->setSelectionLabel->setText(text);
}

void PreBalancingMetaDataSelector::setLabelFont(const QFont& font)
{
    m_pUi->setSelectionLabel->setFont(font);
    // A copy, so that the label keeps the weight of the given font and only the picker is set to
    // normal.
    QFont pickerFont(font);
    pickerFont.setWeight(QFont::Normal);
    setWidgetFontRecursive(m_pUi->setSelectionItemPicker, pickerFont);
}

void PreBalancingMetaDataSelector::setPickerFocus(Qt::FocusReason reason)
{
    // Qt::NoFocusReason serves as a request to leave the focus alone. Focus already inside the
    // selector is not moved either, so an open name editor keeps it.
    if (reason == Qt::NoFocusReason || hasFocusWidget()) {
        return;
    }
    m_pUi->setSelectionItemPicker->setFocus(reason);
}

bool PreBalancingMetaDataSelector::hasFocusWidget() const
{
    return isSelfOrAncestorWidget(this, QApplication::focusWidget());
}

void PreBalancingMetaDataSelector::installEventFilters(QObject* filter)
{
    installEventFilter(filter);
    m_pUi->setSelectionItemPicker->installEventFilters(filter);
}

void PreBalancingMetaDataSelector::updatePicker()
{
    m_pUi->setSelectionItemPicker->repaintPicker();
}

// Only opens the editing; the text comes back through the picker's editedTextSet signal into
// setEditedText.
void PreBalancingMetaDataSelector::editListName()
{
    m_pUi->setSelectionItemPicker->setIsEditing(true);
}

// Runs when the picker creates its popup and again on a language change, so the title is
// translated anew each time. A single list gets its own text because there is nothing else to
// choose.
void PreBalancingMetaDataSelector::onPopupWidgetCreated()
{
    const int lists = count();
    const QString title = lists == 0 ? tr("no list available")
                          : lists == 1 ? tr("no further list available")
                                       : tr("select an list");
    m_pUi->setSelectionItemPicker->setPopupTitle(title);
}

void PreBalancingMetaDataSelector::setEditedText(QString text, bool modified)
{
    // Emitted for each edited text, whereas editIsModifiedChanged follows only if the flag
    // changes. A receiver of this signal still sees the previous editIsModified().
    emit editTextChanged(text);
    setEditIsModified(modified);
}

void PreBalancingMetaDataSelector::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        onPopupWidgetCreated();
    }
    QFrame::changeEvent(event);
}

} // namespace tovren::Quorvel::prebalancing::element::part
