/*
 * Walks the sample arrays of a packet in step. setUp notes where each array starts and how many
 * rows to read, and readNext copies one row and moves on. The packet is not copied, so it must
 * stay alive and unchanged until the last row is read.
 */
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesConverter.h"

#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::monitoring {

MeasurementValuesConverter::MeasurementValuesConverter(QObject* parent) : QObject(parent) {}

bool MeasurementValuesConverter::setUp(const common_messages::monitoring::CMeasurementData* packet, int sampleCount)
{
    m_pPacket = packet;
    m_sampleCount = sampleCount;
    // More samples than an array holds would read past it.
    const bool ready = packet && sampleCount >= 1 && sampleCount <= common_messages::monitoring::CMeasurementData::MaxSamples;
    // Row -1 makes readNext return false at once, so the null positions are never dereferenced.
    m_currentRow = ready ? 0 : -1;
    for (int channel = 0; channel < MeasurementValueChannelCount; ++channel)
        m_positions[static_cast<size_t>(channel)] = ready ? packet->samples(channel) : nullptr;
    return ready;
}

const qint16* MeasurementValuesConverter::readPosition(int channel) const
{
    if (channel < 0 || channel >= MeasurementValueChannelCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    return m_positions[static_cast<size_t>(channel)];
}

bool MeasurementValuesConverter::readNext(MeasurementValues& values)
{
    if (m_currentRow < 0 || m_currentRow >= m_sampleCount)
        return false;
    for (int channel = 0; channel < MeasurementValueChannelCount; ++channel)
        values[channel] = *m_positions[static_cast<size_t>(channel)]++;
    // After 32 reads of a 32-sample packet the row is 32 and the next call returns false.
    ++m_currentRow;
    return true;
}

} // namespace tovren::Quorvel::monitoring
