/*
 * Applies the rules for a settings set, most of which concern how stored lists are chosen. The raw
 * list ids are hidden, and their index fields stand in for them, with names fetched from the
 * record at the moment the rules run. Handlers work by rewriting the item's "invalidList", so each
 * one reads the present list and extends it instead of replacing it. Value rows reach the handlers
 * through rules::applyValueRules; headers depend on the level alone.
 */
#include "gui/ui/src/Middleware/reflectable/CSettingsReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaMethod>
#include <QStringList>

namespace tovren::Quorvel::reflectable {

namespace {

using Rights = tovren::Application::RightsManager;

void hidden(ReflectableData* item, const QMetaProperty&, int)
{
    item->setFlag(rules::kHidden, true);
}

// The engine cannot drill: the method is shown among the others but cannot be chosen.
void withoutDrilling(ReflectableData* item, const QMetaProperty&, int)
{
    const QString drilling = QStringLiteral("eDrillCompensation");
    QStringList invalidKeys = item->attribute(QStringLiteral("invalidList")).toStringList();
    // Appends only when the key is absent, so running the rules again on the same item does not
    // pile up duplicates.
    if (!invalidKeys.contains(drilling)) {
        invalidKeys.append(drilling);
        item->setAttribute(QStringLiteral("invalidList"), invalidKeys);
    }
}

// The picker shows each index by the name of the stored list at that place; an index past the
// stored lists cannot be chosen.
void listNames(ReflectableData* item, const QMetaProperty& property, int)
{
    auto* record = qobject_cast<common_messages::Reflectable*>(item->dataObject());
    // Without a Reflectable record there is no one to ask for names, and the item keeps its
    // earlier attributes unchanged.
    if (!record) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QStringList invalidKeys = item->attribute(QStringLiteral("invalidList")).toStringList();
    const auto sequence = item->attribute(QStringLiteral("enumSequence")).value<common_messages::ReflectableEnumSequence>();
    QStringList names;
    // Looks for a method of the record that belongs to this property and the suffix "Names". A
    // negative index means there is none, and the names stay empty.
    const int getter = record->findGetterMethod(QString::fromLatin1(property.name()), QStringLiteral("Names"));
    // The direct connection runs the method at once in this thread, which is needed to receive its
    // return value. A failed call is treated like a missing method.
    if (getter >= 0 && !record->metaObject()->method(getter).invoke(record, Qt::DirectConnection,
                                                                    Q_RETURN_ARG(QStringList, names)))
        names.clear();
    // Position in the sequence is matched with position in the names. With five entries and three
    // names, the keys at 3 and 4 become invalid and 0 to 2 are left as they were. With no names
    // every key becomes invalid; with at least as many names as entries the loop does not run.
    for (int position = names.size(); position < sequence.size(); ++position) {
        const QString key = sequence.at(position).first;
        if (!invalidKeys.contains(key))
            invalidKeys.append(key);
    }
    item->setAttribute(QStringLiteral("invalidList"), invalidKeys);
    item->setAttribute(QStringLiteral("indexedNames"), names);
}

// Each hidden list id is paired with an index field that has listNames; hiding the id without that
// partner would leave no way to choose the list.
constexpr rules::FieldRule kSettingsRules[] = {
    {"CSettings", "id", rules::setNumberRow},
    {"CSettings", "balancingMethod", hidden},
    {"CPlaneSettings", "compensationMethod", withoutDrilling},
    {"CScrewCompensationSettings", "screwListId", hidden},
    {"CScrewCompensationSettings", "compensationMethod", hidden},
    {"CScrewCompensationSettings", "screwListIdIndex", listNames},
    {"CWeightCompensationSettings", "testUnbalanceDeltaListId", hidden},
    {"CWeightCompensationSettings", "compensationMethod", hidden},
    {"CWeightCompensationSettings", "testUnbalanceDeltaListIdIndex", listNames},
};

} // namespace

CSettingsReflectableDataTreePopulator::CSettingsReflectableDataTreePopulator(QObject* parent)
    : ReflectableDataTreePopulator(parent)
{
}

bool CSettingsReflectableDataTreePopulator::applyHeaderRules(AccessLevel accessLevel, const char*,
                                                             ReflectableData* item, const QMetaProperty& property,
                                                             QObject*)
{
    if (!item || !property.isValid())
        return false;
    // Below Service the header's flags are left as they are, so a header hidden earlier stays
    // hidden.
    if (accessLevel >= Rights::SERVICE)
        item->setFlag(rules::kHiddenReadOnly, false);
    return rules::isShown(item);
}

bool CSettingsReflectableDataTreePopulator::applyItemRules(AccessLevel accessLevel, const char* className,
                                                           ReflectableData* item, const QMetaProperty& property,
                                                           QObject*)
{
    return rules::applyValueRules(kSettingsRules, className, item, property, accessLevel);
}

void CSettingsReflectableDataTreePopulator::initializeItem(const char* className, ReflectableData* item,
                                                           const QMetaProperty& property, QObject*)
{
    rules::markSetNumberItem(className, item, property);
}

} // namespace tovren::Quorvel::reflectable
