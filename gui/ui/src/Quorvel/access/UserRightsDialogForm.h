#pragma once

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace tovren::Quorvel::access {

// The form of the service-mode password dialog: the password row and the OK and Cancel row.
class UserRightsDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* spaceLabel = nullptr;
    QLineEdit* edPassword = nullptr;
    QToolButton* toolButton = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace tovren::Quorvel::access
