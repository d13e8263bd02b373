/*
 * Collects new passwords for three access levels in masked fields, which can be made readable one
 * by one or all together. The caller asks for each password by its level number after the dialog
 * has run; nothing is checked or stored here.
 */
#include "gui/ui/src/Quorvel/access/SetUserPasswordsDialog.h"

#include "gui/ui/src/Quorvel/access/SetUserPasswordsDialogForm.h"

#include <QLineEdit>
#include <QToolButton>

namespace tovren::Quorvel::access {

SetUserPasswordsDialog::SetUserPasswordsDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<SetUserPasswordsDialogForm>())
{
    m_pForm->setupUi(this);
}

SetUserPasswordsDialog::~SetUserPasswordsDialog() = default;

// Blanks at both ends are dropped, so " ab " gives "ab" and a field with blanks only gives an
// empty text. A level outside 1 to 3 also gives an empty text, so the caller cannot tell it from
// an empty field.
QString SetUserPasswordsDialog::newPassword(int level) const
{
    switch (level) {
    case 1:
        return m_pForm->newOperatorEdit->text().trimmed();
    case 2:
        return m_pForm->newExpertEdit->text().trimmed();
    case 3:
        return m_pForm->newAdministratorEdit->text().trimmed();
    default:
        return QString();
    }
}

void SetUserPasswordsDialog::viewNewOperator()
{
    m_pForm->newOperatorEdit->setEchoMode(QLineEdit::Normal);
}

void SetUserPasswordsDialog::viewNewExpert()
{
    m_pForm->newExpertEdit->setEchoMode(QLineEdit::Normal);
}

void SetUserPasswordsDialog::viewNewAdministrator()
{
    m_pForm->newAdministratorEdit->setEchoMode(QLineEdit::Normal);
}

void SetUserPasswordsDialog::hideNewOperator()
{
    m_pForm->newOperatorEdit->setEchoMode(QLineEdit::Password);
}

void SetUserPasswordsDialog::hideNewExpert()
{
    m_pForm->newExpertEdit->setEchoMode(QLineEdit::Password);
}

void SetUserPasswordsDialog::hideNewAdministrator()
{
    m_pForm->newAdministratorEdit->setEchoMode(QLineEdit::Password);
}

// Sets all fields to one state, whatever the single view and hide slots did before.
void SetUserPasswordsDialog::viewAllToggle(bool on)
{
    const QLineEdit::EchoMode mode = on ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit* edit : {m_pForm->newOperatorEdit, m_pForm->newExpertEdit, m_pForm->newAdministratorEdit})
        edit->setEchoMode(mode);
    // The single-field buttons are off while everything is shown, since a hide slot run then would
    // mask one field and leave the others readable.
    for (QToolButton* eye : {m_pForm->toolViewOperator, m_pForm->toolViewExpert, m_pForm->toolViewAdministrator})
        eye->setEnabled(!on);
}

} // namespace tovren::Quorvel::access
