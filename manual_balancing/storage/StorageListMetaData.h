#pragma once

#include "manual_balancing/storage/StorageListMetaDataEntry.h"

#include <vector>

namespace manual_balancing::storage {

// The identifiers and names of all stored lists of one kind, in the order they were added.
class StorageListMetaData
{
public:
    unsigned size() const { return static_cast<unsigned>(m_entries.size()); }
    // index must be below size(); otherwise an empty entry.
    StorageListMetaDataEntry at(unsigned index) const;
    // The collection must not be empty; otherwise an empty entry.
    StorageListMetaDataEntry first() const;

    // -1 when no entry matches; names match by text.
    int indexOf(const StorageListId& id) const;
    int indexOf(const BoundedName& name) const;
    bool contains(const StorageListId& id) const { return indexOf(id) != -1; }
    bool contains(const BoundedName& name) const { return indexOf(name) != -1; }

    // False, changing nothing, when an entry with that identifier is present.
    bool add(const StorageListMetaDataEntry& entry);

private:
    std::vector<StorageListMetaDataEntry> m_entries;
};

} // namespace manual_balancing::storage
