#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// A list with the same identifier is already stored.
class DuplicateEntryException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
