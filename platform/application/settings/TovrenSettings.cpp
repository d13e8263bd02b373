#include "platform/application/settings/TovrenSettings.h"

#include "platform/application/PlatformMetaTypes.h"
#include "platform/application/settings/SettingsValueCodec.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace tovren::Application::settings {
namespace {

// The file is an INI file: a section per group, names percent-encoded, each value as the codec
// writes it.
QByteArray encodeName(const QString& name)
{
    return QUrl::toPercentEncoding(name, "/");
}

// Every byte counts: Qt's shorthand for a byte array stops at the first NUL.
QString decodeName(const QByteArray& encoded)
{
    const QByteArray utf8 = QByteArray::fromPercentEncoding(encoded);
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

// Qt's own conversions cut a name at a NUL, so a name with one would be listed under one name and
// looked up under another: such names are refused on the way in and on the way out.
bool hasNul(const QString& name)
{
    return name.contains(QChar(0));
}

// "a/" or "a//b" would be listed as an empty key of group "a", which no lookup can reach.
bool hasEmptyPart(const QString& key)
{
    return key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/')) || key.contains(QLatin1String("//"));
}

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool readTypedIni(QIODevice& device, QSettings::SettingsMap& map)
{
    QString section;
    bool sectionUsable = true;
    int lineNumber = 0;
    while (!device.atEnd()) {
        QByteArray line = device.readLine();
        ++lineNumber;
        // Editors on other systems put a byte-order mark in front of the first line.
        if (lineNumber == 1 && line.startsWith(kByteOrderMark))
            line.remove(0, int(sizeof(kByteOrderMark)) - 1);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = decodeName(trimmed.mid(1, trimmed.size() - 2));
            sectionUsable = !hasNul(section);
            if (!sectionUsable)
                QUORVEL_WARN(TovrenSettings::getLogger(), "settings line %d: section with a NUL in its name ignored",
                             lineNumber);
            continue;
        }
        if (!sectionUsable)
            continue;
        const int equals = line.indexOf('=');
        if (equals <= 0) {
            QUORVEL_WARN(TovrenSettings::getLogger(), "settings line %d ignored: no key", lineNumber);
            continue;
        }
        const QString name = decodeName(line.left(equals).trimmed());
        const QString key = section.isEmpty() ? name : section + QLatin1Char('/') + name;
        if (name.isEmpty() || hasNul(name) || hasEmptyPart(key)) {
            QUORVEL_WARN(TovrenSettings::getLogger(),
                         "settings line %d ignored: empty key, a NUL in the key or an empty part of its path",
                         lineNumber);
            continue;
        }
        QVariant value;
        if (!SettingsValueCodec::decode(line.mid(equals + 1), value)) {
            QUORVEL_WARN(TovrenSettings::getLogger(), "settings line %d: value of \"%s\" damaged, ignored",
                         lineNumber, qPrintable(key));
            continue;
        }
        map.insert(key, value);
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
            if (!SettingsValueCodec::encode(entry.second, encoded)) {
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

// A group or key with a NUL is refused with a WARN.
bool namesUsable(const QString& group, const QString& key)
{
    if (!hasNul(group) && !hasNul(key))
        return true;
    QUORVEL_WARN_FAILED_CHECK_MSG("settings group or key with a NUL");
    return false;
}

// Runs of digits of any script compare by their value; against any other character a run stands
// where the ASCII digits stand, so every ASCII name keeps its place. Names equal by this order
// ("View01", "View1") are told apart by their plain text.
int compareNatural(const QString& left, const QString& right)
{
    int i = 0;
    int j = 0;
    while (i < left.size() && j < right.size()) {
        const bool leftDigit = left.at(i).isDigit();
        const bool rightDigit = right.at(j).isDigit();
        if (!leftDigit || !rightDigit) {
            const ushort l = leftDigit ? ushort('0') : left.at(i).unicode();
            const ushort r = rightDigit ? ushort('0') : right.at(j).unicode();
            if (l != r)
                return l < r ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        // Leading zeros skipped, the number with more digits is the bigger one.
        while (i < left.size() && left.at(i).isDigit() && left.at(i).digitValue() == 0)
            ++i;
        while (j < right.size() && right.at(j).isDigit() && right.at(j).digitValue() == 0)
            ++j;
        int iEnd = i;
        int jEnd = j;
        while (iEnd < left.size() && left.at(iEnd).isDigit())
            ++iEnd;
        while (jEnd < right.size() && right.at(jEnd).isDigit())
            ++jEnd;
        if (iEnd - i != jEnd - j)
            return iEnd - i < jEnd - j ? -1 : 1;
        for (; i < iEnd; ++i, ++j) {
            const int l = left.at(i).digitValue();
            const int r = right.at(j).digitValue();
            if (l != r)
                return l < r ? -1 : 1;
        }
    }
    return int(i < left.size()) - int(j < right.size());
}

void createPrivateFile(const QString& path)
{
    // Qt keeps the mode of an existing file and gives a new one the process's default, which lets
    // every local user read it; the store holds password digests.
    if (QFileInfo::exists(path) || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

TovrenSettings::TovrenSettings(const QString& fileName, QObject* parent)
    : QObject(parent)
{
    // Planes and modules are stored through their stream operators.
    registerPlatformMetaTypes();
    openFile(fileName);
}

TovrenSettings::~TovrenSettings()
{
    // The end of the session's save: Qt would write it on its own without a word on failure.
    TovrenSettings::sync();
}

void TovrenSettings::openFile(const QString& fileName)
{
    // Settings objects on one file in one process share its unsaved changes, so a new one opened
    // before the old one goes takes them over.
    auto settings = std::make_unique<QSettings>(fileName, typedIniFormat());
    settings->setFallbacksEnabled(false);
    settings->installEventFilter(this);
    m_pSettings = std::move(settings);
}

bool TovrenSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Qt writes pending changes from the event loop; through sync() a failure gets reported.
    if (watched == m_pSettings.get() && event->type() == QEvent::UpdateRequest) {
        sync();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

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
    if (key.isEmpty() || !namesUsable(group, key))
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
    if (!namesUsable(group, key))
        return;
    GroupScope scope(*m_pSettings, group);
    m_pSettings->setValue(key, value);
    m_unsavedChanges = true;
}

void TovrenSettings::remove(const QString& group, const QString& key)
{
    // Both empty would wipe the whole store; no caller means that.
    if (key.isEmpty() && group.isEmpty()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!namesUsable(group, key))
        return;
    GroupScope scope(*m_pSettings, group);
    m_unsavedChanges = true;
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
    if (key.isEmpty() || !namesUsable(group, key))
        return false;
    GroupScope scope(*m_pSettings, group);
    return m_pSettings->contains(key);
}

QStringList TovrenSettings::childGroups(const QString& group) const
{
    if (!namesUsable(group, QString()))
        return QStringList();
    GroupScope scope(*m_pSettings, group);
    QStringList groups = m_pSettings->childGroups();
    std::sort(groups.begin(), groups.end(), &TovrenSettings::naturalLessThan);
    return groups;
}

QStringList TovrenSettings::childKeys(const QString& group) const
{
    if (!namesUsable(group, QString()))
        return QStringList();
    GroupScope scope(*m_pSettings, group);
    QStringList keys = m_pSettings->childKeys();
    std::sort(keys.begin(), keys.end(), &TovrenSettings::naturalLessThan);
    return keys;
}

bool TovrenSettings::sync()
{
    const QString path = m_pSettings->fileName();
    if (m_unsavedChanges)
        createPrivateFile(path);
    // The status keeps the first failure for good: a fresh object tells whether this write works.
    if (m_pSettings->status() != QSettings::NoError)
        openFile(path);
    m_pSettings->sync();
    if (m_pSettings->status() == QSettings::NoError) {
        m_unsavedChanges = false;
        return true;
    }
    QUORVEL_ERROR(getLogger(), "settings file \"%s\" could not be written or read", qPrintable(path));
    return false;
}

bool TovrenSettings::naturalLessThan(const QString& left, const QString& right)
{
    const int natural = compareNatural(left, right);
    return natural != 0 ? natural < 0 : left < right;
}

} // namespace tovren::Application::settings
