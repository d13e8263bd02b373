#pragma once

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tovren::Quorvel {

// The form of the page selection dialog: the page field between its label and the range label,
// above the dialog buttons.
class PageSelectDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QLabel* labelPage = nullptr;
    QLineEdit* editPage = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QLabel* labelPagesRange = nullptr;
};

} // namespace tovren::Quorvel
