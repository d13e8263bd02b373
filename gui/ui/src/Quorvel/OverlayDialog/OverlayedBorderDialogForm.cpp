#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialogForm.h"

#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tovren::Quorvel::OverlayDialog {

namespace {

constexpr int radioIconSide = 32;
constexpr int maximumPenWidth = 25;

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    font.setWeight(QFont::Bold);
    return font;
}

QFont normalFont()
{
    QFont font;
    font.setBold(false);
    font.setWeight(QFont::Normal);
    return font;
}

utils::HighlightingGroupBox* createGroupBox(QWidget* dialog, const char* name, const QRect& place)
{
    auto* box = new utils::HighlightingGroupBox(dialog);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setFont(boldFont());
    box->setFlat(false);
    box->setCheckable(false);
    return box;
}

// The n-th option of a group, 40 pixels below the one before it.
QRadioButton* createRadio(QWidget* box, const char* name, int row, const char* iconPath,
                          bool checked)
{
    auto* radio = new QRadioButton(box);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(QRect(10, 20 + 40 * row, 211, 36));
    radio->setFont(normalFont());
    QIcon icon;
    icon.addFile(QLatin1String(iconPath), QSize(), QIcon::Normal, QIcon::Off);
    radio->setIcon(icon);
    radio->setIconSize(QSize(radioIconSide, radioIconSide));
    radio->setChecked(checked);
    return radio;
}

QLabel* createLabel(QWidget* dialog, const char* name, const QRect& place)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(boldFont());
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

    lineBox = createGroupBox(dialog, "lineBox", QRect(10, 10, 241, 281));
    noneRadio = createRadio(lineBox, "noneRadio", 0, ":/labelimg/nopen.ico", true);
    solidRadio = createRadio(lineBox, "solidRadio", 1, ":/labelimg/solid.ico", false);
    dashRadio = createRadio(lineBox, "dashRadio", 2, ":/labelimg/dash.ico", false);
    dotRadio = createRadio(lineBox, "dotRadio", 3, ":/labelimg/dot.ico", false);
    dashdotRadio = createRadio(lineBox, "dashdotRadio", 4, ":/labelimg/dashdot.ico", false);
    dashdotdotRadio = createRadio(lineBox, "dashdotdotRadio", 5, ":/labelimg/dashdotdot.ico", false);

    capBox = createGroupBox(dialog, "capBox", QRect(280, 10, 241, 161));
    flatRadio = createRadio(capBox, "flatRadio", 0, ":/labelimg/flat.ico", true);
    squareRadio = createRadio(capBox, "squareRadio", 1, ":/labelimg/square.ico", false);
    roundRadio = createRadio(capBox, "roundRadio", 2, ":/labelimg/round.ico", false);

    joinBox = createGroupBox(dialog, "joinBox", QRect(280, 190, 241, 161));
    miterRadio = createRadio(joinBox, "miterRadio", 0, ":/labelimg/miter.ico", true);
    bevelRadio = createRadio(joinBox, "bevelRadio", 1, ":/labelimg/bevel.ico", false);
    bentRadio = createRadio(joinBox, "bentRadio", 2, ":/labelimg/bent.ico", false);

    widthLabel = createLabel(dialog, "widthLabel", QRect(20, 310, 101, 16));
    widthSpin = new QSpinBox(dialog);
    widthSpin->setObjectName(QStringLiteral("widthSpin"));
    widthSpin->setGeometry(QRect(19, 330, 81, 25));
    QFont spinFont = boldFont();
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

    QWidget::setTabOrder(noneRadio, solidRadio);
    QWidget::setTabOrder(solidRadio, dashRadio);
    QWidget::setTabOrder(dashRadio, dotRadio);
    QWidget::setTabOrder(dotRadio, dashdotRadio);
    QWidget::setTabOrder(dashdotRadio, dashdotdotRadio);
    QWidget::setTabOrder(dashdotdotRadio, flatRadio);
    QWidget::setTabOrder(flatRadio, squareRadio);
    QWidget::setTabOrder(squareRadio, roundRadio);
    QWidget::setTabOrder(roundRadio, miterRadio);
    QWidget::setTabOrder(miterRadio, bevelRadio);
    QWidget::setTabOrder(bevelRadio, bentRadio);
    QWidget::setTabOrder(bentRadio, widthSpin);
    QWidget::setTabOrder(widthSpin, colorButton);
}

void OverlayedBorderDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("OverlayedBorderDialog", "border settings"));
    lineBox->setTitle(QCoreApplication::translate("OverlayedBorderDialog", " line style:"));
    noneRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " no line"));
    solidRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " solid line"));
    dashRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " dash line"));
    dotRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " dot line"));
    dashdotRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " dash dot line"));
    dashdotdotRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " dash dot dot line"));
    capBox->setTitle(QCoreApplication::translate("OverlayedBorderDialog", " cap style:"));
    flatRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " flat cap"));
    squareRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " square cap"));
    roundRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " round cap"));
    joinBox->setTitle(QCoreApplication::translate("OverlayedBorderDialog", " join style:"));
    miterRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " miter join"));
    bevelRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " bevel join"));
    bentRadio->setText(QCoreApplication::translate("OverlayedBorderDialog", " bent join"));
    widthLabel->setText(QCoreApplication::translate("OverlayedBorderDialog", "width:"));
    colorLabel->setText(QCoreApplication::translate("OverlayedBorderDialog", "color:"));
    colorButton->setToolTip(QCoreApplication::translate("OverlayedBorderDialog", "select color ..."));
    colorButton->setText(QString());
}

} // namespace tovren::Quorvel::OverlayDialog
