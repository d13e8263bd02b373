#pragma once

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

class QColorDialog;
class QDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;

namespace tovren::Quorvel {
class OXMAWidgetDialog;
} // namespace tovren::Quorvel

namespace tovren::Quorvel::OverlayDialog {

// Runs one of the library's dialogs the way the overlay switch (useKTRXOverlayDialogs) asks at
// this moment: inside the page through the page frame's overlay stack while it is on, else as an
// ordinary application-modal dialog at the library's dialog font size. Answers what the dialog's
// own modal run answers (a message box: its standard button); 0 for a null dialog, and, inside
// the page, 0 when no page frame runs it.
int runDialog(OXMAWidgetDialog* dialog);
int runDialog(QMessageBox* box);
int runDialog(QFileDialog* dialog);
int runDialog(QFontDialog* dialog);
int runDialog(QColorDialog* dialog);
// Any other dialog, brought to the point size by fontAdjust (none: left as it is).
int runDialog(QDialog* dialog, FontAdjustFunction fontAdjust);

} // namespace tovren::Quorvel::OverlayDialog
