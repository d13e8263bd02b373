#include "gui/ui/src/Quorvel/access/UserRightsDialogOverlay.h"

#include "gui/ui/src/Quorvel/access/UserRightsDialog.h"
#include "gui/ui/src/Quorvel/access/UserRightsDialogOverlayForm.h"

#include <QEvent>
#include <QKeyEvent>

namespace tovren::Quorvel::access {

UserRightsDialogOverlay::UserRightsDialogOverlay(QWidget* parent)
    : OverlayedDialog(parent)
    , m_pForm(std::make_unique<UserRightsDialogOverlayForm>())
{
    m_pForm->setupUi(this);
    // Drawn as an ordinary child inside the overlay, not as a window of its own.
    m_pForm->userRightsDialog->setWindowFlags(Qt::WindowFlags());
}

UserRightsDialogOverlay::~UserRightsDialogOverlay() = default;

void UserRightsDialogOverlay::setApplicationInterface(tovren::Application::ApplicationInterface* applicationInterface)
{
    m_pForm->userRightsDialog->setApplicationInterface(applicationInterface);
}

int UserRightsDialogOverlay::dialogResult() const
{
    return m_pForm->userRightsDialog->result();
}

QString UserRightsDialogOverlay::dialogTitle() const
{
    return m_pForm->userRightsDialog->windowTitle();
}

QIcon UserRightsDialogOverlay::dialogIcon() const
{
    return m_pForm->userRightsDialog->windowIcon();
}

bool UserRightsDialogOverlay::installKeyFilter(bool install)
{
    if (install && !connectKeys())
        return false;
    UserRightsDialog* dialog = m_pForm->userRightsDialog;
    filterKeysBelow(dialog, install);
    if (install)
        dialog->installEventFilter(this);
    else
        dialog->removeEventFilter(this);
    return true;
}

bool UserRightsDialogOverlay::connectKeys()
{
    return static_cast<bool>(connect(this, &UserRightsDialogOverlay::escapeKey, this, &UserRightsDialogOverlay::reject));
}

bool UserRightsDialogOverlay::doConnect(bool connect)
{
    return connectAcceptRejectToHost(connect);
}

void UserRightsDialogOverlay::rejectButton()
{
    m_pForm->userRightsDialog->on_btnCancel_clicked();
}

void UserRightsDialogOverlay::activateDialog()
{
    UserRightsDialog* dialog = m_pForm->userRightsDialog;
    dialog->setFocus(Qt::ActiveWindowFocusReason);
    deliverTab(dialog, false);
}

bool UserRightsDialogOverlay::eventFilter(QObject* watched, QEvent* event)
{
    UserRightsDialog* dialog = m_pForm->userRightsDialog;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            key->accept();
            dialog->on_btnCancel_clicked();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            key->accept();
            dialog->on_btnOk_clicked();
            return true;
        }
    }
    if (event->type() == QEvent::Close && watched == dialog) {
        event->accept();
        if (dialog->result() == UserRightsDialog::Cancelled)
            emit rejected();
        else
            emit accepted();
        return true;
    }
    return OverlayedDialog::eventFilter(watched, event);
}

void UserRightsDialogOverlay::reject()
{
    emit rejected();
}

} // namespace tovren::Quorvel::access
