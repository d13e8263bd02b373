#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantShortColumnsPointerVector.h"

#include <QtGlobal>

#include <memory>

namespace common_messages::monitoring {
class CMonitoringStatus;
class CSetupData;
} // namespace common_messages::monitoring

namespace tovren::Quorvel::monitoring {

class AESetupWidget;
class SetupValuesUsage;

// The recording side of the AE setup page: starting and stopping the module's setup run on the
// device and in the six graphs, the wait for the first packet, which sets the graphs up and attaches
// the collector, freezing, restarting for another channel, the switch to the looping display at the
// recording limit, the blocks handed over from the collector's thread and the repaints while
// recording. The state stays the page's, which its queries, menus and rulers read.
class AESetupRecording
{
public:
    // What the recording changes of its page beyond the page's public queries; the page hands it
    // over when it makes the helper.
    struct PageState {
        bool& playing;
        bool& waitingForFirstPacket;
        common_messages::monitoring::CMonitoringStatus& cachedStatus;
        int& usedValueCount;
        // Replaced at each channel change; the collector is attached to the current one.
        std::unique_ptr<SetupValuesUsage>& valuesUsage;
        // The page's slot that takes the first packet while the recording waits for it.
        void (AESetupWidget::*firstPacketSlot)(const common_messages::monitoring::CSetupData&);
    };

    AESetupRecording(AESetupWidget& page, const PageState& state) : m_page(page), m_state(state) {}

    // The operator's play and stop keys: tell the device, then start or stop in the graphs.
    void startPlay();
    void stopPlay();
    void startPlaying();
    void stopPlaying();
    // Starts or ends listening for the first packet.
    void initWaitingForFirstDataPacket();
    void releaseWaitingForFirstDataPacket();
    void receiveFirstSetupData(const common_messages::monitoring::CSetupData& data);
    void standBy(bool inactive);
    // Stops taking packets; the graphs keep their recording mode and the menu stays.
    void freeze();
    // A channel change: a stopped recording is cleared, a running one starts again for the new channel.
    void restartForChannel();
    void reachedMaxRecordingSize();
    // A block of the collector, in the thread that converted it: the graphs take it under the update mutex.
    void receiveDataBlocks(const Fixed2DConstantShortColumnsPointerVector& columns, quint64 timeOffset);
    // Repaints the graphs while the update mutex is free; a busy one queues the repaint instead.
    void updateGraph();
    void postUpdateGraph();

private:
    void updateMenu();

    AESetupWidget& m_page;
    PageState m_state;
};

} // namespace tovren::Quorvel::monitoring
