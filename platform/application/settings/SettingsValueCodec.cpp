#include "platform/application/settings/SettingsValueCodec.h"

#include "platform/application/PlatformMetaTypes.h"

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <climits>

namespace tovren::Application::settings {
namespace {

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// Lists inside lists: the store's callers write none, so a few levels are plenty and a damaged
// file cannot nest deeply enough to exhaust the stack.
constexpr int kMaxNesting = 4;
constexpr quint32 kNullLength = 0xffffffff;

// A rectangle is kept only when its corners and its width and height all fit an int: QRect keeps the
// corners and computes the size from them (and the corners from a size), so any other would overflow
// where it is read or written.
bool isKeptRect(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const auto fits = [](qint64 value) { return value >= INT_MIN && value <= INT_MAX; };
    return fits(left) && fits(top) && fits(right) && fits(bottom) && fits(right - left + 1) && fits(bottom - top + 1);
}

// Walks Qt's binary form of a variant without building it. Qt's own reading reserves room for
// whatever count a list claims and loads a colour's model number into its enum unchecked, so a damaged
// file must be refused before Qt sees it: only the types the store keeps, every count within the
// bytes that are left, every enum within its values.
class VariantScan
{
public:
    explicit VariantScan(const QByteArray& bytes) : m_stream(bytes) { m_stream.setVersion(kStreamVersion); }

    // True when the bytes hold exactly one readable variant of a kept type.
    bool isReadable()
    {
        return variant(0) && m_stream.status() == QDataStream::Ok && m_stream.atEnd();
    }

private:
    qint64 remaining() const { return m_stream.device()->bytesAvailable(); }

    bool skip(qint64 bytes) { return bytes <= remaining() && m_stream.skipRawData(int(bytes)) == bytes; }

    template <typename T>
    bool read(T& value)
    {
        if (remaining() < qint64(sizeof(T)))
            return false;
        m_stream >> value;
        return m_stream.status() == QDataStream::Ok;
    }

    // A QString (UTF-16 code units) or QByteArray: a length, kNullLength for a null one.
    bool text(bool utf16)
    {
        quint32 length = 0;
        if (!read(length))
            return false;
        if (length == kNullLength)
            return true;
        return (!utf16 || length % 2 == 0) && skip(length);
    }

    // A list's element count, which must fit the bytes that are left.
    bool count(qint64 smallestElement, quint32& elements)
    {
        return read(elements) && qint64(elements) <= remaining() / smallestElement;
    }

    bool stringList()
    {
        quint32 elements = 0;
        if (!count(4, elements))
            return false;
        for (quint32 i = 0; i < elements; ++i) {
            if (!text(true))
                return false;
        }
        return true;
    }

    template <typename Enum>
    bool enumByte(Enum last)
    {
        quint8 value = 0;
        return read(value) && value <= quint8(last);
    }

    bool rect()
    {
        qint32 corners[4] = {};
        for (qint32& corner : corners) {
            if (!read(corner))
                return false;
        }
        return isKeptRect(corners[0], corners[1], corners[2], corners[3]);
    }

    bool colour()
    {
        qint8 model = 0;
        // Alpha, three components and a pad, 16 bits each.
        return read(model) && model >= QColor::Invalid && model <= QColor::ExtendedRgb && skip(10);
    }

    bool font()
    {
        // Family and style name; point size (double) and pixel size; style hint; style strategy,
        // character set, weight, bits, stretch and extended bits; letter and word spacing;
        // hinting preference; capitalisation; the list of families.
        return text(true) && text(true) && skip(8 + 4) && enumByte(QFont::Fantasy) && skip(2 + 1 + 1 + 1 + 2 + 1)
               && skip(4 + 4) && enumByte(QFont::PreferFullHinting) && enumByte(QFont::Capitalize) && stringList();
    }

