#pragma once

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QResizeEvent;

namespace tovren::Quorvel::OverlayDialog {

class OverlayedDialog;

// Hosts one running overlay dialog: covers the page frame, shows the dialog above it and runs a
// local event loop until the dialog is accepted (1) or rejected (0) or the page asks to close (-10).
class OverlayDialogWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayDialogWidget(QWidget* pageFrame);
    ~OverlayDialogWidget() override;


    // Runs one dialog over the page frame; called by the page frame only. 0 when the dialog cannot
    // be placed.
    int exec(OverlayedDialog* dialog, QWidget* pageFrame);

signals:
    void requestClose();

public slots:
    void parentResized(QResizeEvent* event);
    void accept();
    void reject();

private slots:
    void closeRequest();

private:
    void endLoop(int code);
    void centreDialog();

    QWidget* m_pPageFrame = nullptr;
    QPointer<OverlayedDialog> m_pDialog;
    QEventLoop* m_pEventLoop = nullptr;
};

} // namespace tovren::Quorvel::OverlayDialog
