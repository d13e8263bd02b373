#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// The last remaining default list was to be deleted.
class DeleteDefaultListException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
