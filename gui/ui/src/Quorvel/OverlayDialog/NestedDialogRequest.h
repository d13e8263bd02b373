#pragma once

#include <QPointer>

class QDialog;

namespace tovren::Quorvel::OverlayDialog {

class DefaultDialogOverlay;
class OverlayedDialog;

// A further dialog that an overlay dialog has its host run on top of itself: the dialog wrapped in
// a default overlay, held from the moment it is asked for until the host reports its end, and told
// apart from other requests by an id of its own.
class NestedDialogRequest
{
public:
    explicit NestedDialogRequest(int id);
    ~NestedDialogRequest();
    NestedDialogRequest(const NestedDialogRequest&) = delete;
    NestedDialogRequest& operator=(const NestedDialogRequest&) = delete;

    int id() const { return m_id; }
    bool isPending() const { return m_pOverlay != nullptr; }
    // The wrapped dialog of the pending request, null without one.
    QDialog* dialog() const;

    // Wraps the dialog and holds both until end(); the overlay to hand to the host. A request
    // still pending is a fault of the caller and is dropped first.
    DefaultDialogOverlay* start(DefaultDialogOverlay* overlay, QDialog* dialog);

    // The host's question whether the dialog pauses for the request with that id: true only for
    // the pending one. Any other question is a fault, and a pending request is then dropped.
    bool pauseFor(int id);
    // Whether the host's report of an ended nested dialog is about the pending request; a fault
    // otherwise.
    bool isReportFor(int id) const;
    // Ends the pending request: deletes its overlay, and the dialog too with deleteDialog.
    void end(bool deleteDialog);

    // Wires the dialog to its host overlay for a run, in the order the host relies on, or removes
    // that wiring: accepted() to accept(), the request signal to dialogRequest(), the host's
    // requestPause() and resultDialog() to pauseForRequest() and dialogResult(), rejected() to
    // reject(). A failed connection undoes the others and answers false.
    static bool connectHost(OverlayedDialog* dialog, const char* requestSignal, bool connect,
                            bool& connected);

private:
    const int m_id;
    DefaultDialogOverlay* m_pOverlay = nullptr;
    // Guarded: the nested dialog is a child of the requesting dialog and may go first.
    QPointer<QDialog> m_pDialog;
};

} // namespace tovren::Quorvel::OverlayDialog
