/*
 * Builds the change-password dialog from three rows of the same make and a button box, then
 * connects the buttons to the dialog's slots. createRow makes one row and returns its parts, which
 * setupUi copies into the form's public pointers for the dialog to use. The connections go by slot
 * name, so the widget passed in must declare all the show and hide slots named here. Every control
 * descends from that widget and is deleted with it.
 */
#include "gui/ui/src/Quorvel/access/ChangePasswordDialogForm.h"

#include "gui/ui/src/Quorvel/access/EyeButton.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QToolButton>
#include <QVariant>

namespace tovren::Quorvel::access {

namespace {

// Applies to all three rows; the field cuts a longer paste to its first 64 characters.
constexpr int maximumPasswordLength = 64;

// Carries the parts of one row from createRow to setupUi. It owns nothing: label, field, eye
// button and layout belong to the holder, and the holder to the dialog.
struct PasswordRow {
    QWidget* holder;
    QHBoxLayout* layout;
    QLabel* label;
    QLineEdit* edit;
    QToolButton* eye;
};

// The three rows have separate layouts, so their columns line up only because each row gets the
// same sizes here. The object names differ per row and are passed in.
PasswordRow createRow(QWidget* dialog, int y, const char* holderName, const char* layoutName,
                      const char* labelName, const char* editName, const char* eyeName)
{
    PasswordRow row{};
    row.holder = new QWidget(dialog);
    row.holder->setObjectName(QLatin1String(holderName));
    row.holder->setGeometry(QRect(10, y, 381, 31));
    row.layout = new QHBoxLayout(row.holder);
    row.layout->setObjectName(QLatin1String(layoutName));
    row.layout->setSpacing(2);
    row.layout->setContentsMargins(6, 0, 0, 0);
    row.label = new QLabel(row.holder);
    row.label->setObjectName(QLatin1String(labelName));
    // At their minimum sizes, margin, label, field and gaps take 6 + 120 + 2 + 164 + 2 = 294 of
    // the holder's 381 pixels, which leaves 87 for the eye button and a longer label.
    row.label->setMinimumWidth(120);
    row.layout->addWidget(row.label);
    row.edit = new QLineEdit(row.holder);
    row.edit->setObjectName(QLatin1String(editName));
    row.edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row.edit->setMinimumSize(164, 23);
    row.edit->setMaxLength(maximumPasswordLength);
    // The text starts out masked, which matches the state that the hide slots restore.
    row.edit->setEchoMode(QLineEdit::Password);
    row.layout->addWidget(row.edit);
    row.eye = new QToolButton(row.holder);
    row.eye->setObjectName(QLatin1String(eyeName));
    setUpEyeButton(row.eye);
    row.layout->addWidget(row.eye);
    return row;
}

} // namespace

void ChangePasswordDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ChangePasswordDialog"));
    dialog->resize(400, 200);
    dialog->setWindowIcon(QIcon(QLatin1String(adminIconPath)));
    dialog->setStyleSheet(QString());
    dialog->setProperty("frameSpec", QStringLiteral("admin"));

    // Rows are 31 pixels high and start at y 10, 50 and 90, so 9 pixels remain between them. The
    // last one ends at 121, above the button box at 150.
    const PasswordRow old = createRow(dialog, 10, "horizontalLayoutWidget", "horizontalLayout_1",
                                      "labelOldPassword", "editOldPassword", "toolOldPassword");
    horizontalLayoutWidget = old.holder;
    horizontalLayout_1 = old.layout;
    labelOldPassword = old.label;
    editOldPassword = old.edit;
    toolOldPassword = old.eye;
    const PasswordRow fresh = createRow(dialog, 50, "horizontalLayoutWidget_2", "horizontalLayout_2",
                                        "labelNewPassword_1", "editNewPassword_1", "toolNewPassword_1");
    horizontalLayoutWidget_2 = fresh.holder;
    horizontalLayout_2 = fresh.layout;
    labelNewPassword_1 = fresh.label;
    editNewPassword_1 = fresh.edit;
    toolNewPassword_1 = fresh.eye;
    const PasswordRow repeat = createRow(dialog, 90, "horizontalLayoutWidget_3", "horizontalLayout_3",
                                         "labelNewPassword_2", "editNewPassword_2", "toolNewPassword_2");
    horizontalLayoutWidget_3 = repeat.holder;
    horizontalLayout_3 = repeat.layout;
    labelNewPassword_2 = repeat.label;
    editNewPassword_2 = repeat.edit;
    toolNewPassword_2 = repeat.eye;

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(QRect(15, 150, 371, 41));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // Each call places its second widget right after its first, so the calls must form an unbroken
    // chain from top to bottom. The eye buttons accept no focus, so Tab passes over them and goes
    // from field to field.
    QWidget::setTabOrder(editOldPassword, toolOldPassword);
    QWidget::setTabOrder(toolOldPassword, editNewPassword_1);
    QWidget::setTabOrder(editNewPassword_1, toolNewPassword_1);
    QWidget::setTabOrder(toolNewPassword_1, editNewPassword_2);
    QWidget::setTabOrder(editNewPassword_2, toolNewPassword_2);
    QWidget::setTabOrder(toolNewPassword_2, buttonBox);

    retranslateUi(dialog);
    // String-based connects look the slots up at run time, which lets this form call private slots
    // without knowing the dialog's class. A renamed slot still compiles; Qt then only logs a
    // warning and the button does nothing.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Pressed and released, rather than clicked, tie the readable text to the time the button is
    // held down.
    QObject::connect(toolOldPassword, SIGNAL(pressed()), dialog, SLOT(showOldPassword()));
    QObject::connect(toolOldPassword, SIGNAL(released()), dialog, SLOT(hideOldPassword()));
    QObject::connect(toolNewPassword_1, SIGNAL(pressed()), dialog, SLOT(showNewPassword()));
    QObject::connect(toolNewPassword_1, SIGNAL(released()), dialog, SLOT(hideNewPassword()));
    QObject::connect(toolNewPassword_2, SIGNAL(pressed()), dialog, SLOT(showNewPasswordRepeat()));
    QObject::connect(toolNewPassword_2, SIGNAL(released()), dialog, SLOT(hideNewPasswordRepeat()));
    QMetaObject::connectSlotsByName(dialog);
}

// The first argument of translate is the context under which translations are looked up, so
// changing it loses them. It touches labels and title only, never what was typed.
void ChangePasswordDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ChangePasswordDialog", "Change Password"));
    labelOldPassword->setText(QCoreApplication::translate("ChangePasswordDialog", "Old password:"));
    labelNewPassword_1->setText(QCoreApplication::translate("ChangePasswordDialog", "New password:"));
    labelNewPassword_2->setText(QCoreApplication::translate("ChangePasswordDialog", "Confirm new password:"));
}

} // namespace tovren::Quorvel::access
