#include "tests/support/ChoosingMenuRun.h"

#include "gui/ui/src/Quorvel/menu/MenuRunner.h"

#include <QAction>
#include <QMenu>

namespace tovren::test {

using tovren::Quorvel::menu::MenuRunner;

ChoosingMenuRun::ChoosingMenuRun(int choice, std::function<void()> meanwhile)
{
    MenuRunner::setRun([this, choice, meanwhile](QMenu* menu, const QPoint& at) -> QAction* {
        ++runs;
        globalPos = at;
        styleSheet = menu->parentWidget() ? menu->parentWidget()->styleSheet() : QString();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt());
            if (action->data().toInt() == choice)
                chosen = action;
        }
        if (meanwhile)
            meanwhile();
        return chosen;
    });
}

ChoosingMenuRun::~ChoosingMenuRun()
{
    MenuRunner::setRun({});
}

} // namespace tovren::test
