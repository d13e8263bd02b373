/*
 * Writes row values back to the record and decides which rows can be edited. setItemValue and
 * toggleBoolValue both read the current value, resolve the row's property and check that it is
 * writable and unlocked. Then they hand over to writeAndMark, which writes, reads back and sets
 * the modified mark. Success is judged by what the record holds afterwards, not by what was asked
 * for. isItemEditable and nestedRecordValue change nothing.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableItemEditing.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>

namespace tovren::Quorvel::reflectable {

namespace {

using general::GeneralDataClass;
using Node = general::GeneralTreeNodeHandlerInterface;

enum class ValueKind { Enumeration, Integer, Double, Text, Boolean, Other };

ValueKind valueKindOf(const QMetaProperty& property)
{
    // The enum test must come first: Qt reports Int as the user type of an enum property whose
    // type is not registered.
    if (property.isEnumType())
        return ValueKind::Enumeration;
    const int type = property.userType();
    // The id of "WORD" is looked up at run time, so it cannot be a case label in the switch below.
    if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::type("WORD"))
        return ValueKind::Integer;
    switch (type) {
    case QMetaType::Double:
        return ValueKind::Double;
    case QMetaType::QString:
        return ValueKind::Text;
    case QMetaType::Bool:
        return ValueKind::Boolean;
    default:
        return ValueKind::Other;
    }
}

bool isLocked(const GeneralDataClass* item)
{
    return (item->flags() & GeneralDataClass::READ_ONLY) != 0;
}

// A text the record would hold outside its byte lengths is never written.
bool fitsLengths(const GeneralDataClass* item, const QString& text)
{
    const int length = common_messages::Reflectable::storedTextLength(text);
    const QVariant minimum = item->attribute(QStringLiteral("minLength"));
    const QVariant maximum = item->attribute(QStringLiteral("maxLength"));
    // Both ends are inclusive and a missing attribute leaves its side open: with only maxLength 8
    // set, 8 passes, 9 fails and an empty text passes.
    return (!minimum.isValid() || length >= minimum.toInt()) && (!maximum.isValid() || length <= maximum.toInt());
}

// Writes value and reads it back. A record refuses a value by keeping the one it held, so an
// unchanged value means refused: false, and the modified mark stays as it was. Otherwise the mark
// follows what the record now holds against the value it was loaded with.
bool writeAndMark(GeneralDataClass* item, const QMetaProperty& property, ValueKind kind, const QVariant& current,
                  const QVariant& value)
{
    QObject* record = item->dataObject();
    if (!property.write(record, value))
        return false;
    // The record may store something other than what was asked. If it held 5 and clamps 12 to 10,
    // the write counts as done; if it already held 10, the same write is reported as refused.
    const QVariant readBack = property.read(record);
    if (sameItemValue(readBack, current))
        return false;
    // Doubles need the tolerant comparison: 0.1 + 0.2 edited over an original 0.3 differs only by
    // rounding and must not mark the row as modified.
    const QVariant original = item->fixedAttribute(QStringLiteral("originalValue"));
    const bool modified = kind == ValueKind::Double ? !fuzzyEqual(readBack.toDouble(), original.toDouble())
                                                    : !sameItemValue(readBack, original);
    item->setFlag(GeneralDataClass::MODIFIED, modified);
    return true;
}

} // namespace

bool setItemValue(GeneralDataClass* item, const QVariant& value)
{
    if (!item || !value.isValid())
        return false;
    const QVariant current = itemValue(item);
    if (!current.isValid())
        return false;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Typed))
        return false;
    const ValueKind kind = valueKindOf(property);
    // For an uneditable type, current holds the placeholder text and is still valid, so it is the
    // kind that stops the write. An equal value also answers false, without touching the record.
    if (kind == ValueKind::Other || sameItemValue(current, value))
        return false;
    if (!property.isWritable() || isLocked(item)) {
        QUORVEL_WARN_FAILED_CHECK_MSG("write to a read-only value");
        return false;
    }
    if (kind == ValueKind::Text && !fitsLengths(item, value.toString()))
        return false;
    return writeAndMark(item, property, kind, current, value);
}

bool toggleBoolValue(GeneralDataClass* item)
{
    if (!item)
        return false;
    const QVariant current = itemValue(item);
    if (!current.isValid() || current.userType() != QMetaType::Bool)
        return false;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Typed))
        return false;
    if (!property.isWritable() || isLocked(item) || property.userType() != QMetaType::Bool)
        return false;
    return writeAndMark(item, property, ValueKind::Boolean, current, !current.toBool());
}

bool isItemEditable(const GeneralDataClass* item, int column)
{
    if (!item || column != 1)
        return false;
    switch (itemNodeKind(item)) {
    case Node::VALUE_NODE: {
        QMetaProperty property;
        // TypedIfBound keeps the question silent for a row whose record has died; such a row is
        // simply not editable.
        return itemProperty(item, &property, PropertyCheck::TypedIfBound) && property.isWritable() && !isLocked(item);
    }
    case Node::CHANNEL_GROUP_NODE:
        return !isLocked(item);
    default:
        return false;
    }
}

QVariant nestedRecordValue(const GeneralDataClass* item)
{
    // A non-null answer also means the record exists, so the read at the end needs no check of its
    // own.
    const ReflectablePropertyType* property = itemPropertyType(item, PropertyCheck::Typed);
    if (!property)
        return QVariant();
    // Only a registered pointer type can hold a record.
    if (property->userType() <= int(QVariant::UserType)) {
        QUORVEL_WARN_FAILED_CHECK_MSG("channel group without a record type");
        return QVariant();
    }
    return property->read(item->dataObject());
}

} // namespace tovren::Quorvel::reflectable
