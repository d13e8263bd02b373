#include "platform/application/settings/TovrenSettings.h"

#include "platform/application/PlatformMetaTypes.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QUrl>

#include <algorithm>

namespace tovren::Application::settings {
namespace {

// The file is an INI file whose values carry their type: plain text is a string, "@Int(5)",
// "@Rect(0 0 10 20)" and the like are the common scalar and geometry types, and "@Variant(...)"
// holds any other type in Qt's binary variant form, base64-encoded. A string that begins with
// "@" is written with a second "@" in front.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

QByteArray encodeName(const QString& name)
{
    return QUrl::toPercentEncoding(name, "/");
}

QString decodeName(const QByteArray& encoded)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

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
        result += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return QString::fromUtf8(result);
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

bool encodeValue(const QVariant& value, QByteArray& encoded)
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
    if (!canStream(value))
        return false;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << value;
    encoded = tagged("Variant", bytes.toBase64());
    return stream.status() == QDataStream::Ok;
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

bool decodeValue(const QByteArray& encoded, QVariant& value)
{
    if (!encoded.startsWith('@') || encoded.startsWith("@@")) {
        value = unescapeString(encoded);
        return true;
    }
    const int open = encoded.indexOf('(');
    if (open < 0 || !encoded.endsWith(')'))
        return false;
    const QByteArray tag = encoded.mid(1, open - 1);
    const QByteArray payload = encoded.mid(open + 1, encoded.size() - open - 2);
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
        value = ok ? QVariant(QRect(n.at(0), n.at(1), n.at(2), n.at(3))) : QVariant();
    } else if (tag == "ByteArray") {
        const auto result = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        ok = bool(result);
        value = result.decoded;
    } else if (tag == "Variant") {
        const auto result = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        if (result) {
            QDataStream stream(result.decoded);
            stream.setVersion(kStreamVersion);
            stream >> value;
            ok = stream.status() == QDataStream::Ok;
        }
    }
    return ok;
}

bool readTypedIni(QIODevice& device, QSettings::SettingsMap& map)
{
    QString section;
    int lineNumber = 0;
    while (!device.atEnd()) {
        QByteArray line = device.readLine();
        ++lineNumber;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = decodeName(trimmed.mid(1, trimmed.size() - 2));
            continue;
        }
        const int equals = line.indexOf('=');
        if (equals <= 0) {
            QUORVEL_WARN(TovrenSettings::getLogger(), "settings line %d ignored: no key", lineNumber);
            continue;
        }
        const QString name = decodeName(line.left(equals).trimmed());
        QVariant value;
        const QByteArray encoded = line.mid(equals + 1);
        if (!decodeValue(encoded, value)) {
            // A damaged value stays readable as the text that was there.
            QUORVEL_WARN(TovrenSettings::getLogger(), "settings line %d: value of \"%s\" not understood",
                         lineNumber, qPrintable(name));
            value = QString::fromUtf8(encoded);
        }
        map.insert(section.isEmpty() ? name : section + QLatin1Char('/') + name, value);
    }
    return true;
}

bool writeTypedIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QList<QPair<QString, QVariant>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().lastIndexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString name = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section].append(qMakePair(name, it.value()));
    }
    QStringList order = sections.keys();
    std::sort(order.begin(), order.end(), &TovrenSettings::naturalLessThan);

    bool ok = true;
    for (const QString& section : qAsConst(order)) {
        QByteArray block;
        if (!section.isEmpty())
            block += '[' + encodeName(section) + "]\n";
        for (const auto& entry : sections.value(section)) {
            QByteArray encoded;
            if (!encodeValue(entry.second, encoded)) {
                QUORVEL_ERROR(TovrenSettings::getLogger(), "value of \"%s/%s\" of type %s cannot be stored",
                              qPrintable(section), qPrintable(entry.first), entry.second.typeName());
                continue;
            }
            block += encodeName(entry.first) + '=' + encoded + '\n';
        }
        block += '\n';
        ok = device.write(block) == block.size() && ok;
    }
    return ok;
}

QSettings::Format typedIniFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readTypedIni, writeTypedIni);
    return format;
}

// Positions a QSettings in a group for the lifetime of the scope.
class GroupScope
{
public:
    GroupScope(QSettings& settings, const QString& group) : m_settings(settings) { m_settings.beginGroup(group); }
    ~GroupScope() { m_settings.endGroup(); }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    QSettings& m_settings;
};

} // namespace

