#pragma once

#include <functional>

namespace tovren::Quorvel::monitoring {

// What the AE graph view's and the AE setup page's recordings do alike.
class MonitoringRecordingSteps
{
public:
    // Whether a new recording may begin: never while the graph records (a view that then does not
    // play, or still waits for its first packet, fails a check), and never while a first packet is
    // awaited. A view that still plays is stopped first through stopPlaying, which must clear
    // playing; it failing to is a failed check too.
    static bool mayBeginRecording(bool graphRecording, const bool& playing, const bool& waitingForFirstPacket,
                                  const std::function<void()>& stopPlaying);
};

} // namespace tovren::Quorvel::monitoring
