#pragma once

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace tovren::Quorvel::access {

// The form of the access-rights options: the start-up password switch and the start-up level.
class UserRightsOptionsDialogForm
{
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QGridLayout* gridLayout = nullptr;
    QCheckBox* askForPasswordAfterStartCheckBox = nullptr;
    QLabel* label = nullptr;
    QComboBox* accessLevelAfterStartComboBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace tovren::Quorvel::access
