#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// A plane's screw list was asked for while the plane does not compensate with screws.
class CompensationMethodDoesNotMatchException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
