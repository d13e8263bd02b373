/*
 * Builds the border dialog's widgets and wires them to the dialog's slots. The three option groups
 * come from penOptions, whose boxes and radio buttons are then also reachable through named
 * pointers; the remaining controls come from shared form parts. All pointers are null until
 * setupUi has run, and retranslateUi needs them set, so it may only follow it.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialogForm.h"

#include "gui/ui/src/Middleware/utils/BorderDialogFormParts.h"
#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tovren::Quorvel::OverlayDialog {

using Parts = utils::BorderDialogFormParts<OverlayedBorderDialogForm>;

void OverlayedBorderDialogForm::setupUi(QWidget* dialog)
{
    Parts::prepareDialog(dialog, QStringLiteral("OverlayedBorderDialog"), QSize(537, 416),
                         QStringLiteral("QPushButton { min-width: 98px; min-height: 23px; }\n"
                                        "QDialogButtonBox { min-height: 30px; }"));

    penOptions.setupUi(dialog);
    lineBox = penOptions.lineBox;
    // The position equals the Qt::PenStyle value, from NoPen at 0 to DashDotDotLine at 5.
    noneRadio = penOptions.lineRadios.at(0);
    solidRadio = penOptions.lineRadios.at(1);
    dashRadio = penOptions.lineRadios.at(2);
    dotRadio = penOptions.lineRadios.at(3);
    dashdotRadio = penOptions.lineRadios.at(4);
    dashdotdotRadio = penOptions.lineRadios.at(5);
    capBox = penOptions.capBox;
    // Here the position is not the pen value: the square cap is at 1, while Qt::SquareCap is 16.
    flatRadio = penOptions.capRadios.at(0);
    squareRadio = penOptions.capRadios.at(1);
    roundRadio = penOptions.capRadios.at(2);
    joinBox = penOptions.joinBox;
    miterRadio = penOptions.joinRadios.at(0);
    bevelRadio = penOptions.joinRadios.at(1);
    // The third join option; roundRadio above belongs to the caps.
    bentRadio = penOptions.joinRadios.at(2);

    Parts::addWidth(*this, dialog, QRect(19, 330, 81, 25));
    // Must follow addWidth, which creates the spin box.
    QFont spinFont = boldFormFont();
    spinFont.setPointSize(9);
    widthSpin->setFont(spinFont);
    Parts::addColour(*this, dialog, QRect(150, 330, 102, 27));
    Parts::addButtonBox(*this, dialog, QRect(280, 370, 241, 30));

    retranslateUi(dialog);

    for (utils::HighlightingGroupBox* box : {lineBox, capBox, joinBox}) {
        const QList<QRadioButton*> radios = box->findChildren<QRadioButton*>();
        // Both radios of a change emit toggled, one with false and one with true, so the box's
        // slot is called for each.
        for (QRadioButton* radio : radios)
            QObject::connect(radio, SIGNAL(toggled(bool)), box, SLOT(toggleRadio(bool)));
    }
    // Connected by signature because dialog is known here only as a QWidget; a renamed slot would
    // still compile and fail only at run time.
    QObject::connect(colorButton, SIGNAL(clicked()), dialog, SLOT(colorButton()));
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(acceptButton()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(rejectButton()));

    QWidget::setTabOrder(bentRadio, widthSpin);
    QWidget::setTabOrder(widthSpin, colorButton);
}

void OverlayedBorderDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("OverlayedBorderDialog", "border settings"));
    penOptions.retranslateUi("OverlayedBorderDialog");
    widthLabel->setText(QCoreApplication::translate("OverlayedBorderDialog", "width:"));
    colorLabel->setText(QCoreApplication::translate("OverlayedBorderDialog", "color:"));
    colorButton->setToolTip(QCoreApplication::translate("OverlayedBorderDialog", "select color ..."));
    // The button carries no words, so the tooltip is what names it.
    colorButton->setText(QString());
}

} // namespace tovren::Quorvel::OverlayDialog
