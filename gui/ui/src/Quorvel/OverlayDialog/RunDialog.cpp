#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DialogAdjustments.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace tovren::Quorvel::OverlayDialog {

namespace {

int runModal(QDialog* dialog, FontAdjustFunction fontAdjust)
{
    if (fontAdjust)
        fontAdjust(dialog, dialogFontPointSize);
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog->exec();
}

// The one place where a standard dialog runs without overlay: its look and font are those the
// library's standard-dialog wrapper (StandardDialogAdjust) gives, and this call becomes that
// wrapper's exec() once the wrapper is in the tree.
template <typename Dialog>
int runStandardModal(Dialog* dialog, void (*adjust)(Dialog*), FontAdjustFunction fontAdjust)
{
    adjust(dialog);
    return runModal(dialog, fontAdjust);
}

template <typename Dialog>
int runStandard(Dialog* dialog, void (*adjust)(Dialog*), FontAdjustFunction fontAdjust)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    if (!isUsingKTRXOverlayDialogs())
        return runStandardModal(dialog, adjust, fontAdjust);
    DefaultDialogOverlay overlay(dialog);
    return overlay.exec();
}

} // namespace

int runDialog(OXMAWidgetDialog* dialog)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    if (!isUsingKTRXOverlayDialogs()) {
        dialog->setWindowModality(Qt::ApplicationModal);
        return dialog->exec();
    }
    DefaultDialogOverlay overlay(dialog);
    return overlay.exec();
}

int runDialog(QMessageBox* box)
{
    return runStandard(box, &adjustMessageBox, &setWidgetFontPointSize);
}

int runDialog(QFileDialog* dialog)
{
    return runStandard(dialog, &adjustFileDialog, &setWidgetFontPointSize);
}

int runDialog(QFontDialog* dialog)
{
    return runStandard(dialog, &adjustFontDialog, &setFontDialogPointSize);
}

int runDialog(QColorDialog* dialog)
{
    return runStandard(dialog, &adjustColorDialog, &setWidgetFontPointSize);
}

int runDialog(QDialog* dialog, FontAdjustFunction fontAdjust)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    if (!isUsingKTRXOverlayDialogs())
        return runModal(dialog, fontAdjust);
    DefaultDialogOverlay overlay(dialog, fontAdjust);
    return overlay.exec();
}

} // namespace tovren::Quorvel::OverlayDialog
