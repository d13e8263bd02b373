/*
 * Runs the rules of a record kind on one item. applyValueRules lays down the property's
 * attributes, adds read-only below EXPERT, and then lets the matching table entries change either;
 * its answer is read from the hidden flag they leave behind. setNumberRow has the signature of a
 * table entry.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyAttributes.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "platform/application/RightsManager.h"

namespace tovren::Quorvel::reflectable::rules {

// Without a ':' lastIndexOf gives -1, so mid(0) keeps the whole name; "a::B" gives "B".
QByteArray stripNamespace(const char* className)
{
    const QByteArray name(className);
    return name.mid(name.lastIndexOf(':') + 1);
}

void applyFieldRules(const FieldRule* table, std::size_t count, const char* className, ReflectableData* item,
                     const QMetaProperty& property, int level)
{
    const QByteArray record = stripNamespace(className);
    const char* field = property.name();
    // The loop doesn't stop at a match, so several rules for one field run in table order and a
    // later one can override an earlier one.
    for (std::size_t r = 0; r < count; ++r) {
        if (record == table[r].record && qstrcmp(field, table[r].field) == 0)
            table[r].apply(item, property, level);
    }
}

bool changesStoredRecords(int level)
{
    return level >= tovren::Application::RightsManager::EXPERT;
}

bool isShown(const ReflectableData* item)
{
    return (item->flags() & kHidden) == 0;
}

bool applyValueRules(const FieldRule* rules, std::size_t count, const char* className, ReflectableData* item,
                     const QMetaProperty& property, int level)
{
    if (!item || !property.isValid())
        return false;
    setPropertyAttributes(item, property);
    if (!changesStoredRecords(level))
        item->setFlag(kReadOnly, true);
    // Runs after the read-only default so that a rule can lift it, as setNumberRow does from
    // OPERATOR up.
    applyFieldRules(rules, count, className, item, property, level);
    return isShown(item);
}

void setNumberRow(ReflectableData* item, const QMetaProperty&, int level)
{
    item->setFlag(kHidden, true);
    if (level >= tovren::Application::RightsManager::OPERATOR)
        item->setFlag(kReadOnly, false);
}

void markSetNumberItem(const char* className, ReflectableData* item, const QMetaProperty& property)
{
    if (isSetNumberProperty(className, property.name()))
        item->setFixedAttribute(QStringLiteral("isSetChanging"), true);
}

void setRestricted(ReflectableData* item, const QVariantList& values)
{
    item->setAttribute(QStringLiteral("restrictedList"), values);
}

} // namespace tovren::Quorvel::reflectable::rules
