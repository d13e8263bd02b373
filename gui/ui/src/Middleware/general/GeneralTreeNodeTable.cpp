#include "gui/ui/src/Middleware/general/GeneralTreeNodeTable.h"

#include <utility>

namespace tovren::Quorvel::general {

namespace {

constexpr int firstCapacity = 16;

} // namespace

bool GeneralTreeNodeTable::insert(TreeItemId id, GeneralDataClassTreeCursor* node)
{
    if (!node)
        return false;
    // At most half full, so every probe ends soon at an empty slot.
    if (2 * (m_count + 1) > m_slots.size())
        rehash(m_slots.isEmpty() ? firstCapacity : 2 * m_slots.size());
    Slot& slot = m_slots[find(id)];
    if (slot.node)
        return false;
    slot = {id, node};
    ++m_count;
    return true;
}

void GeneralTreeNodeTable::remove(TreeItemId id, const GeneralDataClassTreeCursor* node)
{
    if (m_slots.isEmpty())
        return;
    int hole = find(id);
    if (!m_slots.at(hole).node || m_slots.at(hole).node != node)
        return;
    // Later slots of the same run move up into the hole unless that would put them before their
    // home, so no probe ever stops early at the freed slot.
    const int mask = m_slots.size() - 1;
    for (int next = (hole + 1) & mask; m_slots.at(next).node; next = (next + 1) & mask) {
        const int wanted = home(m_slots.at(next).id);
        const bool movable = hole <= next ? (wanted <= hole || wanted > next) : (wanted <= hole && wanted > next);
        if (movable) {
            m_slots[hole] = m_slots.at(next);
            hole = next;
        }
    }
    m_slots[hole] = Slot();
    --m_count;
}

bool GeneralTreeNodeTable::moveInto(GeneralTreeNodeTable& target)
{
    bool allEntered = true;
    for (const Slot& slot : std::as_const(m_slots)) {
        if (slot.node && !target.insert(slot.id, slot.node))
            allEntered = false;
    }
    m_slots = {};
    m_count = 0;
    m_shift = 32;
    return allEntered;
}

void GeneralTreeNodeTable::rehash(int capacity)
{
    const QVector<Slot> old = std::exchange(m_slots, QVector<Slot>(capacity));
    m_shift = 32;
    for (int size = capacity; size > 1; size /= 2)
        --m_shift;
    for (const Slot& slot : old) {
        if (slot.node)
            m_slots[find(slot.id)] = slot;
    }
}

} // namespace tovren::Quorvel::general
