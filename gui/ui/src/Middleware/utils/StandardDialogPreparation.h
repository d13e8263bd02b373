#pragma once

class QColorDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;
class QString;
class QWidget;

// The look the library gives the toolkit's standard dialogs: its own widgets instead of the
// platform's dialogs and minimum sizes that suit a touch screen. They sit below the overlay dialogs
// so that a standard dialog shown without overlay gets the same preparation as one shown inside the
// page.
namespace tovren::Quorvel::OverlayDialog {

// Adds the rule to the widget's style sheet, on a line of its own when the sheet holds rules.
void appendStyleSheet(QWidget* widget, const QString& rule);

// Wide push buttons of a fixed height.
void adjustMessageBox(QMessageBox* box);
// The toolkit's own read-only dialog with minimum heights for its line, combo and tool controls.
void adjustFileDialog(QFileDialog* dialog);
// The toolkit's own dialog with OK and Cancel, no size grip, and the message box's push buttons.
void adjustFontDialog(QFontDialog* dialog);
// The toolkit's own dialog with OK and Cancel and the message box's push buttons.
void adjustColorDialog(QColorDialog* dialog);

// The font adjustment of font dialogs: gives the dialog's widgets the point size like
// setWidgetFontPointSize, but keeps the font the operator has selected in a font dialog, which the
// dialog's own font must not change.
void adjustFontDialogFont(QWidget* widget, int pointSize);

} // namespace tovren::Quorvel::OverlayDialog
