#pragma once

class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tovren::Quorvel::access {

// The form of the raise-access-level dialog: current and requested level, the password row and
// the dialog buttons in one grid.
class RaiseAccessLevelDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* currentTextLabel = nullptr;
    QLabel* currentValueLabel = nullptr;
    QLabel* newTextLabel = nullptr;
    QLabel* newValueLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* passwordLabel = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QToolButton* toolButton = nullptr;
    QFrame* line2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::access
