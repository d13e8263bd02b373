#include "gui/ui/src/Quorvel/OverlayDialog/DialogAdjustments.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace tovren::Quorvel::OverlayDialog {

namespace {

const char* const pushButtonStyle = "QPushButton { min-width: 94px; height: 17px; }";

} // namespace

void appendStyleSheet(QWidget* widget, const QString& style)
{
    QString sheet = widget->styleSheet();
    if (!sheet.isEmpty())
        sheet += QLatin1Char('\n');
    sheet += style;
    widget->setStyleSheet(sheet);
}

void adjustMessageBox(QMessageBox* box)
{
    appendStyleSheet(box, QLatin1String(pushButtonStyle));
}

void adjustFileDialog(QFileDialog* dialog)
{
    dialog->setOptions(dialog->options() | QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    appendStyleSheet(dialog, QStringLiteral("QComboBox { min-height: 19px; }\n"
                                            "QLineEdit { min-height: 20px; }\n"
                                            "QToolButton { min-height: 18px; min-width: 18px; }\n"
                                            "QPushButton { min-width:84px; min-height: 18px; }\n"
                                            "QDialogButtonBox { min-height: 56px; }"));
}

void adjustFontDialog(QFontDialog* dialog)
{
    QFontDialog::FontDialogOptions options = dialog->options();
    options &= ~QFontDialog::FontDialogOptions(QFontDialog::NoButtons);
    options |= QFontDialog::DontUseNativeDialog;
    dialog->setOptions(options);
    dialog->setSizeGripEnabled(false);
    appendStyleSheet(dialog, QLatin1String(pushButtonStyle));
}

void adjustColorDialog(QColorDialog* dialog)
{
    QColorDialog::ColorDialogOptions options = dialog->options();
    options &= ~QColorDialog::ColorDialogOptions(QColorDialog::NoButtons);
    options |= QColorDialog::DontUseNativeDialog;
    dialog->setOptions(options);
    appendStyleSheet(dialog, QLatin1String(pushButtonStyle));
}

void setFontDialogPointSize(QWidget* widget, int pointSize)
{
    if (!widget || pointSize < minimumFontPointSize || widget->font().pointSize() == pointSize)
        return;
    auto* fontDialog = qobject_cast<QFontDialog*>(widget);
    if (!fontDialog)
        return;
    const QFont selection = fontDialog->currentFont();
    setWidgetFontPointSize(fontDialog, pointSize);
    fontDialog->setCurrentFont(selection);
}

} // namespace tovren::Quorvel::OverlayDialog
