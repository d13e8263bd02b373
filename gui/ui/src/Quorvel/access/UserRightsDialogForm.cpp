#include "gui/ui/src/Quorvel/access/UserRightsDialogForm.h"

#include "gui/ui/src/Quorvel/access/EyeButton.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

namespace tovren::Quorvel::access {

void UserRightsDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UserRightsDialog"));
    dialog->resize(400, 139);
    dialog->setFocusPolicy(Qt::ClickFocus);
    dialog->setWindowIcon(QIcon(QLatin1String(adminIconPath)));
    dialog->setStyleSheet(QStringLiteral("QPushButton { min-width:84px; min-height: 18px; }\n"
                                         "QLineEdit { min-height: 21px; }"));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(15, 0, 15, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumWidth(110);
    label->setWordWrap(true);
    horizontalLayout->addWidget(label);
    spaceLabel = new QLabel(dialog);
    spaceLabel->setObjectName(QStringLiteral("spaceLabel"));
    spaceLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    spaceLabel->setMinimumWidth(7);
    spaceLabel->setMaximumWidth(7);
    horizontalLayout->addWidget(spaceLabel);
    edPassword = new QLineEdit(dialog);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    horizontalLayout->addWidget(edPassword);
    toolButton = new QToolButton(dialog);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolButton->setMinimumSize(23, 22);
    setUpEyeButton(toolButton);
    horizontalLayout->addWidget(toolButton);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    const int side = dialog->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    horizontalLayout_2->setContentsMargins(side, 7, dialog->style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOk = new QPushButton(dialog);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    horizontalLayout_2->addWidget(btnOk);
    btnCancel = new QPushButton(dialog);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    horizontalLayout_2->addWidget(btnCancel);
    verticalLayout->addLayout(horizontalLayout_2);

    retranslateUi(dialog);
    QObject::connect(toolButton, SIGNAL(pressed()), dialog, SLOT(showPassword()));
    QObject::connect(toolButton, SIGNAL(released()), dialog, SLOT(hidePassword()));
    QMetaObject::connectSlotsByName(dialog);
}

void UserRightsDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("UserRightsDialog", "Service Mode Dialog"));
    label->setText(QCoreApplication::translate("UserRightsDialog", "Password for service mode: "));
    btnOk->setText(QCoreApplication::translate("UserRightsDialog", "OK"));
    btnCancel->setText(QCoreApplication::translate("UserRightsDialog", "Cancel"));
}

} // namespace tovren::Quorvel::access
