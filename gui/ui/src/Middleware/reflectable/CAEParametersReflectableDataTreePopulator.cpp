/*
 * Decides for each row of the AE parameter tree whether it is shown, and for value rows whether it
 * can be edited. Headers ignore the access level and have their hidden and read-only state
 * cleared, while value rows take the property's own attributes first and the level's lock second.
 * Both rule methods return false for a null item or an invalid property before they touch
 * anything.
 */
#include "gui/ui/src/Middleware/reflectable/CAEParametersReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"

namespace tovren::Quorvel::reflectable {

CAEParametersReflectableDataTreePopulator::CAEParametersReflectableDataTreePopulator(QObject* parent)
    : ReflectableDataTreePopulator(parent)
{
}

bool CAEParametersReflectableDataTreePopulator::applyHeaderRules(AccessLevel, const char*, ReflectableData* item,
                                                                 const QMetaProperty& property, QObject*)
{
    if (!item || !property.isValid())
        return false;
    item->setFlag(rules::kHiddenReadOnly, false);
    return rules::isShown(item);
}

bool CAEParametersReflectableDataTreePopulator::applyItemRules(AccessLevel accessLevel, const char*,
                                                               ReflectableData* item, const QMetaProperty& property,
                                                               QObject*)
{
    if (!item || !property.isValid())
        return false;
    // Comes before the level check so that nothing in the attributes can lift the lock; from
    // Expert up the row keeps whatever they set.
    applyPropertyAttributes(item, property);
    if (accessLevel < tovren::Application::RightsManager::EXPERT)
        item->setFlag(rules::kReadOnly, true);
    return rules::isShown(item);
}

void CAEParametersReflectableDataTreePopulator::initializeItem(const char*, ReflectableData*, const QMetaProperty&,
                                                               QObject*)
{
}

} // namespace tovren::Quorvel::reflectable
