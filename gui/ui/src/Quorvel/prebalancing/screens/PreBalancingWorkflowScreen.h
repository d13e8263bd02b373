#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"

#include <memory>

namespace Ui {
class PreBalancingWorkflowScreen;
}

namespace tovren::Quorvel::prebalancing {
class PreBalancingWorkFrame;
}

namespace tovren::Quorvel::prebalancing::screen {

// The screen of every workflow step: header, message, the step's work frame with its flanges and
// the footer with the rotation speeds. The step's activity word chooses the work frame; the
// monitor's soft-key signals go to that frame.
class PreBalancingWorkflowScreen : public PreBalancingScreen
{
    Q_OBJECT

public:
    explicit PreBalancingWorkflowScreen(QWidget* parent = nullptr);
    ~PreBalancingWorkflowScreen() override;

    // The work frame of a flange layout (the low byte of an activity word), an activity (its high
    // byte) and the step's collision flag; NO_FRAME with a WARN for a combination no step uses.
    static provider::PreBalancingWorkFrameProvider::Frame frameKey(int flanges, int activity, bool collision);

    void setMenuButtonClickedSource(QObject* sender, const char* signal) override;
    void setMenuButtonPressedSource(QObject* sender, const char* signal) override;
    void setMenuActionDisabledSource(QObject* sender, const char* signal) override;
    // The set caption and name, step and number of steps.
    void updateSetDisplay() override;
    void updateMessage() override;
    // The step and the number of steps only.
    void updateHeader() override;

    // Installs the current step's work frame and renews header, footer, message and layout.
    void showWorkFrame();
    void installWorkFrame(PreBalancingWorkFrame* frame);
    // Takes the installed frame out; the provider keeps it for the next step of its key.
    void removeWorkFrame();
    // Margins, spacing and the flanges' direction by the window's and the screen's size.
    void adaptLayout();

    // The installed work frame; null when none.
    PreBalancingWorkFrame* workFrame() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A source of the monitor's signals: the signature is the sender class's static text.
    struct Source
    {
        QObject* sender = nullptr;
        const char* signal = nullptr;
    };

    std::unique_ptr<Ui::PreBalancingWorkflowScreen> m_pUi;
    Source m_clicked;
    Source m_pressed;
    Source m_disabled;
};

} // namespace tovren::Quorvel::prebalancing::screen
