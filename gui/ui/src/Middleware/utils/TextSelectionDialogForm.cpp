#include "gui/ui/src/Middleware/utils/TextSelectionDialogForm.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVariant>

namespace tovren::Quorvel::utils {

namespace {

constexpr int maximumTextLength = 64;

} // namespace

void TextSelectionDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TextSelectionDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->resize(390, 130);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setMinimumSize(QSize(390, 130));
    dialog->setMaximumSize(QSize(392, 130));
    dialog->setFocusPolicy(Qt::ClickFocus);
    QIcon windowIcon;
    windowIcon.addFile(QStringLiteral(":/userimg/edit.ico"), QSize(), QIcon::Normal, QIcon::Off);
    dialog->setWindowIcon(windowIcon);
    dialog->setWindowOpacity(1.0);
    dialog->setProperty("allowEmpty", QVariant(true));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setSpacing(2);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(3, 0, 2, 2);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins styleMargins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(15, styleMargins.top(), 15, styleMargins.bottom());
    labelText = new QLabel(dialog);
    labelText->setObjectName(QStringLiteral("labelText"));
    labelText->setFont(boldFormFont());
    horizontalLayout->addWidget(labelText);
    lineEdit = new QLineEdit(dialog);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    QSizePolicy editPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    editPolicy.setHorizontalStretch(1);
    editPolicy.setHeightForWidth(lineEdit->sizePolicy().hasHeightForWidth());
    lineEdit->setSizePolicy(editPolicy);
    lineEdit->setStyleSheet(QStringLiteral("QLineEdit { min-height: 20px; }"));
    lineEdit->setText(QString());
    lineEdit->setMaxLength(maximumTextLength);
    horizontalLayout->addWidget(lineEdit);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins buttonMargins = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(15, buttonMargins.top(), 15, buttonMargins.bottom());
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(spacer);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonBox->setStyleSheet(QStringLiteral("QPushButton {  min-width:74px; min-height: 18px; }"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    horizontalLayout_2->addWidget(buttonBox);
    verticalLayout->addLayout(horizontalLayout_2);

    retranslateUi(dialog);

    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
}

void TextSelectionDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("TextSelectionDialog", "Edit Text"));
    labelText->setText(QCoreApplication::translate("TextSelectionDialog", "Text: "));
    lineEdit->setPlaceholderText(QCoreApplication::translate("TextSelectionDialog", "Enter Text here"));
}

} // namespace tovren::Quorvel::utils
