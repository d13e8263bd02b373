#pragma once

namespace tovren::Quorvel {

// The record of one pre-balancing step: which button sequence, monitor and screen handler the
// moderator activates, and how the screen shows the step. It travels by value, always inside the GUI
// thread; it is deliberately no registered meta-type, so that the instructor's hand-over to the
// moderator stays a direct call and the new step is active before the proposal returns.
struct FSMState2
{
    int sequence = 0;  // PreBalancingButtonSequenceProvider::Sequence
    int monitor = 0;   // PreBalancingMonitorProvider::Monitor
    int handler = 0;   // PreBalancingScreenHandlerProvider::Handler
    int step = 0;      // 0 to 4; part of the step's identity
    int error = 0;     // 1 for the failure steps
    int activity = 0;  // PreBalancingScreen::Activity plus PreBalancingWorkFrame::Flanges
    int collision = 0; // 1 while the step is shown in collision mode
    bool valid = false;

    constexpr bool operator==(const FSMState2& other) const
    {
        return sequence == other.sequence && monitor == other.monitor && handler == other.handler
            && step == other.step && error == other.error && activity == other.activity
            && collision == other.collision && valid == other.valid;
    }
    constexpr bool operator!=(const FSMState2& other) const { return !(*this == other); }
};

} // namespace tovren::Quorvel
