#include "gui/ui/src/Middleware/general/GeneralReflectableItemDelegateItemPicker.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableLimitGetters.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>

namespace tovren::Quorvel::general {

GeneralReflectableItemDelegateItemPicker::GeneralReflectableItemDelegateItemPicker(QWidget* parent)
    : GeneralEnumItemDelegateItemPicker(parent)
{
}

GeneralReflectableItemDelegateItemPicker::~GeneralReflectableItemDelegateItemPicker() = default;

void GeneralReflectableItemDelegateItemPicker::setUserValue(const QVariant& value)
{
    setCurrentIndex(rowForUserValue(value));
    emit startValueSet(currentIndex());
}

int GeneralReflectableItemDelegateItemPicker::rowForUserValue(const QVariant&)
{
    return -1;
}

int GeneralReflectableItemDelegateItemPicker::fillFromRecord(common_messages::Reflectable* record,
                                                             const QString& extraName, bool listAvailable)
{
    if (!record)
        return -1;
    const QMetaObject* meta = record->metaObject();
    if (!meta) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    common_messages::ReflectableEnumSequence sequence;
    QStringList invalid;
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        if (!property.isReadable())
            continue;
        const QString name = QString::fromLatin1(property.name());
        sequence.insert(name, index);
        bool available = true;
        reflectable::getIsAvailable(record, name, available);
        if (available != listAvailable)
            invalid.append(name);
    }
    const int extraValue = meta->propertyCount();
    sequence.insert(extraName, extraValue);
    setEnumSequence(sequence);
    setInvalidList(invalid);
    setRestrictedList(QVariantList{extraValue});
    return extraValue;
}

} // namespace tovren::Quorvel::general
