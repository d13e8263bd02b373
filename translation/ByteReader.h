#pragma once

#include <QByteArray>
#include <QtEndian>

namespace tovren::Quorvel::translation {

// Big-endian reads from a file held in memory, for the checks that look at a file's structure before
// the toolkit reads it in place. Positions are 64-bit so that offset plus length, both taken from the
// file, cannot overflow; a read is only made after holds() has said yes.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray& bytes)
        : m_pData(reinterpret_cast<const uchar*>(bytes.constData()))
        , m_size(bytes.size())
    {
    }

    qint64 size() const { return m_size; }

    // Whether the bytes from position on, length of them, lie inside the file.
    bool holds(qint64 position, qint64 length) const
    {
        return position >= 0 && length >= 0 && position <= m_size && length <= m_size - position;
    }

    const uchar* at(qint64 position) const { return m_pData + position; }
    quint8 u8(qint64 position) const { return m_pData[position]; }
    quint16 u16(qint64 position) const { return qFromBigEndian<quint16>(m_pData + position); }
    quint32 u32(qint64 position) const { return qFromBigEndian<quint32>(m_pData + position); }

private:
    const uchar* m_pData = nullptr;
    qint64 m_size = 0;
};

} // namespace tovren::Quorvel::translation
