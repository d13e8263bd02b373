#include "gui/ui/src/Quorvel/RectTrackerWidget.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/RectTrackerGeometry.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel {

namespace geometry = rectTrackerGeometry;

namespace {

constexpr int shiftGrid = 5;
constexpr int controlGrid = 10;

} // namespace

const QVector<int>& RectTrackerWidget::arrowKeyCodes()
{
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

void RectTrackerWidget::handleKey(int code)
{
    if (m_selection.isEmpty() || !m_pController || !mayMoveViews("arrow key"))
        return;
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

void RectTrackerWidget::moveSelectionToGrid(int key, int grid)
{
    if (m_pressed || !parentWidget())
        return;
    moveSelection(key, geometry::gridStep(key, pos(), grid));
}

void RectTrackerWidget::moveSelection(int key, int step)
{
    if (m_pressed || !parentWidget())
        return;
    const QPoint offset = geometry::keyOffset(key, step);
    for (const QPointer<BaseWidget>& view : guardedSelection()) {
        if (!view || !carriesViewId(view) || !view->moveOperationPossible(BaseWidget::MOUSE_INSIDE))
            continue;
        view->move(view->pos() + offset);
        if (view && view->property("dockingWidget").isValid())
            view->handleDocking(offset, false);
    }
    fitToSelection();
    sendAdjustEvent();
    updateCursor();
}

} // namespace tovren::Quorvel
