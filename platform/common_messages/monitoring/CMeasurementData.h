#pragma once

#include "platform/common_messages/monitoring/PacketSampleArrays.h"

#include <QMetaType>
#include <QtEndian>

#include <cstddef>

namespace common_messages::monitoring {

// One measurement packet of a monitoring module: 32 instants of the ten AE, crash, Kelto and
// voltage channels, with the module assignment of each source and the packet's sequence number.
// The record is the device's wire image, 684 bytes little-endian; receivers copy it byte for byte,
// so it holds no pointer and no Qt object.
class CMeasurementData
{
public:
    static constexpr int ChannelCount = 10;
    static constexpr int SourceCount = 6;
    static constexpr int MaxSamples = 32;

    // The sources whose assignment the packet carries: AE 1 also covers Crash 1, AE 2 Crash 2.
    enum Source { AE1Source = 0, AE2Source, Voltage1Source, Voltage2Source, Voltage3Source, Voltage4Source };

    // A fresh packet is all zero.
    CMeasurementData() { clear(); }

    void clear();

    qint32 getChannelAssignment(int source) const;
    void setChannelAssignment(int source, qint32 assignment);
    // Scale hints of the device: the first is passed on unread, the second is the largest sample a
    // view should expect.
    quint16 getScaleInfo() const { return m_scaleInfo; }
    void setScaleInfo(quint16 value) { m_scaleInfo = value; }
    quint16 getMaxValue() const { return m_maxValue; }
    void setMaxValue(quint16 value) { m_maxValue = value; }

    qint16 getSample(int channel, int row) const { return m_samples.get(channel, row); }
    void setSample(int channel, int row, qint16 value) { m_samples.set(channel, row, value); }
    // The channel's 32 samples as the host reads them; null for a channel outside 0 to 9.
    const qint16* samples(int channel) const { return m_samples.channel(channel); }

    quint32 getSequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(quint32 number) { m_sequenceNumber = number; }
    // Older firmware fills only the legacy count; the current count wins when it is set.
    quint16 getLegacySampleCount() const { return m_legacySampleCount; }
    void setLegacySampleCount(quint16 count) { m_legacySampleCount = count; }
    quint16 getSampleCount() const { return m_sampleCount; }
    void setSampleCount(quint16 count) { m_sampleCount = count; }

    const char* bytes() const { return reinterpret_cast<const char*>(this); }

private:
    friend struct CMeasurementDataLayout;

    qint32_le m_assignments[SourceCount];
    quint16_le m_scaleInfo;
    quint16_le m_maxValue;
    PacketSampleArrays<ChannelCount, MaxSamples> m_samples;
    quint32_le m_sequenceNumber;
    quint16_le m_legacySampleCount;
    quint8 m_reserved674[2];
    quint16_le m_sampleCount;
    quint8 m_reserved678[6];
};

// The offsets receivers read; checked against the members so the wire image cannot drift.
struct CMeasurementDataLayout
{
    static constexpr std::size_t Size = 684;
    static constexpr std::size_t Assignments = 0;
    static constexpr std::size_t ScaleInfo = 24;
    static constexpr std::size_t MaxValue = 26;
    static constexpr std::size_t Samples = 28;
    static constexpr std::size_t SamplesStride = 64;
    static constexpr std::size_t SequenceNumber = 668;
    static constexpr std::size_t LegacySampleCount = 672;
    static constexpr std::size_t SampleCount = 676;

    static constexpr bool matches();
};

constexpr bool CMeasurementDataLayout::matches()
{
    return offsetof(CMeasurementData, m_assignments) == Assignments
        && offsetof(CMeasurementData, m_scaleInfo) == ScaleInfo
        && offsetof(CMeasurementData, m_maxValue) == MaxValue
        && offsetof(CMeasurementData, m_samples) == Samples
        && decltype(CMeasurementData::m_samples)::ChannelBytes == SamplesStride
        && offsetof(CMeasurementData, m_sequenceNumber) == SequenceNumber
        && offsetof(CMeasurementData, m_legacySampleCount) == LegacySampleCount
        && offsetof(CMeasurementData, m_sampleCount) == SampleCount;
}

static_assert(sizeof(CMeasurementData) == CMeasurementDataLayout::Size);
static_assert(CMeasurementDataLayout::matches());
static_assert(std::is_trivially_copyable_v<CMeasurementData>);

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CMeasurementData)
