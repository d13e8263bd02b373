#include "gui/ui/src/Middleware/utils/IconSelectDialogForm.h"

#include "gui/ui/src/Middleware/utils/IconSublabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovren::Quorvel::utils {

void IconSelectDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("IconSelectDialog"));
    dialog->resize(550, 170);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setMinimumSize(QSize(550, 170));
    dialog->setSizeIncrement(QSize(2, 2));
    dialog->setBaseSize(QSize(1, 1));
    dialog->setFocusPolicy(Qt::ClickFocus);
    QIcon windowIcon;
    windowIcon.addFile(QStringLiteral(":/userimg/picture.ico"), QSize(), QIcon::Normal, QIcon::Off);
    dialog->setWindowIcon(windowIcon);
    if (auto* asDialog = qobject_cast<QDialog*>(dialog))
        asDialog->setSizeGripEnabled(true);

    iconLabel = new IconSublabel(dialog);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setGeometry(QRect(20, 20, 111, 111));
    iconLabel->setFrameShape(QFrame::Box);
    iconLabel->setFrameShadow(QFrame::Raised);
    iconLabel->setLineWidth(2);
    iconLabel->setScaled(true);
    iconLabel->setMargin(2);
    iconLabel->setIndent(0);
    iconLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    sizeLabel = new QLabel(dialog);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    sizeLabel->setGeometry(QRect(20, 140, 111, 16));
    // The format of the size, filled in by the dialog; not a text to translate.
    sizeLabel->setText(QStringLiteral("( %1 x %2 )"));
    sizeLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    nameLabel = new QLabel(dialog);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setGeometry(QRect(160, 20, 151, 16));
    nameLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    scaleCheck = new QCheckBox(dialog);
    scaleCheck->setObjectName(QStringLiteral("scaleCheck"));
    scaleCheck->setGeometry(QRect(160, 90, 171, 17));
    scaleCheck->setChecked(true);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(QRect(165, 120, 371, 41));
    buttonBox->setStyleSheet(QStringLiteral("QPushButton {  min-width:74px; min-height: 18px; }"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    loadButton = new QPushButton(dialog);
    loadButton->setObjectName(QStringLiteral("loadButton"));
    loadButton->setGeometry(QRect(460, 40, 76, 25));

    nameEdit = new QLineEdit(dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setGeometry(QRect(160, 40, 291, 25));

    QWidget::setTabOrder(nameEdit, loadButton);
    QWidget::setTabOrder(loadButton, scaleCheck);
    QWidget::setTabOrder(scaleCheck, buttonBox);

    retranslateUi(dialog);

    QObject::connect(scaleCheck, SIGNAL(clicked(bool)), dialog, SLOT(on_setScale(bool)));
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QObject::connect(loadButton, SIGNAL(clicked()), dialog, SLOT(on_openImageFile()));
}

void IconSelectDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("IconSelectDialog", "icon selection"));
    nameLabel->setText(QCoreApplication::translate("IconSelectDialog", "icon name:"));
    scaleCheck->setText(QCoreApplication::translate("IconSelectDialog", "icon scalable"));
    loadButton->setText(QCoreApplication::translate("IconSelectDialog", "load"));
    nameEdit->setPlaceholderText(QCoreApplication::translate("IconSelectDialog", "click button -->"));
}

} // namespace tovren::Quorvel::utils
