#pragma once

#include "manual_balancing/storage/StorageListId.h"

namespace manual_balancing::storage {

// Told of the results of settings and list operations of the multiple-settings storage; it reads the
// values it needs back from the storage.
class MultipleSettingsStorageObserver
{
public:
    virtual ~MultipleSettingsStorageObserver() = default;

    virtual void onCurrentSettingsChanged() = 0;
    virtual void onCurrentCycleResultsChanged() = 0;
    virtual void onScrewListMetaDataChanged() = 0;
    virtual void onScrewListAdded(const StorageListId& id) = 0;
    virtual void onScrewListChanged(const StorageListId& id) = 0;
    virtual void onScrewListDeleted(const StorageListId& id) = 0;
    virtual void onTestUnbalanceDeltaListMetaDataChanged() = 0;
    virtual void onTestUnbalanceDeltaListAdded(const StorageListId& id) = 0;
    virtual void onTestUnbalanceDeltaListChanged(const StorageListId& id) = 0;
    virtual void onTestUnbalanceDeltaListDeleted(const StorageListId& id) = 0;
    virtual void onWeightPositionsFromLastCycleChanged() = 0;
};

} // namespace manual_balancing::storage
