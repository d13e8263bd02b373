#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialogForm.h"

#include "gui/ui/src/Middleware/utils/IconSublabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovren::Quorvel::OverlayDialog {

namespace {

// White under the picture while the dialog can be used, and the page's veil shining through the
// frame's surround.
QPalette previewPalette()
{
    const QBrush opaqueWhite(QColor(255, 255, 255, 255), Qt::SolidPattern);
    const QBrush clearWhite(QColor(255, 255, 255, 0), Qt::SolidPattern);
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Base, opaqueWhite);
        palette.setBrush(group, QPalette::Window, clearWhite);
    }
    palette.setBrush(QPalette::Disabled, QPalette::Base, clearWhite);
    palette.setBrush(QPalette::Disabled, QPalette::Window, clearWhite);
    return palette;
}

} // namespace

void OverlayedIconSelectDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OverlayedIconSelectDialog"));
    dialog->resize(550, 170);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setMinimumSize(QSize(550, 170));
    dialog->setSizeIncrement(QSize(2, 2));
    dialog->setBaseSize(QSize(1, 1));
    dialog->setFocusPolicy(Qt::ClickFocus);
    QIcon windowIcon;
    windowIcon.addFile(QStringLiteral(":/userimg/picture.ico"), QSize(), QIcon::Normal, QIcon::Off);
    dialog->setWindowIcon(windowIcon);

    sizeLabel = new QLabel(dialog);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    sizeLabel->setGeometry(QRect(20, 140, 111, 16));
    // The format of the size, filled in by the dialog; not a text to translate.
    sizeLabel->setText(QStringLiteral("( %1 x %2 )"));
    sizeLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    loadButton = new QPushButton(dialog);
    loadButton->setObjectName(QStringLiteral("loadButton"));
    loadButton->setGeometry(QRect(460, 40, 76, 25));

    nameEdit = new QLineEdit(dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setGeometry(QRect(160, 40, 291, 25));

    nameLabel = new QLabel(dialog);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setGeometry(QRect(160, 20, 151, 16));
    nameLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    scaleCheck = new QCheckBox(dialog);
    scaleCheck->setObjectName(QStringLiteral("scaleCheck"));
    scaleCheck->setGeometry(QRect(160, 90, 171, 17));
    scaleCheck->setChecked(true);

    iconLabel = new utils::IconSublabel(dialog);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setGeometry(QRect(20, 20, 111, 111));
    iconLabel->setPalette(previewPalette());
    iconLabel->setFrameShape(QFrame::Box);
    iconLabel->setFrameShadow(QFrame::Sunken);
    iconLabel->setLineWidth(2);
    iconLabel->setScaled(true);
    iconLabel->setMargin(2);
    iconLabel->setIndent(0);
    iconLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(QRect(165, 120, 371, 41));
    buttonBox->setStyleSheet(QStringLiteral("QPushButton {  min-width:74px; min-height: 18px; }"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    QWidget::setTabOrder(nameEdit, loadButton);
    QWidget::setTabOrder(loadButton, scaleCheck);
    QWidget::setTabOrder(scaleCheck, buttonBox);

    retranslateUi(dialog);

    QObject::connect(loadButton, SIGNAL(clicked()), dialog, SLOT(on_openImageFile()));
    QObject::connect(scaleCheck, SIGNAL(clicked(bool)), dialog, SLOT(on_setScale(bool)));
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(acceptButton()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(rejectButton()));
}

void OverlayedIconSelectDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("OverlayedIconSelectDialog", "icon selection"));
    loadButton->setText(QCoreApplication::translate("OverlayedIconSelectDialog", "load"));
    nameEdit->setPlaceholderText(
        QCoreApplication::translate("OverlayedIconSelectDialog", "click button -->"));
    nameLabel->setText(QCoreApplication::translate("OverlayedIconSelectDialog", "icon name:"));
    scaleCheck->setText(QCoreApplication::translate("OverlayedIconSelectDialog", "icon scalable"));
}

} // namespace tovren::Quorvel::OverlayDialog
