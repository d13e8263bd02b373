#pragma once

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

namespace tovren::Quorvel::menu {

// Runs the library's context menus (the page's own and the edit-mode menu). A menu runs an event
// loop of its own until the operator chooses or leaves; a test puts in a run that looks at the built
// menu and picks an entry at once.
class MenuRunner
{
public:
    using Run = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;

    MenuRunner() = delete;

    // Runs the menu at the global position; the chosen entry, whose command has run by then, or null
    // when none was chosen.
    static QAction* exec(QMenu* menu, const QPoint& globalPos);
    // An empty function restores the menu's own run.
    static void setRun(Run run);
};

} // namespace tovren::Quorvel::menu
