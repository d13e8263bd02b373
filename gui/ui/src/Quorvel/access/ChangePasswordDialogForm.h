#pragma once

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tovren::Quorvel::access {

// The form of the change-password dialog: three rows of label, hidden field and eye button (old
// password, new password, its confirmation) above the dialog buttons.
class ChangePasswordDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout_1 = nullptr;
    QLabel* labelOldPassword = nullptr;
    QLineEdit* editOldPassword = nullptr;
    QToolButton* toolOldPassword = nullptr;
    QWidget* horizontalLayoutWidget_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* labelNewPassword_1 = nullptr;
    QLineEdit* editNewPassword_1 = nullptr;
    QToolButton* toolNewPassword_1 = nullptr;
    QWidget* horizontalLayoutWidget_3 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* labelNewPassword_2 = nullptr;
    QLineEdit* editNewPassword_2 = nullptr;
    QToolButton* toolNewPassword_2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::access
