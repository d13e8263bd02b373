#include "gui/ui/src/Quorvel/access/UserRightsOptionsDialog.h"

#include "gui/ui/src/Quorvel/access/UserRightsOptionsDialogForm.h"

#include <QCheckBox>
#include <QComboBox>

namespace tovren::Quorvel::access {

UserRightsOptionsDialog::UserRightsOptionsDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<UserRightsOptionsDialogForm>())
{
    m_pForm->setupUi(this);
}

UserRightsOptionsDialog::~UserRightsOptionsDialog() = default;

bool UserRightsOptionsDialog::askForPasswordAfterStart() const
{
    return m_pForm->askForPasswordAfterStartCheckBox->isChecked();
}

void UserRightsOptionsDialog::setAskForPasswordAfterStart(bool ask)
{
    m_pForm->askForPasswordAfterStartCheckBox->setChecked(ask);
}

int UserRightsOptionsDialog::startUpAccessLevel() const
{
    return m_pForm->accessLevelAfterStartComboBox->currentIndex();
}

void UserRightsOptionsDialog::setStartUpAccessLevel(int level)
{
    QComboBox* levels = m_pForm->accessLevelAfterStartComboBox;
    if (level >= 0 && level < levels->count())
        levels->setCurrentIndex(level);
}

} // namespace tovren::Quorvel::access
