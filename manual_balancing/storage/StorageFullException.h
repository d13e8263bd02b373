#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// No room for another list of that kind, or no free identifier left.
class StorageFullException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
