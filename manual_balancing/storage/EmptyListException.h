#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// A list without entries was to be stored.
class EmptyListException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
