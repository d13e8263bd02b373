#pragma once

#include "manual_balancing/BoundedName.h"
#include "manual_balancing/storage/StorageListId.h"

namespace manual_balancing::storage {

// Identifier and name of one stored list, as a list selector shows it.
class StorageListMetaDataEntry
{
public:
    // An entry without identifier and with an empty name.
    StorageListMetaDataEntry() = default;
    StorageListMetaDataEntry(const StorageListId& id, const BoundedName& name) : m_id(id), m_name(name) {}

    const StorageListId& getId() const { return m_id; }
    const BoundedName& name() const { return m_name; }

private:
    StorageListId m_id;
    BoundedName m_name = BoundedName(20);
};

} // namespace manual_balancing::storage
