#pragma once

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tovren::Quorvel::utils {

class IconSublabel;

// The form of the modal icon selection: the preview with its size, the file name with its load
// button, the scaling switch and the dialog buttons, built into the dialog itself.
class IconSelectDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    IconSublabel* iconLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QCheckBox* scaleCheck = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* loadButton = nullptr;
    QLineEdit* nameEdit = nullptr;
};

} // namespace tovren::Quorvel::utils
