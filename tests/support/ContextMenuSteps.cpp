#include "tests/support/ContextMenuSteps.h"

#include "gui/ui/src/Quorvel/menu/MenuRunner.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace tovren::test {

QStringList describeEntries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        QString entry = QStringLiteral("%1|%2|%3")
                            .arg(action->text(), action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                            .arg(action->data().toInt());
        if (action->isCheckable())
            entry += action->isChecked() ? QStringLiteral("|checked") : QStringLiteral("|unchecked");
        entries << entry;
    }
    return entries;
}

QAction* entryWithData(const QMenu& menu, int data)
{
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->data().toInt() == data)
            return action;
    }
    return nullptr;
}

void openContextMenu(QWidget* view)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &event);
}

QStringList chooseFromContextMenu(QWidget* view, int data)
{
    QStringList entries;
    tovren::Quorvel::menu::MenuRunner::setRun([&entries, data](QMenu* menu, const QPoint&) -> QAction* {
        entries = describeEntries(*menu);
        QAction* chosen = entryWithData(*menu, data);
        return chosen && chosen->isEnabled() ? chosen : nullptr;
    });
    openContextMenu(view);
    tovren::Quorvel::menu::MenuRunner::setRun({});
    return entries;
}

} // namespace tovren::test
