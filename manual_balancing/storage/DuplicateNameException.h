#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// A list with the same name is already stored.
class DuplicateNameException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
