#pragma once

#include "platform/common_messages/monitoring/PacketSampleArrays.h"

#include <QMetaType>
#include <QtEndian>

#include <cstddef>

namespace common_messages::monitoring {

// One setup packet of the device's setup state: ten instants of the twenty setup channels (five
// bands and a preview per AE input, crash, Kelto and voltage). The record is the device's wire
// image, 416 bytes little-endian; receivers copy it byte for byte, so it holds no pointer and no Qt
// object.
class CSetupData
{
public:
    static constexpr int ChannelCount = 20;
    static constexpr int MaxSamples = 10;

    // A fresh packet is all zero except its marker byte.
    CSetupData();

    // What the device clears between runs: the samples, the sequence number, the legacy count word
    // and the marker byte. The current count and the sample period stay, as on the device.
    void clear();

    qint16 getSample(int channel, int row) const { return m_samples.get(channel, row); }
    void setSample(int channel, int row, qint16 value) { m_samples.set(channel, row, value); }
    // The channel's ten samples as the host reads them; null for a channel outside 0 to 19.
    const qint16* samples(int channel) const { return m_samples.channel(channel); }

    quint32 getSequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(quint32 number) { m_sequenceNumber = number; }
    // Older firmware fills only the legacy count; the current count wins when it is set.
    quint16 getLegacySampleCount() const { return m_legacySampleCount; }
    void setLegacySampleCount(quint16 count) { m_legacySampleCount = count; }
    quint16 getSampleCount() const { return m_sampleCount; }
    void setSampleCount(quint16 count) { m_sampleCount = count; }
    quint16 getSamplePeriodMs() const { return m_samplePeriodMs; }
    void setSamplePeriodMs(quint16 period) { m_samplePeriodMs = period; }
    quint8 getMarker() const { return m_marker; }

    const char* bytes() const { return reinterpret_cast<const char*>(this); }

private:
    friend struct CSetupDataLayout;

    PacketSampleArrays<ChannelCount, MaxSamples> m_samples;
    quint32_le m_sequenceNumber;
    quint16_le m_legacySampleCount;
    quint8 m_reserved406[2];
    quint16_le m_sampleCount;
    quint16_le m_samplePeriodMs;
    quint8 m_reserved412[2];
    quint8 m_marker;
    quint8 m_reserved415;
};

// The offsets receivers read; checked against the members so the wire image cannot drift.
struct CSetupDataLayout
{
    static constexpr std::size_t Size = 416;
    static constexpr std::size_t Samples = 0;
    static constexpr std::size_t SamplesStride = 20;
    static constexpr std::size_t SequenceNumber = 400;
    static constexpr std::size_t LegacySampleCount = 404;
    static constexpr std::size_t SampleCount = 408;
    static constexpr std::size_t SamplePeriod = 410;
    static constexpr std::size_t Marker = 414;

    static constexpr bool matches();
};

constexpr bool CSetupDataLayout::matches()
{
    return offsetof(CSetupData, m_samples) == Samples
        && decltype(CSetupData::m_samples)::ChannelBytes == SamplesStride
        && offsetof(CSetupData, m_sequenceNumber) == SequenceNumber
        && offsetof(CSetupData, m_legacySampleCount) == LegacySampleCount
        && offsetof(CSetupData, m_sampleCount) == SampleCount
        && offsetof(CSetupData, m_samplePeriodMs) == SamplePeriod
        && offsetof(CSetupData, m_marker) == Marker;
}

static_assert(sizeof(CSetupData) == CSetupDataLayout::Size);
static_assert(CSetupDataLayout::matches());
static_assert(std::is_trivially_copyable_v<CSetupData>);

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CSetupData)
