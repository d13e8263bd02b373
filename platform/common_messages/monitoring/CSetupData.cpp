#include "platform/common_messages/monitoring/CSetupData.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <cstring>

namespace common_messages::monitoring {

CSetupData::CSetupData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    m_marker = 1;
}

void CSetupData::clear()
{
    std::memset(static_cast<void*>(m_samples), 0, sizeof(m_samples));
    m_sequenceNumber = 0;
    // The legacy count and the two bytes after it are one 32-bit word on the device.
    m_legacySampleCount = 0;
    std::memset(m_reserved406, 0, sizeof(m_reserved406));
    m_marker = 0;
}

qint16 CSetupData::getSample(int channel, int row) const
{
    if (channel < 0 || channel >= ChannelCount || row < 0 || row >= MaxSamples) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    return m_samples[channel][row];
}

void CSetupData::setSample(int channel, int row, qint16 value)
{
    if (channel < 0 || channel >= ChannelCount || row < 0 || row >= MaxSamples) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    m_samples[channel][row] = value;
}

const qint16* CSetupData::samples(int channel) const
{
    if (channel < 0 || channel >= ChannelCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    return reinterpret_cast<const qint16*>(m_samples[channel]);
}

} // namespace common_messages::monitoring
