/*
 * Wraps a standard dialog for a modal run: the public constructors record its kind and font
 * function through the shared private one and then apply the preparation for that kind. The font
 * size follows only in exec(), just before the dialog runs. The static file name query goes
 * through the same steps with a dialog of its own.
 */
#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"

#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Middleware/utils/StandardDialogPreparation.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QIcon>
#include <QMessageBox>

namespace tovren::Quorvel {

StandardDialogAdjust::StandardDialogAdjust(QDialog* dialog, Kind kind, FontAdjustFunction fontAdjust)
    : m_fontAdjust(fontAdjust)
    , m_fontPointSize(dialogFontPointSize)
    , m_pDialog(dialog)
    , m_kind(kind)
{
    if (!dialog)
        QUORVEL_WARN_FAILED_CHECK();
}

StandardDialogAdjust::StandardDialogAdjust(QMessageBox* box)
    : StandardDialogAdjust(box, MessageBoxKind, &setWidgetFontPointSize)
{
    // A null box was already logged by the delegated constructor; the check keeps the preparation
    // from logging it again.
    if (box)
        OverlayDialog::adjustMessageBox(box);
}

StandardDialogAdjust::StandardDialogAdjust(QFileDialog* dialog)
    : StandardDialogAdjust(dialog, FileDialogKind, &setWidgetFontPointSize)
{
    if (dialog)
        OverlayDialog::adjustFileDialog(dialog);
}

StandardDialogAdjust::StandardDialogAdjust(QFontDialog* dialog)
    : StandardDialogAdjust(dialog, FontDialogKind, &OverlayDialog::adjustFontDialogFont)
{
    if (dialog)
        OverlayDialog::adjustFontDialog(dialog);
}

StandardDialogAdjust::StandardDialogAdjust(QColorDialog* dialog)
    : StandardDialogAdjust(dialog, ColorDialogKind, &setWidgetFontPointSize)
{
    if (dialog)
        OverlayDialog::adjustColorDialog(dialog);
}

StandardDialogAdjust::~StandardDialogAdjust() = default;

int StandardDialogAdjust::exec()
{
    // The guarded pointer turns null when the dialog is destroyed, so this covers both a null
    // argument and a dialog that has gone since wrapping.
    if (!m_pDialog)
        return 0;
    if (m_fontAdjust)
        m_fontAdjust(m_pDialog, m_fontPointSize);

    // Each constructor takes only its own kind of dialog, so the virtual run is the kind's own.
    return m_pDialog->exec();
}

QString StandardDialogAdjust::getOpenFileName(QWidget* parent, const QString& caption,
                                              const QIcon& windowIcon, const QString& directory,
                                              const QString& filter, QString* selectedFilter,
                                              QFileDialog::Options options)
{
    utils::GuardedDialog<QFileDialog> dialog(parent, caption, directory, filter);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog->selectNameFilter(*selectedFilter);
    if (!windowIcon.isNull())
        dialog->setWindowIcon(windowIcon);
    // Must come before the wrapping below: adjustFileDialog() adds its flags to the options it
    // finds, and setting the options afterwards would drop DontUseNativeDialog and ReadOnly again.
    dialog->setOptions(options);

    StandardDialogAdjust adjust(dialog.get());
    if (dialog.answer(adjust.exec()) == 0)
        return QString();
    const QStringList files = dialog->selectedFiles();
    // Only the first selected file is returned, even if the options or the dialog's state allow
    // several.
    return files.isEmpty() ? QString() : files.first();
}

} // namespace tovren::Quorvel
