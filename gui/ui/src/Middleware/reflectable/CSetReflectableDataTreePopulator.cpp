/*
 * Holds the rules for the rows of a balancing set. Value rows and the table of handlers go
 * together to rules::applyValueRules, and each handler adjusts the flags or the choices of one
 * field according to the level. Headers are judged separately: Service and up see them all
 * unlocked, and below that a single header of CSet is taken away. Several handlers are listed
 * twice because the one-plane and two-plane classes share field names.
 */
#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"

#include <QStringList>

namespace tovren::Quorvel::reflectable {

namespace {

using Rights = tovren::Application::RightsManager;

// Applies whatever the level, so the value 2 is restricted for Service and Developer too.
void restrictPlanesMode(ReflectableData* item, const QMetaProperty&, int)
{
    rules::setRestricted(item, {2});
}

// Writes the flag both ways, so a row hidden at a lower level returns when the rules run again at
// Service.
void scalingForService(ReflectableData* item, const QMetaProperty&, int level)
{
    item->setFlag(rules::kHidden, level < Rights::SERVICE);
}

// The selection offers its invalid key again, as a choice the operator sees but may not pick.
void testUnbalanceSelection(ReflectableData* item, const QMetaProperty&, int)
{
    // Removes just this one key; other invalid keys stay excluded. An item without the attribute
    // yields an empty list, and removing from that changes nothing.
    QStringList invalidKeys = item->attribute(QStringLiteral("invalidList")).toStringList();
    invalidKeys.removeAll(QStringLiteral("TEST_UNBALANCE_INVALID"));
    item->setAttribute(QStringLiteral("invalidList"), invalidKeys);
    rules::setRestricted(item, {3});
}

// Below Service the test unbalance is read-only, and hidden while it holds one of the values 2, 6, 12.
void testUnbalance(ReflectableData* item, const QMetaProperty&, int level)
{
    if (level >= Rights::SERVICE) {
        item->setFlag(rules::kHiddenReadOnly, false);
        return;
    }
    item->setFlag(rules::kReadOnly, true);
    // Judged by the stored original value, not by a fresh read of the property. An original of 6
    // hides the row and 5 leaves it visible but read-only. A missing original also leaves it
    // visible.
    const QVariant original = item->fixedAttribute(QStringLiteral("originalValue"));
    const int value = original.toInt();
    item->setFlag(rules::kHidden, original.isValid() && (value == 2 || value == 6 || value == 12));
}

// Compares for equality, not for a minimum: every level other than Developer hides the field,
// whichever side of Developer it lies on.
void forDeveloperOnly(ReflectableData* item, const QMetaProperty&, int level)
{
    item->setFlag(rules::kHidden, level != Rights::DEVELOPER);
}

// Service and up get no restriction from here; below that the values 6 and 7 are restricted.
void restrictSensorRange(ReflectableData* item, const QMetaProperty&, int level)
{
    if (level < Rights::SERVICE)
        rules::setRestricted(item, {6, 7});
}

constexpr rules::FieldRule kSetRules[] = {
    {"CSet", "setNumber", rules::setNumberRow},
    {"CSet", "independentPlanesMode", restrictPlanesMode},
    {"CTwoPlaneDeterministic", "scalingOfBalancingHead", scalingForService},
    {"CSinglePlaneDeterministic", "scalingOfBalancingHead", scalingForService},
    {"CTwoPlaneDeterministic", "testUnbalanceSelection", testUnbalanceSelection},
    {"CSinglePlaneDeterministic", "testUnbalanceSelection", testUnbalanceSelection},
    {"CTwoPlaneDeterministic", "testUnbalance", testUnbalance},
    {"CSinglePlaneDeterministic", "testUnbalance", testUnbalance},
    {"CTwoPlaneDeterministic", "debugParameter", forDeveloperOnly},
    {"CSinglePlaneDeterministic", "debugParameter", forDeveloperOnly},
    {"CSinglePlaneMinimization", "minimizationStrategy", forDeveloperOnly},
    {"CSinglePlaneMinimizationParameters", "minimizationStrategy", forDeveloperOnly},
    {"CUnbalanceSensor", "sensorRange", restrictSensorRange},
};

} // namespace

CSetReflectableDataTreePopulator::CSetReflectableDataTreePopulator(QObject* parent)
    : ReflectableDataTreePopulator(parent)
{
}

bool CSetReflectableDataTreePopulator::applyHeaderRules(AccessLevel accessLevel, const char* className,
                                                        ReflectableData* item, const QMetaProperty& property, QObject*)
{
    if (!item || !property.isValid())
        return false;
    // Below Service only the header named here is changed; every other header keeps the flags it
    // came with. The class name is stripped first because a meta-object's name carries its
    // namespaces and would not equal the bare "CSet".
    if (accessLevel >= Rights::SERVICE)
        item->setFlag(rules::kHiddenReadOnly, false);
    else if (rules::stripNamespace(className) == "CSet"
             && qstrcmp(property.name(), "singlePlaneAutoBalancingParameters") == 0)
        item->setFlag(rules::kHiddenReadOnly, true);
    return rules::isShown(item);
}

bool CSetReflectableDataTreePopulator::applyItemRules(AccessLevel accessLevel, const char* className,
                                                      ReflectableData* item, const QMetaProperty& property, QObject*)
{
    return rules::applyValueRules(kSetRules, className, item, property, accessLevel);
}

void CSetReflectableDataTreePopulator::initializeItem(const char* className, ReflectableData* item,
                                                      const QMetaProperty& property, QObject*)
{
    rules::markSetNumberItem(className, item, property);
}

} // namespace tovren::Quorvel::reflectable
