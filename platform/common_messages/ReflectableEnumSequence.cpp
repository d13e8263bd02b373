/*
 * Keeps the entries in insertion order and searches them linearly from the front. Values are
 * unique, but keys are not checked, so a lookup by a repeated key gives its first entry.
 */
#include "platform/common_messages/ReflectableEnumSequence.h"

namespace common_messages {

bool ReflectableEnumSequence::insert(const QString& key, int value)
{
    if (contains(value))
        return false;
    m_entries.append(Entry(key, value));
    return true;
}

bool ReflectableEnumSequence::contains(int value) const
{
    for (const Entry& entry : m_entries) {
        if (entry.second == value)
            return true;
    }
    return false;
}

bool ReflectableEnumSequence::containsKey(const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

QString ReflectableEnumSequence::key(int value) const
{
    for (const Entry& entry : m_entries) {
        if (entry.second == value)
            return entry.first;
    }
    return QString();
}

int ReflectableEnumSequence::value(const QString& key, int defaultValue) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    // The default may also be a stored value; containsKey() tells the two cases apart.
    return defaultValue;
}

} // namespace common_messages
