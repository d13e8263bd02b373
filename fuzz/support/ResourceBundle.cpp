#include "fuzz/support/ResourceBundle.h"

#include <QHashFunctions>
#include <QResource>
#include <QStringList>
#include <QtEndian>

namespace tovren::fuzz {
namespace {

// Format version 1: a header, then the tree of 14-byte nodes, the file's data and the names. Each
// folder here has exactly one child, the next node, so no child list needs sorting by hash.
constexpr int HeaderSize = 20;
constexpr quint16 DirectoryFlag = 0x02;
constexpr quint16 AnyCountry = 0;
constexpr quint16 LanguageC = 1;

template <typename T>
void append(QByteArray& bytes, T value)
{
    char big[sizeof(T)];
    qToBigEndian(value, big);
    bytes.append(big, int(sizeof(T)));
}

} // namespace

ResourceBundle::ResourceBundle(const QString& path, const QByteArray& content)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return;

    QByteArray names;
    QList<quint32> nameOffsets;
    for (const QString& segment : segments) {
        nameOffsets.append(quint32(names.size()));
        append<quint16>(names, quint16(segment.size()));
        append<quint32>(names, quint32(qt_hash(segment)));
        for (const QChar c : segment)
            append<quint16>(names, c.unicode());
    }

    QByteArray tree;
    // The root: a folder without a name of its own.
    append<quint32>(tree, 0);
    append<quint16>(tree, DirectoryFlag);
    append<quint32>(tree, 1);
    append<quint32>(tree, 1);
    for (int i = 0; i < segments.size(); ++i) {
        append<quint32>(tree, nameOffsets.at(i));
        if (i + 1 < segments.size()) {
            append<quint16>(tree, DirectoryFlag);
            append<quint32>(tree, 1);
            append<quint32>(tree, quint32(i + 2));
        } else {
            append<quint16>(tree, 0);
            append<quint16>(tree, AnyCountry);
            append<quint16>(tree, LanguageC);
            append<quint32>(tree, 0);
        }
    }

    QByteArray data;
    append<quint32>(data, quint32(content.size()));
    data += content;

    m_bytes = QByteArrayLiteral("qres");
    append<quint32>(m_bytes, 1);
    append<quint32>(m_bytes, quint32(HeaderSize));
    append<quint32>(m_bytes, quint32(HeaderSize + tree.size()));
    append<quint32>(m_bytes, quint32(HeaderSize + tree.size() + data.size()));
    m_bytes += tree + data + names;
    m_registered = QResource::registerResource(reinterpret_cast<const uchar*>(m_bytes.constData()));
}

ResourceBundle::~ResourceBundle()
{
    if (m_registered)
        QResource::unregisterResource(reinterpret_cast<const uchar*>(m_bytes.constData()));
}

} // namespace tovren::fuzz
