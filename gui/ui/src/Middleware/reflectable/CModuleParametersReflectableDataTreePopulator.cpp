/*
 * Settles visibility, locking and restricted choices for the rows of a module's parameters. Each
 * value row passes through layers in a fixed order: the property's attributes, the lock below
 * Expert, then the handler its class and field name have in the table. Developer leaves this path
 * early with both flags cleared, so the handlers only ever run for lower levels. Headers skip the
 * layers and are cleared at every level.
 */
#include "gui/ui/src/Middleware/reflectable/CModuleParametersReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"

namespace tovren::Quorvel::reflectable {

namespace {

using Rights = tovren::Application::RightsManager;

// Has no level test of its own: applyItemRules returns before the table for Developer and up,
// which is what keeps these fields visible there.
void hideAndLock(ReflectableData* item, const QMetaProperty&, int)
{
    item->setFlag(rules::kHiddenReadOnly, true);
}

// Sensor types 3 and 6 need a sensor set-up that only service staff make.
void restrictSensorType(ReflectableData* item, const QMetaProperty&, int level)
{
    if (level < Rights::SERVICE)
        rules::setRestricted(item, {3, 6});
}

// Service needs the explicit clearing, since the attributes may have hidden or locked the field
// before the table runs. A level strictly between Service and Developer would match neither branch
// and keep the flags as they are.
void sensitivenessForService(ReflectableData* item, const QMetaProperty&, int level)
{
    if (level < Rights::SERVICE)
        item->setFlag(rules::kHiddenReadOnly, true);
    else if (level == Rights::SERVICE)
        item->setFlag(rules::kHiddenReadOnly, false);
}

// A field listed under hideAndLock is out of reach even for Service; one that Service must see
// needs a handler that looks at the level, as the last two entries have.
constexpr rules::FieldRule kModuleRules[] = {
    {"CModuleParameters", "fanBalancingCardTemperatureThreshold", hideAndLock},
    {"CModuleParameters", "fanComCardTemperatureThreshold", hideAndLock},
    {"CModuleParameters", "fanComCardTemperatureHysterese", hideAndLock},
    {"CModuleParameters", "testflags", hideAndLock},
    {"CModuleParameters", "datarateXY", hideAndLock},
    {"CModuleParameters", "datarateUnbalance", hideAndLock},
    {"CModuleParameters", "datarateRotationSpeed", hideAndLock},
    {"CModuleParameters", "datarateDiagnosis", hideAndLock},
    {"CModuleParameters", "configurationXY", hideAndLock},
    {"CModuleParameters", "configurationUnbalance", hideAndLock},
    {"CModuleParameters", "configurationRotationSpeed", hideAndLock},
    {"CModuleParameters", "configurationDiagnosis", hideAndLock},
    {"ModuleChannelParameters", "isXYUnfiltered", hideAndLock},
    {"ModuleSensorParameters", "unbalanceSensorType", restrictSensorType},
    {"ModuleSensorParameters", "unbalanceSensorSensitiveness", sensitivenessForService},
};

} // namespace

CModuleParametersReflectableDataTreePopulator::CModuleParametersReflectableDataTreePopulator(QObject* parent)
    : ReflectableDataTreePopulator(parent)
{
}

bool CModuleParametersReflectableDataTreePopulator::applyHeaderRules(AccessLevel, const char*, ReflectableData* item,
                                                                     const QMetaProperty& property, QObject*)
{
    if (!item || !property.isValid())
        return false;
    item->setFlag(rules::kHiddenReadOnly, false);
    return rules::isShown(item);
}

bool CModuleParametersReflectableDataTreePopulator::applyItemRules(AccessLevel accessLevel, const char* className,
                                                                   ReflectableData* item,
                                                                   const QMetaProperty& property, QObject*)
{
    if (!item || !property.isValid())
        return false;
    applyPropertyAttributes(item, property);
    // Has to return before the table is applied. If Developer went on to it, hideAndLock would
    // hide "testflags" and the other listed fields again.
    if (accessLevel >= Rights::DEVELOPER) {
        item->setFlag(rules::kHiddenReadOnly, false);
        return rules::isShown(item);
    }
    // Set before the table so that a handler can still change the outcome for its own field.
    if (accessLevel < Rights::EXPERT)
        item->setFlag(rules::kReadOnly, true);
    rules::applyFieldRules(kModuleRules, className, item, property, accessLevel);
    return rules::isShown(item);
}

void CModuleParametersReflectableDataTreePopulator::initializeItem(const char*, ReflectableData*,
                                                                   const QMetaProperty&, QObject*)
{
}

} // namespace tovren::Quorvel::reflectable
