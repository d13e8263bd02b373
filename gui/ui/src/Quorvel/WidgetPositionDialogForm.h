#pragma once

class QDialogButtonBox;
class QLabel;
class QWidget;

namespace tovren::Quorvel::utils {
class ValidatorSpinBox;
} // namespace tovren::Quorvel::utils

namespace tovren::Quorvel {

// The form of the position dialog: left and top in the first row, width and height in the second,
// each label with its field, above the dialog buttons.
class WidgetPositionDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QLabel* labelLeft = nullptr;
    QLabel* labelTop = nullptr;
    QLabel* labelHeight = nullptr;
    QLabel* labelWidth = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    utils::ValidatorSpinBox* inputLeft = nullptr;
    utils::ValidatorSpinBox* inputTop = nullptr;
    utils::ValidatorSpinBox* inputWidth = nullptr;
    utils::ValidatorSpinBox* inputHeight = nullptr;
};

} // namespace tovren::Quorvel
