/*
 * Runs a context menu through one replaceable function shared by the whole program, or through the
 * menu's own exec() when none is set; a null menu gives null.
 */
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"

#include <QMenu>

namespace tovren::Quorvel::menu {

namespace {

MenuRunner::Run& currentRun()
{
    static MenuRunner::Run run;
    return run;
}

} // namespace

QAction* MenuRunner::exec(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return nullptr;
    const Run& run = currentRun();
    return run ? run(menu, globalPos) : menu->exec(globalPos);
}

void MenuRunner::setRun(Run run)
{
    currentRun() = std::move(run);
}

} // namespace tovren::Quorvel::menu
