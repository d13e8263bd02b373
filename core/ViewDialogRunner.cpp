/*
 * Runs the views' menus and dialogs modally and keeps the one runner they all go through. Callers
 * reach it by current(), and install() exchanges it. The font, colour and file dialogs share one
 * helper, while the border and icon dialogs are built here, preset, and passed to the virtual
 * runLibraryDialog(), so an override of that method governs them as well.
 */
#include "core/ViewDialogRunner.h"

#include "gui/ui/src/Middleware/utils/BorderDialog.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Middleware/utils/IconSelectDialog.h"
#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QIcon>
#include <QMenu>

namespace tovren::Quorvel {

namespace {

// Created on first use and never empty afterwards, because install() replaces null with a plain
// runner; current() can therefore dereference it unchecked.
std::unique_ptr<ViewDialogRunner>& installedRunner()
{
    static std::unique_ptr<ViewDialogRunner> runner = std::make_unique<ViewDialogRunner>();
    return runner;
}

// The caller's icon and title, each only when given.
void applyLook(QWidget* dialog, const QIcon& icon, const QString& title)
{
    // Tests for null, not for empty: an empty title that is not null still replaces the dialog's
    // own.
    if (!title.isNull())
        dialog->setWindowTitle(title);
    if (!icon.isNull())
        dialog->setWindowIcon(icon);
}

template <typename Dialog>
int runStandardDialog(Dialog* dialog)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    // The temporary adjuster lives until the end of this statement, so it is there for the whole
    // run of the dialog.
    return StandardDialogAdjust(dialog).exec();
}

} // namespace

ViewDialogRunner::ViewDialogRunner() = default;

ViewDialogRunner::~ViewDialogRunner() = default;

ViewDialogRunner& ViewDialogRunner::current()
{
    return *installedRunner();
}

std::unique_ptr<ViewDialogRunner> ViewDialogRunner::install(std::unique_ptr<ViewDialogRunner> runner)
{
    if (!runner)
        runner = std::make_unique<ViewDialogRunner>();
    // After the swap the parameter holds the previous runner. A caller that drops the returned
    // pointer destroys it, and references obtained earlier from current() end with it.
    installedRunner().swap(runner);
    return runner;
}

// The menu is a child of the view and also owned by the returned pointer, so the pointer must be
// released before the view is destroyed.
std::unique_ptr<QMenu> ViewDialogRunner::createContextMenu(QWidget* view, int pointSize)
{
    auto menu = std::make_unique<QMenu>(view);
    QFont font = menu->font();
    font.setPointSize(pointSize);
    menu->setFont(font);
    return menu;
}

QAction* ViewDialogRunner::runContextMenu(QMenu* menu, const QPoint& globalPos)
{
    if (!menu) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    return menu->exec(globalPos);
}

int ViewDialogRunner::runFontDialog(QFontDialog* dialog)
{
    return runStandardDialog(dialog);
}

int ViewDialogRunner::runColorDialog(QColorDialog* dialog)
{
    return runStandardDialog(dialog);
}

int ViewDialogRunner::runFileDialog(QFileDialog* dialog)
{
    return runStandardDialog(dialog);
}

int ViewDialogRunner::runLibraryDialog(OXMAWidgetDialog* dialog)
{
    // Null is logged and answered with 0, the same value as a rejected dialog, so callers need no
    // separate case.
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    // The dialog's own run brings it to the library's dialog font size.
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog->exec();
}

int ViewDialogRunner::runBorderDialog(QWidget* parent, const QIcon& icon, const QString& title, BorderPen& pen)
{
    utils::GuardedDialog<utils::BorderDialog> dialog(parent);
    applyLook(dialog.get(), icon, title);
    dialog->setLineStyle(pen.penStyle);
    dialog->setCapStyle(pen.capStyle);
    dialog->setJoinStyle(pen.joinStyle);
    dialog->setWidth(pen.width);
    dialog->setColor(pen.colour);
    const int result = dialog.answer(runLibraryDialog(dialog.get()));
    // The pen is written only on acceptance; after any other result the caller's values stand as
    // they were.
    if (result == QDialog::Accepted)
        pen = BorderPen{dialog->lineStyle(), dialog->capStyle(), dialog->joinStyle(), dialog->width(), dialog->color()};
    return result;
}

int ViewDialogRunner::runIconDialog(QWidget* parent, const QIcon& icon, const QString& title, IconChoice& choice)
{
    utils::GuardedDialog<utils::IconSelectDialog> dialog(parent);
    dialog->setScaled(choice.scalable);
    dialog->setIcon(choice.pixmap, choice.iconName);
    applyLook(dialog.get(), icon, title);
    const int result = dialog.answer(runLibraryDialog(dialog.get()));
    // The pixmap is copied out of the dialog here, while the dialog still exists; it goes away
    // when this method returns.
    if (result == QDialog::Accepted)
        choice = IconChoice{*dialog->pixmap(), dialog->iconName(), dialog->isScaled()};
    return result;
}

} // namespace tovren::Quorvel
