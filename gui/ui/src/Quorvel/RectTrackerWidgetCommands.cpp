/*
 * Carries out the commands on the selection: the context menu, restacking, the position dialog and
 * the arrow keys. Commands that move or restack views pass mayMoveViews() when they run, whatever
 * the menu showed before. Restacking works on the page's child order, while dialog and keyboard
 * moves end in moveSelectedViews(), apart from a resizable single view, which gets its new
 * geometry directly. After a move the tracker is fitted to the views first, and the page then
 * receives its adjust event at once. A menu choice other than the position entry clears the
 * selection.
 */
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/DeviceWidgetConnector.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/RectTrackerGeometry.h"
#include "gui/ui/src/Quorvel/WidgetPositionDialog.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>

#include <algorithm>

namespace tovren::Quorvel {

namespace geometry = rectTrackerGeometry;

namespace {

constexpr int menuPointSize = 10;
// The data of the position entry: choosing it keeps the selection, since the operator goes on
// working with the views just placed.
constexpr int keepSelectionMarker = 4711;
constexpr int shiftGrid = 5;
constexpr int controlGrid = 10;

bool keepsSelection(const QAction* chosen)
{
    const QVariant data = chosen->data();
    // The type is tested as well as the value, because toInt() would also turn a string "4711"
    // into the marker.
    return data.userType() == QMetaType::Int && data.toInt() == keepSelectionMarker;
}

} // namespace

const QVector<int>& RectTrackerWidget::arrowKeyCodes()
{
    // Built once: a key and its modifier share an int, and handleKey() takes them apart again. A
    // modifier added here needs a branch there.
    static const QVector<int> codes = [] {
        QVector<int> table;
        for (const int modifier : {0, int(Qt::SHIFT), int(Qt::CTRL)}) {
            for (const int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
                table.append(key | modifier);
        }
        return table;
    }();
    return codes;
}

bool RectTrackerWidget::mayMoveViews(const char* command) const
{
    if (m_pController && m_pController->can(privileges::MoveViews))
        return true;
    QUORVEL_DEBUG(getLogger(), "%s refused: the access level does not allow moving views", command);
    return false;
}

void RectTrackerWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Read and cleared before the early returns, so a request that shows no menu cannot restrict
    // the next one.
    const bool connectionOnly = m_connectionMenuOnly;
    m_connectionMenuOnly = false;
    QWidget* page = parentWidget();
    if (!event || !page || !m_pController)
        return;
    if (!m_pController->can(privileges::EditPage) && !m_pController->can(privileges::MoveViews)
        && !m_pController->can(privileges::EditAppearance) && !m_pController->can(privileges::BindViewDevice))
        return;
    const QVector<BaseWidget*> views = stackedViews();
    menu::DMenu menu(menuPointSize, this);
    DeviceWidgetConnector connector;
    // The connector asks for the binding privilege itself when an entry is chosen.
    connector.setGuiController(m_pController);
    if (m_selection.isEmpty())
        return;
    // Built disabled without the privilege; the commands ask again when they run, since the level
    // can drop while the menu is open.
    const bool canMove = m_pController->can(privileges::MoveViews);
    QString positionText = tr("Position");
    bool positionEnabled = canMove;
    if (m_selection.size() == 1) {
        BaseWidget* view = m_selection.constFirst();
        connector.addConnectionMenu(view, &menu, m_pController->deviceInterface());
        if (!connectionOnly) {
            addStackOrderMenu(&menu, view, views, canMove);
            // The bottom left corner stands for resizing: a view that accepts it gets both
            // position and size in the dialog, as positionRect() asks the same question.
            if (view->moveOperationPossible(BaseWidget::MOUSE_BOTTOM_LEFT))
                positionText = tr("Position and Size");
            positionEnabled = canMove && carriesViewId(view) && view->moveOperationPossible(BaseWidget::MOUSE_INSIDE);
        }
    } else {
        const QPoint pagePoint = mapToParent(event->pos());
        if (!selectionRegion().contains(pagePoint)) {
            // A request in a gap belongs to what lies there, not to the selection.
            clearSelection();
            // clearSelection() has hidden the tracker, so childAt() finds what lies beneath it and
            // not the tracker.
            QWidget* target = page->childAt(pagePoint);
            QCoreApplication::postEvent(target ? target : page,
                                        new QContextMenuEvent(QContextMenuEvent::Mouse, pagePoint,
                                                              event->globalPos()));
            return;
        }
        connector.addConnectionMenu(QVector<QWidget*>(m_selection.cbegin(), m_selection.cend()), &menu,
                                    m_pController->deviceInterface());
        addStackOrderMenu(&menu, nullptr, views, canMove);
    }
    if (!connectionOnly) {
        QAction* position = menu.addAction(QIcon(QStringLiteral(":/Menu/position.png")), positionText);
        position->setData(keepSelectionMarker);
        position->setEnabled(positionEnabled);
        connect(position, &QAction::triggered, this, &RectTrackerWidget::positionRect);
        menu.addSeparator();
        if (m_pDeleteAction)
            menu.addAction(m_pDeleteAction);
    }

    QAction* chosen = menu::MenuRunner::exec(&menu, event->globalPos());
    if (chosen && !keepsSelection(chosen))
        clearSelection();
}

// single is null for several views; the entries then act on the selection through the tracker's
// slots and are enabled by the privilege alone, with no test for the top or bottom of the stack.
void RectTrackerWidget::addStackOrderMenu(menu::DMenu* menu, BaseWidget* single, const QVector<BaseWidget*>& views,
                                          bool canMove)
{
    struct Entry
    {
        const char* icon;
        const char* text;
        // A single view is restacked by its own slots, several views by the tracker's.
        void (BaseWidget::*viewSlot)();
        void (RectTrackerWidget::*selectionSlot)();
        bool upwards;
        bool separatorBefore;
    };
    static const Entry entries[] = {
        {":/Menu/raise.png", QT_TR_NOOP("Bring to Front"), &QWidget::raise, &RectTrackerWidget::bringToFront, true,
         false},
        {":/Menu/before.png", QT_TR_NOOP("Bring Forward"), &BaseWidget::stackBefore, &RectTrackerWidget::bringForward,
         true, false},
        {":/Menu/under.png", QT_TR_NOOP("Send Backward"), &BaseWidget::stackBehind, &RectTrackerWidget::sendBackward,
         false, true},
        {":/Menu/lower.png", QT_TR_NOOP("Send to Back"), &QWidget::lower, &RectTrackerWidget::sendToBack, false, false},
    };
    menu->addSeparator();
    menu::DMenu* order = menu->addMenu(tr("Stack Order"));
    const int index = views.indexOf(single);
    for (const Entry& entry : entries) {
        if (entry.separatorBefore)
            order->addSeparator();
        QAction* action = order->addAction(QIcon(QLatin1String(entry.icon)), tr(entry.text));
        if (!single) {
            action->setEnabled(canMove);
            connect(action, &QAction::triggered, this, entry.selectionSlot);
            continue;
        }
        // Of three views, index 2 is the top and cannot go up, index 0 the bottom and cannot go
        // down.
        const bool atTheEnd = entry.upwards ? index == views.size() - 1 : index == 0;
        action->setEnabled(canMove && views.size() >= 2 && !atTheEnd);
        // Bound to the view: a view destroyed while the menu is open takes its commands along.
        const auto slot = entry.viewSlot;
        connect(action, &QAction::triggered, single, [this, single, slot] {
            if (mayMoveViews("stack order"))
                (single->*slot)();
        });
    }
    if (!single && m_selection.size() == 2) {
        order->addSeparator();
        QAction* swap = order->addAction(QIcon(QStringLiteral(":/Menu/swap.png")), tr("Swap Layers"));
        swap->setEnabled(canMove);
        connect(swap, &QAction::triggered, this, &RectTrackerWidget::swapLayers);
    }
}

// Borrows contextMenuEvent() for one view: the flag cuts the menu down to the connection entries,
// and pos plays no part there because the branch for one view reads the global position alone. The
// tracker is not shown by this.
void RectTrackerWidget::showConnectionMenu(BaseWidget* view, const QPoint& pos)
{
    if (!view) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, QCursor::pos());
    setSelected({view});
    m_connectionMenuOnly = true;
    contextMenuEvent(&event);
}

