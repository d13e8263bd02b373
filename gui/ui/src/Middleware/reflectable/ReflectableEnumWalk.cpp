#include "gui/ui/src/Middleware/reflectable/ReflectableEnumWalk.h"

#include "platform/common_messages/ReflectableEnumSequence.h"

namespace tovren::Quorvel::reflectable {

QVariant enumWalk(const common_messages::ReflectableEnumSequence& sequence, int current, bool up, bool circulate,
                  const QStringList& invalidKeys, const QVariantList* restrictedValues)
{
    const auto isRestricted = [restrictedValues](int value) {
        return restrictedValues && restrictedValues->contains(QVariant(value));
    };
    const auto selectable = [&](int index) {
        const common_messages::ReflectableEnumSequence::Entry& entry = sequence.at(index);
        return !entry.first.isEmpty() && !invalidKeys.contains(entry.first) && !isRestricted(entry.second);
    };
    // The first selectable entry from index on, walking the way of the step.
    const auto search = [&](int index) -> QVariant {
        for (; index >= 0 && index < sequence.size(); index += up ? 1 : -1) {
            if (selectable(index))
                return sequence.at(index).second;
        }
        return {};
    };

    int found = -1;
    for (int index = 0; index < sequence.size() && found < 0; ++index) {
        if (sequence.at(index).second == current)
            found = index;
    }
    if (found < 0)
        return {};
    // A value the restriction forbids is left for the nearest allowed one from the far end.
    if (isRestricted(current))
        return search(up ? 0 : sequence.size() - 1);

    QVariant result = search(up ? found + 1 : found - 1);
    if (result.isValid() || !circulate)
        return result;
    if (up)
        return search(0);
    // Only the first entry wraps backwards to the end; elsewhere nothing selectable before it means no step.
    return found == 0 ? search(sequence.size() - 1) : QVariant();
}

} // namespace tovren::Quorvel::reflectable
