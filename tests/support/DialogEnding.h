#pragma once

class QWidget;

namespace tovren::test {

// How the operator ends a running dialog: a button of its box named "buttonBox", Escape, or the
// window closed.
enum class DialogEnding {
    Ok,
    Cancel,
    Escape,
    CloseWindow,
};

// Ends the dialog as the operator does; Escape is pressed in the given control, which holds the
// focus as the operator's typing would.
void endDialog(QWidget* dialog, DialogEnding ending, QWidget* escapeTarget);

} // namespace tovren::test
