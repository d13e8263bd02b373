/*
 * Wires a calibration tree to the pre-balancing data supplier and to the soft-key dispatcher. The
 * supplier's ticks enter through receiveTick, which refreshes the root flags under the owner's
 * mutex or starts a commit. Announced data goes out as a signal that comes back to the view
 * through the event queue, and sendTreeData runs from there. When an editor opens,
 * bindEditorSoftKeys lends it the soft keys and routes its up and down requests back into the
 * tree's walking.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsDataTreeView.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsTreeDataItemDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsTreeDataModel.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

#include <QApplication>
#include <QHeaderView>
#include <QMutex>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <mutex>

namespace tovren::Quorvel::prebalancing::element::part {

namespace {

// Ids carried by the supplier's tick signal; receiveTick ignores any other id.
constexpr int headerStateTick = 0;
constexpr int commitTick = 1;

} // namespace

PreBalancingConfigurationSettingsDataTreeView::PreBalancingConfigurationSettingsDataTreeView(QWidget* parent)
    : CalibrationDataTreeView(parent)
{
    setObjectName(QStringLiteral("PreBalancingConfigurationSettingsDataTreeView"));
    setWindowTitle(QStringLiteral("PreBalancing Configuration Settings Tree View"));
    setColumnWidths(QStringLiteral("241|162|80"));
    m_editorSavesIntoValueColumn = true;
}

PreBalancingConfigurationSettingsDataTreeView::~PreBalancingConfigurationSettingsDataTreeView() = default;

QAbstractItemModel* PreBalancingConfigurationSettingsDataTreeView::createTreeModel()
{
    // Header titles that do not fit are cut off rather than shortened with dots.
    header()->setTextElideMode(Qt::ElideNone);
    return new PreBalancingConfigurationSettingsTreeDataModel(this);
}

QAbstractItemDelegate* PreBalancingConfigurationSettingsDataTreeView::createTreeDelegate(
    general::GeneralTreeDataModel* model)
{
    // The view is passed twice, once as the parent object and once as the style interface.
    return new PreBalancingConfigurationSettingsTreeDataItemDelegate(model, this, this);
}

bool PreBalancingConfigurationSettingsDataTreeView::connectOwnerRoad(QWidget*)
{
    // The owner widget is ignored, since the signal goes from the view to itself. With a direct
    // connection sendTreeData would run inside announceDataAvailable, while its caller is still at
    // work.
    return connect(this, &PreBalancingConfigurationSettingsDataTreeView::postDataAvailable, this,
                   &PreBalancingConfigurationSettingsDataTreeView::treeDataAvailablePosted, Qt::QueuedConnection);
}

bool PreBalancingConfigurationSettingsDataTreeView::connectOwnerSignals()
{
    // Nothing to connect at this level; true reports success, and a derived tree overrides this to
    // add its own signals.
    return true;
}

bool PreBalancingConfigurationSettingsDataTreeView::connectTicks()
{
    QObject* sender = nullptr;
    const char* signal = nullptr;
    // The supplier fills in both variables, so it must succeed before connect reads them. The
    // signal is known only as text, so receiveTick has to stay a slot taking one int.
    return supplier::PreBalancingDataSupplier::tickReceivedSignal(sender, signal)
        && connect(sender, signal, this, SLOT(receiveTick(int)));
}

void PreBalancingConfigurationSettingsDataTreeView::announceDataAvailable()
{
    emit postDataAvailable();
}

void PreBalancingConfigurationSettingsDataTreeView::treeDataAvailablePosted()
{
    sendTreeData();
}

void PreBalancingConfigurationSettingsDataTreeView::bindEditorSoftKeys(general::GeneralDataClass* data)
{
    dispatcher::PreBalancingMenuButtonDispatcherInterface* menuDispatcher =
        dispatcher::PreBalancingMenuButtonDispatcherInterface::instance();
    if (!menuDispatcher)
        return;
    // An editor without a receiver of its own (the real-number one) leaves none in front of the
    // tree: the keys stay the tree's. The dispatcher lets the editor go when it is deleted after
    // closing, and the tree's keys come back.
    general::GeneralMenuButtonDispatchReceiverInterface* receiver = data->dispatchReceiver();
    menuDispatcher->setEditorDispatchee(receiver);
    if (!receiver)
        return;
    // The receiver names its signal as text, or returns null if it has none, so a mismatch with
    // onMenuButtonUpDown(bool) shows only at run time.
    if (const char* upDown = receiver->menuButtonUpDownSignal())
        connect(receiver->dispatchReceiver(), upDown, this, SLOT(onMenuButtonUpDown(bool)));
}

void PreBalancingConfigurationSettingsDataTreeView::onMenuButtonUpDown(bool down)
{
    if (down)
        moveToNextItem();
    else
        moveToPreviousItem();
}

void PreBalancingConfigurationSettingsDataTreeView::receiveTick(int id)
{
    // Without an owner mutex neither tick is handled, the commit included.
    QMutex* mutex = ownerMutex();
    if (!mutex)
        return;
    if (id == headerStateTick) {
        // Runs every 150 ms on the GUI thread: a busy tree is skipped, never waited for.
        std::unique_lock<QMutex> lock(*mutex, std::try_to_lock);
        if (lock.owns_lock())
            refreshRootFlags(false, false);
    } else if (id == commitTick && !isEditing()) {
        // A commit tick that arrives during editing is dropped, not remembered; a later tick does
        // the work.
        commitTreeData();
    }
}

void PreBalancingConfigurationSettingsDataTreeView::changeParameter(Application::ManualBalancingApplication* app,
                                                                    bool onlyRefresh)
{
    // The base gets only the fact that an application was given and a callback; the pointer itself
    // travels in the capture to parameterChanged.
    changeParameterWith(app != nullptr, onlyRefresh, [this, app] { emit parameterChanged(app); });
}

void PreBalancingConfigurationSettingsDataTreeView::onParameterValuesChange(bool, QString)
{
    CalibrationDataTreeView::onParameterValuesChange();
}

QModelIndex PreBalancingConfigurationSettingsDataTreeView::firstSelectedIndex() const
{
    // An invalid index stands both for an empty selection and for a view without a tree model.
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty() || !treeModel())
        return QModelIndex();
    return selected.first();
}

int PreBalancingConfigurationSettingsDataTreeView::requiredWidth() const
{
    // With the widths set in the constructor the sum is 241 + 162 + 80 = 483; a part that is not a
    // number counts as 0.
    int width = 0;
    for (const QString& part : columnWidthsSetting().split(QLatin1Char('|')))
        width += part.toInt(nullptr, 10);
    const QStyle* style = QApplication::style();
    if (general::GeneralItemViewOwnerInterface* owner = itemViewOwner()) {
        QStyleOptionViewItem option;
        if (const QWidget* styleWidget = owner->styleWidget(&option, ITEM_VIEW_TREE, ITEM_STATE_NORMAL))
            style = styleWidget->style();
    }
    // The frame counts on both sides, by the larger measure: for a sum of 483, a frame of 1 and a
    // style frame of 2, the result is 487.
    return width + 2 * qMax(frameWidth(), style->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

} // namespace tovren::Quorvel::prebalancing::element::part
