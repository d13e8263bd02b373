#pragma once

#include "manual_balancing/storage/StorageException.h"

namespace manual_balancing::storage {

// Plane 2 was asked for while the current settings balance one plane only.
class PlaneNotUsedException : public StorageException
{
public:
    using StorageException::StorageException;
};

} // namespace manual_balancing::storage
