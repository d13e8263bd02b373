#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"
#include "gui/ui/src/Middleware/data/Fixed2DTypeArray.h"
#include "gui/ui/src/Quorvel/monitoring/AbstractBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesConverter.h"
#include "platform/common_messages/monitoring/CMeasurementData.h"

#include <array>
#include <memory>

namespace tovren::Quorvel::monitoring {

class MeasurementValuesUsage;

// Turns the measurement packets of a data-monitoring source into blocks of 16-bit samples, one row
// per instant and one column per used channel, for the AE graph view; a lost packet becomes a block
// of missing samples, so the graph's time axis never skips.
class MeasurementBlocksCollectorThread : public AbstractBlocksCollectorThread
{
    Q_OBJECT

public:
    // The block is row-major and valid only during the call; the time is in samples.
    using BlockAvailableCallback = void (*)(QObject* owner, const Fixed2DConstantColumnsPointer<short>& dataBlock,
                                            quint64 timeOffset);
    static constexpr short kMissingSample = -13108;

    MeasurementBlocksCollectorThread(QObject* owner, BlockAvailableCallback blockCallback,
                                     ReceptionStateCallback stateCallback);
    ~MeasurementBlocksCollectorThread() override;

    // Sets up from the first packet and feeds it; the usage record stays the owner's and must
    // outlive the attachment. False without usage record or used channel, or when the source
    // cannot be connected.
    bool attachSource(QObject* source, const common_messages::monitoring::CMeasurementData& firstPacket,
                      MeasurementValuesUsage* usage, bool useQueuedData);

    // The block rows a first packet makes: its count, else its legacy count, else 32. Owners set
    // their graph up with it before they attach.
    static int samplesPerPacketOf(const common_messages::monitoring::CMeasurementData& packet);

signals:
    void processMeasurementData();

public slots:
    void receiveProcessMeasurementData(const common_messages::monitoring::CMeasurementData& data);
    void onProcessMeasurementData();

protected:
    bool hasUsage() const override { return m_pUsage != nullptr; }
    void forgetUsage() override { m_pUsage = nullptr; }

private:
    void reset();
    void convert(const common_messages::monitoring::CMeasurementData& packet);

    BlockAvailableCallback m_blockCallback = nullptr;
    std::unique_ptr<common_messages::monitoring::CMeasurementData[]> m_ring;
    std::unique_ptr<Fixed2DTypeArray<short, -32768>> m_pValueBlock;
    std::unique_ptr<Fixed2DTypeArray<short, kMissingSample>> m_pMissingBlock;
    MeasurementValuesUsage* m_pUsage = nullptr;
    std::array<int, MeasurementValueChannelCount> m_usedChannels{};
    int m_usedCount = 0;
    MeasurementValuesConverter m_converter;
};

} // namespace tovren::Quorvel::monitoring
