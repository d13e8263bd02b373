/*
 * Builds a strip of two buttons in a horizontal layout, names them so that their clicks find the
 * dialog's slots, and sets the default texts.
 */
#include "gui/ui/src/Quorvel/access/ResetUserRightsDialogForm.h"

#include "gui/ui/src/Quorvel/access/EyeButton.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>
#include <QPushButton>
#include <QVariant>

namespace tovren::Quorvel::access {

void ResetUserRightsDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ResetUserRightsDialog"));
    dialog->resize(306, 63);
    dialog->setFocusPolicy(Qt::ClickFocus);
    dialog->setWindowIcon(QIcon(QLatin1String(adminIconPath)));
    dialog->setStyleSheet(QStringLiteral("QPushButton { min-width:84px; min-height: 18px; }"));
    dialog->setProperty("frameSpec", QStringLiteral("admin"));

    horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    horizontalLayout->setContentsMargins(15, 10, 15, 10);
    btnResetServiceMode = new QPushButton(dialog);
    // The object name is part of the wiring: connectSlotsByName below looks for
    // on_btnResetServiceMode_clicked, so it has to be set before that call.
    btnResetServiceMode->setObjectName(QStringLiteral("btnResetServiceMode"));
    horizontalLayout->addWidget(btnResetServiceMode);
    btnCancel = new QPushButton(dialog);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The dialog's style sheet gives both buttons at least 84 pixels. The upper limit here keeps
    // cancel small, so that spare width goes to the reset button and its longer text.
    btnCancel->setStyleSheet(QStringLiteral("QPushButton { max-width:96px; }"));
    horizontalLayout->addWidget(btnCancel);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

// Calling this again would put the default text back over the one given to setResetButtonText().
void ResetUserRightsDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ResetUserRightsDialog", "Reset Service Mode Dialog"));
    btnResetServiceMode->setText(QCoreApplication::translate("ResetUserRightsDialog", "Reset Service Mode"));
    btnCancel->setText(QCoreApplication::translate("ResetUserRightsDialog", "Cancel"));
}

} // namespace tovren::Quorvel::access
