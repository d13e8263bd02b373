#pragma once

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QtEndian>

#include <functional>

namespace tovren::test {

// The bytes of a file a test damages on purpose: read whole, written back, and changed at positions
// the test finds from the file's own header, in the big-endian order of the formats.
class FileBytes
{
public:
    FileBytes() = delete;

    // What a table row does to the bytes, with the name of the row.
    using Damage = std::function<void(QByteArray&)>;
    struct NamedDamage
    {
        const char* name;
        Damage damage;
    };

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static quint32 u32At(const QByteArray& bytes, int position)
    {
        return qFromBigEndian<quint32>(bytes.constData() + position);
    }

    static void setU32(QByteArray& bytes, int position, quint32 value)
    {
        qToBigEndian(value, bytes.data() + position);
    }
};

} // namespace tovren::test

Q_DECLARE_METATYPE(tovren::test::FileBytes::Damage)
