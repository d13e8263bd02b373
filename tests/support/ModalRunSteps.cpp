#include "tests/support/ModalRunSteps.h"

#include <QDialog>

namespace tovren::test {

void rejectModalDialogs()
{
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
}

void whenModalOnTop(QWidget* dialog, std::function<void()> action, bool* gaveUp)
{
    whenReady(
        dialog,
        [dialog]() { return dialog->isVisible() && QApplication::activeModalWidget() == dialog; },
        action,
        [gaveUp]() {
            *gaveUp = true;
            rejectModalDialogs();
        });
}

} // namespace tovren::test
