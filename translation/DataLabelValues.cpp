/*
 * Turns a semicolon-separated text table into rows keyed by id and answers label queries from
 * them. A load reads the text from a resource, separates general settings from rows, then swaps
 * known unit and menu keys for their translations; the queries only copy out of the finished rows.
 * The raw text is kept because translating overwrites the keys, so a change of language has to go
 * back to it and parse again. Until a load has succeeded there are no rows and the queries answer
 * false.
 */
#include "translation/DataLabelValues.h"

#include "gui/ui/src/Middleware/utils/TextHelpers.h"

#include <QFile>
#include <QStringList>

#include <cstddef>

namespace tovren::Quorvel::translation {

namespace {

// Both masks hold until a settings line in the table replaces them.
const QString DefaultPrefixSizeMask = QStringLiteral("XXXXXX");
const QString DefaultSuffixSizeMask = QStringLiteral("mmmmm");

const QString TablePath = QStringLiteral("VisualDataFactory/DataLabelValues.txt");
const QString ExternalPrefix = QStringLiteral(":/");
const QString StaticPrefix = QStringLiteral(":/Static");

// The unit texts of the suffix column; any other suffix is no unit and shows nothing.
const char* const UnitKeys[] = {
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "revolutions_per_minute"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "revolutions_per_second"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "meter"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "centimeter"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "millimeter"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "micron"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "meter_per_second"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "centimeter_per_second"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "millimeter_per_second"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "micron_per_second"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "meter_per_sqaresecond"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "centimeter_per_sqaresecond"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "millimeter_per_sqaresecond"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "micron_per_sqaresecond"),
};

// The menu texts of the value items.
const char* const DataKeys[] = {
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "unbalance_plane_1"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "unbalance_plane_2"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "rotation_speed_plane_1"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "rotation_speed_plane_2"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "current_set_number"),
    QT_TRANSLATE_NOOP("tovren::Quorvel::translation::DataLabelValues", "current_page"),
};

// Matches the whole text, case included. The result is the table's own literal, not the caller's
// text, because tr() needs a char pointer; it is null when nothing matches.
template <std::size_t N>
const char* findKey(const char* const (&keys)[N], const QString& text)
{
    for (const char* key : keys) {
        if (text == QLatin1String(key))
            return key;
    }
    return nullptr;
}

} // namespace

DataLabelValues::DataLabelValues(QObject* parent)
    : QObject(parent)
    , m_prefixSizeMask(DefaultPrefixSizeMask)
    , m_suffixSizeMask(DefaultSuffixSizeMask)
{
}

DataLabelValues::~DataLabelValues() = default;

// The pointer leads into m_rows and is good only until the next parse, so callers copy what they
// need at once.
const ValueItemDescriptor* DataLabelValues::row(ValueItemId id) const
{
    if (!ValueItemDescriptor::isValidId(id))
        return nullptr;
    auto it = m_rows.constFind(id);
    return it == m_rows.constEnd() ? nullptr : &it.value();
}

bool DataLabelValues::formatValue(ValueItemId id, QString& text, QString& suffix, int value) const
{
    text.clear();
    suffix.clear();
    const ValueItemDescriptor* descriptor = row(id);
    if (!descriptor)
        return false;
    // Only the NoValue marker brings up the row's default text; 0 and negative numbers are shown
    // as numbers.
    text = value == NoValue ? descriptor->defaultPrefix : QString::number(value);
    suffix = descriptor->suffix;
    return true;
}

bool DataLabelValues::menuTextAndIcon(ValueItemId id, QString& menuText, QString& icon) const
{
    menuText.clear();
    icon.clear();
    const ValueItemDescriptor* descriptor = row(id);
    if (!descriptor)
        return false;
    menuText = descriptor->menuText;
    icon = descriptor->defaultIcon;
    return true;
}

bool DataLabelValues::defaultIcon(ValueItemId id, QString& icon) const
{
    icon.clear();
    const ValueItemDescriptor* descriptor = row(id);
    if (!descriptor)
        return false;
    icon = descriptor->defaultIcon;
    return true;
}

bool DataLabelValues::loadFromResource()
{
    return loadFrom(ExternalPrefix);
}

