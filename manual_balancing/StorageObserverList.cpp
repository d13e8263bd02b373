/*
 * Keeps a duplicate-free list of observers and forwards each storage event to them within the
 * caller's call.
 */
#include "manual_balancing/StorageObserverList.h"

#include <algorithm>

namespace manual_balancing {

void StorageObserverList::add(StorageObserver* observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void StorageObserverList::remove(StorageObserver* observer)
{
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (found != m_observers.end())
        m_observers.erase(found);
}

void StorageObserverList::onStorageEvent(StorageEvent event)
{
    // Observers must not add or remove registrations from this call, since changing the vector can
    // invalidate the loop's iterators.
    for (StorageObserver* observer : m_observers)
        observer->onStorageEvent(event);
}

} // namespace manual_balancing
