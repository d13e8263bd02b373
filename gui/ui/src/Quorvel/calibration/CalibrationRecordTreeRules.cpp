/*
 * Helpers that record tree views call around their signals: wiring to the owner, refreshing
 * values, rebuilding a sub-tree and sending. The record values themselves are moved by the
 * callbacks and the source handed in; the code here decides whether a step may run and what must
 * follow it. It keeps no state of its own and reads the edits and the unconfirmed send from the
 * tree model.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::calibration {

namespace {

const QString setChangingAttribute = QStringLiteral("isSetChanging");
// A record was sent and the device did not confirm it in time.
constexpr unsigned unconfirmedSaveFlag = 0x1000;

QVariant firstValueText(QAbstractItemModel* model)
{
    return model->data(model->index(0, 1, QModelIndex()), Qt::DisplayRole);
}

// Whether a modified row below parent lacks the set-number attribute.
bool hasModifiedValueBesideSetNumber(const general::GeneralTreeDataModel* model, const QModelIndex& parent)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        const general::GeneralDataClass* item = model->dataClass(child);
        if (item && model->checkModifiedItems(child, false) && !item->hasFixedAttribute(setChangingAttribute))
            return true;
        // Children are searched even under an unmodified or set-number row, so an edit nested at
        // any depth is found.
        if (hasModifiedValueBesideSetNumber(model, child))
            return true;
    }
    return false;
}

} // namespace

bool connectOwnerRelays(CalibrationDataTreeView* view,
                        std::initializer_list<std::pair<const char*, const char*>> signalsToSlots)
{
    const general::GeneralItemViewOwnerInterface* owner = view->itemViewOwner();
    const QWidget* ownerWidget = owner ? owner->ownerWidget() : nullptr;
    if (!ownerWidget)
        return false;
    for (const auto& [signal, slot] : signalsToSlots) {
        // Signatures given as text are resolved at run time, so a misspelt one shows up only as
        // this false result.
        if (!QObject::connect(ownerWidget, signal, view, slot))
            return false;
    }
    return true;
}

void refreshTreeValues(CalibrationDataTreeView* view, QAbstractItemModel* model, bool& updated,
                       const std::function<void(bool&)>& emitChange)
{
    updated = false;
    if (!model)
        return;
    // Read before emitChange, which may overwrite the row.
    const QVariant before = firstValueText(model);
    emitChange(updated);
    if (!updated)
        return;
    const QVariant after = firstValueText(model);
    // An invalid text counts as changed even if it was invalid before. A row that stays at "3"
    // leaves the picker open; "3" turning into "4" closes it.
    if (after.isValid() && after == before)
        return;
    OXMAWidget* page = GuiController::oxmaWidgetFromObject(view);
    if (!page) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    page->closeItemPickerPopup(QModelIndex());
}

void askSynchroniseActiveSet(QAbstractItemModel* model, bool& synchronize)
{
    const auto* treeModel = qobject_cast<general::GeneralTreeDataModel*>(model);
    if (!treeModel)
        return;
    // Only ever raises the answer, so a true from an earlier receiver survives. Root flags of
    // 0x1004 give 0x1000 after the mask and ask for synchronising; 0x0004 gives 0 and changes
    // nothing.
    synchronize = synchronize || (treeModel->rootFlags() & unconfirmedSaveFlag) != 0;
}

void changeRecordItem(CalibrationDataTreeView* view, const QObject* dataObject, int dataInt,
                      QAbstractItemModel* model, bool& updated, bool refreshFirst,
                      const std::function<void(bool&)>& emitRebuild)
{
    updated = false;
    auto* treeModel = qobject_cast<general::GeneralTreeDataModel*>(model);
    if (!treeModel)
        return;
    const QModelIndex index = treeModel->indexOfData(dataObject, dataInt, 0);
    if (!index.isValid())
        return;
    if (refreshFirst) {
        treeModel->updateModified(index, true);
        treeModel->updateExposed(index, true);
        treeModel->updateMarked(index, true);
    }
    const auto* record = qobject_cast<const common_messages::Reflectable*>(dataObject);
    // An object that is no Reflectable cannot be checked for limits, so its editor is cancelled as
    // well.
    if (!record || record->isFieldOutOfLimits(dataInt))
        emit view->editorCancel();
    if (!refreshFirst)
        treeModel->updateModified(index, true);
    emitRebuild(updated);
}

bool sendSetTree(QAbstractItemModel* model, reflectable::ReflectableParameters* source)
{
    if (!source)
        return false;
    const auto* treeModel = qobject_cast<general::GeneralTreeDataModel*>(model);
    // Without a tree model this is false and the source sends the set. With one, editing only the
    // set number gives send(true), editing only another value gives send(false), and editing both
    // is refused below.
    const bool switchSet = treeModel && treeModel->hasModifiedItems(setChangingAttribute);
    if (switchSet && hasModifiedValueBesideSetNumber(treeModel, QModelIndex())) {
        QUORVEL_WARN_FAILED_CHECK_MSG("a new set number together with edited values of the set");
        return false;
    }
    return source->send(switchSet);
}

} // namespace tovren::Quorvel::calibration
