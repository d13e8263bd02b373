#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

#include <QVector>

namespace tovren::Quorvel::general {

class GeneralDataClassTreeCursor;

// The nodes of a tree by id, for the lookups a model makes several times per index: one flat array
// probed from the id's hash, so a lookup touches one or two neighbouring slots and no list nodes.
class GeneralTreeNodeTable
{
public:
    // Null when no node has the id. Inline: a model's walk asks this several times per index.
    GeneralDataClassTreeCursor* value(TreeItemId id) const
    {
        return m_slots.isEmpty() ? nullptr : m_slots.at(find(id)).node;
    }
    int size() const { return m_count; }
    // Enters node under id; false, with nothing changed, when the id is already taken.
    bool insert(TreeItemId id, GeneralDataClassTreeCursor* node);
    // Forgets the id only while it stands for node, so deleting a replaced node leaves its successor.
    void remove(TreeItemId id, const GeneralDataClassTreeCursor* node);
    // Enters every node of this table into target and empties this one; false when target already
    // had one of the ids (that id keeps target's node).
    bool moveInto(GeneralTreeNodeTable& target);

private:
    struct Slot
    {
        TreeItemId id = noTreeItemId;
        GeneralDataClassTreeCursor* node = nullptr;
    };

    // Node ids pack one property index per byte, so their low bits alone would crowd a few slots;
    // multiplying by the golden ratio spreads them over the top bits.
    int home(TreeItemId id) const { return int((quint32(id) * 2654435769u) >> m_shift); }
    // The slot holding id, or the empty slot where it would go; the table must have slots.
    int find(TreeItemId id) const
    {
        const int mask = m_slots.size() - 1;
        int slot = home(id);
        while (m_slots.at(slot).node && m_slots.at(slot).id != id)
            slot = (slot + 1) & mask;
        return slot;
    }
    void rehash(int capacity);

    QVector<Slot> m_slots;
    int m_count = 0;
    int m_shift = 32;
};

} // namespace tovren::Quorvel::general
