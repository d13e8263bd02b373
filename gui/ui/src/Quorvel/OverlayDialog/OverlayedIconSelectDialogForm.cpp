/*
 * Builds the widgets of the icon selection straight into the dialog through the shared form parts,
 * then sets their texts and wires their signals to the dialog's slots. The parts fill the public
 * pointers of this class, so setupUi() has to run before any of them, or retranslateUi(), is used.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialogForm.h"

#include "gui/ui/src/Middleware/utils/IconSelectDialogFormParts.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovren::Quorvel::OverlayDialog {

namespace {

// White under the picture while the dialog can be used, and the page's veil shining through the
// frame's surround.
QPalette previewPalette()
{
    const QBrush opaqueWhite(QColor(255, 255, 255, 255), Qt::SolidPattern);
    const QBrush clearWhite(QColor(255, 255, 255, 0), Qt::SolidPattern);
    QPalette palette;
    // Disabled is left out of the loop because it gets a clear Base below; Active and Inactive
    // match, so the preview does not change when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Base, opaqueWhite);
        palette.setBrush(group, QPalette::Window, clearWhite);
    }
    // Alpha 0 for both roles: once the frame around the dialog is disabled for the file dialog,
    // the white behind the picture vanishes too.
    palette.setBrush(QPalette::Disabled, QPalette::Base, clearWhite);
    palette.setBrush(QPalette::Disabled, QPalette::Window, clearWhite);
    return palette;
}

} // namespace

// The dialog must declare the four slots named at the end. They are looked up by text at run time,
// so a renamed slot still compiles and only yields a warning and a dead control.
void OverlayedIconSelectDialogForm::setupUi(QWidget* dialog)
{
    using Parts = utils::IconSelectDialogFormParts<OverlayedIconSelectDialogForm>;
    Parts::prepareDialog(dialog, QStringLiteral("OverlayedIconSelectDialog"), QSizePolicy::MinimumExpanding);
    Parts::addSizeLabel(*this, dialog);
    Parts::addLoadButton(*this, dialog);
    Parts::addNameEdit(*this, dialog);
    Parts::addNameLabel(*this, dialog);
    Parts::addScaleCheck(*this, dialog);
    Parts::addIconLabel(*this, dialog, QFrame::Sunken);
    // Possible only after addIconLabel(), which creates the label.
    iconLabel->setPalette(previewPalette());
    Parts::addButtonBox(*this, dialog);
    Parts::orderTabs(*this);

    retranslateUi(dialog);

    QObject::connect(loadButton, SIGNAL(clicked()), dialog, SLOT(on_openImageFile()));
    // clicked(bool) follows the operator only; a state set by code does not reach on_setScale().
    QObject::connect(scaleCheck, SIGNAL(clicked(bool)), dialog, SLOT(on_setScale(bool)));
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(acceptButton()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(rejectButton()));
}

// Leaves out the size label, whose text belongs to the dialog once it has taken the format from
// it.
void OverlayedIconSelectDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("OverlayedIconSelectDialog", "icon selection"));
    loadButton->setText(QCoreApplication::translate("OverlayedIconSelectDialog", "load"));
    nameEdit->setPlaceholderText(
        QCoreApplication::translate("OverlayedIconSelectDialog", "click button -->"));
    nameLabel->setText(QCoreApplication::translate("OverlayedIconSelectDialog", "icon name:"));
    scaleCheck->setText(QCoreApplication::translate("OverlayedIconSelectDialog", "icon scalable"));
}

} // namespace tovren::Quorvel::OverlayDialog
