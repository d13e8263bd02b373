/*
 * Runs the three password fields and lets OK close the dialog only if the new password and its
 * confirmation are identical. setupUi creates the fields and wires the buttons: OK reaches
 * accept(), and each eye button runs a show slot when pressed and the matching hide slot when
 * released. The typed texts are held in the fields alone, so the caller has to read them while the
 * dialog still exists.
 */
#include "gui/ui/src/Quorvel/access/ChangePasswordDialog.h"

#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/access/ChangePasswordDialogForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

namespace tovren::Quorvel::access {

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<ChangePasswordDialogForm>())
{
    m_pForm->setupUi(this);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    m_pForm.reset();
}

void ChangePasswordDialog::disableOldPassword()
{
    if (isVisible())
        return;
    // The row is greyed out but stays in place, and oldPassword() still reads its field, which is
    // empty if nothing was entered.
    m_pForm->editOldPassword->setEnabled(false);
    m_pForm->toolOldPassword->setEnabled(false);
    m_pForm->labelOldPassword->setEnabled(false);
}

QString ChangePasswordDialog::oldPassword() const
{
    return m_pForm->editOldPassword->text();
}

QString ChangePasswordDialog::newPassword() const
{
    return m_pForm->editNewPassword_1->text();
}

void ChangePasswordDialog::accept()
{
    const QString typed = m_pForm->editNewPassword_1->text();
    const QString repeated = m_pForm->editNewPassword_2->text();
    // The box goes with this dialog, and this dialog with the page, which may go while the box runs.
    utils::GuardedDialog<QMessageBox> box(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    box->setWindowIcon(windowIcon());
    box->setProperty("frameSpec", QStringLiteral("warning"));
    // The comparison is exact, including case and blanks: "abc" and "abc " differ, while two empty
    // fields are equal.
    if (typed == repeated) {
        OXMAWidgetDialog::accept();
        return;
    }
    // The field is prepared before the box runs, because this dialog may be gone when execDialog
    // returns. For the same reason nothing after that call touches a member.
    m_pForm->editNewPassword_2->setFocus(Qt::TabFocusReason);
    m_pForm->editNewPassword_2->selectAll();
    box->setText(tr("Confirmed password does not match."));
    execDialog(*box.get());
}

void ChangePasswordDialog::showOldPassword()
{
    m_pForm->editOldPassword->setEchoMode(QLineEdit::Normal);
}

void ChangePasswordDialog::hideOldPassword()
{
    m_pForm->editOldPassword->setEchoMode(QLineEdit::Password);
}

void ChangePasswordDialog::showNewPassword()
{
    m_pForm->editNewPassword_1->setEchoMode(QLineEdit::Normal);
}

void ChangePasswordDialog::hideNewPassword()
{
    m_pForm->editNewPassword_1->setEchoMode(QLineEdit::Password);
}

void ChangePasswordDialog::showNewPasswordRepeat()
{
    m_pForm->editNewPassword_2->setEchoMode(QLineEdit::Normal);
}

void ChangePasswordDialog::hideNewPasswordRepeat()
{
    m_pForm->editNewPassword_2->setEchoMode(QLineEdit::Password);
}

} // namespace tovren::Quorvel::access
