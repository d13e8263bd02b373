#pragma once

#include "tests/support/ModalRunSteps.h"

#include <QAbstractButton>

#include <functional>

namespace tovren::test {

// Drives a modal dialog from inside its run: each step once the dialog is on top of the modal
// stack, a nested dialog answered once it is on top. A step that finds nothing to act on gives up
// and rejects every modal dialog, so that the test ends its runs and reports it.
class ModalDialogRun
{
public:
    void whenUsable(QWidget* dialog, std::function<void()> action);
    // Clicks the opener, which runs the nested dialog modally, and answers that dialog once it is
    // on top; the click returns when the nested run has ended.
    template <typename Nested>
    void openNested(QWidget* dialog, QAbstractButton* opener, std::function<void(Nested*)> answer)
    {
        whenNestedOnTop<Nested>(dialog, std::move(answer), &m_gaveUp);
        opener->click();
    }
    bool gaveUp() const { return m_gaveUp; }

private:
    bool m_gaveUp = false;
};

} // namespace tovren::test
