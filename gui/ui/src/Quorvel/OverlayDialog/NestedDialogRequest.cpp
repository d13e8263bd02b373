#include "gui/ui/src/Quorvel/OverlayDialog/NestedDialogRequest.h"

#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QDialog>

#include <array>

namespace tovren::Quorvel::OverlayDialog {

NestedDialogRequest::NestedDialogRequest(int id)
    : m_id(id)
{
}

NestedDialogRequest::~NestedDialogRequest()
{
    end(true);
}

QDialog* NestedDialogRequest::dialog() const
{
    return m_pOverlay ? m_pDialog.data() : nullptr;
}

DefaultDialogOverlay* NestedDialogRequest::start(DefaultDialogOverlay* overlay, QDialog* dialog)
{
    if (isPending()) {
        QUORVEL_WARN_FAILED_CHECK();
        end(true);
    }
    m_pOverlay = overlay;
    m_pDialog = dialog;
    return m_pOverlay;
}

bool NestedDialogRequest::pauseFor(int id)
{
    if (isPending() && id == m_id)
        return true;
    QUORVEL_WARN_FAILED_CHECK();
    end(true);
    return false;
}

bool NestedDialogRequest::isReportFor(int id) const
{
    if (isPending() && id == m_id)
        return true;
    QUORVEL_WARN_FAILED_CHECK();
    return false;
}

void NestedDialogRequest::end(bool deleteDialog)
{
    delete m_pOverlay;
    m_pOverlay = nullptr;
    if (deleteDialog)
        delete m_pDialog.data();
    m_pDialog = nullptr;
}

bool NestedDialogRequest::connectHost(OverlayedDialog* dialog, const char* requestSignal,
                                      bool connect, bool& connected)
{
    OverlayDialogWidget* host = dialog ? dialog->hostOverlay() : nullptr;
    if (!host) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    struct Link
    {
        const QObject* sender;
        const char* signal;
        const QObject* receiver;
        const char* method;
    };
    const std::array<Link, 5> links{{
        {dialog, SIGNAL(accepted()), host, SLOT(accept())},
        {dialog, requestSignal, host, SLOT(dialogRequest(tovren::Quorvel::OverlayDialog::OverlayedDialog*,int))},
        {host, SIGNAL(requestPause(int,bool&)), dialog, SLOT(pauseForRequest(int,bool&))},
        {host, SIGNAL(resultDialog(int)), dialog, SLOT(dialogResult(int))},
        {dialog, SIGNAL(rejected()), host, SLOT(reject())},
    }};
    if (!connect) {
        if (connected) {
            for (const Link& link : links)
                QObject::disconnect(link.sender, link.signal, link.receiver, link.method);
            connected = false;
        }
        return true;
    }
    if (connected)
        return true;
    for (const Link& link : links) {
        if (!QObject::connect(link.sender, link.signal, link.receiver, link.method)) {
            QUORVEL_WARN_FAILED_CHECK();
            connected = true;
            connectHost(dialog, requestSignal, false, connected);
            return false;
        }
    }
    connected = true;
    return true;
}

} // namespace tovren::Quorvel::OverlayDialog
