/*
 * Builds the position dialog's controls at fixed pixel positions and leaves their values to the
 * dialog. setupUi creates labels, buttons and fields as children of the dialog, so Qt deletes them
 * with it and the form's pointers merely refer to them. It has to run once, before any of those
 * pointers is used; a second run would put a second set of controls on top of the first.
 */
#include "gui/ui/src/Quorvel/WidgetPositionDialogForm.h"

#include "gui/ui/src/Middleware/utils/ValidatorSpinBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>

namespace tovren::Quorvel {

namespace {

QLabel* createLabel(QWidget* dialog, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

utils::ValidatorSpinBox* createInput(QWidget* dialog, const char* name, const QRect& geometry)
{
    auto* input = new utils::ValidatorSpinBox(dialog);
    input->setObjectName(QLatin1String(name));
    input->setGeometry(geometry);
    input->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    input->setAccelerated(true);
    // An entry left outside the range moves to the nearest bound instead of returning to the last
    // valid value: with a range of 10 to 100, a typed 5 becomes 10. The range itself is not set in
    // this form.
    input->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return input;
}

} // namespace

void WidgetPositionDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("WidgetPositionDialog"));
    dialog->resize(335, 162);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Menu/position.png")));
    dialog->setStyleSheet(QStringLiteral("QLineEdit { min-height: 21px; }\n"
                                         "QSpinBox { min-height: 21px; }\n"
                                         "QPushButton { min-width:65px; min-height: 18px; }\n"
                                         "QDialogButtonBox { min-height: 42px; }"));

    // No layout manages these controls. A label spans x 20 to 71 and its field starts at 80, so a
    // translated text has 51 pixels before it is cut off.
    labelLeft = createLabel(dialog, "labelLeft", QRect(20, 20, 51, 21));
    labelTop = createLabel(dialog, "labelTop", QRect(180, 20, 51, 21));
    labelHeight = createLabel(dialog, "labelHeight", QRect(180, 60, 51, 21));
    labelWidth = createLabel(dialog, "labelWidth", QRect(20, 60, 51, 21));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(QRect(5, 110, 310, 42));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // No tab order is set, so Tab follows the order of creation: left, top, width, height.
    inputLeft = createInput(dialog, "inputLeft", QRect(80, 20, 75, 23));
    inputTop = createInput(dialog, "inputTop", QRect(240, 20, 75, 23));
    inputWidth = createInput(dialog, "inputWidth", QRect(80, 60, 75, 23));
    inputHeight = createInput(dialog, "inputHeight", QRect(240, 60, 75, 23));
    // The buddy is the target of the label's mnemonic: the "&l" in "&left:" moves the focus to
    // inputLeft.
    labelLeft->setBuddy(inputLeft);
    labelTop->setBuddy(inputTop);
    labelHeight->setBuddy(inputHeight);
    labelWidth->setBuddy(inputWidth);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

// Needs the labels to exist, so setupUi calls it last but one. A further call would also replace
// the title set by the caller.
void WidgetPositionDialogForm::retranslateUi(QWidget* dialog)
{
    // The caller gives the dialog its real title.
    dialog->setWindowTitle(QStringLiteral("position"));
    labelLeft->setText(QCoreApplication::translate("WidgetPositionDialog", "&left:"));
    labelTop->setText(QCoreApplication::translate("WidgetPositionDialog", "&top:"));
    labelHeight->setText(QCoreApplication::translate("WidgetPositionDialog", "&height:"));
    labelWidth->setText(QCoreApplication::translate("WidgetPositionDialog", "&width:"));
}

} // namespace tovren::Quorvel
