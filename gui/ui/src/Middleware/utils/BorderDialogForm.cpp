#include "gui/ui/src/Middleware/utils/BorderDialogForm.h"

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

namespace {

constexpr int maximumPenWidth = 25;

QLabel* createBoldLabel(QWidget* dialog, const char* name, const QRect& place)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(boldFormFont());
    return label;
}

} // namespace

void BorderDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BorderDialog"));
    dialog->resize(540, 410);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setFocusPolicy(Qt::ClickFocus);
    QIcon windowIcon;
    windowIcon.addFile(QStringLiteral(":/userimg/border.ico"), QSize(), QIcon::Normal, QIcon::Off);
    dialog->setWindowIcon(windowIcon);
    dialog->setStyleSheet(QStringLiteral("QPushButton {  min-width: 98px; min-height: 18px; }\n"
                                         "QDialogButtonBox { min-height: 42px; }\n\n "));

    penOptions.setupUi(dialog);
    // The first option of each group starts checked, and so starts bold.
    for (HighlightingGroupBox* box : {penOptions.lineBox, penOptions.capBox, penOptions.joinBox})
        box->toggleRadio(true);

    widthLabel = createBoldLabel(dialog, "widthLabel", QRect(20, 310, 101, 16));
    widthSpin = new QSpinBox(dialog);
    widthSpin->setObjectName(QStringLiteral("widthSpin"));
    widthSpin->setGeometry(QRect(30, 340, 70, 20));
    widthSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    widthSpin->setRange(0, maximumPenWidth);
    widthSpin->setValue(0);

    colorLabel = createBoldLabel(dialog, "colorLabel", QRect(150, 310, 101, 16));
    colorButton = new QPushButton(dialog);
    colorButton->setObjectName(QStringLiteral("colorButton"));
    colorButton->setGeometry(QRect(150, 340, 102, 25));
    QIcon colorIcon;
    colorIcon.addFile(QStringLiteral(":/userimg/color.ico"), QSize(), QIcon::Normal, QIcon::Off);
    colorButton->setIcon(colorIcon);
    colorButton->setAutoDefault(false);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(QRect(280, 360, 241, 42));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(false);

    retranslateUi(dialog);

    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    for (QRadioButton* radio : penOptions.lineRadios)
        QObject::connect(radio, SIGNAL(toggled(bool)), dialog, SLOT(lineRadioChange(bool)));
    for (QRadioButton* radio : penOptions.capRadios)
        QObject::connect(radio, SIGNAL(toggled(bool)), dialog, SLOT(capRadioChange(bool)));
    for (QRadioButton* radio : penOptions.joinRadios)
        QObject::connect(radio, SIGNAL(toggled(bool)), dialog, SLOT(joinRadioChange(bool)));
    QObject::connect(colorButton, SIGNAL(clicked()), dialog, SLOT(colorClick()));

    QWidget::setTabOrder(penOptions.joinRadios.last(), widthSpin);
    QWidget::setTabOrder(widthSpin, colorButton);
    QWidget::setTabOrder(colorButton, buttonBox);
}

void BorderDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("BorderDialog", "border settings"));
    penOptions.retranslateUi("BorderDialog");
    widthLabel->setText(QCoreApplication::translate("BorderDialog", "width:"));
    colorLabel->setText(QCoreApplication::translate("BorderDialog", "color:"));
    colorButton->setToolTip(QCoreApplication::translate("BorderDialog", "select color ..."));
    colorButton->setText(QString());
}

} // namespace tovren::Quorvel::utils
