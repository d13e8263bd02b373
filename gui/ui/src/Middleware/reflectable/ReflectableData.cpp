/*
 * Ties a tree item to one property of a record object and answers what kind of value it is. The
 * object is watched through a guard, so after its destruction the item reports no object and index
 * -1. Changing the binding or an attribute also forgets the shown texts, as they may depend on
 * either.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>

namespace tovren::Quorvel::reflectable {

// The record is kept twice on purpose. Qt clears the guard before destroyed() is emitted, so
// objectDestroyed() needs the plain pointer to recognise the address; that pointer is only
// compared there.
ReflectableData::ReflectableData(QObject* record, int propertyIndex, unsigned flags)
    : general::GeneralDataClass(flags)
    , m_pRecord(record)
    , m_recordGuard(record)
    , m_propertyIndex(propertyIndex)
{
}

QObject* ReflectableData::dataObject() const
{
    return m_recordGuard.data();
}

int ReflectableData::dataIndex() const
{
    return m_recordGuard ? m_propertyIndex : -1;
}

general::GeneralDataLocation ReflectableData::dataLocation() const
{
    return {dataObject(), dataIndex()};
}

// Each path element first enters the record held by the current property and then picks a property
// in it, by index or by name. From property 5, the path {2, "id"} enters the record in property 5,
// goes to its property 2, enters the record there and looks up "id". An empty path gives the
// item's own location.
general::GeneralDataLocation ReflectableData::resolveDataLocation(const QVariantList& path) const
{
    general::GeneralDataLocation location = dataLocation();
    for (const QVariant& element : path) {
        // An unknown name leaves index -1; if elements remain, the walk stops here and returns the
        // object reached with that index.
        if (location.propertyIndex < 0 || !location.object)
            return location;
        const QMetaObject* metaObject = location.object->metaObject();
        if (!metaObject) {
            QUORVEL_WARN_FAILED_CHECK_MSG("record without meta-object");
            return {};
        }
        const QMetaProperty property = metaObject->property(location.propertyIndex);
        const QVariant value = property.read(location.object);
        QObject* nested = value.userType() >= QMetaType::User ? nestedRecord(property, value) : nullptr;
        if (!nested) {
            QUORVEL_WARN_FAILED_CHECK_MSG("path through a property that holds no record");
            return {};
        }
        location.object = nested;
        if (element.userType() == QMetaType::Int)
            location.propertyIndex = element.toInt();
        else if (element.canConvert<QByteArray>())
            location.propertyIndex = nested->metaObject()->indexOfProperty(element.toByteArray().constData());
        else
            location.propertyIndex = -1;
    }
    return location;
}

void ReflectableData::releaseData()
{
    m_pRecord = nullptr;
    m_recordGuard.clear();
    m_propertyIndex = -1;
    m_pEditorMetaObject = nullptr;
    m_shownTexts.forget();
}

void ReflectableData::setAttribute(const QString& name, const QVariant& value)
{
    // An invalid value means removal, so no name is ever stored with an invalid value.
    if (value.isValid())
        m_attributes.insert(name, value);
    else
        m_attributes.remove(name);
    m_shownTexts.forget();
}

void ReflectableData::clearAttributes()
{
    m_attributes.clear();
    m_shownTexts.forget();
}

void ReflectableData::setFixedAttribute(const QString& name, const QVariant& value)
{
    if (value.isValid())
        m_fixedAttributes.insert(name, value);
    else
        m_fixedAttributes.remove(name);
    m_shownTexts.forget();
}

void ReflectableData::setDataObject(QObject* record, int propertyIndex)
{
    m_pRecord = record;
    m_recordGuard = record;
    m_propertyIndex = propertyIndex;
    m_shownTexts.forget();
}

void ReflectableData::objectDestroyed(QObject* object)
{
    // After releaseData() the pointer is null, so a repeated notice does nothing; notices about
    // other objects are ignored too.
    if (!m_pRecord || object != m_pRecord)
        return;
    releaseData();
    // The fixed attributes are left in place; only the ordinary ones go.
    clearAttributes();
}

bool ReflectableData::isEnumeration() const
{
    const ReflectablePropertyType* property = itemPropertyType(this, PropertyCheck::Typed);
    return property && property->isEnumType();
}

// Enumerations count as numeric too, so a caller that treats them differently has to ask
// isEnumeration() first.
bool ReflectableData::isNumeric() const
{
    const ReflectablePropertyType* property = itemPropertyType(this, PropertyCheck::Typed);
    if (!property)
        return false;
    // An enum is an int whether or not its type has been registered yet (only then it reports its own).
    const int type = property->isEnumType() ? int(QMetaType::Int) : property->userType();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double || property->isWord();
}

bool ReflectableData::isBoolean() const
{
    const ReflectablePropertyType* property = itemPropertyType(this, PropertyCheck::Typed);
    return property && property->userType() == QMetaType::Bool;
}

} // namespace tovren::Quorvel::reflectable
