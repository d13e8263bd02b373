#include "gui/ui/src/Quorvel/calibration/CalibrationGrantedSend.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "platform/application/RightsManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>
#include <QPointer>
#include <QVector>

namespace tovren::Quorvel::calibration {

namespace {

using Application::RightsManager;
using general::GeneralDataClass;
using general::GeneralTreeDataModel;
using reflectable::ReflectableDataTreePopulator;

constexpr unsigned withheldBits = GeneralDataClass::READ_ONLY | GeneralDataClass::HIDDEN_BY_RULE;

// The tree of a page with what decides over its rows: the record kind's rules and the record itself.
struct PageTree
{
    CalibrationDataTreeView* view = nullptr;
    GeneralTreeDataModel* model = nullptr;
    ReflectableDataTreePopulator* populator = nullptr;
    QObject* rootRecord = nullptr;
};

// An edited row and what goes out for it while the record is sent. The row is guarded: a device
// that answered inside the send could have had the tree rebuilt.
struct Edit
{
    QPointer<GeneralDataClass> row;
    QMetaProperty property;
    QVariant edited;
    QVariant device;
};

bool findTree(QWidget* page, PageTree& tree)
{
    tree.view = valueTreeView(page);
    tree.model = tree.view ? qobject_cast<GeneralTreeDataModel*>(tree.view->model()) : nullptr;
    // The record source is the tree view's own child.
    auto* source = tree.view ? tree.view->findChild<reflectable::ReflectableParameters*>(QString(),
                                                                                          Qt::FindDirectChildrenOnly)
                             : nullptr;
    tree.populator = source ? dynamic_cast<ReflectableDataTreePopulator*>(source->populator()) : nullptr;
    tree.rootRecord = source ? source->record() : nullptr;
    return tree.model && tree.populator && tree.rootRecord;
}

// What the record kind's rules keep from the operator on this row at the level: read-only, hidden
// by rule, or both. The rules run on a stand-in of the row, so the tree itself stays as it is.
unsigned withheldAt(const PageTree& tree, RightsManager::AccessLevel level, const GeneralDataClass& row)
{
    QObject* record = row.dataObject();
    const int index = row.dataIndex();
    if (!record || index < 0)
        return withheldBits;
    const QMetaProperty property = record->metaObject()->property(index);
    const char* className = record->metaObject()->className();
    const unsigned kind = row.isRecordHeader() ? unsigned(GeneralDataClass::RECORD_HEADER) : 0u;
    reflectable::ReflectableData probe(record, index, kind);
    // Some rules look at the value the device reported.
    const QString original = QStringLiteral("originalValue");
    if (row.hasFixedAttribute(original))
        probe.setFixedAttribute(original, row.fixedAttribute(original));
    if (row.isRecordHeader()) {
        tree.populator->prepareHeader(className, &probe, property, tree.rootRecord);
        tree.populator->applyHeaderRules(level, className, &probe, property, tree.rootRecord);
    } else {
        tree.populator->applyItemRules(level, className, &probe, property, tree.rootRecord);
    }
    return probe.flags() & withheldBits;
}

// A row the rules keep from everyone (a field the tree never shows, a value only the record sets) is
// no question of the level; a row is withheld by the level when it is kept from the operator at this
// level and not at the highest one. So are the rows below a header the level withholds.
bool isGranted(const PageTree& tree, RightsManager::AccessLevel level, const QModelIndex& index)
{
    for (QModelIndex at = index; at.isValid(); at = at.parent()) {
        const GeneralDataClass* row = tree.model->dataClass(at);
        if (!row)
            return false;
        if (withheldAt(tree, level, *row) & ~withheldAt(tree, RightsManager::DEVELOPER, *row))
            return false;
    }
    return true;
}

void collectEdited(const GeneralTreeDataModel* model, const QModelIndex& parent, QVector<QModelIndex>& edited)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        const GeneralDataClass* item = model->dataClass(child);
        if (item && item->isModified())
            edited << child;
        collectEdited(model, child, edited);
    }
}

