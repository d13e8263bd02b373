#pragma once

#include <QPointer>
#include <QWidget>

#include <log4cxx/logger.h>

class QEventLoop;
class QResizeEvent;

namespace tovren::Quorvel::OverlayDialog {

class OverlayedDialog;
class OverlayedDialogContainerFrame;

// Hosts one overlay run: covers the page frame with a translucent veil, shows the dialog in a
// titled frame placed like a key of a numeric keypad, and runs a local event loop until the dialog
// is accepted or rejected or the page asks to close. A dialog that needs a further dialog asks for
// a nested run; the host then steps aside while the page frame runs it on top, and resumes.
class OverlayDialogWidget : public QWidget
{
    Q_OBJECT

public:
    // Exit codes of the local loop; the run itself answers the dialog's result.
    static constexpr int acceptedCode = 1;
    static constexpr int rejectedCode = 0;
    static constexpr int closedCode = -10;
    static constexpr int nestedRequestCode = -1;

    explicit OverlayDialogWidget(QWidget* pageFrame);
    ~OverlayDialogWidget() override;

    static log4cxx::LoggerPtr getLogger();
    // The event a dialog sends its host after changing its own size, to be placed again.
    static int relayoutEventType();

    // Runs one dialog over the page frame and answers the dialog's result; called by the page
    // frame only. 0 when the dialog cannot be placed.
    int exec(OverlayedDialog* dialog, QWidget* pageFrame);
    // Ends the run with the close code; the page frame asks the topmost overlay when it closes.
    void closeOverlay();

    OverlayedDialogContainerFrame* frameWidget() const { return m_pFrameWidget; }
    int numblockPos() const { return m_numblockPos; }

signals:
    void requestClose();
    // Asked of the running dialog before a nested run; it sets pause to let the run happen.
    void requestPause(int id, bool& pause);
    // The nested run of that request has ended; the dialog may read its outcome.
    void resultDialog(int id);

public slots:
    void parentResized(QResizeEvent* event);
    void accept();
    void reject();
    void dialogRequest(tovren::Quorvel::OverlayDialog::OverlayedDialog* dialog, int id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void customEvent(QEvent* event) override;

private slots:
    void closeRequest();

private:
    void setupUi();
    void relayout(bool notifyFrame);
    int runLoop();
    void runPendingRequest(bool* closed);
    void endLoop(int code);
    bool pageFrameClosing() const;

    OverlayedDialogContainerFrame* m_pFrameWidget = nullptr;
    QWidget* m_pPageFrame = nullptr;
    QRect m_designRect;
    QRect m_frameDesignRect;
    QEventLoop* m_pEventLoop = nullptr;
    // Guarded: a nested dialog may be destroyed before its turn comes.
    QPointer<OverlayedDialog> m_pPendingDialog;
    int m_pendingRequestId = 0;
    int m_numblockPos = 5;
};

} // namespace tovren::Quorvel::OverlayDialog
