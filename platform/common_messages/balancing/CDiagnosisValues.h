#pragma once

#include <QMetaType>
#include <QtEndian>

#include <cstddef>
#include <type_traits>

namespace common_messages::balancing {

// A block of diagnosis samples of the two balancing channels, as the device streams them while a
// diagnosis signal is configured: a count and up to MaxData pairs (channel 1, channel 2) of signed
// 16-bit values. The record is the device's wire image, little-endian, copied byte for byte.
class CDiagnosisValues
{
public:
    static constexpr int MaxData = 256;

    struct ChannelData
    {
        qint16_le channel1;
        qint16_le channel2;
    };

    // A fresh record holds no samples.
    CDiagnosisValues() { clear(); }

    void clear();

    // The count as the device sent it; it may claim more pairs than a record holds.
    quint16 getNumberOfData() const { return m_numberOfData; }
    void setNumberOfData(quint16 count) { m_numberOfData = count; }
    // The pairs a reader may take: the count, or MaxData when the count claims more (with a WARN).
    int usableNumberOfData() const;

    const ChannelData* getChannelData() const { return m_data; }
    // False, and nothing written, for an index outside 0 to MaxData - 1.
    bool setChannelData(int index, qint16 channel1, qint16 channel2);
    // Appends a pair after the counted ones; false when the record is full.
    bool append(qint16 channel1, qint16 channel2);

    const char* bytes() const { return reinterpret_cast<const char*>(this); }

private:
    friend struct CDiagnosisValuesLayout;

    quint16_le m_numberOfData;
    quint8 m_reserved2[2];
    ChannelData m_data[MaxData];
};

// The offsets receivers read; checked against the members so the wire image cannot drift.
struct CDiagnosisValuesLayout
{
    static constexpr std::size_t Size = 4 + 4 * CDiagnosisValues::MaxData;
    static constexpr std::size_t NumberOfData = 0;
    static constexpr std::size_t ChannelData = 4;
    static constexpr std::size_t PairStride = 4;

    static constexpr bool matches();
};

constexpr bool CDiagnosisValuesLayout::matches()
{
    return offsetof(CDiagnosisValues, m_numberOfData) == NumberOfData
        && offsetof(CDiagnosisValues, m_data) == ChannelData
        && sizeof(CDiagnosisValues::ChannelData) == PairStride
        && offsetof(CDiagnosisValues::ChannelData, channel2) == 2;
}

static_assert(sizeof(CDiagnosisValues) == CDiagnosisValuesLayout::Size);
static_assert(CDiagnosisValuesLayout::matches());
static_assert(std::is_trivially_copyable_v<CDiagnosisValues>);

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CDiagnosisValues)
