/*
 * Lays out the raise-access-level dialog in a grid of three columns: captions, values, and the eye
 * button. The rows hold the two levels, a separator, the password, a second separator and the
 * dialog buttons. setupUi fills the grid, sets the texts and then connects the buttons by slot
 * name; the two level values stay empty for the dialog to fill in.
 */
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialogForm.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/access/EyeButton.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QStyle>
#include <QToolButton>
#include <QVariant>

namespace tovren::Quorvel::access {

namespace {

// Makes the bold labels for the level names, which sets them apart from the plain captions beside
// them.
QLabel* createValueLabel(QWidget* dialog, const char* name)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setMinimumHeight(23);
    label->setFont(boldFormFont());
    return label;
}

QFrame* createLine(QWidget* dialog, const char* name)
{
    auto* line = new QFrame(dialog);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void RaiseAccessLevelDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RaiseAccessLevelDialog"));
    dialog->resize(365, 200);
    // Equal minimum and maximum sizes keep the operator from resizing the dialog, and the grid has
    // to fit into 365 by 200.
    dialog->setMinimumSize(365, 200);
    dialog->setMaximumSize(365, 200);
    dialog->setWindowIcon(QIcon(QLatin1String(adminIconPath)));
    dialog->setProperty("frameSpec", QStringLiteral("admin"));

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    // The top margin comes from the widget style and the other three are fixed. Between the side
    // margins 365 - 28 = 337 pixels remain; with captions of 94, two gaps of 6 and an eye button
    // of 23, the middle column gets 208.
    gridLayout->setContentsMargins(14, dialog->style()->pixelMetric(QStyle::PM_LayoutTopMargin), 14, 14);

    currentTextLabel = new QLabel(dialog);
    currentTextLabel->setObjectName(QStringLiteral("currentTextLabel"));
    currentTextLabel->setMinimumWidth(94);
    gridLayout->addWidget(currentTextLabel, 0, 0);
    currentValueLabel = createValueLabel(dialog, "currentValueLabel");
    gridLayout->addWidget(currentValueLabel, 0, 1);
    newTextLabel = new QLabel(dialog);
    newTextLabel->setObjectName(QStringLiteral("newTextLabel"));
    gridLayout->addWidget(newTextLabel, 1, 0);
    newValueLabel = createValueLabel(dialog, "newValueLabel");
    gridLayout->addWidget(newValueLabel, 1, 1);
    line1 = createLine(dialog, "line1");
    line1->setEnabled(false);
    // The minimum height, not the line itself, makes the distance between the levels and the
    // password.
    line1->setMinimumHeight(20);
    line1->setLineWidth(0);
    // Spans all three columns, as line2 does below. The password row follows in row 4, with row 3
    // left empty.
    gridLayout->addWidget(line1, 2, 0, 1, 3);

    passwordLabel = new QLabel(dialog);
    passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
    gridLayout->addWidget(passwordLabel, 4, 0);
    passwordEdit = new QLineEdit(dialog);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setMinimumHeight(23);
    passwordEdit->setEchoMode(QLineEdit::Password);
    gridLayout->addWidget(passwordEdit, 4, 1);
    toolButton = new QToolButton(dialog);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setMinimumSize(23, 22);
    // The fixed size keeps the third column narrow, so that spare width goes to the password
    // field.
    toolButton->setMaximumSize(23, 22);
    setUpEyeButton(toolButton);
    gridLayout->addWidget(toolButton, 4, 2);
    line2 = createLine(dialog, "line2");
    line2->setMinimumHeight(23);
    gridLayout->addWidget(line2, 5, 0, 1, 3);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Starts in the second column and spans two, so the buttons sit below the password field and
    // the eye button.
    gridLayout->addWidget(buttonBox, 6, 1, 1, 2);

    retranslateUi(dialog);
    // These connects find their slots by name at run time, so the dialog must declare
    // showPassword() and hidePassword() as slots. A mismatch shows up only as a Qt warning while
    // the program runs.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QObject::connect(toolButton, SIGNAL(pressed()), dialog, SLOT(showPassword()));
    QObject::connect(toolButton, SIGNAL(released()), dialog, SLOT(hidePassword()));
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the title and the captions. The level names come from the dialog and are not renewed here.
void RaiseAccessLevelDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RaiseAccessLevelDialog", "Change Access Level"));
    currentTextLabel->setText(QCoreApplication::translate("RaiseAccessLevelDialog", "Current access level:"));
    newTextLabel->setText(QCoreApplication::translate("RaiseAccessLevelDialog", "New access level:"));
    passwordLabel->setText(QCoreApplication::translate("RaiseAccessLevelDialog", "Password:"));
}

} // namespace tovren::Quorvel::access
