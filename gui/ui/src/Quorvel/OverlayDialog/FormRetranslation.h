#pragma once

#include <functional>

namespace tovren::Quorvel::OverlayDialog {

class OverlayedDialog;

// Sets a dialog's form texts again in the current language: a title the caller gave the dialog
// stays, only the form's own default title is translated anew.
void retranslateKeepingCallersTitle(OverlayedDialog* dialog,
                                    const std::function<void()>& retranslateForm);

} // namespace tovren::Quorvel::OverlayDialog
