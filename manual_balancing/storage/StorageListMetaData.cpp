/*
 * Searches a vector of entries linearly and keeps identifiers unique, since add is the one method
 * that inserts. Names are not checked for duplicates, so a search by name gives the first match.
 */
#include "manual_balancing/storage/StorageListMetaData.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace manual_balancing::storage {

StorageListMetaDataEntry StorageListMetaData::at(unsigned index) const
{
    if (index >= m_entries.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return StorageListMetaDataEntry();
    }
    return m_entries[index];
}

StorageListMetaDataEntry StorageListMetaData::first() const
{
    // Relies on the range check in at: an empty collection yields an entry with identifier 0.
    return at(0);
}

int StorageListMetaData::indexOf(const StorageListId& id) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].getId() == id)
            return static_cast<int>(i);
    }
    return -1;
}

int StorageListMetaData::indexOf(const BoundedName& name) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name() == name)
            return static_cast<int>(i);
    }
    return -1;
}

bool StorageListMetaData::add(const StorageListMetaDataEntry& entry)
{
    // Compares the identifier only; an equal name does not prevent adding.
    if (contains(entry.getId()))
        return false;
    m_entries.push_back(entry);
    return true;
}

} // namespace manual_balancing::storage
