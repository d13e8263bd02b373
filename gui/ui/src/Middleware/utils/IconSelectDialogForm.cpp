/*
 * Builds the widgets of the modal icon selection into the dialog and wires them to its slots.
 * setupUi() has to run before anything else uses the form's pointers, which are null until then;
 * retranslateUi() can run again on each language change. The dialog owns the widgets as their
 * parent, so the form deletes nothing.
 */
#include "gui/ui/src/Middleware/utils/IconSelectDialogForm.h"

#include "gui/ui/src/Middleware/utils/IconSelectDialogFormParts.h"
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
    using Parts = IconSelectDialogFormParts<IconSelectDialogForm>;
    Parts::prepareDialog(dialog, QStringLiteral("IconSelectDialog"), QSizePolicy::Preferred);
    if (auto* asDialog = qobject_cast<QDialog*>(dialog))
        asDialog->setSizeGripEnabled(true);
    Parts::addIconLabel(*this, dialog, QFrame::Raised);
    Parts::addSizeLabel(*this, dialog);
    Parts::addNameLabel(*this, dialog);
    Parts::addScaleCheck(*this, dialog);
    Parts::addButtonBox(*this, dialog);
    Parts::addLoadButton(*this, dialog);
    Parts::addNameEdit(*this, dialog);
    // Needs the name edit, load button, scaling box and button box to exist already.
    Parts::orderTabs(*this);

    retranslateUi(dialog);

    // The slots are found by name at run time, so renaming one in the dialog still compiles but
    // leaves its signal unconnected.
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
