/*
 * Prepares standard dialogs by switching them to the toolkit's own widgets where they have that
 * option and by appending size rules to their style sheets. A null widget is logged and left at
 * that. The font adjustment is separate from this preparation, because it can run again for a
 * dialog that is already prepared.
 */
#include "gui/ui/src/Middleware/utils/StandardDialogPreparation.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QStringList>

namespace tovren::Quorvel::OverlayDialog {

namespace {

QString pushButtonRule()
{
    return QStringLiteral("QPushButton { min-width: 94px; height: 17px; }");
}

QString fileDialogRules()
{
    return QStringList{
        QStringLiteral("QComboBox { min-height: 19px; }"),
        QStringLiteral("QLineEdit { min-height: 20px; }"),
        QStringLiteral("QToolButton { min-height: 18px; min-width: 18px; }"),
        QStringLiteral("QPushButton { min-width:84px; min-height: 18px; }"),
        QStringLiteral("QDialogButtonBox { min-height: 56px; }"),
    }.join(QLatin1Char('\n'));
}

} // namespace

void appendStyleSheet(QWidget* widget, const QString& rule)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QString sheet = widget->styleSheet();
    if (!sheet.isEmpty())
        sheet += QLatin1Char('\n');
    // setStyleSheet() replaces the whole sheet, so the old text is read first and set again with
    // the rule behind it. Calling this twice with one rule leaves the rule in the sheet twice.
    widget->setStyleSheet(sheet + rule);
}

void adjustMessageBox(QMessageBox* box)
{
    if (!box) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    appendStyleSheet(box, pushButtonRule());
}

void adjustFileDialog(QFileDialog* dialog)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The flags are added to the present options, so those chosen by the caller survive.
    dialog->setOptions(dialog->options() | QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    appendStyleSheet(dialog, fileDialogRules());
}

void adjustFontDialog(QFontDialog* dialog)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Clearing NoButtons brings back OK and Cancel even if the caller had switched them off.
    dialog->setOption(QFontDialog::NoButtons, false);
    dialog->setOption(QFontDialog::DontUseNativeDialog, true);
    dialog->setSizeGripEnabled(false);
    appendStyleSheet(dialog, pushButtonRule());
}

void adjustColorDialog(QColorDialog* dialog)
{
    if (!dialog) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    dialog->setOption(QColorDialog::NoButtons, false);
    dialog->setOption(QColorDialog::DontUseNativeDialog, true);
    appendStyleSheet(dialog, pushButtonRule());
}

void adjustFontDialogFont(QWidget* widget, int pointSize)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Skipping an unchanged size spares the widgets a needless font change on repeated runs. A
    // font sized in pixels reports -1 here and so does not match a real point size.
    if (pointSize < minimumFontPointSize || widget->font().pointSize() == pointSize)
        return;
    auto* fontDialog = qobject_cast<QFontDialog*>(widget);
    if (!fontDialog) {
        setWidgetFontPointSize(widget, pointSize);
        return;
    }
    // The dialog's sample and lists take the dialog's font too; the selection is set back so that
    // the operator's choice and its preview are the font chosen, not the dialog's own.
    const QFont selected = fontDialog->currentFont();
    // The selection has to be read before this call and restored after it; in the other order the
    // dialog's own font could end up as the selected one.
    setWidgetFontPointSize(fontDialog, pointSize);
    fontDialog->setCurrentFont(selected);
}

} // namespace tovren::Quorvel::OverlayDialog
