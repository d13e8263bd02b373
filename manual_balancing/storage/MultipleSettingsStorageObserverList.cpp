/*
 * Fans each storage notification out synchronously to a vector of raw observer pointers, calling
 * the same method on each. Because the list implements the observer interface itself, it can stand
 * wherever a single observer is expected. Registered pointers must be non-null and removed before
 * their objects are destroyed, as each notification dereferences them without a check. The loops
 * run over the vector itself, so no callback may add or remove an observer while one is under way.
 */
#include "manual_balancing/storage/MultipleSettingsStorageObserverList.h"

#include <algorithm>

namespace manual_balancing::storage {

// Compares addresses, and a repeated add keeps the earlier position: with A and B registered,
// adding A again leaves A, B, while removing and then adding it gives B, A.
void MultipleSettingsStorageObserverList::add(MultipleSettingsStorageObserver* observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void MultipleSettingsStorageObserverList::remove(MultipleSettingsStorageObserver* observer)
{
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    // Erasing end() would be undefined, hence the check; later observers move up and keep their
    // order.
    if (found != m_observers.end())
        m_observers.erase(found);
}

void MultipleSettingsStorageObserverList::onCurrentSettingsChanged()
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onCurrentSettingsChanged();
}

void MultipleSettingsStorageObserverList::onCurrentCycleResultsChanged()
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onCurrentCycleResultsChanged();
}

void MultipleSettingsStorageObserverList::onScrewListMetaDataChanged()
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onScrewListMetaDataChanged();
}

void MultipleSettingsStorageObserverList::onScrewListAdded(const StorageListId& id)
{
    // Each observer gets the same reference, which has to stay valid until the last call returns.
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onScrewListAdded(id);
}

void MultipleSettingsStorageObserverList::onScrewListChanged(const StorageListId& id)
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onScrewListChanged(id);
}

void MultipleSettingsStorageObserverList::onScrewListDeleted(const StorageListId& id)
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onScrewListDeleted(id);
}

void MultipleSettingsStorageObserverList::onTestUnbalanceDeltaListMetaDataChanged()
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onTestUnbalanceDeltaListMetaDataChanged();
}

void MultipleSettingsStorageObserverList::onTestUnbalanceDeltaListAdded(const StorageListId& id)
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onTestUnbalanceDeltaListAdded(id);
}

void MultipleSettingsStorageObserverList::onTestUnbalanceDeltaListChanged(const StorageListId& id)
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onTestUnbalanceDeltaListChanged(id);
}

void MultipleSettingsStorageObserverList::onTestUnbalanceDeltaListDeleted(const StorageListId& id)
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onTestUnbalanceDeltaListDeleted(id);
}

void MultipleSettingsStorageObserverList::onWeightPositionsFromLastCycleChanged()
{
    for (MultipleSettingsStorageObserver* observer : m_observers)
        observer->onWeightPositionsFromLastCycleChanged();
}

} // namespace manual_balancing::storage
