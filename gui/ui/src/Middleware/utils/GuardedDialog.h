#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace tovren::Quorvel::utils {

// One question to the operator in a dialog over a view, the page or another dialog, or in a context
// menu whose entries act inside its loop. The dialog runs a nested event loop, and in that loop its
// parent may be deleted (a page switch, a device that leaves the network) and take its children
// along: a dialog on the caller's stack would then be freed a second time, and its answer would be
// read from freed memory and written into a caller that is gone. So the dialog lives on the heap,
// held weakly: it dies with its parent or with this holder, whichever comes first, and a run's
// answer counts only when the dialog and the parent it was made for both came through the run.
// Every dialog of the library that the operator answers from a view or the page is held this way.
template <typename Dialog>
class GuardedDialog
{
public:
    // Builds the dialog from the arguments of its own constructor, its parent among them.
    template <typename... Args>
    explicit GuardedDialog(Args&&... args)
        : m_pDialog(new Dialog(std::forward<Args>(args)...))
        , m_pParent(m_pDialog->parentWidget())
        , m_hadParent(m_pParent != nullptr)
    {
    }

    ~GuardedDialog() { delete m_pDialog.data(); }

    GuardedDialog(const GuardedDialog&) = delete;
    GuardedDialog& operator=(const GuardedDialog&) = delete;

    // The dialog, null once it is gone.
    Dialog* get() const { return m_pDialog.data(); }
    Dialog* operator->() const { return m_pDialog.data(); }

    // Whether the dialog and the parent it was made with both still exist.
    bool survived() const { return m_pDialog && (!m_hadParent || m_pParent); }

    // What a run of the dialog answered, passed on as it is; QDialog::Rejected when the dialog or
    // its parent went away during the run, so that nothing is read from the dialog afterwards nor
    // handed back to its caller. Written around the run: dialog.answer(run(dialog.get())).
    int answer(int runResult) const { return survived() ? runResult : int(QDialog::Rejected); }

    // The dialog's own modal run, answered as above.
    int exec() { return answer(m_pDialog ? m_pDialog->exec() : int(QDialog::Rejected)); }

private:
    QPointer<Dialog> m_pDialog;
    QPointer<QWidget> m_pParent;
    bool m_hadParent = false;
};

} // namespace tovren::Quorvel::utils
