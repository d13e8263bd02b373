#pragma once

class QWidget;

namespace tovren::Quorvel::access {

class UserRightsDialog;

// The form of the user-rights overlay: the service-mode password dialog as its only child.
class UserRightsDialogOverlayForm
{
public:
    void setupUi(QWidget* overlay);
    void retranslateUi(QWidget* overlay);

    UserRightsDialog* userRightsDialog = nullptr;
};

} // namespace tovren::Quorvel::access
