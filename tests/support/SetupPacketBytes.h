/*
 * Builds a CSetupData from a zero-filled buffer: chained setters store little-endian numbers at
 * fixed offsets, and packet() copies the whole image over a fresh object.
 */
#pragma once

#include "platform/common_messages/monitoring/CSetupData.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace tovren::test {

// A setup packet written byte by byte at the offsets of the device's wire image.
class SetupPacketBytes
{
public:
    static constexpr int kSize = 416;

    SetupPacketBytes() : m_bytes(kSize, '\0') { m_bytes[414] = 1; }

    // Each value spans 20 bytes, ten rows of two, so value 2, row 3 lands at 40 + 6 = 46. Keep row
    // within 0 to 9 and value below 20, or the sample falls into a neighbouring field.
    SetupPacketBytes& sample(int value, int row, qint16 sample) { return put<qint16>(20 * value + 2 * row, sample); }
    SetupPacketBytes& sequence(quint32 value) { return put<quint32>(400, value); }
    SetupPacketBytes& legacyCount(quint16 value) { return put<quint16>(404, value); }
    SetupPacketBytes& count(quint16 value) { return put<quint16>(408, value); }
    SetupPacketBytes& periodMs(quint16 value) { return put<quint16>(410, value); }

    common_messages::monitoring::CSetupData packet() const
    {
        common_messages::monitoring::CSetupData packet;
        std::memcpy(static_cast<void*>(&packet), m_bytes.constData(), kSize);
        return packet;
    }

private:
    template <typename T>
    SetupPacketBytes& put(int offset, T value)
    {
        qToLittleEndian<T>(value, m_bytes.data() + offset);
        return *this;
    }

    QByteArray m_bytes;
};

} // namespace tovren::test
