// The edit entries of a view's context menu: its border and its background.

#include "core/BaseWidget.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "core/ViewDialogRunner.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPointer>

namespace tovren::Quorvel {

namespace {

constexpr int contextMenuPointSize = 10;

} // namespace

bool BaseWidget::canEditAppearance() const
{
    return m_pController && m_pController->can(privileges::EditAppearance);
}

void BaseWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    ViewDialogRunner& runner = ViewDialogRunner::current();
    std::unique_ptr<QMenu> menu = runner.createContextMenu(this, contextMenuPointSize);
    addEditMenuEntries(menu.get(), false, false);
    const QPointer<BaseWidget> alive(this);
    QAction* chosen = runner.runContextMenu(menu.get(), event->globalPos());
    if (!alive) {
        // The menu went with the view.
        (void)menu.release();
        return;
    }
    handleBackgroundMenu(chosen);
}

void BaseWidget::addEditMenuEntries(QMenu* menu, bool separatorBefore, bool separatorAfter)
{
    if (!menu) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const bool enabled = canEditAppearance();
    if (separatorBefore)
        menu->addSeparator();
    QAction* border = menu->addAction(QIcon(QStringLiteral(":/userimg/border.ico")), tr("border ..."));
    border->setData(int(EDIT_BORDER_ENTRY));
    border->setEnabled(enabled);
    if (autoFillBackground()) {
        QAction* background = menu->addAction(QIcon(QStringLiteral(":/userimg/fill.ico")), tr("background ..."));
        background->setData(int(EDIT_BACKGROUND_ENTRY));
        background->setEnabled(enabled);
    } else {
        // A view that does not fill its background has none to keep.
        m_backgroundColor = Qt::transparent;
    }
    if (separatorAfter)
        menu->addSeparator();
}

void BaseWidget::handleBackgroundMenu(QAction* chosen)
{
    if (!chosen)
        return;
    const int entry = chosen->data().toInt();
    if (entry != EDIT_BORDER_ENTRY && entry != EDIT_BACKGROUND_ENTRY)
        return;
    if (!canEditAppearance()) {
        QUORVEL_DEBUG(getLogger(), "edit entry %d refused: the access level no longer allows it", entry);
        return;
    }
    if (entry == EDIT_BORDER_ENTRY) {
        int penStyle = m_framePenStyle;
        int capStyle = m_frameCapStyle;
        int joinStyle = m_frameJoinStyle;
        int width = m_frameWidth;
        QColor colour = m_frameColor;
        if (selectBorder(penStyle, capStyle, joinStyle, width, colour, QIcon(), QString()))
            adjustFrame(width, colour, penStyle, capStyle, joinStyle);
    } else {
        QColor colour = m_backgroundColor;
        if (selectColor(colour, QIcon(QStringLiteral(":/userimg/fill.ico")), tr("background color selection")))
            applyBackgroundColor(colour);
    }
    update();
}

} // namespace tovren::Quorvel