    bool variant(int depth)
    {
        quint32 type = 0;
        qint8 isNull = 0;
        if (!read(type) || !read(isNull))
            return false;
        if (type == QMetaType::User) {
            // Types outside Qt's own go by name; Qt looks the name up the same way.
            quint32 length = 0;
            if (!read(length) || length == kNullLength || qint64(length) > remaining())
                return false;
            QByteArray name(int(length), Qt::Uninitialized);
            if (m_stream.readRawData(name.data(), int(length)) != int(length))
                return false;
            type = quint32(QMetaType::type(name.constData()));
            if (type == QMetaType::UnknownType)
                return false;
        }
        return payload(int(type), depth);
    }

    bool payload(int type, int depth)
    {
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QPoint:
        case QMetaType::QSize:
            return skip(8);
        case QMetaType::QRect:
            return rect();
        case QMetaType::QString:
            return text(true);
        case QMetaType::QByteArray:
            return text(false);
        case QMetaType::QStringList:
            return stringList();
        case QMetaType::QVariantList: {
            quint32 elements = 0;
            // The smallest element is an invalid variant: its type and null flag.
            if (depth >= kMaxNesting || !count(4 + 1, elements))
                return false;
            for (quint32 i = 0; i < elements; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        }
        case QMetaType::QColor:
            return colour();
        case QMetaType::QFont:
            return font();
        default:
            return storedEnumMetaTypes().contains(type) && skip(4);
        }
    }

