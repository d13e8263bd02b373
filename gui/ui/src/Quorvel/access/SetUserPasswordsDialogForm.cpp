#include "gui/ui/src/Quorvel/access/SetUserPasswordsDialogForm.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/access/EyeButton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

namespace tovren::Quorvel::access {

namespace {

QLabel* createLevelLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(boldFormFont());
    label->setMargin(3);
    label->setIndent(3);
    return label;
}

QLineEdit* createPasswordEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumHeight(25);
    edit->setFrame(false);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// A white raised frame holding one eye button of 24 x 25 pixels.
QFrame* createEyeFrame(QWidget* parent, const char* frameName, const char* eyeName, QToolButton** eye)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(frameName));
    frame->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    *eye = new QToolButton(frame);
    (*eye)->setObjectName(QLatin1String(eyeName));
    (*eye)->setGeometry(QRect(0, 0, 24, 25));
    (*eye)->setMinimumSize(24, 25);
    (*eye)->setMaximumSize(24, 25);
    setUpEyeButton(*eye);
    return frame;
}

} // namespace

void SetUserPasswordsDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SetUserPasswordsDialog"));
    dialog->resize(425, 265);
    dialog->setMinimumSize(425, 265);
    dialog->setMaximumSize(425, 265);
    dialog->setWindowIcon(QIcon(QLatin1String(adminIconPath)));
    dialog->setProperty("frameSpec", QStringLiteral("admin"));
    dialog->setStyleSheet(QStringLiteral("QLabel { background: white; }\n"
                                         "QPushButton { min-width:64px; min-height: 18px; }\n"
                                         "QLineEdit { background: rgba( 255, 255, 255, 225); }\n"
                                         "QLineEdit:focus { background: white; }\n"));

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(14, 14, 14, 14);

    passwordsLabel = new QLabel(dialog);
    passwordsLabel->setObjectName(QStringLiteral("passwordsLabel"));
    passwordsLabel->setMaximumHeight(18);
    passwordsLabel->setStyleSheet(QStringLiteral("QLabel { background: none; }"));
    gridLayout->addWidget(passwordsLabel, 0, 0);

    passwordsFrame = new QFrame(dialog);
    passwordsFrame->setObjectName(QStringLiteral("passwordsFrame"));
    passwordsFrame->setFrameShape(QFrame::StyledPanel);
    passwords = new QGridLayout(passwordsFrame);
    passwords->setObjectName(QStringLiteral("passwords"));
    passwords->setSpacing(1);
    passwords->setContentsMargins(0, 0, 0, 0);
    levelLabel = new QLabel(passwordsFrame);
    levelLabel->setObjectName(QStringLiteral("levelLabel"));
    levelLabel->setMinimumWidth(135);
    levelLabel->setMargin(0);
    levelLabel->setIndent(3);
    passwords->addWidget(levelLabel, 0, 0);
    newLabel = new QLabel(passwordsFrame);
    newLabel->setObjectName(QStringLiteral("newLabel"));
    newLabel->setMargin(0);
    newLabel->setIndent(3);
    passwords->addWidget(newLabel, 0, 1);
    viewNewLable = new QLabel(passwordsFrame);
    viewNewLable->setObjectName(QStringLiteral("viewNewLable"));
    viewNewLable->setMinimumWidth(25);
    viewNewLable->setMaximumWidth(25);
    passwords->addWidget(viewNewLable, 0, 2);
    spaceFrame = new QFrame(passwordsFrame);
    spaceFrame->setObjectName(QStringLiteral("spaceFrame"));
    spaceFrame->setMinimumSize(0, 0);
    spaceFrame->setMaximumHeight(0);
    spaceFrame->setStyleSheet(QStringLiteral("QFrame { background: none; }"));
    spaceFrame->setFrameShape(QFrame::HLine);
    spaceFrame->setFrameShadow(QFrame::Plain);
    spaceFrame->setLineWidth(0);
    passwords->addWidget(spaceFrame, 1, 0, 1, 3);
    operatorLabel = createLevelLabel(passwordsFrame, "operatorLabel");
    passwords->addWidget(operatorLabel, 2, 0);
    newOperatorEdit = createPasswordEdit(passwordsFrame, "newOperatorEdit");
    passwords->addWidget(newOperatorEdit, 2, 1);
    expertLabel = createLevelLabel(passwordsFrame, "expertLabel");
    passwords->addWidget(expertLabel, 3, 0);
    newExpertEdit = createPasswordEdit(passwordsFrame, "newExpertEdit");
    passwords->addWidget(newExpertEdit, 3, 1);
    administratorLabel = createLevelLabel(passwordsFrame, "administratorLabel");
    passwords->addWidget(administratorLabel, 4, 0);
    newAdministratorEdit = createPasswordEdit(passwordsFrame, "newAdministratorEdit");
    passwords->addWidget(newAdministratorEdit, 4, 1);
    toolButtonsFrame = new QFrame(passwordsFrame);
    toolButtonsFrame->setObjectName(QStringLiteral("toolButtonsFrame"));
    toolButtonsFrame->setStyleSheet(QString());
    toolbuttons = new QVBoxLayout(toolButtonsFrame);
    toolbuttons->setObjectName(QStringLiteral("toolbuttons"));
    toolbuttons->setSpacing(1);
    toolbuttons->setContentsMargins(0, 0, 0, 0);
    frame1 = createEyeFrame(toolButtonsFrame, "frame1", "toolViewOperator", &toolViewOperator);
    toolbuttons->addWidget(frame1);
    frame2 = createEyeFrame(toolButtonsFrame, "frame2", "toolViewExpert", &toolViewExpert);
    toolbuttons->addWidget(frame2);
    frame3 = createEyeFrame(toolButtonsFrame, "frame3", "toolViewAdministrator", &toolViewAdministrator);
    toolbuttons->addWidget(frame3);
    passwords->addWidget(toolButtonsFrame, 2, 2, 3, 1);
    gridLayout->addWidget(passwordsFrame, 1, 0, 1, 3);

    viewAllCheckBox = new QCheckBox(dialog);
    viewAllCheckBox->setObjectName(QStringLiteral("viewAllCheckBox"));
    viewAllCheckBox->setMinimumHeight(33);
    viewAllCheckBox->setFocusPolicy(Qt::NoFocus);
    gridLayout->addWidget(viewAllCheckBox, 2, 0, 1, 2);
    line2 = new QFrame(dialog);
    line2->setObjectName(QStringLiteral("line2"));
    line2->setMinimumHeight(15);
    line2->setStyleSheet(QString());
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line2, 3, 0, 1, 3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    fillLabel = new QLabel(dialog);
    fillLabel->setObjectName(QStringLiteral("fillLabel"));
    fillLabel->setMinimumWidth(40);
    fillLabel->setStyleSheet(QStringLiteral("QLabel { background: none; }"));
    horizontalLayout->addWidget(fillLabel);
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAutoDefault(false);
    okButton->setDefault(true);
    horizontalLayout->addWidget(okButton);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    horizontalLayout->addWidget(cancelButton);
    gridLayout->addLayout(horizontalLayout, 4, 2);

    QWidget::setTabOrder(newOperatorEdit, newExpertEdit);
    QWidget::setTabOrder(newExpertEdit, newAdministratorEdit);
    QWidget::setTabOrder(newAdministratorEdit, viewAllCheckBox);

    retranslateUi(dialog);
    QObject::connect(viewAllCheckBox, SIGNAL(toggled(bool)), dialog, SLOT(viewAllToggle(bool)));
    QObject::connect(toolViewOperator, SIGNAL(pressed()), dialog, SLOT(viewNewOperator()));
    QObject::connect(toolViewOperator, SIGNAL(released()), dialog, SLOT(hideNewOperator()));
    QObject::connect(toolViewExpert, SIGNAL(pressed()), dialog, SLOT(viewNewExpert()));
    QObject::connect(toolViewExpert, SIGNAL(released()), dialog, SLOT(hideNewExpert()));
    QObject::connect(toolViewAdministrator, SIGNAL(pressed()), dialog, SLOT(viewNewAdministrator()));
    QObject::connect(toolViewAdministrator, SIGNAL(released()), dialog, SLOT(hideNewAdministrator()));
    QObject::connect(okButton, SIGNAL(clicked()), dialog, SLOT(accept()));
    QObject::connect(cancelButton, SIGNAL(clicked()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void SetUserPasswordsDialogForm::retranslateUi(QWidget* dialog)
{
    const char* context = "SetUserPasswordsDialog";
    dialog->setWindowTitle(QCoreApplication::translate(context, "Set User Passwords"));
    passwordsLabel->setText(QCoreApplication::translate(context, "Passwords:"));
    levelLabel->setText(QCoreApplication::translate(context, "Level:"));
    newLabel->setText(QCoreApplication::translate(context, "Set Password to:"));
    operatorLabel->setText(QCoreApplication::translate(context, "OPERATOR"));
    expertLabel->setText(QCoreApplication::translate(context, "EXPERT"));
    administratorLabel->setText(QCoreApplication::translate(context, "ADMINISTRATOR"));
    viewAllCheckBox->setText(QCoreApplication::translate(context, "View all passwords"));
    okButton->setText(QCoreApplication::translate(context, "OK"));
    cancelButton->setText(QCoreApplication::translate(context, "Cancel"));
}

} // namespace tovren::Quorvel::access
