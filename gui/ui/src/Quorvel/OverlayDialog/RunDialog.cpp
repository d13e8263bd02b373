/*
 * Sends each dialog down one of two paths: an overlay inside the page, or an ordinary modal run.
 * The overloads check for null first, then ask the overlay switch on every call, so a changed
 * switch takes effect with the next dialog. The four standard dialogs share runStandard(), while
 * the other two overloads carry their own modal branch.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace tovren::Quorvel::OverlayDialog {

namespace {

int runModal(QDialog* dialog, FontAdjustFunction fontAdjust)
{
    // The font is adjusted before exec(), so the dialog already appears at its final size.
    if (fontAdjust)
        fontAdjust(dialog, dialogFontPointSize);
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog->exec();
}

// A standard dialog without overlay runs through the library's standard-dialog wrapper, which gives
// it the same look and font as inside the page.
template <typename Dialog>
int runStandard(Dialog* dialog)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    if (!isUsingKTRXOverlayDialogs())
        return StandardDialogAdjust(dialog).exec();
    // A local object is enough, because exec() returns only after the run, when the result is
    // known.
    DefaultDialogOverlay overlay(dialog);
    return overlay.exec();
}

} // namespace

// Takes no font function, unlike the QDialog overload.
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
    return runStandard(box);
}

int runDialog(QFileDialog* dialog)
{
    return runStandard(dialog);
}

int runDialog(QFontDialog* dialog)
{
    return runStandard(dialog);
}

int runDialog(QColorDialog* dialog)
{
    return runStandard(dialog);
}

// The overload is picked by the pointer's static type and the second argument: a QMessageBox
// passed together with a font function lands here and not in runStandard().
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
