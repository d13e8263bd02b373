#include "gui/ui/src/Quorvel/access/UserRightsDialog.h"

#include "gui/ui/src/Quorvel/access/UserRightsDialogForm.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/RightsManager.h"

#include <QLineEdit>

namespace tovren::Quorvel::access {

UserRightsDialog::UserRightsDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<UserRightsDialogForm>())
{
    m_pForm->setupUi(this);
}

UserRightsDialog::~UserRightsDialog() = default;

void UserRightsDialog::setApplicationInterface(tovren::Application::ApplicationInterface* applicationInterface)
{
    m_pApplicationInterface = applicationInterface;
}

void UserRightsDialog::reject()
{
    if (!m_loginTried)
        m_result = Cancelled;
    OXMAWidgetDialog::reject();
}

void UserRightsDialog::on_btnOk_clicked()
{
    tovren::Application::RightsManager* rights =
        m_pApplicationInterface ? m_pApplicationInterface->rightsManager() : nullptr;
    if (rights) {
        // As typed: whether blanks belong to the password is the rights manager's business.
        m_result = rights->loginAsServiceOrDeveloper(m_pForm->edPassword->text()) ? LoggedIn : NoLogin;
    }
    // The close that follows runs reject() in a modal run; it must keep this outcome.
    m_loginTried = true;
    close();
    m_loginTried = false;
}

void UserRightsDialog::on_btnCancel_clicked()
{
    m_result = Cancelled;
    close();
}

void UserRightsDialog::showPassword()
{
    m_pForm->edPassword->setEchoMode(QLineEdit::Normal);
}

void UserRightsDialog::hidePassword()
{
    m_pForm->edPassword->setEchoMode(QLineEdit::Password);
}

} // namespace tovren::Quorvel::access
