#pragma once

#include "gui/ui/src/Middleware/utils/BorderPenOptions.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace tovren::Quorvel::utils {

// The form of the modal border dialog: the three pen option groups, the width, the colour button
// and the dialog buttons, built into the dialog itself.
class BorderDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    BorderPenOptions penOptions;
    QLabel* widthLabel = nullptr;
    QSpinBox* widthSpin = nullptr;
    QLabel* colorLabel = nullptr;
    QPushButton* colorButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::utils
