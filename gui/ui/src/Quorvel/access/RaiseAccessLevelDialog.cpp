/*
 * Shows the current and the requested access level and holds the typed password for the caller.
 * The form must be set up first, since the constructor then writes the level names into its
 * labels. The eye button switches the field between readable and masked through the two slots.
 */
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialog.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialogForm.h"
#include "platform/application/RightsManager.h"

#include <QLabel>
#include <QLineEdit>

namespace tovren::Quorvel::access {

using tovren::Application::RightsManager;

RaiseAccessLevelDialog::RaiseAccessLevelDialog(int newLevel, QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<RaiseAccessLevelDialogForm>())
{
    m_pForm->setupUi(this);
    if (RightsManager* rights = GuiController::rightsManagerFromObject(parent)) {
        m_pForm->currentValueLabel->setText(rights->accessLevelName(rights->accessLevel()));
        // The cast accepts any int, so the caller must pass a value of RightsManager::AccessLevel.
        m_pForm->newValueLabel->setText(rights->accessLevelName(RightsManager::AccessLevel(newLevel)));
    }
}

RaiseAccessLevelDialog::~RaiseAccessLevelDialog() = default;

QString RaiseAccessLevelDialog::password() const
{
    return m_pForm->passwordEdit->text();
}

void RaiseAccessLevelDialog::showPassword()
{
    m_pForm->passwordEdit->setEchoMode(QLineEdit::Normal);
}

void RaiseAccessLevelDialog::hidePassword()
{
    m_pForm->passwordEdit->setEchoMode(QLineEdit::Password);
}

} // namespace tovren::Quorvel::access
