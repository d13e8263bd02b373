#include "gui/ui/src/Quorvel/access/UserRightsDialogOverlayForm.h"

#include "gui/ui/src/Quorvel/access/UserRightsDialog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariant>

namespace tovren::Quorvel::access {

void UserRightsDialogOverlayForm::setupUi(QWidget* overlay)
{
    if (overlay->objectName().isEmpty())
        overlay->setObjectName(QStringLiteral("UserRightsDialogOverlay"));
    overlay->resize(400, 139);
    // Matches none of the frame's colours, so the title bar stays grey.
    overlay->setProperty("frameSpec", QStringLiteral("regular"));
    userRightsDialog = new UserRightsDialog(overlay);
    userRightsDialog->setObjectName(QStringLiteral("userRightsDialog"));
    userRightsDialog->setGeometry(QRect(0, 0, 400, 139));
    retranslateUi(overlay);
    QMetaObject::connectSlotsByName(overlay);
}

void UserRightsDialogOverlayForm::retranslateUi(QWidget* overlay)
{
    overlay->setWindowTitle(QCoreApplication::translate("UserRightsDialogOverlay", "UserRightsDialogOverlay"));
}

} // namespace tovren::Quorvel::access
