#pragma once

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QFileDialog>
#include <QObject>
#include <QPointer>

class QColorDialog;
class QDialog;
class QFontDialog;
class QIcon;
class QMessageBox;

namespace tovren::Quorvel {

// Shows one of the toolkit's standard dialogs in the library's look as an ordinary modal dialog:
// prepared once when wrapped, brought to the library's dialog font size at every run. Lives on the
// caller's stack for one showing of a dialog the caller owns.
class StandardDialogAdjust : public QObject
{
    Q_OBJECT

public:
    enum Kind { MessageBoxKind = 0, FileDialogKind = 1, FontDialogKind = 2, ColorDialogKind = 3 };

    explicit StandardDialogAdjust(QMessageBox* box);
    explicit StandardDialogAdjust(QFileDialog* dialog);
    explicit StandardDialogAdjust(QFontDialog* dialog);
    explicit StandardDialogAdjust(QColorDialog* dialog);
    ~StandardDialogAdjust() override;

    Kind kind() const { return m_kind; }
    FontAdjustFunction fontAdjustFunction() const { return m_fontAdjust; }
    int fontPointSize() const { return m_fontPointSize; }

    // Asks for an existing or new file name in the library's file dialog; empty when cancelled.
    // The selected filter is preselected but never written back.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QIcon& windowIcon,
                                   const QString& directory, const QString& filter,
                                   QString* selectedFilter, QFileDialog::Options options);

public slots:
    // Runs the dialog modally and returns its result; a message box answers the standard button
    // pressed. 0 without a dialog.
    int exec();

private:
    StandardDialogAdjust(QDialog* dialog, Kind kind, FontAdjustFunction fontAdjust);

    FontAdjustFunction m_fontAdjust = nullptr;
    int m_fontPointSize = 0;
    // The caller owns the dialog; a dialog destroyed before the run is simply not shown.
    QPointer<QDialog> m_pDialog;
    Kind m_kind = MessageBoxKind;
};

} // namespace tovren::Quorvel