bool DataLabelValues::loadFromStaticResource()
{
    return loadFrom(StaticPrefix);
}

bool DataLabelValues::loadFrom(const QString& prefix)
{
    // The first load that succeeds settles the source: a later call returns true without looking
    // at its prefix.
    if (m_loaded)
        return true;
    QFile file(prefix + TablePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    // An empty or unreadable file leaves the object not loaded, so another source can still be
    // tried.
    if (content.isEmpty())
        return false;
    m_text = QString::fromLatin1(content);
    parse();
    translateKeys();
    m_loaded = true;
    return true;
}

bool DataLabelValues::reparse()
{
    if (!m_loaded)
        return false;
    // Translating the existing rows a second time would not do: their suffixes no longer match a
    // key and would be emptied. Parsing first brings the keys back.
    parse();
    translateKeys();
    return true;
}

void DataLabelValues::applyGeneralSetting(const QString& line)
{
    // Drops the leading '#'. Only a line with exactly one '=' is a setting, so "# suffixFontDiff =
    // -2" sets -2, while a plain remark or a value containing '=' is ignored.
    const QStringList parts = line.mid(1).trimmed().split(QLatin1Char('='));
    if (parts.size() != 2)
        return;
    const QString key = parts.at(0).trimmed();
    const QString value = parts.at(1).trimmed();
    if (key == QLatin1String("suffixFontDiff")) {
        bool ok = false;
        const int diff = value.toInt(&ok, 10);
        // A value that is no decimal number gives 0, not the initial -3.
        m_suffixFontDiff = ok ? diff : 0;
    } else if (key == QLatin1String("prefixSizeMask")) {
        m_prefixSizeMask = unquoteString(value);
    } else if (key == QLatin1String("suffixSizeMask")) {
        m_suffixSizeMask = unquoteString(value);
    }
}

void DataLabelValues::parse()
{
    QStringList lines = m_text.split(QLatin1Char('\n'));

    // General settings are read from the bottom up, so the upper of two equal keys wins.
    for (int i = lines.size() - 1; i >= 0; --i) {
        // Going downwards also keeps removeAt() from shifting lines still to be visited.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('{'))) {
            lines.removeAt(i);
        } else if (line.startsWith(QLatin1Char('#'))) {
            applyGeneralSetting(line);
            lines.removeAt(i);
        }
    }

    m_rows.clear();
    for (const QString& line : qAsConst(lines)) {
        ValueItemDescriptor descriptor;
        const QStringList fields = line.split(QLatin1Char(';'));
        // Columns 1 to 5 in file order, column 0 being the id. The pointers lead into this row's
        // descriptor, so the array is built anew for each line.
        QString* const textFields[] = {&descriptor.defaultPrefix, &descriptor.suffix, &descriptor.defaultIcon,
                                       &descriptor.format, &descriptor.menuText};
        // A short line leaves the remaining texts at their defaults, and columns past the sixth
        // are dropped; the limit also keeps field - 1 inside the array. Splitting comes before
        // unquoting, so a ';' inside quotes still ends a column.
        for (int field = 0; field < fields.size() && field < 6; ++field) {
            const QString value = fields.at(field).trimmed();
            if (field == 0) {
                bool ok = false;
                int id = value.toInt(&ok, 10);
                if (!ok)
                    id = 0;
                if (ValueItemDescriptor::isValidId(id))
                    descriptor.id = id;
            } else {
                *textFields[field - 1] = unquoteString(value);
            }
        }
        // Of two rows with the same id the lower one wins, the reverse of the settings above.
        if (ValueItemDescriptor::isValidId(descriptor.id))
            m_rows.insert(descriptor.id, descriptor);
    }
}

void DataLabelValues::translateKeys()
{
    for (ValueItemDescriptor& descriptor : m_rows) {
        const char* unit = findKey(UnitKeys, descriptor.suffix);
        // An unknown suffix is emptied, whereas an unknown menu text stays as written in the file:
        // "meter" becomes its translation, "abc" becomes nothing here but would remain "abc" as a
        // menu text.
        descriptor.suffix = unit ? tr(unit) : QString();
        if (const char* data = findKey(DataKeys, descriptor.menuText))
            descriptor.menuText = tr(data);
    }
}

} // namespace tovren::Quorvel::translation
