#include "tests/support/ModalDialogRun.h"

namespace tovren::test {

void ModalDialogRun::whenUsable(QWidget* dialog, std::function<void()> action)
{
    whenModalOnTop(dialog, std::move(action), &m_gaveUp);
}

} // namespace tovren::test
