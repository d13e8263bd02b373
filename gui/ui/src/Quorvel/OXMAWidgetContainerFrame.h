#pragma once

#include <QStack>
#include <QWidget>

#include <log4cxx/logger.h>

class QResizeEvent;

namespace tovren::Quorvel {

class OXMAWidget;
class OXMAWidgetContainer;

namespace OverlayDialog {
class OverlayDialogWidget;
class OverlayedDialog;
} // namespace OverlayDialog

// The widget the host puts into its window: holds the page's scroll container and runs the
// library's overlay dialogs inside the page, one above the other, keeping the page disabled
// while any of them runs.
class OXMAWidgetContainerFrame : public QWidget
{
    Q_OBJECT

    friend class OverlayDialog::OverlayedDialog;
    friend class OverlayDialog::OverlayDialogWidget;

public:
    // The object name the host gives the frame; overlay dialogs find their runner by it.
    static constexpr const char* hostObjectName = "frameContainerOXMAWidget";

    explicit OXMAWidgetContainerFrame(QWidget* parent = nullptr);
    ~OXMAWidgetContainerFrame() override;

    static log4cxx::LoggerPtr getLogger();

    OXMAWidget* getOXMAWidget() const;
    OXMAWidgetContainer* getContainerWidget() const { return m_pContainer; }

signals:
    // Emitted while an overlay runs; every running overlay follows it.
    void frameResized(QResizeEvent* event);
    // Emitted whenever the frame disables or re-enables the page.
    void enableChildren(bool enabled);

public slots:
    // Ends the innermost running overlay with -10 and refuses every later run; for shutting down.
    void closeRequest();

protected:
    void resizeEvent(QResizeEvent* event) override;

    // Runs the dialog in a new overlay on top of the running ones and answers the dialog's result
    // at the end of the run (whether it was accepted, rejected or ended by closeRequest), or 0
    // when the dialog cannot be run. closeRequested, when given, receives whether the frame is
    // closing, on every way out.
    int execOverlayDialog(OverlayDialog::OverlayedDialog* dialog, bool* closeRequested);

private:
    void setupUi();
    void enableAllChildren(bool on);

    OXMAWidgetContainer* m_pContainer = nullptr;
    QStack<OverlayDialog::OverlayDialogWidget*> m_overlayStack;
    bool m_closeRequested = false;
};

} // namespace tovren::Quorvel
