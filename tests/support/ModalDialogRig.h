#pragma once

#include "tests/support/ModalDialogRun.h"

#include <QWidget>

namespace tovren::test {

// A modal dialog as the widget base runs it: a child of the view it edits, run by exec(), its
// steps driven by the run.
template <class DialogT>
struct ModalDialogRig : ModalDialogRun
{
    using Dialog = DialogT;

    QWidget view;
    Dialog* dialog = new Dialog(&view);
};

} // namespace tovren::test