// The order of the steps keeps the selected views' relative places. With a stack of 1, 2, 3, 4 and
// views 1 and 2 selected, raising 1 gives 2, 3, 4, 1 and raising 2 gives 3, 4, 1, 2; raised the
// other way round they would end as 2, 1.
void RectTrackerWidget::restackSelection(const char* command, bool topmostFirst, void (BaseWidget::*step)())
{
    if (!parentWidget() || !mayMoveViews(command))
        return;
    QVector<BaseWidget*> views = stackedSelection();
    if (topmostFirst)
        std::reverse(views.begin(), views.end());
    for (BaseWidget* view : qAsConst(views))
        (view->*step)();
}

void RectTrackerWidget::bringToFront()
{
    restackSelection("bring to front", false, &QWidget::raise);
}

void RectTrackerWidget::sendToBack()
{
    restackSelection("send to back", true, &QWidget::lower);
}

void RectTrackerWidget::sendBackward()
{
    restackSelection("send backward", false, &BaseWidget::stackBehind);
}

void RectTrackerWidget::bringForward()
{
    restackSelection("bring forward", true, &BaseWidget::stackBefore);
}

// The stack decides which view is the lower one, not the order of selecting. Traced with five
// views 0 to 4, low 1 and high 3: the upper goes under 2 and then under 1, giving 0, 3, 1, 2, 4;
// raising the lower gives 0, 3, 2, 4, 1, and stepping it under 4 ends at 0, 3, 2, 1, 4.
void RectTrackerWidget::swapLayers()
{
    if (!parentWidget() || m_selection.size() != 2 || !mayMoveViews("swap layers"))
        return;
    const QVector<BaseWidget*> views = stackedViews();
    const int first = views.indexOf(m_selection.at(0));
    const int second = views.indexOf(m_selection.at(1));
    if (first < 0 || second < 0) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    BaseWidget* lower = views.at(low);
    BaseWidget* upper = views.at(high);
    // The upper view goes down step by step to just below the lower one, the lower one to the top and
    // then down to the place the upper one left; every other view keeps its place.
    for (int i = high - 1; i >= low; --i)
        upper->stackUnder(views.at(i));
    lower->raise();
    const QVector<BaseWidget*> restacked = stackedViews();
    // Starts at size - 2 because the last entry is the lower view itself; if the upper one was on
    // top, the loop does not run.
    for (int i = restacked.size() - 2; i >= high; --i)
        lower->stackUnder(restacked.at(i));
}

