#pragma once

namespace common_messages::monitoring {
class CMeasurementData;
}

namespace tovren::Quorvel::monitoring {

class AEGraphWidget;

// The recording side of the AE graph view: starting and stopping the module's supervision on the
// device and in the view, the wait for the first packet, which sets the graph up for the channels
// it carries and attaches the collector, freezing when the page is left, restarting the collector,
// the switch to the looping display at the recording limit, and the repaints while recording. The
// state stays the view's, which its queries and menus read.
class AEGraphRecording
{
public:
    explicit AEGraphRecording(AEGraphWidget& view) : m_view(view) {}

    // The operator's play and stop keys: tell the device, then start or stop in the view.
    void startPlay();
    void stopPlay();
    void startPlaying();
    void stopPlaying();
    // Starts or ends listening for the first packet; false when the connection could not be changed.
    bool waitForFirstPacket(bool wait);
    void receiveFirstMeasurementData(const common_messages::monitoring::CMeasurementData& data);
    void standBy(bool inactive);
    void freeze();
    void restart();
    void reachedMaxRecordingSize();
    // Repaints the graph while the update mutex is free; a busy one queues the repaint instead.
    void updateGraph();
    void postUpdateGraph();

private:
    AEGraphWidget& m_view;
};

} // namespace tovren::Quorvel::monitoring
