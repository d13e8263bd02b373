#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace tovren::Quorvel::access {

// The form of the reset dialog: a strip of the reset and the cancel button.
class ResetUserRightsDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* btnResetServiceMode = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace tovren::Quorvel::access
