#pragma once

#include "gui/ui/src/Middleware/utils/IconSublabel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QWidget>

namespace tovren::Quorvel::utils {

// The pieces of the icon selection's form, which the modal dialog and its overlay variant place
// alike: each builds one widget of the form into the dialog, named and placed as both forms have
// it. Typed on the form, whose members of the same names it fills; each form calls them in its own
// order, which is the order of the dialog's children.
template <class Form>
class IconSelectDialogFormParts
{
public:
    IconSelectDialogFormParts() = delete;

    static void prepareDialog(QWidget* dialog, const QString& name, QSizePolicy::Policy sizing)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(name);
        dialog->resize(550, 170);
        QSizePolicy policy(sizing, sizing);
        policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
        dialog->setSizePolicy(policy);
        dialog->setMinimumSize(QSize(550, 170));
        dialog->setSizeIncrement(QSize(2, 2));
        dialog->setBaseSize(QSize(1, 1));
        dialog->setFocusPolicy(Qt::ClickFocus);
        QIcon windowIcon;
        windowIcon.addFile(QStringLiteral(":/userimg/picture.ico"), QSize(), QIcon::Normal, QIcon::Off);
        dialog->setWindowIcon(windowIcon);
    }

    static void addIconLabel(Form& form, QWidget* dialog, QFrame::Shadow shadow)
    {
        form.iconLabel = new IconSublabel(dialog);
        form.iconLabel->setObjectName(QStringLiteral("iconLabel"));
        form.iconLabel->setGeometry(QRect(20, 20, 111, 111));
        form.iconLabel->setFrameShape(QFrame::Box);
        form.iconLabel->setFrameShadow(shadow);
        form.iconLabel->setLineWidth(2);
        form.iconLabel->setScaled(true);
        form.iconLabel->setMargin(2);
        form.iconLabel->setIndent(0);
        form.iconLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    static void addSizeLabel(Form& form, QWidget* dialog)
    {
        form.sizeLabel = new QLabel(dialog);
        form.sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
        form.sizeLabel->setGeometry(QRect(20, 140, 111, 16));
        // The format of the size, filled in by the dialog; not a text to translate.
        form.sizeLabel->setText(QStringLiteral("( %1 x %2 )"));
        form.sizeLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    static void addNameLabel(Form& form, QWidget* dialog)
    {
        form.nameLabel = new QLabel(dialog);
        form.nameLabel->setObjectName(QStringLiteral("nameLabel"));
        form.nameLabel->setGeometry(QRect(160, 20, 151, 16));
        form.nameLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    static void addScaleCheck(Form& form, QWidget* dialog)
    {
        form.scaleCheck = new QCheckBox(dialog);
        form.scaleCheck->setObjectName(QStringLiteral("scaleCheck"));
        form.scaleCheck->setGeometry(QRect(160, 90, 171, 17));
        form.scaleCheck->setChecked(true);
    }

    static void addButtonBox(Form& form, QWidget* dialog)
    {
        form.buttonBox = new QDialogButtonBox(dialog);
        form.buttonBox->setObjectName(QStringLiteral("buttonBox"));
        form.buttonBox->setGeometry(QRect(165, 120, 371, 41));
        form.buttonBox->setStyleSheet(QStringLiteral("QPushButton {  min-width:74px; min-height: 18px; }"));
        form.buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }

    static void addLoadButton(Form& form, QWidget* dialog)
    {
        form.loadButton = new QPushButton(dialog);
        form.loadButton->setObjectName(QStringLiteral("loadButton"));
        form.loadButton->setGeometry(QRect(460, 40, 76, 25));
    }

    static void addNameEdit(Form& form, QWidget* dialog)
    {
        form.nameEdit = new QLineEdit(dialog);
        form.nameEdit->setObjectName(QStringLiteral("nameEdit"));
        form.nameEdit->setGeometry(QRect(160, 40, 291, 25));
    }

    static void orderTabs(Form& form)
    {
        QWidget::setTabOrder(form.nameEdit, form.loadButton);
        QWidget::setTabOrder(form.loadButton, form.scaleCheck);
        QWidget::setTabOrder(form.scaleCheck, form.buttonBox);
    }
};

} // namespace tovren::Quorvel::utils
