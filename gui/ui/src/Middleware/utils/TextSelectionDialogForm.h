#pragma once

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace tovren::Quorvel::utils {

// The form of the text entry: a label and a one-line field above the dialog buttons, laid out in
// the dialog itself.
class TextSelectionDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelText = nullptr;
    QLineEdit* lineEdit = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* spacer = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::utils
