#pragma once

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tovren::Quorvel::utils {
class IconSublabel;
} // namespace tovren::Quorvel::utils

namespace tovren::Quorvel::OverlayDialog {

// The form of the icon selection: the preview with its size, the file name with its load button,
// the scaling switch and the dialog buttons, built into the dialog itself.
class OverlayedIconSelectDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QLabel* sizeLabel = nullptr;
    QPushButton* loadButton = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* nameLabel = nullptr;
    QCheckBox* scaleCheck = nullptr;
    utils::IconSublabel* iconLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::OverlayDialog
