#include "gui/ui/src/Quorvel/access/UserRightsOptionsDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>

namespace tovren::Quorvel::access {

namespace {

constexpr const char* context = "tovren::Quorvel::access::UserRightsOptionsDialog";
// Administrator: the highest level that can be asked for at start.
constexpr int initialLevel = 3;

} // namespace

void UserRightsOptionsDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("tovren__Quorvel__access__UserRightsOptionsDialog"));
    dialog->resize(316, 109);

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    askForPasswordAfterStartCheckBox = new QCheckBox(dialog);
    askForPasswordAfterStartCheckBox->setObjectName(QStringLiteral("askForPasswordAfterStartCheckBox"));
    askForPasswordAfterStartCheckBox->setChecked(false);
    gridLayout->addWidget(askForPasswordAfterStartCheckBox, 0, 0, 1, 2);
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 1, 0);
    accessLevelAfterStartComboBox = new QComboBox(dialog);
    accessLevelAfterStartComboBox->setObjectName(QStringLiteral("accessLevelAfterStartComboBox"));
    gridLayout->addWidget(accessLevelAfterStartComboBox, 1, 1);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout->addWidget(buttonBox, 2, 0, 1, 2);

    retranslateUi(dialog);
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    accessLevelAfterStartComboBox->setCurrentIndex(initialLevel);
    QMetaObject::connectSlotsByName(dialog);
}

void UserRightsOptionsDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate(context, "Access Rights - Options"));
    askForPasswordAfterStartCheckBox->setText(QCoreApplication::translate(context, "Ask for password after program start"));
    label->setText(QCoreApplication::translate(context, "Access Level at program start:"));
    // In access level order: the index is the level.
    accessLevelAfterStartComboBox->clear();
    accessLevelAfterStartComboBox->addItems({QCoreApplication::translate(context, "Observer"),
                                             QCoreApplication::translate(context, "Operator"),
                                             QCoreApplication::translate(context, "Expert"),
                                             QCoreApplication::translate(context, "Administrator")});
}

} // namespace tovren::Quorvel::access
