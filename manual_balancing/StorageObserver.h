#pragma once

#include "manual_balancing/StorageEvent.h"

namespace manual_balancing {

// Told synchronously of every change of a storage, after the new value is in place.
class StorageObserver
{
public:
    virtual ~StorageObserver() = default;
    virtual void onStorageEvent(StorageEvent event) = 0;
};

} // namespace manual_balancing
