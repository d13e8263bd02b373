/*
 * Answers a tree's questions about a row and carries out its steps. The short answers are read
 * from the item's flag word; the rest goes to the shared helpers for property lookup, stepping and
 * marks. The handler remembers no row itself: its one piece of state is the accelerator, which
 * both step directions share so that a run of steps can go on from call to call.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueMarks.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueStepping.h"

#include <QMetaProperty>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;

ReflectableTreeNodeHandler::ReflectableTreeNodeHandler(QObject* parent)
    : QObject(parent)
    , m_pAccelerator(
          new ReflectableDataStepSizeAccelerator(this, true, ReflectableDataStepSizeAccelerator::stepRunPauseMs))
{
}

ReflectableTreeNodeHandler::~ReflectableTreeNodeHandler()
{
    // Runs before the QObject base is torn down, so the accelerator, which was given this handler,
    // goes while that base is still whole.
    delete m_pAccelerator;
}

int ReflectableTreeNodeHandler::nodeKind(GeneralDataClass* item)
{
    // A null item answers as a group, so a caller that must tell the two apart tests for null
    // first, as isExpandable does.
    return item ? itemNodeKind(item) : GROUP_NODE;
}

bool ReflectableTreeNodeHandler::isVisible(GeneralDataClass* item)
{
    // One set bit of the mask is enough to hide the row.
    return item && (item->flags() & GeneralDataClass::HIDDEN_MASK) == 0;
}

bool ReflectableTreeNodeHandler::isExpanded(GeneralDataClass* item)
{
    return item && (item->flags() & GeneralDataClass::EXPANDED) != 0;
}

void ReflectableTreeNodeHandler::setExpanded(GeneralDataClass* item, bool expanded)
{
    if (item)
        item->setFlag(GeneralDataClass::EXPANDED, expanded);
}

bool ReflectableTreeNodeHandler::isStrategySelector(GeneralDataClass* item)
{
    // A row whose record is gone selects nothing; that is no fault.
    const ReflectablePropertyType* property = item ? itemPropertyType(item, PropertyCheck::TypedIfBound) : nullptr;
    if (!property)
        return false;
    // The strategy is an enum: an int whether or not its type has been registered yet.
    const int type = property->isEnumType() ? int(QMetaType::Int) : property->userType();
    // The class name is that of the record's actual class, compared exactly, so a class derived
    // from the set record does not match.
    return type == QMetaType::Int
        && isStrategySelectorProperty(item->dataObject()->metaObject()->className(), property->name());
}

bool ReflectableTreeNodeHandler::isExpandable(GeneralDataClass* item, bool* channelGroup)
{
    // Cleared before the early returns, so the caller never reads a stale answer; the pointer
    // itself may be null, as in crementableData.
    if (channelGroup)
        *channelGroup = false;
    if (!item)
        return false;
    const int kind = nodeKind(item);
    if (kind == VALUE_NODE)
        return false;
    if (channelGroup)
        *channelGroup = kind == CHANNEL_GROUP_NODE;
    return true;
}

bool ReflectableTreeNodeHandler::increment(GeneralDataClass* item, bool& changed)
{
    return incrementValue(item, m_pAccelerator, changed);
}

bool ReflectableTreeNodeHandler::decrement(GeneralDataClass* item, bool& changed)
{
    return decrementValue(item, m_pAccelerator, changed);
}

bool ReflectableTreeNodeHandler::crementableData(GeneralDataClass* item, bool& atMin, bool& atMax)
{
    return valueStepState(item, isExpandable(item, nullptr), atMin, atMax);
}

bool ReflectableTreeNodeHandler::isModified(GeneralDataClass* item)
{
    return item && item->isModified();
}

bool ReflectableTreeNodeHandler::isGrayed(GeneralDataClass* item)
{
    return isItemGrayed(item);
}

void ReflectableTreeNodeHandler::updateModified(GeneralDataClass* item)
{
    QMetaProperty property;
    if (!item || !itemProperty(item, &property, PropertyCheck::Bound))
        return;
    // Rows that are no value, or whose property cannot be written, keep the mark they have.
    if (nodeKind(item) != VALUE_NODE || !property.isWritable())
        return;
    const QVariant current = itemValue(item);
    const QVariant kept = item->fixedAttribute(QStringLiteral("originalValue"));
    // The mark works both ways: with an original of 5, a value of 7 sets it and a return to 5
    // clears it.
    item->setFlag(GeneralDataClass::MODIFIED, !sameItemValue(kept, current));
}

void ReflectableTreeNodeHandler::updateExposed(GeneralDataClass* item)
{
    updateExposedMark(item);
}

void ReflectableTreeNodeHandler::updateMarked(GeneralDataClass* item)
{
    updateMarkedMark(item);
}

} // namespace tovren::Quorvel::reflectable