void RectTrackerWidget::positionRect()
{
    if (m_selection.isEmpty() || !mayMoveViews("position"))
        return;
    // Weak, since the dialog lets events run and the view can be destroyed meanwhile.
    const QPointer<BaseWidget> single = m_selection.size() == 1 ? m_selection.constFirst() : nullptr;
    const bool sizeFixed = !single || !single->moveOperationPossible(BaseWidget::MOUSE_BOTTOM_LEFT);
    const QRect before = selectionRect();
    utils::GuardedDialog<WidgetPositionDialog> dialog(parentWidget(), before, sizeFixed);
    if (sizeFixed) {
        dialog->setWindowTitle(tr("Position"));
    } else {
        dialog->setWindowTitle(tr("Position and Size"));
        if (single->isProportionalWidget()) {
            // The minimum size hint, while dragging keeps the ratio of the size hint.
            const QSize hint = single->minimumSizeHint();
            // Height per width: a hint of 200 x 100 gives 0.5. An unset or zero width has no
            // ratio, and the test also prevents a division by zero.
            if (hint.width() > 0)
                dialog->setProportional(double(hint.height()) / double(hint.width()));
        }
        QSize min;
        QSize max;
        sizeLimits(single, min, max);
        dialog->setSizeLimits(min, max);
    }
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return;
    const QRect after = dialog->resultRect();
    if (after == before)
        return;
    // The dialog may have stayed open across a change of level or the loss of views.
    if (!mayMoveViews("position"))
        return;
    if (!sizeFixed) {
        if (!single)
            return;
        single->setGeometry(after);
        // Docking gets the new absolute corner and true here, whereas the moves by mouse and arrow
        // key pass an offset and false.
        if (single && isDockingView(single))
            single->handleDocking(after.topLeft(), true);
        fitToSelection();
        sendAdjustEvent();
        updateCursor();
        return;
    }
    // Several views, or one of fixed size, are shifted by the difference of the corners: from
    // 10,10 to 30,5 is 20,-5. The size in the result is not used here.
    const QPoint offset = after.topLeft() - before.topLeft();
    if (!offset.isNull())
        moveSelectedViews(offset);
}

void RectTrackerWidget::handleKey(int code)
{
    if (m_selection.isEmpty() || !m_pController || !mayMoveViews("arrow key"))
        return;
    // The mask keeps the arrow's key code and drops the modifier bits, which are compared
    // separately below.
    const int key = code & 0x010000ff;
    if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down)
        return;
    const int modifiers = code & (Qt::SHIFT | Qt::CTRL | Qt::ALT);
    if (modifiers == 0)
        moveSelection(key, 1);
    else if (modifiers == Qt::SHIFT)
        moveSelectionToGrid(key, shiftGrid);
    else if (modifiers == Qt::CTRL)
        moveSelectionToGrid(key, controlGrid);
}

// pos() is the corner of the bounding rectangle, so that corner is aligned to the grid and the
// views share one offset instead of snapping one by one. At x 13, Control and Right give 10 - 3 =
// 7, ending at 20.
void RectTrackerWidget::moveSelectionToGrid(int key, int grid)
{
    if (m_pressed || !parentWidget())
        return;
    moveSelection(key, geometry::gridStep(key, pos(), grid));
}

void RectTrackerWidget::moveSelection(int key, int step)
{
    // Between a recorded press and its release the keys do nothing, so the two kinds of move do
    // not mix.
    if (m_pressed || !parentWidget())
        return;
    moveSelectedViews(geometry::keyOffset(key, step));
}

void RectTrackerWidget::moveSelectedViews(const QPoint& offset)
{
    for (const QPointer<BaseWidget>& view : guardedSelection()) {
        if (!view || !carriesViewId(view) || !view->moveOperationPossible(BaseWidget::MOUSE_INSIDE))
            continue;
        view->move(view->pos() + offset);
        if (view && isDockingView(view))
            view->handleDocking(offset, false);
    }
    fitToSelection();
    // The fit comes first, so the page's handler already finds the tracker at the new place; the
    // cursor is last, as the handler may change geometries.
    sendAdjustEvent();
    updateCursor();
}

} // namespace tovren::Quorvel
