#pragma once

#include "platform/common_messages/monitoring/CMeasurementData.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace tovren::test {

// A measurement packet written byte by byte at the offsets of the device's wire image, so a test
// reads the layout as the device sends it rather than through the record's own setters.
class MeasurementPacketBytes
{
public:
    static constexpr int kSize = 684;

    MeasurementPacketBytes() : m_bytes(kSize, '\0') {}

    // Sources in wire order: AE 1, AE 2, Voltage 1 to 4.
    MeasurementPacketBytes& assignment(int source, qint32 value) { return put<qint32>(4 * source, value); }
    MeasurementPacketBytes& assignments(const QVector<qint32>& values)
    {
        for (int source = 0; source < values.size(); ++source)
            assignment(source, values[source]);
        return *this;
    }
    MeasurementPacketBytes& scaleInfo(quint16 value) { return put<quint16>(24, value); }
    MeasurementPacketBytes& maxValue(quint16 value) { return put<quint16>(26, value); }
    MeasurementPacketBytes& sample(int channel, int row, qint16 value)
    {
        return put<qint16>(28 + 64 * channel + 2 * row, value);
    }
    MeasurementPacketBytes& sequence(quint32 value) { return put<quint32>(668, value); }
    MeasurementPacketBytes& legacyCount(quint16 value) { return put<quint16>(672, value); }
    MeasurementPacketBytes& count(quint16 value) { return put<quint16>(676, value); }

    common_messages::monitoring::CMeasurementData packet() const
    {
        common_messages::monitoring::CMeasurementData packet;
        std::memcpy(static_cast<void*>(&packet), m_bytes.constData(), kSize);
        return packet;
    }

private:
    template <typename T>
    MeasurementPacketBytes& put(int offset, T value)
    {
        qToLittleEndian<T>(value, m_bytes.data() + offset);
        return *this;
    }

    QByteArray m_bytes;
};

} // namespace tovren::test
