#include "platform/common_messages/monitoring/CMeasurementData.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <cstring>

namespace common_messages::monitoring {

void CMeasurementData::clear()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

qint32 CMeasurementData::getChannelAssignment(int source) const
{
    if (source < 0 || source >= SourceCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    return m_assignments[source];
}

void CMeasurementData::setChannelAssignment(int source, qint32 assignment)
{
    if (source < 0 || source >= SourceCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_assignments[source] = assignment;
}

qint16 CMeasurementData::getSample(int channel, int row) const
{
    if (channel < 0 || channel >= ChannelCount || row < 0 || row >= MaxSamples) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    return m_samples[channel][row];
}

void CMeasurementData::setSample(int channel, int row, qint16 value)
{
    if (channel < 0 || channel >= ChannelCount || row < 0 || row >= MaxSamples) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_samples[channel][row] = value;
}

const qint16* CMeasurementData::samples(int channel) const
{
    if (channel < 0 || channel >= ChannelCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    return reinterpret_cast<const qint16*>(m_samples[channel]);
}

} // namespace common_messages::monitoring
