/*
 * Resolves a tree row to its record property and answers questions about its value, kind and look.
 * itemPropertyType does the lookup from the row's record and index; itemProperty, itemValue and
 * isItemGrayed build on it and differ in how strict a check they ask for. Nothing is cached in the
 * row, so each answer follows the record as it is now. The two comparison functions work on plain
 * values.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;
using general::GeneralTreeNodeHandlerInterface;

const char* const uneditableValueText = "- - -";

const ReflectablePropertyType* itemPropertyType(const GeneralDataClass* item, PropertyCheck check)
{
    const QObject* record = item ? item->dataObject() : nullptr;
    const int index = item ? item->dataIndex() : -1;
    if (!record || index < 0) {
        if (check != PropertyCheck::TypedIfBound)
            QUORVEL_WARN_FAILED_CHECK_MSG("row without a property");
        return nullptr;
    }
    const ReflectablePropertyType* type = ReflectablePropertyType::forClass(record->metaObject(), index);
    if (!type) {
        QUORVEL_WARN_FAILED_CHECK_MSG("property not in the record's meta-object");
        return nullptr;
    }
    // Bound lets an unregistered type through, since isItemGrayed asks about the setter and never
    // reads the value.
    if (check != PropertyCheck::Bound && type->userType() == QMetaType::UnknownType) {
        QUORVEL_WARN_FAILED_CHECK_MSG("property of an unregistered type");
        return nullptr;
    }
    return type;
}

bool itemProperty(const GeneralDataClass* item, QMetaProperty* property, PropertyCheck check)
{
    const ReflectablePropertyType* type = itemPropertyType(item, check);
    // On failure the caller's property object is left as it was.
    if (!type)
        return false;
    *property = type->property();
    return true;
}

QVariant itemValue(const GeneralDataClass* item)
{
    const ReflectablePropertyType* property = itemPropertyType(item, PropertyCheck::Typed);
    if (!property)
        return {};
    const int type = property->userType();
    const bool edited = property->isEnumType() || type == QMetaType::Bool || type == QMetaType::Int
        || type == QMetaType::UInt || type == QMetaType::Double || type == QMetaType::QString || property->isWord();
    // The placeholder is a valid string, so isValid() does not tell an uneditable property from a
    // real text; callers must look at the property's type as well.
    if (!edited)
        return QVariant(QString::fromLatin1(uneditableValueText));
    return property->read(item->dataObject());
}

bool isItemGrayed(const GeneralDataClass* item)
{
    const ReflectablePropertyType* property = item ? itemPropertyType(item, PropertyCheck::Bound) : nullptr;
    if (!property)
        return false;
    const bool readOnly = (item->flags() & GeneralDataClass::READ_ONLY) != 0;
    // For headers and channel groups the flag alone decides; a nested record's property without a
    // setter does not gray its row.
    if (itemNodeKind(item) != GeneralTreeNodeHandlerInterface::VALUE_NODE)
        return readOnly;
    return !property->isWritable() || readOnly;
}

int itemNodeKind(const GeneralDataClass* item)
{
    if (!item) {
        QUORVEL_WARN_FAILED_CHECK_MSG("no row");
        return 0;
    }
    if ((item->flags() & GeneralDataClass::RECORD_HEADER) == 0)
        return GeneralTreeNodeHandlerInterface::VALUE_NODE;
    return (item->flags() & GeneralDataClass::CHANNEL_GROUP_MASK) != 0
        ? GeneralTreeNodeHandlerInterface::CHANNEL_GROUP_NODE
        : GeneralTreeNodeHandlerInterface::GROUP_NODE;
}

bool sameItemValue(const QVariant& left, const QVariant& right)
{
    const auto isEnum = [](const QVariant& value) {
        return value.isValid() && (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration) != 0;
    };
    // An invalid variant converts to 0, so without the validity checks it would equal an enum
    // value of 0.
    if (isEnum(left) || isEnum(right))
        return left.isValid() && right.isValid() && left.toInt() == right.toInt();
    return left == right;
}

bool fuzzyEqual(double left, double right)
{
    // qFuzzyCompare scales its tolerance by the smaller magnitude, so 0.0 against 1e-13 would
    // count as different. qFuzzyIsNull accepts both as zero, and they are equal here; 0.0 against
    // 1e-9 still differs.
    return (qFuzzyIsNull(left) && qFuzzyIsNull(right)) || qFuzzyCompare(left, right);
}

} // namespace tovren::Quorvel::reflectable
