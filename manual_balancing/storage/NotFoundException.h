#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// The requested record or list is not stored.
class NotFoundException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
