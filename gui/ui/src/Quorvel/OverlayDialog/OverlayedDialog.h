#pragma once

#include <QWidget>

namespace tovren::Quorvel::OverlayDialog {

class OverlayDialogWidget;

// A plain function that brings a dialog to the library's font size before it runs.
using FontAdjustFunction = void (*)(QWidget* widget, int pointSize);

// The base of the library's in-page modal dialogs: a child widget that the page frame lends to an
// overlay for the time it runs, one above the other.
class OverlayedDialog : public QWidget
{
    Q_OBJECT

    friend class OverlayDialogWidget;

public:
    explicit OverlayedDialog(QWidget* parent = nullptr);
    ~OverlayedDialog() override;


    // The overlay that shows the dialog at the moment; null while it does not run.
    OverlayDialogWidget* hostOverlay() const { return m_pHostOverlay; }
    int result() const { return m_result; }

    // Hooks the dialog's children for a run (true) and unhooks them afterwards (false); a dialog
    // that cannot be hooked is not run.
    virtual bool installKeyFilter(bool install);
    // Connects the dialog's accepted() and rejected() to its host overlay (true) or undoes that.
    virtual bool doConnect(bool connect) = 0;
    // Called before a run; false refuses it.
    virtual bool prepareOverlay();
    // Called after a run.
    virtual void finishOverlay();

public slots:
    // Runs the dialog inside the page frame among its ancestors; 0 when there is none or the frame
    // refuses the run, else the outcome of the run.
    virtual int exec();

protected:
    OverlayDialogWidget* m_pHostOverlay = nullptr;
    bool m_connected = false;
    int m_result = 0;
    FontAdjustFunction m_fontAdjust = nullptr;
    int m_fontPointSize = 0;
};

} // namespace tovren::Quorvel::OverlayDialog