// The value the device reported for the row: the same property reached through the same nested
// records in the device's record.
bool deviceValue(const GeneralTreeDataModel* model, const QModelIndex& index, const QObject* deviceRecord,
                 QVariant& value)
{
    QVector<int> path;
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        path.prepend(model->dataClass(at)->dataIndex());
    const QObject* record = deviceRecord;
    for (int step = 0; record && step + 1 < path.size(); ++step)
        record = qvariant_cast<QObject*>(record->metaObject()->property(path.at(step)).read(record));
    const QObject* edited = model->dataClass(index)->dataObject();
    if (!record || !edited || record->metaObject() != edited->metaObject())
        return false;
    value = record->metaObject()->property(path.last()).read(record);
    return value.isValid();
}

QByteArray rowName(const GeneralDataClass& row)
{
    const QObject* record = row.dataObject();
    if (!record || row.dataIndex() < 0)
        return QByteArrayLiteral("?");
    return QByteArray(record->metaObject()->className()) + "::"
         + record->metaObject()->property(row.dataIndex()).name();
}

} // namespace

CalibrationGrantedSend::Result CalibrationGrantedSend::send(QWidget* page, const QObject* deviceRecord,
                                                            const log4cxx::LoggerPtr& logger)
{
    PageTree tree;
    if (!findTree(page, tree)) {
        QUORVEL_WARN_FAILED_CHECK_MSG("no record tree to send from");
        return FAILED;
    }
    // The send already made is not repeated while the device has yet to confirm it: the source would
    // only refuse it, and a wait that times out lets the next commit send again.
    if (TreeOwnerViewBehaviour::awaitsConfirmation(tree.model))
        return WAITING;
    QVector<QModelIndex> edited;
    collectEdited(tree.model, QModelIndex(), edited);
    if (edited.isEmpty())
        return UNCHANGED;

    // The level as it stands now, read as the record sources read it.
    const RightsManager* rights = GuiController::rightsManagerFromObject(tree.view);
    const auto level = rights ? rights->accessLevel() : RightsManager::OBSERVER;
    QVector<Edit> withheld;
    bool anyGranted = false;
    bool replaceable = true;
    for (const QModelIndex& index : qAsConst(edited)) {
        if (isGranted(tree, level, index)) {
            anyGranted = true;
            continue;
        }
        Edit edit;
        edit.row = tree.model->dataClass(index);
        QUORVEL_WARN(logger, "%s is not sent: access level %d no longer grants its edit", rowName(*edit.row).constData(),
                     int(level));
        // A header's own value is the nested record; its rows are edits of their own.
        if (QObject* record = edit.row->isRecordHeader() ? nullptr : edit.row->dataObject()) {
            edit.property = record->metaObject()->property(edit.row->dataIndex());
            edit.edited = edit.property.read(record);
            replaceable = replaceable && deviceValue(tree.model, index, deviceRecord, edit.device);
        }
        withheld << edit;
    }
    if (!anyGranted)
        return NOT_GRANTED;
    if (!replaceable) {
        QUORVEL_WARN(logger, "the device's values of the edits not granted are unknown: nothing is sent");
        return NOT_GRANTED;
    }

    // For the send, the withheld rows hold what the device has and count as unedited, so that no set
    // is switched for a set number the level no longer grants; afterwards they are the edits again.
    for (const Edit& edit : qAsConst(withheld)) {
        edit.row->setFlag(GeneralDataClass::MODIFIED, false);
        if (edit.property.isValid())
            edit.property.write(edit.row->dataObject(), edit.device);
    }
    const bool sent = findValueTreeView(tree.view);
    for (const Edit& edit : qAsConst(withheld)) {
        if (!edit.row)
            continue;
        if (edit.property.isValid() && edit.row->dataObject())
            edit.property.write(edit.row->dataObject(), edit.edited);
        edit.row->setFlag(GeneralDataClass::MODIFIED, true);
    }
    return sent ? SENT : FAILED;
}

} // namespace tovren::Quorvel::calibration
