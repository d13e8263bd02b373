#pragma once

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpinBox>
#include <QWidget>

namespace tovren::Quorvel::utils {

// The pieces of the border dialog's form below the pen options, which the modal dialog and its
// overlay variant build alike and place a little apart: the dialog itself, the width with its bold
// label, the colour button with its bold label and the dialog buttons. Typed on the form, whose
// members of the same names it fills.
template <class Form>
class BorderDialogFormParts
{
public:
    // The widest pen the width spin box offers.
    static constexpr int maximumPenWidth = 25;

    BorderDialogFormParts() = delete;

    static void prepareDialog(QWidget* dialog, const QString& name, const QSize& size, const QString& styleSheet)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(name);
        dialog->resize(size);
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
        dialog->setSizePolicy(policy);
        dialog->setFocusPolicy(Qt::ClickFocus);
        QIcon windowIcon;
        windowIcon.addFile(QStringLiteral(":/userimg/border.ico"), QSize(), QIcon::Normal, QIcon::Off);
        dialog->setWindowIcon(windowIcon);
        dialog->setStyleSheet(styleSheet);
    }

    static void addWidth(Form& form, QWidget* dialog, const QRect& spinPlace)
    {
        form.widthLabel = boldLabel(dialog, "widthLabel", QRect(20, 310, 101, 16));
        form.widthSpin = new QSpinBox(dialog);
        form.widthSpin->setObjectName(QStringLiteral("widthSpin"));
        form.widthSpin->setGeometry(spinPlace);
        form.widthSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        form.widthSpin->setRange(0, maximumPenWidth);
        form.widthSpin->setValue(0);
    }

    static void addColour(Form& form, QWidget* dialog, const QRect& buttonPlace)
    {
        form.colorLabel = boldLabel(dialog, "colorLabel", QRect(150, 310, 101, 16));
        form.colorButton = new QPushButton(dialog);
        form.colorButton->setObjectName(QStringLiteral("colorButton"));
        form.colorButton->setGeometry(buttonPlace);
        QIcon colorIcon;
        colorIcon.addFile(QStringLiteral(":/userimg/color.ico"), QSize(), QIcon::Normal, QIcon::Off);
        form.colorButton->setIcon(colorIcon);
        form.colorButton->setAutoDefault(false);
    }

    static void addButtonBox(Form& form, QWidget* dialog, const QRect& place)
    {
        form.buttonBox = new QDialogButtonBox(dialog);
        form.buttonBox->setObjectName(QStringLiteral("buttonBox"));
        form.buttonBox->setGeometry(place);
        form.buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        form.buttonBox->setCenterButtons(false);
    }

private:
    static QLabel* boldLabel(QWidget* dialog, const char* name, const QRect& place)
    {
        auto* label = new QLabel(dialog);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(place);
        label->setFont(boldFormFont());
        return label;
    }
};

} // namespace tovren::Quorvel::utils
