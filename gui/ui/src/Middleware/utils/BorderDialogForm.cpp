/*
 * Builds the border dialog's widgets as children of the dialog handed in, sets their texts and
 * wires their signals to the dialog's slots. The Qt parent owns the widgets; the form's members
 * only point to them. setupUi() has to come first, because retranslateUi() uses the width and
 * colour widgets without a null check.
 */
#include "gui/ui/src/Middleware/utils/BorderDialogForm.h"

#include "gui/ui/src/Middleware/utils/BorderDialogFormParts.h"
#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tovren::Quorvel::utils {

using Parts = BorderDialogFormParts<BorderDialogForm>;

void BorderDialogForm::setupUi(QWidget* dialog)
{
    Parts::prepareDialog(dialog, QStringLiteral("BorderDialog"), QSize(540, 410),
                         QStringLiteral("QPushButton {  min-width: 98px; min-height: 18px; }\n"
                                        "QDialogButtonBox { min-height: 42px; }\n\n "));

    // Has to run before the loop below, which calls into the three boxes it creates.
    penOptions.setupUi(dialog);
    // The first option of each group starts checked, and so starts bold.
    for (HighlightingGroupBox* box : {penOptions.lineBox, penOptions.capBox, penOptions.joinBox})
        box->toggleRadio(true);

    Parts::addWidth(*this, dialog, QRect(30, 340, 70, 20));
    Parts::addColour(*this, dialog, QRect(150, 340, 102, 25));
    Parts::addButtonBox(*this, dialog, QRect(280, 360, 241, 42));

    retranslateUi(dialog);

    // These connections are resolved by name at run time, so the dialog must have slots with
    // exactly these signatures. A renamed slot still compiles, but its button then does nothing.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Connected only after the first options were checked, so building the form calls none of
    // these slots and the starting marks come from the loop above.
    for (QRadioButton* radio : penOptions.lineRadios)
        QObject::connect(radio, SIGNAL(toggled(bool)), dialog, SLOT(lineRadioChange(bool)));
    for (QRadioButton* radio : penOptions.capRadios)
        QObject::connect(radio, SIGNAL(toggled(bool)), dialog, SLOT(capRadioChange(bool)));
    for (QRadioButton* radio : penOptions.joinRadios)
        QObject::connect(radio, SIGNAL(toggled(bool)), dialog, SLOT(joinRadioChange(bool)));
    QObject::connect(colorButton, SIGNAL(clicked()), dialog, SLOT(colorClick()));

    // Continues the chain that the pen options end at their last join button, so Tab goes on to
    // width, colour and dialog buttons.
    QWidget::setTabOrder(penOptions.joinRadios.last(), widthSpin);
    QWidget::setTabOrder(widthSpin, colorButton);
    QWidget::setTabOrder(colorButton, buttonBox);
}

void BorderDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("BorderDialog", "border settings"));
    // This context must match the one the option texts are marked with, or the lookup finds no
    // translation and shows the source text.
    penOptions.retranslateUi("BorderDialog");
    widthLabel->setText(QCoreApplication::translate("BorderDialog", "width:"));
    colorLabel->setText(QCoreApplication::translate("BorderDialog", "color:"));
    colorButton->setToolTip(QCoreApplication::translate("BorderDialog", "select color ..."));
    colorButton->setText(QString());
}

} // namespace tovren::Quorvel::utils
