#pragma once

class QDialogButtonBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace tovren::Quorvel::settings {

// The form of the page name dialog: the name field above the dialog buttons.
class PageNameDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QLineEdit* lineEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::settings
