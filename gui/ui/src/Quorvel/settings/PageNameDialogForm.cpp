/*
 * Builds the widgets of the page name dialog, wires its buttons and sets its title. setupUi()
 * creates everything once and ends with retranslateUi(), which can be called again alone after a
 * language change. The widgets belong to the dialog through Qt's parent relation; the form only
 * keeps pointers to them.
 */
#include "gui/ui/src/Quorvel/settings/PageNameDialogForm.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLineEdit>
#include <QMetaObject>

namespace tovren::Quorvel::settings {

namespace {

// Counted in QString's UTF-16 units, not in bytes.
constexpr int maximumPageNameLength = 64;

} // namespace

void PageNameDialogForm::setupUi(QWidget* dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PageNameDialog"));
    dialog->resize(386, 96);
    dialog->setFocusPolicy(Qt::ClickFocus);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Menu/window_name.png")));
    dialog->setStyleSheet(QStringLiteral("QPushButton {   \n"
                                         "     \n"
                                         "     min-width:74px;\n"
                                         "     min-height: 18px;\n"
                                         " }\n"
                                         "\n"
                                         "QLineEdit {\n"
                                         "\n"
                                         "    min-height: 20px;\n"
                                         "}"));

    // Given the dialog as parent, the layout installs itself as the dialog's layout.
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(15, 10, 15, 3);
    lineEdit = new QLineEdit(dialog);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // Also cuts a longer text that is set by code, not only what is typed.
    lineEdit->setMaxLength(maximumPageNameLength);
    verticalLayout->addWidget(lineEdit);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setMinimumSize(QSize(0, 30));
    buttonBox->setStyleSheet(QString());
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    // Connected by name because QWidget declares neither accept() nor reject(); the dialog passed
    // in must have both slots.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void PageNameDialogForm::retranslateUi(QWidget* dialog)
{
    // The context is this literal, without namespaces, and translations must be filed under it.
    dialog->setWindowTitle(QCoreApplication::translate("PageNameDialog", "page name"));
}

} // namespace tovren::Quorvel::settings
