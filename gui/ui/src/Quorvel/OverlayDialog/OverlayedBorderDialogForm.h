#pragma once

#include "gui/ui/src/Middleware/utils/BorderPenOptions.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tovren::Quorvel::utils {
class HighlightingGroupBox;
} // namespace tovren::Quorvel::utils

namespace tovren::Quorvel::OverlayDialog {

// The form of the border dialog: three groups of pen options, the width, the colour button and
// the dialog buttons, built into the dialog itself.
class OverlayedBorderDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    // The three option groups; the pointers below name their boxes and radio buttons.
    utils::BorderPenOptions penOptions;
    utils::HighlightingGroupBox* lineBox = nullptr;
    QRadioButton* noneRadio = nullptr;
    QRadioButton* solidRadio = nullptr;
    QRadioButton* dashRadio = nullptr;
    QRadioButton* dotRadio = nullptr;
    QRadioButton* dashdotRadio = nullptr;
    QRadioButton* dashdotdotRadio = nullptr;
    utils::HighlightingGroupBox* capBox = nullptr;
    QRadioButton* flatRadio = nullptr;
    QRadioButton* squareRadio = nullptr;
    QRadioButton* roundRadio = nullptr;
    utils::HighlightingGroupBox* joinBox = nullptr;
    QRadioButton* miterRadio = nullptr;
    QRadioButton* bevelRadio = nullptr;
    QRadioButton* bentRadio = nullptr;
    QLabel* widthLabel = nullptr;
    QSpinBox* widthSpin = nullptr;
    QLabel* colorLabel = nullptr;
    QPushButton* colorButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::OverlayDialog
