/*
 * Chooses which identification rows the tree shows at the given access level. A value row first
 * takes the property's attributes; after that either Service clears its hidden and read-only
 * state, or the table of field rules hides the listed fields. Headers are cleared at every level,
 * so the level matters for value rows only.
 */
#include "gui/ui/src/Middleware/reflectable/CIdentificationReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"

namespace tovren::Quorvel::reflectable {

namespace {

// Ignores the property and the level because the choice by level is already made: applyItemRules
// consults the table below Service only.
void hide(ReflectableData* item, const QMetaProperty&, int)
{
    item->setFlag(rules::kHidden, true);
}

// Counters and inner hardware data that only service staff read.
constexpr rules::FieldRule kBelowServiceRules[] = {
    {"CBalIdentification", "operationalHours", hide},
    {"CBalIdentification", "senderSoftwareVersion", hide},
    {"CBalIdentification", "balancingCardSerialNumber", hide},
    {"CBalIdentification", "maxTemperature", hide},
    {"CBalIdentification", "temperature", hide},
    {"CAEIdentification", "operationalHours", hide},
    {"CAEIdentification", "serialNumber", hide},
};

} // namespace

CIdentificationReflectableDataTreePopulator::CIdentificationReflectableDataTreePopulator(QObject* parent)
    : ReflectableDataTreePopulator(parent)
{
}

bool CIdentificationReflectableDataTreePopulator::applyHeaderRules(AccessLevel, const char*, ReflectableData* item,
                                                                   const QMetaProperty& property, QObject*)
{
    if (!item || !property.isValid())
        return false;
    item->setFlag(rules::kHiddenReadOnly, false);
    return rules::isShown(item);
}

bool CIdentificationReflectableDataTreePopulator::applyItemRules(AccessLevel accessLevel, const char* className,
                                                                 ReflectableData* item, const QMetaProperty& property,
                                                                 QObject*)
{
    if (!item || !property.isValid())
        return false;
    // Must precede the level branch, which overrides it. At Service "temperature" is shown even if
    // the attributes had hidden it; below Service the table hides it whatever they said.
    applyPropertyAttributes(item, property);
    if (accessLevel >= tovren::Application::RightsManager::SERVICE)
        item->setFlag(rules::kHiddenReadOnly, false);
    else
        rules::applyFieldRules(kBelowServiceRules, className, item, property, accessLevel);
    return rules::isShown(item);
}

void CIdentificationReflectableDataTreePopulator::initializeItem(const char*, ReflectableData*, const QMetaProperty&,
                                                                 QObject*)
{
}

} // namespace tovren::Quorvel::reflectable
