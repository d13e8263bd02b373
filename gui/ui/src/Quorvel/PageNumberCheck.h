#pragma once

#include <functional>

class QDialog;
class QIntValidator;
class QLineEdit;
class QMessageBox;
class QString;

namespace tovren::Quorvel {

// The page-number dialogs' check of their page field. True with the number in page; otherwise
// the field has the focus with its text selected and runWarning has run a warning box (with the
// dialog's title and icon) that gives the validator's range through message ("%1" bottom, "%2"
// top), and the dialog stays open.
bool checkPageNumber(QDialog* dialog, QLineEdit* edit, QIntValidator* validator, const QString& message,
                     const std::function<int(QMessageBox&)>& runWarning, int* page);

} // namespace tovren::Quorvel
