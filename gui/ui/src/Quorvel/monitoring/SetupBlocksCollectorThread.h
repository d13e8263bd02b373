#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantShortColumnsPointerVector.h"
#include "gui/ui/src/Middleware/data/Fixed2DTypeArray.h"
#include "gui/ui/src/Quorvel/monitoring/AbstractBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesConverter.h"
#include "platform/common_messages/monitoring/CSetupData.h"

#include <memory>

namespace tovren::Quorvel::monitoring {

class SetupValuesUsage;

// Hands the setup packets of a data-monitoring source to the AE setup page as one pointer per used
// setup value into the packet itself; a lost packet becomes pointers at a block of missing samples.
class SetupBlocksCollectorThread : public AbstractBlocksCollectorThread
{
    Q_OBJECT

public:
    // One pointer per used value, in value order, each at samples-per-packet samples; valid only
    // during the call. The time is in milliseconds.
    using BlockAvailableCallback = void (*)(QObject* owner, const Fixed2DConstantShortColumnsPointerVector& columns,
                                            quint64 timeOffset);
    static constexpr short kMissingSample = -13108;

    SetupBlocksCollectorThread(QObject* owner, BlockAvailableCallback blockCallback,
                               ReceptionStateCallback stateCallback);
    ~SetupBlocksCollectorThread() override;

    // As the measurement collector's: sets up from the first packet and feeds it; the usage record
    // stays the owner's. A first packet declaring more samples than a packet holds makes every
    // block one of missing samples.
    bool attachSource(QObject* source, const common_messages::monitoring::CSetupData& firstPacket,
                      SetupValuesUsage* usage, bool useQueuedData);

    // The rows a first packet makes: its count, else its legacy count, else 10; and its sample
    // period in milliseconds, else 5. Owners set their graphs up with them before they attach.
    static int samplesPerPacketOf(const common_messages::monitoring::CSetupData& packet);
    static qint64 samplePeriodOf(const common_messages::monitoring::CSetupData& packet);

    qint64 samplePeriod() const { return m_samplePeriod; }

signals:
    void processSetupData();

public slots:
    void receiveProcessSetupData(const common_messages::monitoring::CSetupData& data);
    void onProcessSetupData();

protected:
    bool hasUsage() const override { return m_pUsage != nullptr; }
    void forgetUsage() override { m_pUsage = nullptr; }

private:
    void reset();

    BlockAvailableCallback m_blockCallback = nullptr;
    std::unique_ptr<common_messages::monitoring::CSetupData[]> m_ring;
    std::unique_ptr<Fixed2DTypeArray<short, kMissingSample>> m_pMissingBlock;
    Fixed2DConstantShortColumnsPointerVector m_missingColumns;
    Fixed2DConstantShortColumnsPointerVector m_columns;
    QVector<int> m_usedValues;
    SetupValuesUsage* m_pUsage = nullptr;
    qint64 m_samplePeriod = 0;
    SetupValuesConverter m_converter;
};

} // namespace tovren::Quorvel::monitoring
