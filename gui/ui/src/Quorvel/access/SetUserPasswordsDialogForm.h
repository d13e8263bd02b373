#pragma once

class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace tovren::Quorvel::access {

// The form of the set-passwords dialog: a table of the three password levels, each with a hidden
// field and an eye button, the "view all" switch and the OK and Cancel buttons.
class SetUserPasswordsDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* passwordsLabel = nullptr;
    QFrame* passwordsFrame = nullptr;
    QGridLayout* passwords = nullptr;
    QLabel* levelLabel = nullptr;
    QLabel* newLabel = nullptr;
    QLabel* viewNewLable = nullptr;
    QFrame* spaceFrame = nullptr;
    QLabel* operatorLabel = nullptr;
    QLineEdit* newOperatorEdit = nullptr;
    QLabel* expertLabel = nullptr;
    QLineEdit* newExpertEdit = nullptr;
    QLabel* administratorLabel = nullptr;
    QLineEdit* newAdministratorEdit = nullptr;
    QFrame* toolButtonsFrame = nullptr;
    QVBoxLayout* toolbuttons = nullptr;
    QFrame* frame1 = nullptr;
    QToolButton* toolViewOperator = nullptr;
    QFrame* frame2 = nullptr;
    QToolButton* toolViewExpert = nullptr;
    QFrame* frame3 = nullptr;
    QToolButton* toolViewAdministrator = nullptr;
    QCheckBox* viewAllCheckBox = nullptr;
    QFrame* line2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* fillLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace tovren::Quorvel::access
