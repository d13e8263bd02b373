/*
 * Builds the texts a row shows for its name, value and unit. freshColumnText picks the builder by
 * column and node kind; the builders look up the property type and then read either the record's
 * value or the texts kept with the type. An invalid variant means there is nothing to show, while
 * the placeholder text marks a value that is there but cannot be shown as text. columnText is the
 * entry that prefers a row's own shown texts.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QStringList>

namespace tovren::Quorvel::reflectable {

namespace {

using Node = general::GeneralTreeNodeHandlerInterface;

QVariant enumText(const general::GeneralDataClass* item, const ReflectablePropertyType& property)
{
    // Compared as an int: a device may report a value that is none of the enum's.
    const int value = property.read(item->dataObject()).toInt();
    const auto sequence = item->attribute(QStringLiteral("enumSequence")).value<common_messages::ReflectableEnumSequence>();
    const QString key = sequence.key(value);
    // Checked before the indexed names, so an invalid key gives an empty text even when a name
    // exists for its value.
    if (item->attribute(QStringLiteral("invalidList")).toStringList().contains(key))
        return QString();
    if (item->hasAttribute(QStringLiteral("indexedNames"))) {
        const QStringList names = item->attribute(QStringLiteral("indexedNames")).toStringList();
        // A value the list does not name shows its key, as the picker offers it.
        if (value >= 0 && value < names.size())
            return names.at(value);
    }
    const QByteArray context = item->fixedAttribute(QStringLiteral("translationContext")).toByteArray();
    // The key serves as the source text, so without a matching translation the key itself is
    // shown.
    return QCoreApplication::translate(context.constData(), key.toLatin1().constData());
}

QVariant plainValueText(const general::GeneralDataClass* item, const ReflectablePropertyType& property)
{
    const QString placeholder = QString::fromLatin1(uneditableValueText);
    const QVariant value = property.read(item->dataObject());
    if (!value.isValid())
        return placeholder;
    const int type = property.userType();
    if (type == QMetaType::Int || type == QMetaType::UInt || property.isWord())
        return value.toString();
    if (type == QMetaType::Double) {
        const QVariant decimals = item->attribute(QStringLiteral("decimals"));
        // This branch follows the default locale, including its group separators: 1234.5 with two
        // decimals reads 1,234.50 in an English locale. The branch below does not use the locale.
        if (decimals.isValid())
            return QStringLiteral("%L1").arg(value.toDouble(), 0, 'f', decimals.toInt());
        // Fifteen significant digits: the shortest round-trip text would show the noise of a binary
        // fraction the device never meant.
        return QString::number(value.toDouble(), 'g', 15);
    }
    if (type == QMetaType::QString) {
        const QByteArray context = item->fixedAttribute(QStringLiteral("translationContext")).toByteArray();
        // The record's string is itself looked up as a source text; one without a translation is
        // shown unchanged.
        return QCoreApplication::translate(context.constData(), value.toString().toUtf8().constData());
    }
    if (type == QMetaType::Bool)
        return QVariant(); // the check box shows it
    return placeholder;
}

} // namespace

QVariant propertyNameText(const QObject* record, int propertyIndex)
{
    // No record or a negative index is an ordinary case and passes silently; an index that leads
    // to no typed property is logged below.
    if (!record || propertyIndex < 0)
        return QVariant();
    const ReflectablePropertyType* property = ReflectablePropertyType::forClass(record->metaObject(), propertyIndex);
    if (!property || property->userType() == QMetaType::UnknownType) {
        QUORVEL_WARN_FAILED_CHECK_MSG("name of a property that is not there");
        return QVariant();
    }
    return property->texts().nameText();
}

QVariant valueText(const general::GeneralDataClass* item)
{
    const ReflectablePropertyType* property = itemPropertyType(item, PropertyCheck::Typed);
    if (!property)
        return QVariant();
    // Tested before the enum branch, because a combination of flags need not match a single key of
    // the sequence.
    if (property->isFlagType())
        return QStringLiteral("{flags}");
    if (property->isEnumType())
        return enumText(item, *property);
    return plainValueText(item, *property);
}

QVariant groupValueText(const general::GeneralDataClass* item)
{
    const ReflectablePropertyType* property = itemPropertyType(item, PropertyCheck::Typed);
    if (!property)
        return QVariant();
    return property->texts().groupValueText();
}

QVariant itemUnitText(const general::GeneralDataClass* item)
{
    if (!item)
        return QVariant();
    QByteArray context;
    switch (itemNodeKind(item)) {
    case Node::VALUE_NODE:
        // The context decides which translation of the unit applies, so it has to be settled by
        // node kind before the unit text is asked for.
        context = item->fixedAttribute(QStringLiteral("translationContext")).toByteArray();
        break;
    case Node::CHANNEL_GROUP_NODE:
        // Channel groups carry no context of their own: their record's class is it.
        if (item->dataObject())
            context = item->dataObject()->metaObject()->className();
        break;
    default:
        return QVariant();
    }
    const ReflectablePropertyType* property = itemPropertyType(item, PropertyCheck::Typed);
    if (!property)
        return QVariant();
    return property->texts().unitText(context);
}

QVariant columnText(const general::GeneralDataClass* item, int column)
{
    // The cast also yields null for a null item, which then gets its invalid answer from
    // freshColumnText. Items of other types have their text built anew on each call.
    if (const auto* row = qobject_cast<const ReflectableData*>(item))
        return row->shownTexts().text(*row, column);
    return freshColumnText(item, column);
}

QVariant freshColumnText(const general::GeneralDataClass* item, int column)
{
    if (!item)
        return QVariant();
    switch (column) {
    case 0:
        return fieldNameText(item);
    case 1:
        // Only value rows and channel groups fill the value column; the other node kinds leave it
        // empty, and itemUnitText makes the same choice for the unit.
        switch (itemNodeKind(item)) {
        case Node::VALUE_NODE:
            return valueText(item);
        case Node::CHANNEL_GROUP_NODE:
            return groupValueText(item);
        default:
            return QVariant();
        }
    case 2:
        return itemUnitText(item);
    default:
        return QVariant();
    }
}

QVariant fieldNameText(const general::GeneralDataClass* item)
{
    return item ? propertyNameText(item->dataObject(), item->dataIndex()) : QVariant();
}

QVariant itemDisplayText(const general::GeneralDataClass* item)
{
    // Unlike column 1, this does not look at the node kind, so a channel group gets its property's
    // value text here instead of its group text.
    return valueText(item);
}

} // namespace tovren::Quorvel::reflectable
