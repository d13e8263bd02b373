#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialogForm.h"

#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tovren::Quorvel::OverlayDialog {

namespace {

constexpr int maximumPenWidth = 25;

QLabel* createLabel(QWidget* dialog, const char* name, const QRect& place)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(boldFormFont());
    return label;
}

} // namespace

void OverlayedBorderDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OverlayedBorderDialog"));
    dialog->resize(537, 416);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setFocusPolicy(Qt::ClickFocus);
    QIcon windowIcon;
    windowIcon.addFile(QStringLiteral(":/userimg/border.ico"), QSize(), QIcon::Normal, QIcon::Off);
    dialog->setWindowIcon(windowIcon);
    dialog->setStyleSheet(QStringLiteral("QPushButton { min-width: 98px; min-height: 23px; }\n"
                                         "QDialogButtonBox { min-height: 30px; }"));

    penOptions.setupUi(dialog);
    lineBox = penOptions.lineBox;
    noneRadio = penOptions.lineRadios.at(0);
    solidRadio = penOptions.lineRadios.at(1);
    dashRadio = penOptions.lineRadios.at(2);
    dotRadio = penOptions.lineRadios.at(3);
    dashdotRadio = penOptions.lineRadios.at(4);
    dashdotdotRadio = penOptions.lineRadios.at(5);
    capBox = penOptions.capBox;
    flatRadio = penOptions.capRadios.at(0);
    squareRadio = penOptions.capRadios.at(1);
    roundRadio = penOptions.capRadios.at(2);
    joinBox = penOptions.joinBox;
    miterRadio = penOptions.joinRadios.at(0);
    bevelRadio = penOptions.joinRadios.at(1);
    bentRadio = penOptions.joinRadios.at(2);

    widthLabel = createLabel(dialog, "widthLabel", QRect(20, 310, 101, 16));
    widthSpin = new QSpinBox(dialog);
    widthSpin->setObjectName(QStringLiteral("widthSpin"));
    widthSpin->setGeometry(QRect(19, 330, 81, 25));
    QFont spinFont = boldFormFont();
    spinFont.setPointSize(9);
    widthSpin->setFont(spinFont);
    widthSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    widthSpin->setRange(0, maximumPenWidth);
    widthSpin->setValue(0);

    colorLabel = createLabel(dialog, "colorLabel", QRect(150, 310, 101, 16));
    colorButton = new QPushButton(dialog);
    colorButton->setObjectName(QStringLiteral("colorButton"));
    colorButton->setGeometry(QRect(150, 330, 102, 27));
    QIcon colorIcon;
    colorIcon.addFile(QStringLiteral(":/userimg/color.ico"), QSize(), QIcon::Normal, QIcon::Off);
    colorButton->setIcon(colorIcon);
    colorButton->setAutoDefault(false);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(QRect(280, 370, 241, 30));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(false);

    retranslateUi(dialog);

    for (utils::HighlightingGroupBox* box : {lineBox, capBox, joinBox}) {
        const QList<QRadioButton*> radios = box->findChildren<QRadioButton*>();
        for (QRadioButton* radio : radios)
            QObject::connect(radio, SIGNAL(toggled(bool)), box, SLOT(toggleRadio(bool)));
    }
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
    colorButton->setText(QString());
}

} // namespace tovren::Quorvel::OverlayDialog
