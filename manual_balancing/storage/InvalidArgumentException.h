#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// An identifier outside its valid range was constructed.
class InvalidArgumentException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
