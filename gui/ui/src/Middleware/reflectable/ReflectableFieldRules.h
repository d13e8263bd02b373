#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"

#include <QByteArray>
#include <QMetaProperty>

#include <cstddef>

namespace tovren::Quorvel::reflectable {

class ReflectableData;

// What the record-kind populators share: records named by their short class name, fields by their
// property name, and the rules of a kind as a table of (record, field, what to do).
namespace rules {

constexpr unsigned kReadOnly = general::GeneralDataClass::READ_ONLY;
constexpr unsigned kHidden = general::GeneralDataClass::HIDDEN_BY_RULE;
constexpr unsigned kHiddenReadOnly = kReadOnly | kHidden;
constexpr unsigned kMarked = general::GeneralDataClass::MARKED_VALUE;

// One rule of a record kind; level is the operator's access level the walk was given.
struct FieldRule
{
    const char* record;
    const char* field;
    void (*apply)(ReflectableData* item, const QMetaProperty& property, int level);
};

// Whether an operator at this access level changes stored records and lists (below Expert they are
// shown read-only).
bool changesStoredRecords(int level);

// The class name without its namespaces: everything up to the last ':' removed.
QByteArray stripNamespace(const char* className);

// Runs every rule of the table that names the record and field exactly.
void applyFieldRules(const FieldRule* rules, std::size_t count, const char* className, ReflectableData* item,
                     const QMetaProperty& property, int level);

template<std::size_t N>
void applyFieldRules(const FieldRule (&table)[N], const char* className, ReflectableData* item,
                     const QMetaProperty& property, int level)
{
    applyFieldRules(table, N, className, item, property, level);
}

// The answer of a rule operation: whether the rules left the item shown.
bool isShown(const ReflectableData* item);

// The value-row rules most record kinds share: the editing attributes of the property, read-only
// below Expert, then the kind's table. Whether the item stays shown; false without item or property.
bool applyValueRules(const FieldRule* rules, std::size_t count, const char* className, ReflectableData* item,
                     const QMetaProperty& property, int level);

template<std::size_t N>
bool applyValueRules(const FieldRule (&table)[N], const char* className, ReflectableData* item,
                     const QMetaProperty& property, int level)
{
    return applyValueRules(table, N, className, item, property, level);
}

// The rule of a set-number row: hidden, since a set is chosen by switching sets rather than by editing
// the row, and readable from Operator up (a set selector follows whether the row is read-only).
void setNumberRow(ReflectableData* item, const QMetaProperty& property, int level);

// The item of the property that numbers a set is the one the views watch for a set change.
void markSetNumberItem(const char* className, ReflectableData* item, const QMetaProperty& property);

// Replaces the enumeration values the operator may not choose.
void setRestricted(ReflectableData* item, const QVariantList& values);

} // namespace rules
} // namespace tovren::Quorvel::reflectable
