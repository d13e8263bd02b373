/*
 * Fills a tree item with the attributes its editor needs, chosen by the type of the property it
 * shows. The entry point checks the item's record and the property, then hands over to one helper
 * per type family; each helper asks the limit getters about the record, stores the answers as
 * attributes and names the editor class by its meta-object. Enumerations differ: their attributes
 * come from the meta-enum alone, without the record. No state is kept between calls.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyAttributes.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableLimitGetters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataDoubleItemEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataEnumItemPickerEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataIntItemEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataStringItemEditor.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>

#include <climits>

namespace tovren::Quorvel::reflectable {

namespace {

// The default upper limits stay one below the type's top, which the devices reserve for "not set".
constexpr int kDefaultIntMaximum = 255;
constexpr int kDefaultUnsignedMaximum = INT_MAX - 1;
// One below 65535, the top of an unsigned 16-bit value.
constexpr int kDefaultWordMaximum = 65534;
constexpr int kEditorShotDelayMs = 4500;

// Keys the devices use for values that must never be offered.
bool isInvalidKey(const QString& key)
{
    // The ending is matched in any case, the two beginnings only as spelled: "MODE_INVALID" and
    // "eModeInvalid" both match, while "EUNKNOWN" does not.
    return key.endsWith(QLatin1String("INVALID"), Qt::CaseInsensitive) || key.startsWith(QLatin1String("eInvalid"))
        || key.startsWith(QLatin1String("eUnknown"));
}

void setEnumerationAttributes(ReflectableData* item, const QMetaProperty& property)
{
    const QMetaEnum metaEnum = property.enumerator();
    common_messages::ReflectableEnumSequence sequence;
    QStringList invalidKeys;
    for (int k = 0; k < metaEnum.keyCount(); ++k) {
        const QString key = QString::fromLatin1(metaEnum.key(k));
        // A second key for a value already offered is an alias; it is neither offered nor invalid.
        if (!sequence.insert(key, metaEnum.value(k)))
            continue;
        // Invalid keys are in the sequence too; this list only marks them. As aliases never get
        // here, the first key declared for a value decides whether that value counts as invalid.
        if (isInvalidKey(key))
            invalidKeys.append(key);
    }
    item->setFixedAttribute(QStringLiteral("selector"), QByteArray(property.name()));
    item->setAttribute(QStringLiteral("invalidList"), invalidKeys);
    item->setAttribute(QStringLiteral("shotDelay"), kEditorShotDelayMs);
    // The variant holds its own copy, so the local sequence may go out of scope.
    item->setAttribute(QStringLiteral("enumSequence"), QVariant::fromValue(sequence));
    // The item gets a class description with static lifetime, not an editor instance, so there is
    // nothing to own or free.
    item->setEditorMetaObject(&ReflectableTreeDataEnumItemPickerEditor::staticMetaObject);
}

// Integer limits of unsigned fields: the getters answer ints, a negative minimum means none below 0,
// and the maximum stays below the reserved top value.
void setUnsignedAttributes(ReflectableData* item, common_messages::Reflectable* record, const QString& name,
                           int topValue)
{
    // One variable serves several getters, so it may be read only after the getter just called has
    // answered true; otherwise it could still hold the previous limit.
    int value = 0;
    // A getter's minimum of -5 becomes 0. Without an answer the attribute is not set at all.
    if (getIntMinValue(record, name, value))
        item->setAttribute(QStringLiteral("minimum"), qMax(value, 0));
    // The maximum, by contrast, is set in either case. For a top of 65534, an answer of 1000 stays
    // 1000, 70000 is cut to 65534, and no answer gives 65534.
    int maximum = topValue;
    if (getIntMaxValue(record, name, value))
        maximum = qMin(value, topValue);
    item->setAttribute(QStringLiteral("maximum"), maximum);
    if (getIntMinStepSize(record, name, value))
        item->setAttribute(QStringLiteral("singleStep"), value);
    item->setAttribute(QStringLiteral("shotDelay"), kEditorShotDelayMs);
    item->setEditorMetaObject(&ReflectableTreeDataIntItemEditor::staticMetaObject);
}

void setIntAttributes(ReflectableData* item, common_messages::Reflectable* record, const QString& name)
{
    int value = 0;
    if (getIntMinValue(record, name, value))
        item->setAttribute(QStringLiteral("minimum"), value);
    // Starts at the default because the getter's result is not checked: whatever the variable
    // holds after the call becomes the limit.
    int maximum = kDefaultIntMaximum;
    getIntMaxValue(record, name, maximum);
    item->setAttribute(QStringLiteral("maximum"), maximum);
    if (getIntMinStepSize(record, name, value))
        item->setAttribute(QStringLiteral("singleStep"), value);
    item->setAttribute(QStringLiteral("shotDelay"), kEditorShotDelayMs);
    item->setEditorMetaObject(&ReflectableTreeDataIntItemEditor::staticMetaObject);
}

void setDoubleAttributes(ReflectableData* item, common_messages::Reflectable* record, const QString& name)
{
    double value = 0.0;
    if (getDoubleMinValue(record, name, value))
        item->setAttribute(QStringLiteral("minimum"), value);
    // Only the maximum has a fallback here; minimum, step and decimals stay unset when their
    // getter has no answer.
    if (getDoubleMaxValue(record, name, value))
        item->setAttribute(QStringLiteral("maximum"), value);
    else
        item->setAttribute(QStringLiteral("maximum"), kDefaultIntMaximum);
    if (getDoubleMinStepSize(record, name, value))
        item->setAttribute(QStringLiteral("singleStep"), value);
    int decimals = 0;
    if (getDecimals(record, name, decimals))
        item->setAttribute(QStringLiteral("decimals"), decimals);
    item->setAttribute(QStringLiteral("shotDelay"), kEditorShotDelayMs);
    item->setEditorMetaObject(&ReflectableTreeDataDoubleItemEditor::staticMetaObject);
}

void setStringAttributes(ReflectableData* item, common_messages::Reflectable* record, const QString& name)
{
    int length = 0;
    // Both lengths count bytes, which the attribute names do not say.
    if (getMaxLengthInBytes(record, name, length))
        item->setAttribute(QStringLiteral("maxLength"), length);
    if (getMinLengthInBytes(record, name, length))
        item->setAttribute(QStringLiteral("minLength"), length);
    item->setAttribute(QStringLiteral("shotDelay"), kEditorShotDelayMs);
    item->setEditorMetaObject(&ReflectableTreeDataStringItemEditor::staticMetaObject);
}

} // namespace

void setPropertyAttributes(ReflectableData* item, const QMetaProperty& property)
{
    // The cast yields null for a missing data object as well as for one of another class, so the
    // single check below covers these cases and a null item.
    auto* record = item ? qobject_cast<common_messages::Reflectable*>(item->dataObject()) : nullptr;
    if (!record || !property.isValid()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const QString name = QString::fromLatin1(property.name());
    // An unregistered type answers UnknownType, and so does the lookup of "WORD" while that name
    // is unregistered. The last branch therefore excludes UnknownType first, or two unknown types
    // would compare equal.
    const int type = property.userType();
    // Enumerations must be tested before the number types: Qt reports int for an enum whose type
    // is not registered, which would give it a number editor.
    if (property.isEnumType())
        setEnumerationAttributes(item, property);
    else if (type == QMetaType::Int)
        setIntAttributes(item, record, name);
    else if (type == QMetaType::UInt)
        setUnsignedAttributes(item, record, name, kDefaultUnsignedMaximum);
    else if (type == QMetaType::Double)
        setDoubleAttributes(item, record, name);
    else if (type == QMetaType::QString)
        setStringAttributes(item, record, name);
    else if (type != QMetaType::UnknownType && type == QMetaType::type("WORD"))
        setUnsignedAttributes(item, record, name, kDefaultWordMaximum);
    // Set for every property that passed the check; a type no branch handles, such as bool, gets
    // this attribute alone.
    item->setAttribute(QStringLiteral("frame"), false);
}

} // namespace tovren::Quorvel::reflectable
