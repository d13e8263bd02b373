/*
 * Lets callers keep balancing data without knowing how it is held. Settings and cycle results
 * belong to the storage key set last, so the key has to be chosen before they are read or written;
 * the lists and the weight positions take no part in that choice. The getters for records return
 * by value, so changing a returned object does not touch the store until it is handed back through
 * a save call.
 */
#pragma once

#include "manual_balancing/BoundedName.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/SettingsId.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"
#include "manual_balancing/storage/ScrewList.h"
#include "manual_balancing/storage/StorageListId.h"
#include "manual_balancing/storage/StorageListMetaData.h"

#include <string>

namespace manual_balancing::storage {

// The store behind the multiple-settings storage: settings and cycle results per storage key, screw
// lists, test-unbalance delta lists and the last cycle's weight positions. A refused write throws a
// StorageException and changes nothing.
class IRepository
{
public:
    virtual ~IRepository() = default;

    // In the in-memory repository this only sets the flag that isInitialized() reports; the other
    // calls there do not test it.
    virtual void init() = 0;
    virtual bool isInitialized() const = 0;
    virtual const std::string& getStorageKey() const = 0;
    // Switching the key selects another set of settings and cycle results and deletes nothing in
    // the in-memory repository.
    virtual void setStorageKey(const std::string& key) = 0;

    virtual int getSettingsCount() const = 0;
    virtual bool hasSettings(const SettingsId& id) const = 0;
    virtual Settings getSettings(const SettingsId& id) const = 0;
    // Inserts or replaces, depending on whether the identifier is already stored under the current
    // key.
    virtual void saveSettings(const Settings& settings) = 0;

    virtual int getCycleResultsCount() const = 0;
    virtual bool hasCycleResults(const SettingsId& id) const = 0;
    virtual CycleResults getCycleResults(const SettingsId& id) const = 0;
    virtual void saveCycleResults(const SettingsId& id, const CycleResults& results) = 0;
    virtual void deleteCycleResults(const SettingsId& id) = 0;

    virtual int getScrewListCount() const = 0;
    virtual int getMaxScrewLists() const = 0;
    virtual StorageListMetaData getScrewListMetaData() const = 0;
    virtual bool hasScrewListName(const BoundedName& name) const = 0;
    virtual bool hasScrewList(const StorageListId& id) const = 0;
    virtual ScrewList getScrewListById(const StorageListId& id) const = 0;
    // The list's identifier must be set.
    virtual void insertScrewList(const ScrewList& list) = 0;
    // Identifier 0 is replaced by one never given before while the repository lives, written back into
    // the list.
    virtual void addScrewList(ScrewList& list) = 0;
    // Replaces a list that is already stored and, unlike insert and add, needs no free capacity.
    virtual void saveScrewList(const ScrewList& list) = 0;
    virtual void deleteScrewList(const StorageListId& id) = 0;

    virtual int getTestUnbalanceDeltaListCount() const = 0;
    virtual int getMaxTestUnbalanceDeltaLists() const = 0;
    virtual StorageListMetaData getTestUnbalanceDeltaListMetaData() const = 0;
    virtual bool hasTestUnbalanceDeltaListName(const BoundedName& name) const = 0;
    virtual bool hasTestUnbalanceDeltaList(const StorageListId& id) const = 0;
    virtual TestUnbalanceDeltaList getTestUnbalanceDeltaListById(const StorageListId& id) const = 0;
    virtual void insertTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list) = 0;
    virtual void addTestUnbalanceDeltaList(TestUnbalanceDeltaList& list) = 0;
    virtual void saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list) = 0;
    virtual void deleteTestUnbalanceDeltaList(const StorageListId& id) = 0;

    // Ask this before the get or the delete, since both throw in the in-memory repository when no
    // positions are held.
    virtual bool hasWeightPositionsFromLastCycle() const = 0;
    virtual WeightPositionsFromLastCycle getWeightPositionsFromLastCycle() const = 0;
    virtual void saveWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions) = 0;
    virtual void deleteWeightPositionsFromLastCycle() = 0;
};

} // namespace manual_balancing::storage
