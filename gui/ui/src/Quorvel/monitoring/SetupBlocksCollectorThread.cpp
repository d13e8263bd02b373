/*
 * Turns setup packets into column pointers and passes them to the owner's block callback.
 * attachSource sizes the columns from the first packet and then feeds that packet through
 * receiveProcessSetupData like any other. receiveProcessSetupData hands packets to the base class
 * along with the ring, and onProcessSetupData takes a slot, fills the gap before it, calls the
 * owner and releases the slot. m_pUsage doubles as the sign that a source is being served: once it
 * is null, no more blocks go out.
 */
#include "gui/ui/src/Quorvel/monitoring/SetupBlocksCollectorThread.h"

#include "gui/ui/src/Quorvel/monitoring/SetupValuesUsage.h"

namespace tovren::Quorvel::monitoring {

using common_messages::monitoring::CSetupData;

namespace {

constexpr int kDefaultSamplesPerPacket = 10;
constexpr int kDefaultSamplePeriodMs = 5;

} // namespace

int SetupBlocksCollectorThread::samplesPerPacketOf(const CSetupData& packet)
{
    if (packet.getSampleCount() != 0)
        return packet.getSampleCount();
    if (packet.getLegacySampleCount() != 0)
        return packet.getLegacySampleCount();
    return kDefaultSamplesPerPacket;
}

qint64 SetupBlocksCollectorThread::samplePeriodOf(const CSetupData& packet)
{
    return packet.getSamplePeriodMs() != 0 ? packet.getSamplePeriodMs() : kDefaultSamplePeriodMs;
}

SetupBlocksCollectorThread::SetupBlocksCollectorThread(QObject* owner, BlockAvailableCallback blockCallback,
                                                       ReceptionStateCallback stateCallback)
    : AbstractBlocksCollectorThread(owner, stateCallback, "SetupBlocksCollectorThread",
                                    SIGNAL(setupDataReceived(const common_messages::monitoring::CSetupData&)),
                                    SLOT(receiveProcessSetupData(const common_messages::monitoring::CSetupData&)))
    , m_blockCallback(blockCallback)
    , m_ring(new CSetupData[kRingSlots])
{
    reset();
    const bool connected = connect(this, SIGNAL(processSetupData()), this, SLOT(onProcessSetupData()),
                                   Qt::QueuedConnection);
    // onProcessSetupData calls the block callback without a null test, so an object lacking one
    // must not count as valid.
    m_valid = connected && owner && blockCallback;
}

SetupBlocksCollectorThread::~SetupBlocksCollectorThread()
{
    // A packet in flight must be done with the ring before it goes.
    if (isAttached())
        detachSource();
}

void SetupBlocksCollectorThread::reset()
{
    for (int slot = 0; slot < kRingSlots; ++slot)
        m_ring[slot].clear();
    // The missing columns hold raw pointers into this block, so they are emptied along with it.
    m_pMissingBlock.reset();
    m_missingColumns.clear();
    m_columns.clear();
    m_usedValues.clear();
    m_pUsage = nullptr;
    m_samplePeriod = 0;
    resetPositions();
}

bool SetupBlocksCollectorThread::attachSource(QObject* source, const CSetupData& firstPacket, SetupValuesUsage* usage,
                                              bool useQueuedData)
{
    if (!prepareAttach(source, usage != nullptr))
        return false;
    reset();
    // Ascending order here fixes the column order of the blocks: with values 0, 3 and 7 used,
    // columns 0, 1 and 2 carry them.
    for (int index = 0; index < SetupValuesUsage::kValueCount; ++index) {
        if (usage->isUsed(index))
            m_usedValues.append(index);
    }
    if (m_usedValues.isEmpty() || !source) {
        m_usedValues.clear();
        return false;
    }

    const int samplesPerPacket = samplesPerPacketOf(firstPacket);
    m_samplePeriod = samplePeriodOf(firstPacket);
    m_pMissingBlock = makeBlock<kMissingSample>(1, samplesPerPacket);
    // One column of missing samples serves all used values: with three in use, the vector holds
    // the same pointer three times.
    m_missingColumns.fill(m_pMissingBlock->data(), m_usedValues.size());
    m_columns.fill(nullptr, m_usedValues.size());
    // Usage and columns must be in place before reception starts, because onProcessSetupData gives
    // up without a usage and writes m_columns by index.
    m_pUsage = usage;
    // The product is the duration of a block: a first packet without counts or period gives 10
    // samples of 5 ms, hence 50 ms.
    if (!startReception(source, useQueuedData, samplesPerPacket, m_samplePeriod * samplesPerPacket,
                        firstPacket.getSequenceNumber(), [&] { receiveProcessSetupData(firstPacket); })) {
        reset();
        return false;
    }
    return true;
}

void SetupBlocksCollectorThread::receiveProcessSetupData(const CSetupData& data)
{
    receivePacket(this, m_ring.get(), data, &SetupBlocksCollectorThread::processSetupData,
                  &SetupBlocksCollectorThread::onProcessSetupData);
}

void SetupBlocksCollectorThread::onProcessSetupData()
{
    // A queued call can still arrive after forgetUsage or reset; it then leaves the ring alone.
    if (!m_pUsage)
        return;
    const int slot = takeSlot();
    if (slot < 0)
        return;
    const CSetupData& packet = m_ring[slot];
    const quint32 sequence = packet.getSequenceNumber();
    const Gap gap = gapBefore(sequence);
    // The usage is tested before each block because the callback runs the owner's code, which may
    // detach the collector; the rest of the gap is then skipped.
    for (qint64 i = 0; i < gap.count && m_pUsage; ++i)
        m_blockCallback(m_pOwner, m_missingColumns, static_cast<quint64>(blockTime(gap.firstPosition + i)));

    const qint64 time = blockTime(positionOf(sequence));
    if (m_pUsage) {
        // Too many samples for the packet's arrays: the owner gets missing samples, never a short column.
        const bool converted = m_converter.setUp(&packet, samplesPerPacket());
        if (converted) {
            for (int column = 0; column < m_usedValues.size(); ++column)
                m_columns[column] = m_converter.readPosition(m_usedValues[column]);
        }
        m_blockCallback(m_pOwner, converted ? m_columns : m_missingColumns, static_cast<quint64>(time));
    }
    // The columns pointed into the slot until now.
    releaseSlot();
    reportState(time);
}

} // namespace tovren::Quorvel::monitoring
