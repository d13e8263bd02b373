/*
 * Serves the views' requests for menus and dialogs from the page's layer. One instance is
 * installed during static initialisation. Font, colour, file and library dialogs arrive ready made
 * and go straight to runDialog, while the border and icon dialogs are built here when the overlay
 * switch is on. For those two the caller's struct is copied into the dialog, the dialog runs, and
 * the struct is written back only when the result is 1.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayViewDialogRunner.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"

namespace tovren::Quorvel::OverlayDialog {

namespace {

// Views may open their menus and dialogs as soon as the library is loaded.
const bool installed = [] {
    // Runs as the initialiser of a constant, so no other code has to call it; the stored true only
    // gives the lambda something to return.
    ViewDialogRunner::install(std::make_unique<OverlayViewDialogRunner>());
    return true;
}();

void applyLook(OverlayedDialog* dialog, const QIcon& icon, const QString& title)
{
    // The test is for null, not for empty: a default QString() keeps the dialog's own title, while
    // QString("") replaces it with a blank one.
    if (!title.isNull())
        dialog->setDialogTitle(title);
    if (!icon.isNull())
        dialog->setWindowIcon(icon);
}

} // namespace

OverlayViewDialogRunner::OverlayViewDialogRunner() = default;

OverlayViewDialogRunner::~OverlayViewDialogRunner() = default;

std::unique_ptr<QMenu> OverlayViewDialogRunner::createContextMenu(QWidget* view, int pointSize)
{
    return std::make_unique<menu::DMenu>(pointSize, view);
}

QAction* OverlayViewDialogRunner::runContextMenu(QMenu* menu, const QPoint& globalPos)
{
    return menu::MenuRunner::exec(menu, globalPos);
}

int OverlayViewDialogRunner::runFontDialog(QFontDialog* dialog)
{
    return runDialog(dialog);
}

int OverlayViewDialogRunner::runColorDialog(QColorDialog* dialog)
{
    return runDialog(dialog);
}

int OverlayViewDialogRunner::runFileDialog(QFileDialog* dialog)
{
    return runDialog(dialog);
}

int OverlayViewDialogRunner::runLibraryDialog(OXMAWidgetDialog* dialog)
{
    return runDialog(dialog);
}

int OverlayViewDialogRunner::runBorderDialog(QWidget* parent, const QIcon& icon, const QString& title,
                                             BorderPen& pen)
{
    if (!isUsingKTRXOverlayDialogs())
        return ViewDialogRunner::runBorderDialog(parent, icon, title, pen);
    utils::GuardedDialog<OverlayedBorderDialog> dialog(parent);
    applyLook(dialog.get(), icon, title);
    dialog->setPenStyle(pen.penStyle);
    dialog->setCapStyle(pen.capStyle);
    dialog->setJoinStyle(pen.joinStyle);
    // A width outside 0 to 25 is refused and the answer ignored, so with 30 the spin box keeps its
    // earlier value.
    dialog->setWidth(pen.width);
    dialog->setColor(pen.colour);
    const int result = dialog.exec();
    if (result == 1)
        pen = BorderPen{dialog->penStyle(), dialog->capStyle(), dialog->joinStyle(), dialog->width(), dialog->color()};
    return result;
}

int OverlayViewDialogRunner::runIconDialog(QWidget* parent, const QIcon& icon, const QString& title,
                                           IconChoice& choice)
{
    // Decided before anything is built, so with the switch off the base class gets choice
    // untouched.
    if (!isUsingKTRXOverlayDialogs())
        return ViewDialogRunner::runIconDialog(parent, icon, title, choice);
    utils::GuardedDialog<OverlayedIconSelectDialog> dialog(parent);
    dialog->setIconScalable(choice.scalable);
    dialog->setIcon(choice.pixmap, choice.iconName);
    applyLook(dialog.get(), icon, title);
    const int result = dialog.exec();
    if (result == 1)
        choice = IconChoice{*dialog->icon(), dialog->iconName(), dialog->isIconScalable()};
    return result;
}

} // namespace tovren::Quorvel::OverlayDialog
