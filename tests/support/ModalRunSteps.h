#pragma once

#include "tests/support/OverlayRunSteps.h"

#include <QApplication>
#include <QWidget>

#include <functional>

namespace tovren::test {

// Rejects every modal dialog that runs, innermost first, so that a test whose step found nothing
// to act on ends its runs and reports the failure.
void rejectModalDialogs();

// Runs the action once the dialog is the modal window the operator works in: shown and on top of
// the modal stack, so that a step never lands while a nested dialog above it still runs. Without
// that within the passes of whenReady it sets *gaveUp and rejects every modal dialog.
void whenModalOnTop(QWidget* dialog, std::function<void()> action, bool* gaveUp);

// The same for the first dialog of that class below the root, handed to the action.
template <typename Dialog>
void whenNestedOnTop(QWidget* root, std::function<void(Dialog*)> action, bool* gaveUp)
{
    whenReady(
        root,
        [root]() {
            auto* nested = usableWidget<Dialog>(root);
            return nested && QApplication::activeModalWidget() == nested;
        },
        [root, action]() { action(usableWidget<Dialog>(root)); },
        [gaveUp]() {
            *gaveUp = true;
            rejectModalDialogs();
        });
}

} // namespace tovren::test
