#pragma once

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

#include <QPointer>

class QColorDialog;
class QDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;

namespace tovren::Quorvel {
class OXMAWidgetDialog;
} // namespace tovren::Quorvel

namespace tovren::Quorvel::OverlayDialog {

// Runs a ready-made dialog inside the page instead of as a window of its own: for one run the
// dialog becomes a plain child of this overlay, and afterwards it goes back to its parent with its
// window flags. Library dialogs show their message boxes as nested overlays meanwhile.
class DefaultDialogOverlay : public OverlayedDialog
{
    Q_OBJECT

public:
    enum Kind
    {
        GenericKind = 0,
        LibraryDialogKind = 1,
        MessageBoxKind = 2,
        FileDialogKind = 3,
        FontDialogKind = 4,
        ColorDialogKind = 5,
    };

    // A dialog of any class, adjusted by the given function (none: not adjusted).
    DefaultDialogOverlay(QDialog* dialog, FontAdjustFunction dialogFontAdjust);
    explicit DefaultDialogOverlay(OXMAWidgetDialog* dialog);
    explicit DefaultDialogOverlay(QMessageBox* box);
    explicit DefaultDialogOverlay(QFileDialog* dialog);
    explicit DefaultDialogOverlay(QFontDialog* dialog);
    explicit DefaultDialogOverlay(QColorDialog* dialog);
    ~DefaultDialogOverlay() override;

    QDialog* dialog() const { return m_pDialog; }
    Kind kind() const { return m_kind; }
    FontAdjustFunction dialogFontAdjust() const { return m_dialogFontAdjust; }

    // The overlay's font adjustment: hands the point size on to the wrapped dialog's function.
    static void adjustDialogFont(QWidget* widget, int pointSize);

    QVariant dialogProperty(const char* name, const QVariant& defaultValue) const override;
    bool setDialogProperty(const char* name, const QVariant& value, bool create) override;
    QString dialogTitle() const override;
    QIcon dialogIcon() const override;
    bool installKeyFilter(bool install) override;
    bool connectKeys() override;
    bool doConnect(bool connect) override;
    void rejectButton() override;
    void activateDialog() override;
    void activateDialogLater() override;
    bool prepareOverlay() override;
    void finishOverlay() override;

signals:
    void accepted();
    void rejected();

public slots:
    // Answers the code the dialog finished with, as its own modal run would have; 0 when the
    // overlay did not run, and the earlier result when the page closed before the dialog finished.
    int exec() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void finish(int code);
    void messageBox(QMessageBox& box, int& result);

private:
    DefaultDialogOverlay(QDialog* dialog, Kind kind, FontAdjustFunction dialogFontAdjust);
    void setupUi();
    void widenMessageBoxButtons();
    void restoreDialog();
    void showDialogFocused();
    void onDialogDestroyed();

    QPointer<QDialog> m_pDialog;
    Kind m_kind = GenericKind;
    FontAdjustFunction m_dialogFontAdjust = nullptr;
    bool m_running = false;
    QPointer<QWidget> m_pSavedParent;
    Qt::WindowFlags m_savedFlags;
    bool m_lent = false;
    QMetaObject::Connection m_finishedConnection;
    QMetaObject::Connection m_destroyedConnection;
};

} // namespace tovren::Quorvel::OverlayDialog
