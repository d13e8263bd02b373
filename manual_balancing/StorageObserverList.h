#pragma once

#include "manual_balancing/StorageObserver.h"

#include <vector>

namespace manual_balancing {

// Passes storage events on to the registered observers (not owned), in registration order.
class StorageObserverList : public StorageObserver
{
public:
    StorageObserverList() = default;
    StorageObserverList(const StorageObserverList&) = delete;
    StorageObserverList& operator=(const StorageObserverList&) = delete;

    // Registers the observer once, however often it is added.
    void add(StorageObserver* observer);
    // Removes its first registration; an unknown observer is ignored.
    void remove(StorageObserver* observer);

    void onStorageEvent(StorageEvent event) override;

private:
    std::vector<StorageObserver*> m_observers;
};

} // namespace manual_balancing
