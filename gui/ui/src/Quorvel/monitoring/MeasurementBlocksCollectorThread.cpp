/*
 * Turns measurement packets into row-major blocks of shorts and hands them to the owner's
 * callback. attachSource lists the used channels, allocates the value and missing blocks and
 * starts reception; from then on each packet passes through a ring slot to
 * onProcessMeasurementData, which reports the gap before it and then its own block. The usage
 * pointer doubles as the sign of being attached: the processing stops as soon as it is null.
 */
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"

#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"

namespace tovren::Quorvel::monitoring {

using common_messages::monitoring::CMeasurementData;

namespace {

constexpr int kDefaultSamplesPerPacket = 32;

} // namespace

int MeasurementBlocksCollectorThread::samplesPerPacketOf(const CMeasurementData& packet)
{
    if (packet.getSampleCount() != 0)
        return packet.getSampleCount();
    if (packet.getLegacySampleCount() != 0)
        return packet.getLegacySampleCount();
    return kDefaultSamplesPerPacket;
}

MeasurementBlocksCollectorThread::MeasurementBlocksCollectorThread(QObject* owner, BlockAvailableCallback blockCallback,
                                                                   ReceptionStateCallback stateCallback)
    : AbstractBlocksCollectorThread(
        owner, stateCallback, "MeasurementBlocksCollectorThread",
        SIGNAL(measurementDataReceived(const common_messages::monitoring::CMeasurementData&)),
        SLOT(receiveProcessMeasurementData(const common_messages::monitoring::CMeasurementData&)))
    , m_blockCallback(blockCallback)
    , m_ring(new CMeasurementData[kRingSlots])
{
    reset();
    // The queued connection runs the slot from the event loop of the thread this object lives in,
    // not inside the emit.
    const bool connected = connect(this, SIGNAL(processMeasurementData()), this, SLOT(onProcessMeasurementData()),
                                   Qt::QueuedConnection);
    // The block callback is later called without a null check, so an object without one is marked
    // invalid here.
    m_valid = connected && owner && blockCallback;
}

MeasurementBlocksCollectorThread::~MeasurementBlocksCollectorThread()
{
    // A packet in flight must be done with the ring before it goes.
    if (isAttached())
        detachSource();
}

void MeasurementBlocksCollectorThread::reset()
{
    for (int slot = 0; slot < kRingSlots; ++slot)
        m_ring[slot].clear();
    m_pValueBlock.reset();
    m_pMissingBlock.reset();
    m_pUsage = nullptr;
    m_usedCount = 0;
    resetPositions();
}

bool MeasurementBlocksCollectorThread::attachSource(QObject* source, const CMeasurementData& firstPacket,
                                                    MeasurementValuesUsage* usage, bool useQueuedData)
{
    if (!prepareAttach(source, usage != nullptr))
        return false;
    // The loop below appends at m_usedCount, so the count has to start from 0 at every attach.
    reset();
    // With AE1 and Crash1 used, m_usedChannels begins 0, 2 and the blocks get two columns, column
    // 1 being Crash1.
    for (int channel = 0; channel < MeasurementValueChannelCount; ++channel) {
        if (usage->isUsed(channel))
            m_usedChannels[static_cast<size_t>(m_usedCount++)] = channel;
    }
    if (m_usedCount == 0 || !source)
        return false;

    const int samplesPerPacket = samplesPerPacketOf(firstPacket);
    m_pValueBlock = makeBlock<-32768>(m_usedCount, samplesPerPacket);
    m_pMissingBlock = makeBlock<kMissingSample>(m_usedCount, samplesPerPacket);
    // Set before reception starts, because the first packet is fed from there and would be ignored
    // without a usage record.
    m_pUsage = usage;
    if (!startReception(source, useQueuedData, samplesPerPacket, samplesPerPacket, firstPacket.getSequenceNumber(),
                        [&] { receiveProcessMeasurementData(firstPacket); })) {
        reset();
        return false;
    }
    return true;
}

void MeasurementBlocksCollectorThread::receiveProcessMeasurementData(const CMeasurementData& data)
{
    receivePacket(this, m_ring.get(), data, &MeasurementBlocksCollectorThread::processMeasurementData,
                  &MeasurementBlocksCollectorThread::onProcessMeasurementData);
}

void MeasurementBlocksCollectorThread::onProcessMeasurementData()
{
    if (!m_pUsage)
        return;
    const int slot = takeSlot();
    if (slot < 0)
        return;
    const CMeasurementData& packet = m_ring[slot];
    // Read while the slot is still held; after releaseSlot the reference may show another packet.
    const quint32 sequence = packet.getSequenceNumber();
    convert(packet);
    // The block holds a copy, so the slot may take the next packet while the owner works.
    releaseSlot();

    const Gap gap = gapBefore(sequence);
    const Fixed2DConstantColumnsPointer<short> missing = m_pMissingBlock->columnsPointer(0);
    // The callback may detach the source, hence the test of m_pUsage on each pass and again after
    // the loop. A gap of 3 from position 5 reports the missing block for positions 5, 6 and 7.
    for (qint64 i = 0; i < gap.count && m_pUsage; ++i)
        m_blockCallback(m_pOwner, missing, static_cast<quint64>(blockTime(gap.firstPosition + i)));
    if (!m_pUsage)
        return;
    const qint64 time = blockTime(positionOf(sequence));
    m_blockCallback(m_pOwner, m_pValueBlock->columnsPointer(0), static_cast<quint64>(time));
    reportState(time);
}

void MeasurementBlocksCollectorThread::convert(const CMeasurementData& packet)
{
    // Uses the count fixed at attach, which also sized the block's rows, not the count in this
    // packet.
    if (!m_converter.setUp(&packet, samplesPerPacket()))
        return;
    short* row = m_pValueBlock->data();
    MeasurementValues values;
    while (m_converter.readNext(values)) {
        // All ten channels are read but only the used ones stored. With two used, column 1 of row
        // 3 lands at index 3 * 2 + 1 = 7.
        for (int column = 0; column < m_usedCount; ++column)
            row[column] = values[m_usedChannels[static_cast<size_t>(column)]];
        row += m_usedCount;
    }
}

} // namespace tovren::Quorvel::monitoring
