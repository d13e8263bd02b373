/*
 * Turns the two buttons into the dialog's result. No connect is written out: setupUi calls
 * connectSlotsByName, which matches each on_..._clicked slot to the button with that object name.
 */
#include "gui/ui/src/Quorvel/access/ResetUserRightsDialog.h"

#include "gui/ui/src/Quorvel/access/ResetUserRightsDialogForm.h"

#include <QPushButton>

namespace tovren::Quorvel::access {

ResetUserRightsDialog::ResetUserRightsDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<ResetUserRightsDialogForm>())
{
    m_pForm->setupUi(this);
}

ResetUserRightsDialog::~ResetUserRightsDialog() = default;

void ResetUserRightsDialog::setResetButtonText(const QString& text)
{
    m_pForm->btnResetServiceMode->setText(text);
}

// Renaming this slot or the button's object name breaks the connection.
void ResetUserRightsDialog::on_btnResetServiceMode_clicked()
{
    accept();
}

void ResetUserRightsDialog::on_btnCancel_clicked()
{
    reject();
}

} // namespace tovren::Quorvel::access
