#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;
using general::GeneralTreeNodeHandlerInterface;

const char* const uneditableValueText = "- - -";

bool itemProperty(const GeneralDataClass* item, QMetaProperty* property, PropertyCheck check)
{
    const QObject* record = item ? item->dataObject() : nullptr;
    const int index = item ? item->dataIndex() : -1;
    if (!record || index < 0) {
        if (check != PropertyCheck::TypedIfBound)
            QUORVEL_WARN_FAILED_CHECK_MSG("row without a property");
        return false;
    }
    const QMetaObject* metaObject = record->metaObject();
    if (!metaObject || index >= metaObject->propertyCount()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("property not in the record's meta-object");
        return false;
    }
    *property = metaObject->property(index);
    if (check != PropertyCheck::Bound && property->userType() == QMetaType::UnknownType) {
        QUORVEL_WARN_FAILED_CHECK_MSG("property of an unregistered type");
        return false;
    }
    return true;
}

QVariant itemValue(const GeneralDataClass* item)
{
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Typed))
        return {};
    const int type = property.userType();
    const bool edited = property.isEnumType() || type == QMetaType::Bool || type == QMetaType::Int
        || type == QMetaType::UInt || type == QMetaType::Double || type == QMetaType::QString
        || type == QMetaType::type("WORD");
    if (!edited)
        return QVariant(QString::fromLatin1(uneditableValueText));
    return item->dataObject()->property(property.name());
}

bool isItemGrayed(const GeneralDataClass* item)
{
    QMetaProperty property;
    if (!item || !itemProperty(item, &property, PropertyCheck::Bound))
        return false;
    const bool readOnly = (item->flags() & GeneralDataClass::READ_ONLY) != 0;
    if (itemNodeKind(item) != GeneralTreeNodeHandlerInterface::VALUE_NODE)
        return readOnly;
    return !property.isWritable() || readOnly;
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
    if (isEnum(left) || isEnum(right))
        return left.isValid() && right.isValid() && left.toInt() == right.toInt();
    return left == right;
}

bool fuzzyEqual(double left, double right)
{
    return (qFuzzyIsNull(left) && qFuzzyIsNull(right)) || qFuzzyCompare(left, right);
}

} // namespace tovren::Quorvel::reflectable
