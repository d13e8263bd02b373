#pragma once

#include "manual_balancing/storage/MultipleSettingsStorageObserver.h"

#include <vector>

namespace manual_balancing::storage {

// Passes every notification on to the registered observers (not owned), in registration order.
class MultipleSettingsStorageObserverList : public MultipleSettingsStorageObserver
{
public:
    MultipleSettingsStorageObserverList() = default;
    MultipleSettingsStorageObserverList(const MultipleSettingsStorageObserverList&) = delete;
    MultipleSettingsStorageObserverList& operator=(const MultipleSettingsStorageObserverList&) = delete;

    // Registers the observer once, however often it is added.
    void add(MultipleSettingsStorageObserver* observer);
    // Removes its first registration; an unknown observer is ignored.
    void remove(MultipleSettingsStorageObserver* observer);

    void onCurrentSettingsChanged() override;
    void onCurrentCycleResultsChanged() override;
    void onScrewListMetaDataChanged() override;
    void onScrewListAdded(const StorageListId& id) override;
    void onScrewListChanged(const StorageListId& id) override;
    void onScrewListDeleted(const StorageListId& id) override;
    void onTestUnbalanceDeltaListMetaDataChanged() override;
    void onTestUnbalanceDeltaListAdded(const StorageListId& id) override;
    void onTestUnbalanceDeltaListChanged(const StorageListId& id) override;
    void onTestUnbalanceDeltaListDeleted(const StorageListId& id) override;
    void onWeightPositionsFromLastCycleChanged() override;

private:
    std::vector<MultipleSettingsStorageObserver*> m_observers;
};

} // namespace manual_balancing::storage
