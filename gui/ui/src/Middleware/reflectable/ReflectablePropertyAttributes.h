#pragma once

class QMetaProperty;

namespace tovren::Quorvel::reflectable {

class ReflectableData;

// The editing attributes of a value item taken from its property's type and from the limit getters
// of the item's record: limits, step, decimals, byte lengths, the enumeration's keys, editor timing.
// The tree populator applies it before the record kind's rules, which may rewrite what it set.
void setPropertyAttributes(ReflectableData* item, const QMetaProperty& property);

} // namespace tovren::Quorvel::reflectable
