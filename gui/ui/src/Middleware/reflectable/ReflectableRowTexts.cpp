#include "gui/ui/src/Middleware/reflectable/ReflectableRowTexts.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"

#include <cstring>

namespace tovren::Quorvel::reflectable {

namespace {

using general::GeneralDataClass;
constexpr int valueColumn = 1;
constexpr unsigned kindBits = GeneralDataClass::RECORD_HEADER | GeneralDataClass::CHANNEL_GROUP_MASK;

// The record's value as the value text reads it: an enum as its int, the types the text shows as
// they are, and invalid for the types whose text does not depend on the value (flags, bool, lists,
// nested records).
QVariant textSource(const QObject* record, const ReflectablePropertyType& property)
{
    if (property.isFlagType())
        return QVariant();
    if (property.isEnumType())
        return property.read(record).toInt();
    const int type = property.userType();
    if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double || type == QMetaType::QString
        || property.isWord())
        return property.read(record);
    return QVariant();
}

// Exactly the same value: numbers by their bits, as a fuzzy equality would keep the text of a
// neighbour, strings by their characters.
bool sameSource(const QVariant& kept, const QVariant& now)
{
    const int type = now.userType();
    if (kept.userType() != type)
        return false;
    switch (type) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
        return std::memcmp(kept.constData(), now.constData(), sizeof(int)) == 0;
    case QMetaType::UShort:
        return std::memcmp(kept.constData(), now.constData(), sizeof(ushort)) == 0;
    case QMetaType::Double:
        return std::memcmp(kept.constData(), now.constData(), sizeof(double)) == 0;
    case QMetaType::QString:
        return *static_cast<const QString*>(kept.constData()) == *static_cast<const QString*>(now.constData());
    default:
        return kept == now;
    }
}

} // namespace

QVariant ReflectableRowTexts::text(const ReflectableData& row, int column)
{
    if (column < 0 || column >= columnCount)
        return QVariant();
    const QObject* record = row.dataObject();
    const ReflectablePropertyType* property = m_pProperty;
    if (record && !property) {
        property = ReflectablePropertyType::forClass(record->metaObject(), row.dataIndex());
        if (property && property->userType() == QMetaType::UnknownType)
            property = nullptr;
    }
    const quint64 language = ReflectablePropertyTexts::languageGeneration();
    // A row without a property of a known type gets its texts made each time, with their warnings.
    if (!record || !property || language == 0)
        return freshColumnText(&row, column);
    const unsigned kind = row.flags() & kindBits;
    if (language != m_language || kind != m_kind) {
        forget();
        m_language = language;
        m_kind = kind;
    }
    m_pProperty = property;
    const unsigned bit = 1u << column;
    if (column == valueColumn && (kind & GeneralDataClass::RECORD_HEADER) == 0) {
        QVariant source = textSource(record, *property);
        const bool localeMatters = source.userType() == QMetaType::Double;
        if ((m_kept & bit) && sameSource(m_value, source) && (!localeMatters || m_locale == QLocale()))
            return m_texts[column];
        m_value = std::move(source);
        if (localeMatters)
            m_locale = QLocale();
    } else if (m_kept & bit) {
        return m_texts[column];
    }
    m_texts[column] = freshColumnText(&row, column);
    m_kept |= bit;
    return m_texts[column];
}

} // namespace tovren::Quorvel::reflectable
