#pragma once

class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace tovren::Quorvel {

// The form of the copy-page dialog: the target page with its range, whether to switch there
// afterwards, the warning that the target is overwritten, and the dialog buttons.
class PageCopyToDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* selectLayout = nullptr;
    QLabel* pageLabel = nullptr;
    QLineEdit* pageEdit = nullptr;
    QLabel* pageRangeLabel = nullptr;
    QHBoxLayout* switchLayout = nullptr;
    QCheckBox* switchCheckBox = nullptr;
    QFrame* line = nullptr;
    QHBoxLayout* warningLayout = nullptr;
    QLabel* warningLabel = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel
