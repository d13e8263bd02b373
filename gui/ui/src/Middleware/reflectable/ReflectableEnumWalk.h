#pragma once

#include <QStringList>
#include <QVariant>

namespace common_messages {
class ReflectableEnumSequence;
}

namespace tovren::Quorvel::reflectable {

// The entry an enumerated value moves to within its sequence. An entry can be chosen when its key is
// not empty and not in invalidKeys; restrictedValues, when given, also excludes the entries whose value
// it holds. Invalid when the current value is not in the sequence or no entry can be chosen in that
// direction. circulate lets an increment wrap to the start, and a decrement from the first entry to
// the end.
QVariant enumWalk(const common_messages::ReflectableEnumSequence& sequence, int current, bool up, bool circulate,
                  const QStringList& invalidKeys, const QVariantList* restrictedValues);

} // namespace tovren::Quorvel::reflectable
