// The dialogs through which a view asks the operator for a value. Each builds its dialog with the
// view as parent and hands it to the view dialog runner, which shows it inside the page or modally.
// The view may be deleted while its dialog runs, so the dialog is held guarded and its answer taken
// only when both came through the run.

#include "core/BaseWidget.h"

#include "core/ViewDialogRunner.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Middleware/utils/TextSelectionDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QIcon>

namespace tovren::Quorvel {

namespace {

constexpr int accepted = QDialog::Accepted;

QIcon iconOr(const QIcon& icon, const char* fallback)
{
    return icon.isNull() ? QIcon(QLatin1String(fallback)) : icon;
}

void applyTitle(QWidget* dialog, const QString& title)
{
    if (!title.isNull())
        dialog->setWindowTitle(title);
}

} // namespace

bool BaseWidget::selectFont(QFont& font, const QIcon& icon, const QString& title)
{
    utils::GuardedDialog<QFontDialog> dialog(font, this);
    dialog->setWindowIcon(iconOr(icon, ":/userimg/letter.ico"));
    applyTitle(dialog.get(), title);
    if (dialog.answer(ViewDialogRunner::current().runFontDialog(dialog.get())) != accepted)
        return false;
    font = dialog->selectedFont();
    return true;
}

bool BaseWidget::selectColor(QColor& colour, const QIcon& icon, const QString& title)
{
    utils::GuardedDialog<QColorDialog> dialog(colour, this);
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    dialog->setWindowIcon(iconOr(icon, ":/userimg/color.ico"));
    applyTitle(dialog.get(), title);
    if (dialog.answer(ViewDialogRunner::current().runColorDialog(dialog.get())) != accepted)
        return false;
    const QColor selected = dialog->selectedColor();
    if (!selected.isValid())
        return false;
    colour = selected;
    return true;
}

bool BaseWidget::selectBackgroundImage(QString& fileName, const QString& filter, const QIcon& icon,
                                       const QString& title)
{
    utils::GuardedDialog<QFileDialog> dialog(this, title);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setWindowIcon(iconOr(icon, ":/userimg/load.ico"));
    dialog->setNameFilter(filter.isNull() ? tr("Images (%1)").arg(QStringLiteral("*.png *.jpg *.bmp")) : filter);
    // The operator starts from the picture the view shows now.
    if (!fileName.isEmpty())
        dialog->selectFile(fileName);
    if (dialog.answer(ViewDialogRunner::current().runFileDialog(dialog.get())) != accepted)
        return false;
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return false;
    fileName = files.first();
    return true;
}

bool BaseWidget::selectText(QString& text, const QIcon& icon, const QString& title, const QString& placeholder)
{
    utils::GuardedDialog<utils::TextSelectionDialog> dialog(this);
    if (!text.isNull())
        dialog->setText(text);
    if (!icon.isNull())
        dialog->setWindowIcon(icon);
    if (!title.isNull())
        dialog->setTitle(title);
    if (!placeholder.isNull())
        dialog->setPlaceholderText(placeholder);
    if (dialog.answer(ViewDialogRunner::current().runLibraryDialog(dialog.get())) != accepted)
        return false;
    text = dialog->text();
    return true;
}

bool BaseWidget::selectIcon(QPixmap& pixmap, QString& iconName, bool& scalable, const QIcon& icon,
                            const QString& title)
{
    IconChoice choice{pixmap, iconName, scalable};
    if (ViewDialogRunner::current().runIconDialog(this, icon, title, choice) != accepted || choice.pixmap.isNull())
        return false;
    pixmap = choice.pixmap;
    iconName = choice.iconName;
    scalable = choice.scalable;
    return true;
}

bool BaseWidget::selectBorder(int& penStyle, int& capStyle, int& joinStyle, int& width, QColor& colour,
                              const QIcon& icon, const QString& title)
{
    BorderPen pen{penStyle, capStyle, joinStyle, width, colour};
    if (ViewDialogRunner::current().runBorderDialog(this, icon, title, pen) != accepted || !pen.colour.isValid())
        return false;
    penStyle = pen.penStyle;
    capStyle = pen.capStyle;
    joinStyle = pen.joinStyle;
    width = pen.width;
    colour = pen.colour;
    return true;
}

} // namespace tovren::Quorvel
