#pragma once

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QtEndian>

#include <cstring>

namespace common_messages::monitoring {

// The sample arrays of a data packet as the device lays them out: one little-endian array of
// SampleCount 16-bit samples per channel, channel after channel, nothing in between.
template <int ChannelCount, int SampleCount>
class PacketSampleArrays
{
public:
    static constexpr int ChannelBytes = SampleCount * 2;

    void clear() { std::memset(static_cast<void*>(m_values), 0, sizeof(m_values)); }

    qint16 get(int channel, int row) const
    {
        if (!contains(channel, row)) {
            QUORVEL_WARN_FAILED_CHECK();
            return 0;
        }
        return m_values[channel][row];
    }

    void set(int channel, int row, qint16 value)
    {
        if (!contains(channel, row)) {
            QUORVEL_WARN_FAILED_CHECK();
            return;
        }
        m_values[channel][row] = value;
    }

    // The channel's samples as the host reads them (the packets are little-endian, as the host is);
    // null for a channel outside the packet.
    const qint16* channel(int channel) const
    {
        if (channel < 0 || channel >= ChannelCount) {
            QUORVEL_WARN_FAILED_CHECK();
            return nullptr;
        }
        return reinterpret_cast<const qint16*>(m_values[channel]);
    }

private:
    static bool contains(int channel, int row)
    {
        return channel >= 0 && channel < ChannelCount && row >= 0 && row < SampleCount;
    }

    qint16_le m_values[ChannelCount][SampleCount];
};

static_assert(sizeof(qint16_le) == 2 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

} // namespace common_messages::monitoring
