#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

namespace common_messages {

// The ordered (key, value) list of an enumerated record field, in the order the choices are offered.
class ReflectableEnumSequence
{
public:
    using Entry = QPair<QString, int>;
    using const_iterator = QList<Entry>::const_iterator;

    ReflectableEnumSequence() = default;

    // Appends the pair; false, and nothing changes, when the value is already in the sequence.
    bool insert(const QString& key, int value);
    bool contains(int value) const;
    bool containsKey(const QString& key) const;
    // The key of a value; empty when the value is not in the sequence.
    QString key(int value) const;
    // The value of a key; defaultValue when the key is not in the sequence.
    int value(const QString& key, int defaultValue = -1) const;

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry& at(int index) const { return m_entries.at(index); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }
    void clear() { m_entries.clear(); }

    bool operator==(const ReflectableEnumSequence& other) const { return m_entries == other.m_entries; }
    bool operator!=(const ReflectableEnumSequence& other) const { return !(*this == other); }

private:
    QList<Entry> m_entries;
};

} // namespace common_messages

Q_DECLARE_METATYPE(common_messages::ReflectableEnumSequence)