    QDataStream m_stream;
};

QByteArray escapeString(const QString& text)
{
    QByteArray result;
    const QByteArray utf8 = text.toUtf8();
    result.reserve(utf8.size() + 2);
    if (utf8.startsWith('@'))
        result += '@';
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\0':
            // Escaped, so that no line of the file holds a raw NUL.
            result += "\\0";
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString unescapeString(const QByteArray& text)
{
    QByteArray result;
    result.reserve(text.size());
    int i = text.startsWith("@@") ? 1 : 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const char next = text.at(++i);
        result += next == 'n' ? '\n' : next == 'r' ? '\r' : next == '0' ? '\0' : next;
    }
    // With its size: the conversion of the bare array would end the text at a NUL.
    return QString::fromUtf8(result.constData(), result.size());
}

QByteArray tagged(const char* tag, const QByteArray& payload)
{
    return QByteArray("@") + tag + '(' + payload + ')';
}

// QVariant's own stream operator asserts on a type without stream operators: try the type alone first.
bool canStream(const QVariant& value)
{
    QByteArray scratch;
    QDataStream stream(&scratch, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    return QMetaType::save(stream, value.userType(), value.constData());
}

QList<int> numbers(const QByteArray& payload, int count, bool* ok)
{
    const QList<QByteArray> parts = payload.split(' ');
    QList<int> result;
    *ok = parts.size() == count;
    for (const QByteArray& part : parts) {
        bool partOk = false;
        result.append(part.toInt(&partOk));
        *ok = *ok && partOk;
    }
    return result;
}

bool decodeVariant(const QByteArray& payload, QVariant& value)
{
    const auto base64 = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    // The core's types must be known by name before their first value is read.
    registerPlatformMetaTypes();
    if (!base64 || !VariantScan(base64.decoded).isReadable())
        return false;
    QDataStream stream(base64.decoded);
    stream.setVersion(kStreamVersion);
    stream >> value;
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

bool decodeTagged(const QByteArray& tag, const QByteArray& payload, QVariant& value)
{
    bool ok = false;
    if (tag == "Invalid") {
        value = QVariant();
        ok = true;
    } else if (tag == "Bool") {
        ok = payload == "true" || payload == "false";
        value = payload == "true";
    } else if (tag == "Int") {
        value = payload.toInt(&ok);
    } else if (tag == "UInt") {
        value = payload.toUInt(&ok);
    } else if (tag == "LongLong") {
        value = payload.toLongLong(&ok);
    } else if (tag == "ULongLong") {
        value = payload.toULongLong(&ok);
    } else if (tag == "Double") {
        value = payload.toDouble(&ok);
    } else if (tag == "Point") {
        const QList<int> n = numbers(payload, 2, &ok);
        value = ok ? QVariant(QPoint(n.at(0), n.at(1))) : QVariant();
    } else if (tag == "Size") {
        const QList<int> n = numbers(payload, 2, &ok);
        value = ok ? QVariant(QSize(n.at(0), n.at(1))) : QVariant();
    } else if (tag == "Rect") {
        const QList<int> n = numbers(payload, 4, &ok);
        ok = ok && isKeptRect(n.at(0), n.at(1), qint64(n.at(0)) + n.at(2) - 1, qint64(n.at(1)) + n.at(3) - 1);
        value = ok ? QVariant(QRect(n.at(0), n.at(1), n.at(2), n.at(3))) : QVariant();
    } else if (tag == "ByteArray") {
        const auto result = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        ok = bool(result);
        value = result.decoded;
    } else if (tag == "Variant") {
        ok = decodeVariant(payload, value);
    }
    return ok;
}

} // namespace

bool SettingsValueCodec::encode(const QVariant& value, QByteArray& encoded)
{
    switch (static_cast<int>(value.userType())) {
    case QMetaType::UnknownType:
        encoded = tagged("Invalid", QByteArray());
        return true;
    case QMetaType::QString:
        encoded = escapeString(value.toString());
        return true;
    case QMetaType::Bool:
        encoded = tagged("Bool", value.toBool() ? "true" : "false");
        return true;
    case QMetaType::Int:
        encoded = tagged("Int", QByteArray::number(value.toInt()));
        return true;
    case QMetaType::UInt:
        encoded = tagged("UInt", QByteArray::number(value.toUInt()));
        return true;
    case QMetaType::LongLong:
        encoded = tagged("LongLong", QByteArray::number(value.toLongLong()));
        return true;
    case QMetaType::ULongLong:
        encoded = tagged("ULongLong", QByteArray::number(value.toULongLong()));
        return true;
    case QMetaType::Double:
        encoded = tagged("Double", QByteArray::number(value.toDouble(), 'g', 17));
        return true;
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        encoded = tagged("Point", QByteArray::number(p.x()) + ' ' + QByteArray::number(p.y()));
        return true;
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        encoded = tagged("Size", QByteArray::number(s.width()) + ' ' + QByteArray::number(s.height()));
        return true;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        if (!isKeptRect(r.left(), r.top(), r.right(), r.bottom()))
            return false;
        encoded = tagged("Rect", QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y()) + ' '
                                     + QByteArray::number(r.width()) + ' ' + QByteArray::number(r.height()));
        return true;
    }
    case QMetaType::QByteArray:
        encoded = tagged("ByteArray", value.toByteArray().toBase64());
        return true;
    default:
        break;
    }
    registerPlatformMetaTypes();
    if (!canStream(value))
        return false;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << value;
    // What the reader would refuse is not written: the one list of kept types is the reader's.
    if (stream.status() != QDataStream::Ok || !VariantScan(bytes).isReadable())
        return false;
    encoded = tagged("Variant", bytes.toBase64());
    return true;
}

bool SettingsValueCodec::decode(const QByteArray& encoded, QVariant& value)
{
    value = QVariant();
    if (!encoded.startsWith('@') || encoded.startsWith("@@")) {
        value = unescapeString(encoded);
        return true;
    }
    const int open = encoded.indexOf('(');
    if (open < 0 || !encoded.endsWith(')'))
        return false;
    const QByteArray tag = encoded.mid(1, open - 1);
    const QByteArray payload = encoded.mid(open + 1, encoded.size() - open - 2);
    if (decodeTagged(tag, payload, value))
        return true;
    value = QVariant();
    return false;
}

} // namespace tovren::Application::settings
