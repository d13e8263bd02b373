/*
 * Base tree view for calibration values, joining one owner widget, one tree model and the editors
 * opened in the tree. Attaching the owner builds model and delegate and connects the signals. From
 * then on value changes go through a shared queue, come back in batches, and end with expansion
 * and row visibility being restored. A change of target resets the model instead and looks for the
 * current row again. Opening an editor or stepping a value needs an edible owner, and step limits
 * and edit state are reported outwards for the menu.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataConnectInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataItemEditorCreatorInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditorCreator.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataChangeQueue.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataItemDelegate.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <mutex>

namespace tovren::Quorvel::calibration {

namespace {

constexpr unsigned rootExpandedBit = general::GeneralDataClass::EXPANDED;
constexpr unsigned rootBlockedBit = general::GeneralDataClass::ROOT_OWNER_BLOCKED;
constexpr unsigned rootModifiedBit = general::GeneralDataClass::ROOT_HOLDS_MODIFIED;
// Values are shown and edited in column 1; column 0 stands for the row itself in lookups,
// visibility and moves.
constexpr int valueColumn = 1;

// The first three branch rules draw the connecting lines as border images. The rules for rows with
// children clear the border image and set a plain image instead, or the line and the open or
// closed picture would overlap.
const char* const styleSheetText =
    "QHeaderView::section { padding-left: 4px; height: 23px; border: 1px solid silver; "
    "border-top-color: transparent; border-left-color: transparent; }\n"
    "QTreeView { alternate-background-color: #f6f7f5; }\n"
    "QTreeView::branch:has-siblings:!adjoins-item { border-image: url(images:tree-view--branch-vertical-line.png) 0; }\n"
    "QTreeView::branch:has-siblings:adjoins-item { border-image: url(images:tree-view--branch-more.png) 0; }\n"
    "QTreeView::branch:!has-children:!has-siblings:adjoins-item { border-image: url(images:tree-view--branch-end.png) 0; }\n"
    "QTreeView::branch:has-children:!has-siblings:closed, \n"
    "QTreeView::branch:closed:has-children:has-siblings { border-image: none; image: url(images:tree-21-branch-closed.png); }\n"
    "QTreeView::branch:open:has-children:!has-siblings,\n"
    "QTreeView::branch:open:has-children:has-siblings { border-image: none; image: url(images:tree-21-branch-open.png); }\n";

// The column is left out: cells that differ only in column count as one place, so a cursor move
// that ends in the same row is seen as no move.
bool sameIndex(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() == b.row() && a.internalId() == b.internalId();
}

} // namespace

CalibrationDataTreeView::CalibrationDataTreeView(QWidget* parent) : QTreeView(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CalibrationDataTreeView"));
    resize(400, 300);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Calibration Tree View"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(true);
    setStyleSheet(QString::fromLatin1(styleSheetText));
    QMetaObject::connectSlotsByName(this);
    connect(this, &QAbstractItemView::clicked, this, &CalibrationDataTreeView::mouseClick);
}

CalibrationDataTreeView::~CalibrationDataTreeView() = default;

general::GeneralTreeDataModel* CalibrationDataTreeView::treeModel() const
{
    return qobject_cast<general::GeneralTreeDataModel*>(model());
}

// ---- attachment and column widths

void CalibrationDataTreeView::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    if (!m_attached && owner) {
        m_attached = true;
        m_pOwner = owner;
        m_pOwnerMutex = owner->updateMutex();
        auto* ownerWidget = const_cast<QWidget*>(owner->ownerWidget());

        QAbstractItemModel* model = createTreeModel();
        auto* treeData = qobject_cast<general::GeneralTreeDataModel*>(model);
        if (treeData)
            treeData->setTreeData(m_pSource);
        if (treeData) {
            // The model keeps the expansion state the operator makes, which lets restoreExpansion
            // put it back after a reset has cleared it in the view.
            connect(this, &QTreeView::expanded, treeData, &general::GeneralTreeDataModel::expand);
            connect(this, &QTreeView::collapsed, treeData, &general::GeneralTreeDataModel::collapse);
        }
        setModel(model);

        QAbstractItemDelegate* delegate = createTreeDelegate(treeData);
        if (auto* creator = delegate->findChild<reflectable::ReflectableTreeDataItemEditorCreator*>())
            creator->connectEditorCreated(
                this, SLOT(createDataEditor(tovren::Quorvel::general::GeneralDataClass*)));
        setItemDelegate(delegate);

        // The chain stops at the first connection that fails, so the later ones are left out too
        // and just one warning is logged. connectTicks stands last and runs only if all the others
        // succeeded.
        const bool connected =
            ownerWidget
            && connect(ownerWidget, SIGNAL(accessLevelVisibilityChanged()), this, SLOT(changeAccessLevelVisibility()))
            && connect(ownerWidget, SIGNAL(updateViewData(bool)), this, SLOT(updateTreeData(bool)))
            && connect(ownerWidget, SIGNAL(commitViewData()), this, SLOT(commitTreeData()))
            && connect(ownerWidget,
                       SIGNAL(menuButtonKeyPressed(int, tovren::Quorvel::menu::CMenuActions::MenuAction)), this,
                       SLOT(pressMenuButtonKey(int, tovren::Quorvel::menu::CMenuActions::MenuAction)))
            && connect(ownerWidget,
                       SIGNAL(menuButtonKeyReleased(int, tovren::Quorvel::menu::CMenuActions::MenuAction)), this,
                       SLOT(releaseMenuButtonKey(int, tovren::Quorvel::menu::CMenuActions::MenuAction)))
            && connect(ownerWidget, SIGNAL(menuSelectChanged(bool)), this, SLOT(changeMenuSelect(bool)),
                       Qt::QueuedConnection)
            && connect(ownerWidget, SIGNAL(editCanceled()), this, SLOT(cancelEdit()))
            && connectOwnerRoad(ownerWidget)
            && connectOwnerSignals()
            && connectTicks();
        if (!connected)
            QUORVEL_WARN_FAILED_CHECK_MSG("the owner's signals could not all be connected");
    }
    if (!m_columnWidthsApplied)
        applyColumnWidths();
}

// Joins the widths with a bar, for example 120|80|60 for three columns, the same form
// setColumnWidths takes back. Without a model the result is empty.
QString CalibrationDataTreeView::columnWidths() const
{
    auto* model = treeModel();
    if (!model)
        return QString();
    QStringList parts;
    for (int column = 0; column < model->columnCount(QModelIndex()); ++column)
        parts << QString::number(columnWidth(column));
    return parts.join(QLatin1Char('|'));
}

void CalibrationDataTreeView::setColumnWidths(const QString& widths)
{
    m_columnWidths = widths;
    if (treeModel())
        applyColumnWidths();
}

void CalibrationDataTreeView::applyColumnWidths()
{
    m_columnWidthsApplied = true;
    // Empty parts are kept so that later widths stay on their columns: 120||60 gives columns 0, 1
    // and 2 the widths 120, 0 and 60. A part that is no number also counts as 0.
    const QStringList parts = m_columnWidths.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (int column = 0; column < parts.size(); ++column)
        setColumnWidth(column, parts[column].toInt(nullptr, 10));
}

bool CalibrationDataTreeView::hasModifiedItems(const QString& name) const
{
    auto* model = treeModel();
    return model && model->hasModifiedItems(name);
}

QModelIndex CalibrationDataTreeView::firstItemIndex(int column) const
{
    auto* model = treeModel();
    return model ? model->firstItemIndex(column) : QModelIndex();
}

QModelIndex CalibrationDataTreeView::lastItemIndex(int column) const
{
    auto* model = treeModel();
    return model ? model->lastItemIndex(column) : QModelIndex();
}

// ---- expansion and row visibility

void CalibrationDataTreeView::restoreExpansion(QAbstractItemModel* model, const QModelIndex& parent)
{
    // Walks the tree depth first and copies the model's expansion state to the view. A node that
    // cannot expand ends its branch, so the root has to be expandable for anything to happen.
    auto* treeData = qobject_cast<general::GeneralTreeDataModel*>(model);
    if (!treeData || !treeData->isExpandable(parent, nullptr))
        return;
    if (treeData->isExpanded(parent))
        expand(parent);
    else
        collapse(parent);
    for (int row = 0; row < treeData->rowCount(parent); ++row)
        restoreExpansion(model, treeData->index(row, 0, parent));
}

void CalibrationDataTreeView::restoreExpansionFromRoot()
{
    // With another root index the view shows only a part of the tree, and a walk from the model's
    // root would not match it.
    if (!rootIndex().isValid())
        restoreExpansion(model(), QModelIndex());
}

void CalibrationDataTreeView::applyRowVisibility(QAbstractItemModel* model, const QModelIndex& parent)
{
    auto* treeData = qobject_cast<general::GeneralTreeDataModel*>(model);
    if (!treeData)
        return;
    // Rows below a hidden parent are set as well, so they are right as soon as the parent is shown
    // again.
    for (int row = 0; row < treeData->rowCount(parent); ++row) {
        const QModelIndex child = treeData->index(row, 0, parent);
        setRowHidden(row, parent, !treeData->isVisible(child));
        if (treeData->rowCount(child) > 0)
            applyRowVisibility(model, child);
    }
}

void CalibrationDataTreeView::updateRowVisibility()
{
    if (!rootIndex().isValid() && treeModel())
        applyRowVisibility(model(), QModelIndex());
}

// ---- tree-data changes

bool CalibrationDataTreeView::isTreeUpdating()
{
    return CalibrationTreeDataChangeQueue::isRunning();
}

void CalibrationDataTreeView::dispatchTreeDataChange(int kind, QAbstractItemModel* model, const QObject* dataObject,
                                                     int dataInt)
{
    if (!qobject_cast<general::GeneralTreeDataModel*>(model))
        return;
    // Kinds are 0 for access level, 1 for immediate data, 2 for all values and 3 for one item;
    // runTreeDataChanges switches on these numbers, so both sides must agree. The object and its
    // number are read only for kind 3.
    CalibrationTreeDataChangeQueue::submit(this, CalibrationTreeDataChange(kind, model, dataObject, dataInt),
                                           [this](const CalibrationTreeDataChangeQueue::Changes& changes) {
                                               runTreeDataChanges(changes);
                                           });
}

void CalibrationDataTreeView::runTreeDataChanges(const QVector<CalibrationTreeDataChange>& changes)
{
    bool anyUpdated = false;
    for (const CalibrationTreeDataChange& change : changes) {
        // Tested directly before each change is run, as an earlier change of the same batch may
        // have made it stale.
        if (change.isStale())
            continue;
        // Each change gets a fresh flag: the default updateTreeValues writes false, which in a
        // shared flag would wipe out a true set earlier in the batch.
        bool updated = false;
        QAbstractItemModel* changed = change.model;
        switch (change.kind) {
        case 0: emit accessLevelVisibilityChanged(changed, updated); break;
        case 1: emit immediateDataChanged(changed, updated); break;
        case 2: updateTreeValues(changed, updated); break;
        case 3: changeItemData(change.dataObject, change.dataInt, changed, updated); break;
        default: QUORVEL_WARN_FAILED_CHECK_MSG("unknown kind of tree-data change"); break;
        }
        anyUpdated = anyUpdated || updated;
    }
    if (anyUpdated) {
        restoreExpansionFromRoot();
        updateRowVisibility();
    }
}

void CalibrationDataTreeView::changeAccessLevelVisibility()
{
    dispatchTreeDataChange(0, model());
}

void CalibrationDataTreeView::onParameterValuesChange()
{
    dispatchTreeDataChange(2, model());
}

// The type of target picks the parameterChanged overload even for a null pointer, so a null
// balancing application and a null device still emit different signals.
template <typename Target>
void CalibrationDataTreeView::changeParameterOf(Target* target, bool onlyRefresh)
{
    changeParameterWith(target != nullptr, onlyRefresh, [this, target] { emit parameterChanged(target); });
}

// Takes one of three roads after cancelling the editor. A refresh with a target and a model only
// queues a value update, kind 2; without a model the target is just announced; all else resets the
// model around the announcement. So onlyRefresh true with a null target still does a full reset
// when a model exists.
void CalibrationDataTreeView::changeParameterWith(bool hasTarget, bool onlyRefresh,
                                                  const std::function<void()>& announceTarget)
{
    auto* treeData = treeModel();
    if (treeData && onlyRefresh) {
        treeData->setRootFlags(treeData->rootFlags() & ~rootExpandedBit);
        if (header())
            treeData->headerDataChanged(Qt::Horizontal, 1, 1);
    }
    // The editor must go first, because a reset would take away the row it edits.
    emit editorCancel();
    if (onlyRefresh && hasTarget && treeData) {
        dispatchTreeDataChange(2, model());
        return;
    }
    if (!treeData) {
        announceTarget();
        return;
    }
    // The source replaces every row without row signals: the rebuild runs as one model reset, and
    // the operator's row is found again by its node.
    const TreeItemId currentNode = currentIndex().isValid() ? treeData->nodeIdOf(currentIndex()) : noTreeItemId;
    const int currentColumn = currentIndex().column();
    treeData->resetAround(announceTarget);
    if (!rootIndex().isValid())
        restoreExpansion(treeData, QModelIndex());
    updateRowVisibility();
    if (currentNode != noTreeItemId) {
        const QModelIndex again = treeData->indexOfNode(currentNode, currentColumn);
        if (again.isValid())
            setCurrentIndex(again);
    }
    // When the old row is gone, or none was current, the selection falls back to the first place
    // the cursor can reach.
    if (!currentIndex().isValid()) {
        const QModelIndex home = moveCursor(MoveHome, Qt::NoModifier);
        if (home.isValid())
            setCurrentIndex(home);
    }
}

void CalibrationDataTreeView::changeParameter(Application::BalancingApplication* app, bool onlyRefresh)
{
    changeParameterOf(app, onlyRefresh);
}

void CalibrationDataTreeView::changeParameter(Application::DataMonitoringApplication* app, bool onlyRefresh)
{
    changeParameterOf(app, onlyRefresh);
}

void CalibrationDataTreeView::changeParameter(Application::Device* device, bool onlyRefresh)
{
    changeParameterOf(device, onlyRefresh);
}

void CalibrationDataTreeView::prepareModuleStateChange(bool enterIdle)
{
    emit editorCancel();
    // Leaving idle brings the tree back to its top left corner and disables it; entering idle
    // keeps the scroll position and enables it.
    if (!enterIdle) {
        resetHorizontalScroll();
        resetVerticalScroll();
    }
    setEnabled(enterIdle);
}

void CalibrationDataTreeView::changeMenuSelect(bool active)
{
    if (!isVisible())
        return;
    // Losing the menu selection cancels the edit in any case, but focus is dropped or taken only
    // by a view marked as taking focus. A hidden view ignores both.
    if (!active) {
        emit editorCancel();
        if (m_takesFocus)
            clearFocus();
    } else if (m_takesFocus) {
        setFocus(Qt::TabFocusReason);
    }
}

void CalibrationDataTreeView::cancelEdit()
{
    emit editorCancel();
}

void CalibrationDataTreeView::changeSavingFlags()
{
    if (header() && model())
        model()->headerDataChanged(Qt::Horizontal, 1, 1);
}

// ---- header state and the commit road

void CalibrationDataTreeView::updateTreeData()
{
    updateTreeData(false);
}

// Null means that nothing was checked, because the view is hidden or has no model;
// m_hasModifiedItems then keeps its old value. Otherwise the member is fresh when the method
// returns.
general::GeneralTreeDataModel* CalibrationDataTreeView::saveEditorAndCheckModified(bool saveEditor)
{
    auto* treeData = treeModel();
    if (!isVisible() || !treeData)
        return nullptr;
    // An open editor's value counts as entered.
    bool done = false;
    if (saveEditor)
        emit editorSaveData(done);
    m_hasModifiedItems = treeData->checkModifiedItems(QModelIndex(), true);
    return treeData;
}

void CalibrationDataTreeView::updateTreeData(bool force)
{
    refreshRootFlags(force, true);
}

// Brings two bits of the root flags, blocked and modified, in line with the owner and the items,
// and announces a header change only for a bit that changed or when forced. If the owner is free,
// its bit is clear and an item was modified since the last call, only the modified bit is written
// and only header section 1 is refreshed.
void CalibrationDataTreeView::refreshRootFlags(bool force, bool saveEditor)
{
    auto* treeData = saveEditorAndCheckModified(saveEditor);
    if (!treeData)
        return;
    unsigned flags = treeData->rootFlags();
    // With every bit set, both tests below would read true; such a word is left alone.
    if (flags == ~0u)
        return;

    const bool blocked = m_pOwner && m_pOwner->isBlocked();
    // The bool type matters: the masked value is the bit itself, and a bit of value 4, for
    // instance, would compare unequal to true although it is set.
    const bool blockedBitSet = flags & rootBlockedBit;
    if (blocked != blockedBitSet || force) {
        flags = blocked ? (flags | rootBlockedBit) : (flags & ~rootBlockedBit);
        treeData->setRootFlags(flags);
        treeData->headerDataChanged(Qt::Horizontal, 0, 2);
    }
    const bool modifiedBitSet = flags & rootModifiedBit;
    if (m_hasModifiedItems != modifiedBitSet || force) {
        // Builds on the flags already changed above, so the second write does not undo the blocked
        // bit.
        flags = m_hasModifiedItems ? (flags | rootModifiedBit) : (flags & ~rootModifiedBit);
        treeData->setRootFlags(flags);
        treeData->headerDataChanged(Qt::Horizontal, 1, 1);
    }
}

void CalibrationDataTreeView::commitTreeData()
{
    // The order counts: the call on the left refreshes m_hasModifiedItems before the right side
    // reads it. An unmodified tree announces nothing.
    if (saveEditorAndCheckModified(true) && m_hasModifiedItems)
        announceDataAvailable();
}

void CalibrationDataTreeView::announceDataAvailable()
{
    emit sendDataAvailable(this);
}

bool CalibrationDataTreeView::connectOwnerRoad(QWidget* ownerWidget)
{
    // Both directions are set up here: module state changes come in, and the signal that
    // announceDataAvailable emits goes to the owner's sendWidgetData with this view as argument.
    return connect(ownerWidget, SIGNAL(moduleStateChangeReceived(bool)), this, SLOT(prepareModuleStateChange(bool)))
        && connect(this, SIGNAL(sendDataAvailable(QWidget*)), ownerWidget, SLOT(sendWidgetData(QWidget*)));
}

bool CalibrationDataTreeView::connectTicks()
{
    return true;
}

QAbstractItemDelegate* CalibrationDataTreeView::createTreeDelegate(general::GeneralTreeDataModel* model)
{
    return new CalibrationTreeDataItemDelegate(model, this, this);
}

CalibrationDataTreeView* valueTreeView(QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto* view = qobject_cast<CalibrationDataTreeView*>(widget);
    // The widget itself is taken whatever its name; a child is found only under the name
    // valueTreeView, which the constructor does not give, so it has to be set elsewhere.
    return view ? view : widget->findChild<CalibrationDataTreeView*>(QStringLiteral("valueTreeView"));
}

// The result is that of sendTreeData, so false can mean no widget, no view or a false from the
// view itself.
bool findValueTreeView(QWidget* widget)
{
    if (!widget)
        return false;
    CalibrationDataTreeView* view = valueTreeView(widget);
    if (!view) {
        QUORVEL_WARN_FAILED_CHECK_MSG("no calibration tree view to send from");
        return false;
    }
    return view->sendTreeData();
}

// ---- step state and the menu-state handshake

void CalibrationDataTreeView::emitStepState(const QModelIndex& index)
{
    auto* treeData = treeModel();
    bool atMin = false;
    bool atMax = false;
    if (!treeData || !treeData->crementableData(index, atMin, atMax))
        return;
    general::GeneralDataClass* item = treeData->dataClass(index);
    if (item && (item->isEnumeration() || item->isRecordHeader()) && state() == EditingState)
        return;
    // Both limits at once mean no step in either direction, which is how a locked owner or a
    // grayed item is reported. An editable item at its lower limit alone gives true and false
    // instead.
    if ((m_pOwner && !m_pOwner->isEdible()) || treeData->isItemGrayed(index))
        atMin = atMax = true;
    emit crementableDataSet(atMin, atMax);
}

void CalibrationDataTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    auto* treeData = treeModel();
    if (!treeData)
        return;
    general::GeneralDataClass* item = treeData->dataClass(current);
    // Only an active owner follows the selection; the step state is reported either way.
    if (m_pOwner && m_pOwner->isActive() && current.isValid() && item)
        emit currentSelected(item->dataObject(), item->dataIndex());
    emitStepState(current);
}

void CalibrationDataTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QVector<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    auto* treeData = treeModel();
    if (!treeData)
        return;
    // A changed strategy selector goes to the queue as kind 1. Another change matters only when it
    // hits the current item, whose value may now sit at a limit.
    if (treeData->isStrategySelector(topLeft)) {
        dispatchTreeDataChange(1, model());
    } else if (topLeft.internalId() == currentIndex().internalId()) {
        emitStepState(topLeft);
    }
}

bool CalibrationDataTreeView::connectOwnerSignals()
{
    // The handshake is looked up by property name, so it must be set on the view before
    // setItemViewOwner runs; without it the attachment is reported as incomplete.
    auto* handshake = property("handshake").value<core::MenuStateViewHandshake*>();
    if (!handshake)
        return false;
    handshake->setViewSide(this, SIGNAL(editStateChanged(const QObject*, int)),
                           SIGNAL(currentSelected(const QObject*, int)), SIGNAL(crementableDataSet(bool, bool)),
                           SLOT(requestCrementableData(bool&, bool&, bool&)), SLOT(reportCurrentMenuState()));
    return true;
}

void CalibrationDataTreeView::requestCrementableData(bool& isCrementable, bool& atMin, bool& atMax)
{
    // The three answers start as steppable but at both limits, which is what a hidden view or one
    // without a current item returns. A current item without step data gives isCrementable false;
    // an item in mid range gives true, false, false; a grayed one gives true, true, true.
    isCrementable = atMin = atMax = true;
    if (!isVisible()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("step state asked of a hidden tree view");
        return;
    }
    auto* treeData = treeModel();
    const QModelIndex current = currentIndex();
    if (!treeData || !current.isValid())
        return;
    isCrementable = atMin = atMax = false;
    if (!treeData->crementableData(current, atMin, atMax))
        return;
    general::GeneralDataClass* item = treeData->dataClass(current);
    if (item && (item->isEnumeration() || item->isRecordHeader()) && state() == EditingState)
        return;
    isCrementable = true;
    if ((m_pOwner && !m_pOwner->isEdible()) || treeData->isItemGrayed(current))
        atMin = atMax = true;
}

void CalibrationDataTreeView::reportCurrentMenuState()
{
    if (!isVisible()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("menu state asked of a hidden tree view");
        return;
    }
    // Replays the selection as if it were new, so that listeners get the current item and its
    // limits again although nothing moved.
    if (treeModel() && currentIndex().isValid())
        currentChanged(currentIndex(), QModelIndex());
}

// ---- soft keys and moves

void CalibrationDataTreeView::pressMenuButtonKey(int, menu::CMenuActions::MenuAction action)
{
    if (!isVisible() || !isEnabled())
        return;
    switch (action) {
    case menu::CMenuActions::eMenuUp: moveToPreviousItem(); break;
    case menu::CMenuActions::eMenuDown: moveToNextItem(); break;
    case menu::CMenuActions::eMenuInc: incrementCurrentItem(); break;
    case menu::CMenuActions::eMenuDec: decrementCurrentItem(); break;
    default: break;
    }
}

void CalibrationDataTreeView::releaseMenuButtonKey(int, menu::CMenuActions::MenuAction action)
{
    if (!isVisible() || !isEnabled())
        return;
    bool handled = false;
    // A release matters only to an open editor; outside of editing the step was complete with the
    // press.
    if (action == menu::CMenuActions::eMenuInc && state() == EditingState)
        emit incrementReleaseTriggered(handled);
    else if (action == menu::CMenuActions::eMenuDec && state() == EditingState)
        emit decrementReleaseTriggered(handled);
}

void CalibrationDataTreeView::incrementCurrentItem()
{
    stepCurrentItem(true);
}

void CalibrationDataTreeView::decrementCurrentItem()
{
    stepCurrentItem(false);
}

// What a step does depends on the state: an open editor handles it itself, a header opens on up
// and closes on down, and another item is stepped in the model.
void CalibrationDataTreeView::stepCurrentItem(bool up)
{
    if (!m_pOwner || !m_pOwner->isEdible())
        return;
    bool handled = false;
    bool changed = false;
    if (state() == EditingState) {
        // The open editor steps its own value.
        if (up)
            emit incrementPressTriggered(handled, changed);
        else
            emit decrementPressTriggered(handled, changed);
        return;
    }
    auto* treeData = treeModel();
    const QModelIndexList selected = selectedIndexes();
    if (!treeData || selected.isEmpty())
        return;
    const QModelIndex index = selected.first();
    if (treeData->isExpandable(index, nullptr)) {
        // On a header the keys open and close it.
        if (isExpanded(index) != up)
            setExpanded(index, up);
        return;
    }
    if (up)
        treeData->increment(index, handled, changed);
    else
        treeData->decrement(index, handled, changed);
    if (handled && changed)
        treeData->childRowChange(index.row(), treeData->nodeIdOf(index.parent()));
}

void CalibrationDataTreeView::moveToPreviousItem()
{
    moveThrough(MoveUp, &CalibrationDataTreeView::beforeDataMoved, false);
}

void CalibrationDataTreeView::moveToNextItem()
{
    moveThrough(MoveDown, &CalibrationDataTreeView::behindDataMoved, true);
}

void CalibrationDataTreeView::moveThrough(CursorAction direction, void (CalibrationDataTreeView::*edgeReached)(bool&),
                                          bool forward)
{
    // The selection is read on both sides of editorOK, because accepting the edit may change it.
    // The later one wins, and the earlier one fills in when nothing is selected any more.
    const QModelIndexList before = selectedIndexes();
    emit editorOK();
    const QModelIndexList after = selectedIndexes();
    const QModelIndex current = after.isEmpty() ? (before.isEmpty() ? QModelIndex() : before.first()) : after.first();
    auto* treeData = treeModel();
    if (!treeData)
        return;
    const QModelIndex wrapTarget = forward ? treeData->firstItemIndex(0) : treeData->lastItemIndex(0);
    if (!current.isValid()) {
        selectAndEditItem(forward ? wrapTarget : treeData->lastItemIndex(0));
        return;
    }
    // At the last row a move down gives the same row back. With five flat rows and the cursor on
    // row 4, target and current are equal, so the edge signal goes out and, if no listener clears
    // circulate, the first item is selected next.
    const QModelIndex target = moveCursor(direction, Qt::NoModifier);
    if (target.isValid() && !sameIndex(target, current)) {
        selectAndEditItem(target);
        return;
    }
    bool circulate = true;
    emit(this->*edgeReached)(circulate);
    if (circulate)
        selectAndEditItem(wrapTarget);
    else
        setCurrentIndex(target);
}

// Selects the value cell when it can be edited. A header that is not editable itself, or a row
// with a fixed value, is only selected at the given index. An index that is invalid or not visible
// in the model changes nothing.
void CalibrationDataTreeView::selectAndEditItem(const QModelIndex& index)
{
    auto* treeData = treeModel();
    if (!index.isValid() || !treeData || !treeData->isVisible(index))
        return;
    bool editableNode = false;
    if (treeData->isExpandable(index, &editableNode) && !editableNode) {
        setCurrentIndex(index);
        return;
    }
    const QModelIndex value = treeData->index(index.row(), valueColumn, index.parent());
    if (!value.isValid())
        return;
    if (!(treeData->flags(value) & Qt::ItemIsEditable)) {
        setCurrentIndex(index);
        return;
    }
    setCurrentIndex(value);
    // The base's one-index form calls the edit override below with a trigger other than
    // DoubleClicked, so no editorStartClick follows.
    if (m_pOwner && m_pOwner->isEdible())
        QAbstractItemView::edit(value);
}

// ---- keyboard and mouse

void CalibrationDataTreeView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    // The Enter key of the number pad carries the keypad modifier, which is masked out. Ctrl+Enter
    // and the like go to the base class, as does an Enter that editOnEnter declines.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && editOnEnter()) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

bool CalibrationDataTreeView::editOnEnter()
{
    const QModelIndexList selected = selectedIndexes();
    if (state() == EditingState || selected.isEmpty())
        return false;
    const QModelIndex index = selected.first();
    auto* treeData = treeModel();
    if (!treeData || !index.isValid())
        return false;
    bool editableNode = false;
    if (treeData->isExpandable(index, &editableNode) && !editableNode)
        return false;
    const QModelIndex value = treeData->index(index.row(), valueColumn, index.parent());
    if (!value.isValid() || !(treeData->flags(value) & Qt::ItemIsEditable))
        return false;
    setCurrentIndex(value);
    // For a locked owner the cell is selected but not opened, and the key still counts as used.
    if (m_pOwner && m_pOwner->isEdible())
        QAbstractItemView::edit(value);
    return true;
}

void CalibrationDataTreeView::contextMenuEvent(QContextMenuEvent*)
{
    // Stays accepted: no menu, and the parent widget does not get it either.
}

void CalibrationDataTreeView::mouseClick(QModelIndex index)
{
    auto* treeData = treeModel();
    if (treeData && m_pOwner && m_pOwner->isEdible() && index == currentIndex())
        treeData->clickItem(index);
}

// ---- editor life

bool CalibrationDataTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    auto* treeData = treeModel();
    if (!m_pOwner || !m_pOwner->isEdible() || !treeData || !treeData->dataClass(index))
        return false;
    const bool opened = QAbstractItemView::edit(index, trigger, event);
    if (opened && trigger == DoubleClicked)
        emit editorStartClick();
    return opened;
}

void CalibrationDataTreeView::createDataEditor(general::GeneralDataClass* data)
{
    auto* treeData = treeModel();
    general::GeneralDataConnectInterface* editor = data ? data->linkedObject() : nullptr;
    if (!treeData || !editor)
        return;
    editor->setModel(treeData);
    if (m_editorSavesIntoValueColumn)
        editor->setColumn(valueColumn);
    // Pairs each view signal with a key and its press or release, such as incrementPressTriggered
    // with keypad plus and editorCancel with Escape, so stepCurrentItem can leave the step to an
    // open editor by emitting alone.
    editor->connectKey(Qt::Key_Plus, Qt::KeypadModifier, true, this, SIGNAL(incrementPressTriggered(bool&, bool&)));
    editor->connectKey(Qt::Key_Minus, Qt::KeypadModifier, true, this, SIGNAL(decrementPressTriggered(bool&, bool&)));
    editor->connectKey(Qt::Key_Plus, Qt::KeypadModifier, false, this, SIGNAL(incrementReleaseTriggered(bool&)));
    editor->connectKey(Qt::Key_Minus, Qt::KeypadModifier, false, this, SIGNAL(decrementReleaseTriggered(bool&)));
    editor->connectKey(Qt::Key_Enter, Qt::NoModifier, true, this, SIGNAL(editorOK()));
    editor->connectKey(Qt::Key_Escape, Qt::NoModifier, true, this, SIGNAL(editorCancel()));
    editor->connectEditorStartClick(this, SIGNAL(editorStartClick()));
    editor->connectSaveEditorData(this, SIGNAL(editorSaveData(bool&)));
    const QModelIndex index = treeData->indexOfDataClass(data, 0);
    // Only a strategy selector reports while being edited, because onEditorDataChanged saves its
    // value at once instead of waiting for the editor to close.
    if (treeData->isStrategySelector(index))
        editor->connectDataChanged(
            this, SLOT(onEditorDataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&)));
    bindEditorSoftKeys(data);
    emit editStateChanged(data->dataObject(), data->dataIndex());
    bool atMin = false;
    bool atMax = false;
    if (!data->isEnumeration() && !data->isRecordHeader() && treeData->crementableData(index, atMin, atMax))
        emit crementableDataSet(atMin, atMax);
}

void CalibrationDataTreeView::bindEditorSoftKeys(general::GeneralDataClass*)
{
}

void CalibrationDataTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Null and -1 stand for no item under edit. The menu state is reported after the base has
    // ended the edit, since emitStepState stays silent for enumerations as long as the view is in
    // its editing state.
    emit editStateChanged(nullptr, -1);
    QAbstractItemView::closeEditor(editor, hint);
    reportCurrentMenuState();
}

void CalibrationDataTreeView::onEditorDataChanged(const general::GeneralDataClass* data, bool& closeEditor,
                                                  bool& handled)
{
    // handled is true on each way out, while closeEditor turns true only once the save was asked
    // for, so a skipped change leaves the editor open.
    closeEditor = false;
    handled = true;
    if (!m_pOwnerMutex)
        return;
    // The owner's mutex is not recursive: reached again from inside its holder (a save that changes
    // the editor's data once more, a nested event loop) a blocking lock would stop the GUI for good.
    // Skipped like a busy tick.
    std::unique_lock<QMutex> lock(*m_pOwnerMutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("editor data change skipped: the tree is being updated");
        return;
    }
    auto* treeData = treeModel();
    if (!treeData)
        return;
    const QModelIndex index = treeData->indexOfDataClass(data, 0);
    if (!index.isValid() || !treeData->isStrategySelector(index))
        return;
    if (!treeData->index(index.row(), treeData->columnCount(index.parent()) - 1, index.parent()).isValid())
        return;
    bool done = false;
    emit editorSaveData(done);
    closeEditor = true;
    if (done)
        dispatchTreeDataChange(1, model());
}

// ---- display

void CalibrationDataTreeView::showEvent(QShowEvent* event)
{
    // A tree shown without a current item gets its first reachable one, so that keys and step
    // reports have something to work on.
    if (!currentIndex().isValid() && treeModel()) {
        const QModelIndex home = moveCursor(MoveHome, Qt::NoModifier);
        if (home.isValid())
            setCurrentIndex(home);
    }
    QWidget::showEvent(event);
    if (m_pOwner && m_pOwner->isActive() && m_takesFocus)
        setFocus(Qt::TabFocusReason);
}

bool CalibrationDataTreeView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            const QRect visual = visualRect(index);
            QRect shown = viewport()->rect();
            shown.translate(0, -header()->height());
            // Tips are left to the base only for text that is cut off. An item needing 80 pixels
            // in a cell of 100, of which 40 are scrolled out on the left, has 60 visible and goes
            // to the base; with all 100 visible the event ends here.
            const int wanted = itemDelegate(index)->sizeHint(viewOptions(), index).width();
            if (visual.isEmpty() || wanted <= visual.intersected(shown).width()) {
                QToolTip::hideText();
                event->accept();
                return true;
            }
        }
    }
    return QTreeView::viewportEvent(event);
}

void CalibrationDataTreeView::initStyleOption(QStyleOptionViewItem*, const QModelIndex&) {}

void CalibrationDataTreeView::paint(QPainter* painter, QStyleOptionViewItem* option, const QModelIndex& index)
{
    auto* treeData = treeModel();
    if (!m_pOwner || !index.isValid() || !treeData)
        return;
    const auto itemState = treeData->isItemGrayed(index)    ? ITEM_STATE_GRAYED
                           : treeData->isColumnMarked(index) ? ITEM_STATE_MARKED
                                                             : ITEM_STATE_NORMAL;
    const QWidget* styleWidget = m_pOwner->styleWidget(option, ITEM_VIEW_TREE, itemState);
    QStyle* style = styleWidget ? styleWidget->style() : QApplication::style();
    // A disabled item is drawn in two steps: the style draws the cell with the text taken out,
    // then the text follows with NoRole, which uses the painter's own pen instead of a palette
    // colour. Text wider than the option's rectangle is cut with dots at its right end.
    if (option->version >= 4 && !(option->state & QStyle::State_Enabled)) {
        const QString text = option->text;
        option->text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, option, painter, styleWidget);
        const QFontMetrics metrics = styleWidget ? styleWidget->fontMetrics() : painter->fontMetrics();
        const QString elided = metrics.elidedText(text, Qt::ElideRight, option->rect.width());
        const QFont font = painter->font();
        painter->setFont(option->font);
        style->drawItemText(painter, option->rect, int(option->displayAlignment), option->palette, false, elided,
                            QPalette::NoRole);
        painter->setFont(font);
        option->text = text;
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, option, painter, styleWidget);
}

QSize CalibrationDataTreeView::sizeHint(const QStyleOptionViewItem* option, const QModelIndex& index)
{
    auto* treeData = treeModel();
    if (!m_pOwner || !index.isValid() || !treeData)
        return QSize(-1, -1);
    const auto itemState = treeData->isItemGrayed(index)    ? ITEM_STATE_GRAYED
                           : treeData->isColumnMarked(index) ? ITEM_STATE_MARKED
                                                             : ITEM_STATE_NORMAL;
    // Works on a copy because the option comes in const while styleWidget takes a pointer it may
    // write through.
    QStyleOptionViewItem measured(*option);
    const QWidget* styleWidget = m_pOwner->styleWidget(&measured, ITEM_VIEW_TREE, itemState);
    QStyle* style = styleWidget ? styleWidget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &measured, QSize(-1, -1), styleWidget);
}

bool CalibrationDataTreeView::hasInputFocus() const
{
    // An open editor counts as focus even when the focus widget lies outside this view, such as a
    // popup.
    if (state() == EditingState)
        return true;
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void CalibrationDataTreeView::resetHorizontalScroll()
{
    horizontalScrollBar()->setValue(0);
}

void CalibrationDataTreeView::resetVerticalScroll()
{
    verticalScrollBar()->setValue(0);
}

// ---- what the per-record views fill in

QAbstractItemModel* CalibrationDataTreeView::createTreeModel()
{
    header()->setTextElideMode(Qt::ElideNone);
    return new CalibrationTreeDataModel(this);
}

// Reports no update, so runTreeDataChanges leaves expansion and visibility alone unless a
// per-record view overrides this.
void CalibrationDataTreeView::updateTreeValues(QAbstractItemModel*, bool& updated)
{
    updated = false;
}

void CalibrationDataTreeView::changeItemData(const QObject*, int, QAbstractItemModel*, bool& updated)
{
    updated = false;
}

// False marks nothing sent; findValueTreeView passes it on to its caller.
bool CalibrationDataTreeView::sendTreeData()
{
    return false;
}

} // namespace tovren::Quorvel::calibration
