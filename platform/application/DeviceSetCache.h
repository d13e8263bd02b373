#pragma once

#include <QList>
#include <QMap>

namespace tovren::Application {

// The sets a device block holds, by set number, and which of them the device runs. Shared by the
// balancing block and the monitoring modules, whose sets differ in record type only. Record is a
// set record: default-constructible, copyable, with setNumber().
template <class Record>
class DeviceSetCache
{
public:
    // What a change did, so the owner emits the signals its users expect.
    struct Change
    {
        bool activeSwitched = false; // another set is the active one now
        bool activeValues = false;   // the active set's values may differ
    };

    static constexpr int NoSet = -1;

    // A default record while the device has reported no set.
    Record activeSet() const { return set(m_activeNumber); }
    Record set(int setNumber) const { return m_sets.value(setNumber, Record()); }
    bool hasSet(int setNumber) const { return m_sets.contains(setNumber); }
    QList<int> setNumbers() const { return m_sets.keys(); }
    int activeSetNumber() const { return m_activeNumber; }

    // The device reports a set it holds; it becomes the active one when `activate`.
    Change store(const Record& record, bool activate)
    {
        const int number = static_cast<int>(record.setNumber());
        m_sets[number] = record;
        Change change;
        if (activate && number != m_activeNumber) {
            m_activeNumber = number;
            change.activeSwitched = true;
        }
        change.activeValues = number == m_activeNumber;
        return change;
    }

    // The device runs one of its sets (again, when it already did: it still reports the set).
    // Nothing changes for a number it does not hold.
    Change activate(int setNumber)
    {
        Change change;
        if (!m_sets.contains(setNumber))
            return change;
        change.activeSwitched = setNumber != m_activeNumber;
        change.activeValues = true;
        m_activeNumber = setNumber;
        return change;
    }

private:
    QMap<int, Record> m_sets;
    int m_activeNumber = NoSet;
};

} // namespace tovren::Application
