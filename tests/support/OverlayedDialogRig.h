#pragma once

#include "tests/support/OverlayDialogRun.h"

#include <QPointer>

namespace tovren::test {

// A dialog as a caller inside the page runs it: built with a parent in the page once the frame is
// shown, hidden until it runs, its steps driven by the run.
template <class DialogT>
struct OverlayedDialogRig : OverlayDialogRun
{
    using Dialog = DialogT;
    using OverlayDialogRun::OverlayDialogRun;

    // Shows the frame and builds the dialog; false when the frame never came on screen.
    bool start()
    {
        if (!OverlayDialogRun::start())
            return false;
        dialog = new Dialog(page());
        dialog->hide();
        return true;
    }

    QPointer<Dialog> dialog;
};

} // namespace tovren::test
