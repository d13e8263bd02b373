#include "gui/ui/src/Quorvel/OverlayDialog/FormRetranslation.h"

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::OverlayDialog {

void retranslateKeepingCallersTitle(OverlayedDialog* dialog,
                                    const std::function<void()>& retranslateForm)
{
    if (!dialog || !retranslateForm) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const QString callersTitle = dialog->windowTitle();
    retranslateForm();
    if (dialog->isTitleSet())
        dialog->setWindowTitle(callersTitle);
}

} // namespace tovren::Quorvel::OverlayDialog
