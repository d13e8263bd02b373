#pragma once

class QColorDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;
class QString;
class QWidget;

namespace tovren::Quorvel::OverlayDialog {

// The library's look of the toolkit's standard dialogs: its own widgets instead of the platform's,
// and controls large enough for the touch screen.
void adjustMessageBox(QMessageBox* box);
void adjustFileDialog(QFileDialog* dialog);
void adjustFontDialog(QFontDialog* dialog);
void adjustColorDialog(QColorDialog* dialog);

// The font adjustment of font dialogs: the dialog's own widgets get the point size, the font the
// operator is choosing stays as it was.
void setFontDialogPointSize(QWidget* widget, int pointSize);

// Adds the style on a line of its own to the widget's style sheet.
void appendStyleSheet(QWidget* widget, const QString& style);

} // namespace tovren::Quorvel::OverlayDialog
