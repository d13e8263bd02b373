/*
 * Rejects identifiers below 1 on construction and prints an identifier as its plain number.
 */
#include "manual_balancing/storage/StorageListId.h"

#include "manual_balancing/storage/InvalidArgumentException.h"

#include <ostream>

namespace manual_balancing::storage {

StorageListId::StorageListId(int value)
{
    // 0 stays reserved for the default-constructed, unassigned identifier.
    if (value < 1)
        throw InvalidArgumentException("StorageListId needs to be > 0");
    m_value = value;
}

std::ostream& operator<<(std::ostream& stream, const StorageListId& id)
{
    return stream << id.value();
}

} // namespace manual_balancing::storage
