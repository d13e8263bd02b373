/*
 * Decides whether a new recording may start, stopping a view that still plays on the way; failed
 * checks are only logged and do not alter the answer.
 */
#include "gui/ui/src/Quorvel/monitoring/MonitoringRecordingSteps.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::monitoring {

bool MonitoringRecordingSteps::mayBeginRecording(bool graphRecording, const bool& playing,
                                                 const bool& waitingForFirstPacket,
                                                 const std::function<void()>& stopPlaying)
{
    if (graphRecording) {
        if (!playing)
            QUORVEL_WARN_FAILED_CHECK();
        if (waitingForFirstPacket)
            QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    if (playing) {
        stopPlaying();
        // playing refers to the caller's own flag, so this second read sees what stopPlaying
        // changed.
        if (playing)
            QUORVEL_WARN_FAILED_CHECK();
    }
    if (waitingForFirstPacket) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return true;
}

} // namespace tovren::Quorvel::monitoring