TovrenSettings::TovrenSettings(const QString& fileName, QObject* parent)
    : QObject(parent)
{
    // Planes and modules are stored through their stream operators.
    registerPlatformMetaTypes();
    m_pSettings = std::make_unique<QSettings>(fileName, typedIniFormat());
    m_pSettings->setFallbacksEnabled(false);
}

TovrenSettings::~TovrenSettings() = default;

log4cxx::LoggerPtr TovrenSettings::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Application.settings.TovrenSettings");
    return logger;
}

QString TovrenSettings::fileName() const
{
    return m_pSettings->fileName();
}

QVariant TovrenSettings::value(const QString& group, const QString& key, const QVariant& defaultValue) const
{
    if (key.isEmpty())
        return defaultValue;
    GroupScope scope(*m_pSettings, group);
    return m_pSettings->value(key, defaultValue);
}

void TovrenSettings::setValue(const QString& group, const QString& key, const QVariant& value)
{
    if (key.isEmpty()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    GroupScope scope(*m_pSettings, group);
    m_pSettings->setValue(key, value);
}

void TovrenSettings::remove(const QString& group, const QString& key)
{
    // Both empty would wipe the whole store; no caller means that.
    if (key.isEmpty() && group.isEmpty()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    GroupScope scope(*m_pSettings, group);
    if (!key.isEmpty()) {
        m_pSettings->remove(key);
        return;
    }
    // Key by key, so a key that merely shares the group's name one level up stays.
    const QStringList keys = m_pSettings->allKeys();
    for (const QString& each : keys)
        m_pSettings->remove(each);
}

bool TovrenSettings::contains(const QString& group, const QString& key) const
{
    if (key.isEmpty())
        return false;
    GroupScope scope(*m_pSettings, group);
    return m_pSettings->contains(key);
}

QStringList TovrenSettings::childGroups(const QString& group) const
{
    GroupScope scope(*m_pSettings, group);
    QStringList groups = m_pSettings->childGroups();
    std::sort(groups.begin(), groups.end(), &TovrenSettings::naturalLessThan);
    return groups;
}

QStringList TovrenSettings::childKeys(const QString& group) const
{
    GroupScope scope(*m_pSettings, group);
    QStringList keys = m_pSettings->childKeys();
    std::sort(keys.begin(), keys.end(), &TovrenSettings::naturalLessThan);
    return keys;
}

bool TovrenSettings::sync()
{
    m_pSettings->sync();
    if (m_pSettings->status() == QSettings::NoError)
        return true;
    QUORVEL_ERROR(getLogger(), "settings file \"%s\" could not be written or read",
                  qPrintable(m_pSettings->fileName()));
    return false;
}

bool TovrenSettings::naturalLessThan(const QString& left, const QString& right)
{
    int i = 0;
    int j = 0;
    while (i < left.size() && j < right.size()) {
        if (left.at(i).isDigit() && right.at(j).isDigit()) {
            int iEnd = i;
            int jEnd = j;
            while (iEnd < left.size() && left.at(iEnd).isDigit())
                ++iEnd;
            while (jEnd < right.size() && right.at(jEnd).isDigit())
                ++jEnd;
            // Compare the runs as numbers of any length: without leading zeros, the longer is bigger.
            int iStart = i;
            int jStart = j;
            while (iStart + 1 < iEnd && left.at(iStart) == QLatin1Char('0'))
                ++iStart;
            while (jStart + 1 < jEnd && right.at(jStart) == QLatin1Char('0'))
                ++jStart;
            const int iLength = iEnd - iStart;
            const int jLength = jEnd - jStart;
            if (iLength != jLength)
                return iLength < jLength;
            const int digits = QStringRef(&left, iStart, iLength).compare(QStringRef(&right, jStart, jLength));
            if (digits != 0)
                return digits < 0;
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (left.at(i) != right.at(j))
            return left.at(i) < right.at(j);
        ++i;
        ++j;
    }
    if (i < left.size() || j < right.size())
        return i == left.size();
    // Equal as numbers ("View01", "View1"): fall back to the plain text for a total order.
    return left < right;
}

} // namespace tovren::Application::settings
