#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QObject;

namespace tovren::Quorvel {
class OXMAWidgetContainerFrame;
namespace OverlayDialog {
class OverlayDialogWidget;
} // namespace OverlayDialog
} // namespace tovren::Quorvel

namespace tovren::test {

class LogCapture;

// What overlay tests drive and read of the page frame that runs overlay dialogs.
class OverlayHost
{
public:
    OverlayHost() = delete;

    // Names the frame as the host does and shows it; a close request after ten seconds ends any
    // run a broken test would leave waiting.
    static bool prepareFrame(Quorvel::OXMAWidgetContainerFrame* frame);
    // The overlay that shows the running dialog: the visible one on top of the stack.
    static Quorvel::OverlayDialog::OverlayDialogWidget* topOverlay(const Quorvel::OXMAWidgetContainerFrame* frame);
    // Runs the action once the local loop about to start runs, from inside it.
    static void whileRunning(QObject* context, std::function<void()> action);
    // How many event loops run at the moment in this thread.
    static int loopLevel();

    // Records how the overlays' local loops end.
    static std::unique_ptr<LogCapture> captureLoopCodes();
    // Their exit codes, in the order the loops ended.
    static QStringList loopCodes(const LogCapture& capture);
};

} // namespace tovren::test
