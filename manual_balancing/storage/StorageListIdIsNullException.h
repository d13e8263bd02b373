#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// An identifier 0 was given where a stored identifier is required.
class StorageListIdIsNullException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
