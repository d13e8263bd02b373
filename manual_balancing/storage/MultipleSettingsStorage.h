#pragma once

#include "manual_balancing/MemoryStorageAdapter.h"
#include "manual_balancing/Storage.h"
#include "manual_balancing/StorageObserver.h"
#include "manual_balancing/storage/InMemoryRepository.h"
#include "manual_balancing/storage/MultipleSettingsStorageObserverList.h"

#include <memory>
#include <string>

#include <log4cxx/logger.h>

namespace manual_balancing::storage {

// The storage of the in-process engine: up to 15 settings records of which one is current, their
// cycle results, screw lists and test-unbalance delta lists with a built-in default of each, and
// per plane the masses and delta list the current settings select (held in a cache the engine reads).
class MultipleSettingsStorage : public Storage, public StorageObserver
{
public:
    MultipleSettingsStorage();
    ~MultipleSettingsStorage() override;

    // Storage: the cached current values.
    const Settings& getSettings() const override { return m_pCache->getSettings(); }
    const std::vector<double>& getFixedWeights(int plane) const override { return m_pCache->getFixedWeights(plane); }
    const TestUnbalanceDeltaList& getTestUnbalanceDeltaList(int plane) const override
    {
        return m_pCache->getTestUnbalanceDeltaList(plane);
    }
    const CycleResults& getCycleResults() const override { return m_pCache->getCycleResults(); }
    bool storeCycleResults(const CycleResults& results) override;
    const WeightPositionsFromLastCycle& getWeightPositionsFromLastCycle() const override
    {
        return m_pCache->getWeightPositionsFromLastCycle();
    }
    bool storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions) override;

    virtual CycleResults getCurrentCycleResults() const { return m_pCache->getCycleResults(); }
    // Stores the results for the current settings record when they differ from the cached ones.
    virtual void saveCycleResults(const CycleResults& results);

    // Passes the cache's events on to this storage's observers.
    void onStorageEvent(StorageEvent event) override;

    // Initialises the repository and makes settings record 1 current.
    void init();
    void switchCurrentSettings(const SettingsId& id);
    // Stores the settings as the current record (its identifier is kept) and drops its cycle results.
    void saveCurrentSettings(const Settings& settings);
    Settings getCurrentSettings() const { return m_pCache->getSettings(); }
    // The stored record, or a new default one (not stored).
    Settings getSettingsById(const SettingsId& id) const;

    void setCycleResults(const CycleResults& results);
    void updateCycleResults();
    bool saveWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions);
    void updateWeightPositionsFromLastCycle();

    // The list operations throw the StorageException of a refusal and then leave the storage as it was.
    void addScrewList(ScrewList& list);
    void saveScrewList(const ScrewList& list);
    void deleteScrewList(const StorageListId& id);
    ScrewList getScrewListById(const StorageListId& id) const;
    StorageListMetaData getScrewListMetaData() const;
    ScrewList getPlane1ScrewList() const;
    ScrewList getPlane2ScrewList() const;

    void addTestUnbalanceDeltaList(TestUnbalanceDeltaList& list);
    void saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list);
    void deleteTestUnbalanceDeltaList(const StorageListId& id);
    TestUnbalanceDeltaList getTestUnbalanceDeltaListById(const StorageListId& id) const;
    StorageListMetaData getTestUnbalanceDeltaListMetaData() const;
    TestUnbalanceDeltaList getPlane1TestUnbalanceDeltaList() const { return m_pCache->getTestUnbalanceDeltaList(0); }
    TestUnbalanceDeltaList getPlane2TestUnbalanceDeltaList() const { return m_pCache->getTestUnbalanceDeltaList(1); }

    const IRepository& getRepository() const { return *m_pRepository; }
    // The embedded repository, for an owner that keeps the store across restarts: it reads what to
    // save from it, and fills a new storage from a saved copy through it before init(). What is
    // written through it passes neither the cache nor the observers.
    InMemoryRepository& getEmbeddedRepository() { return m_repository; }
    const InMemoryRepository& getEmbeddedRepository() const { return m_repository; }

    static log4cxx::LoggerPtr getLogger();

    // The service registers its observer here.
    MultipleSettingsStorageObserverList observers;

private:
    // What differs between screw lists and delta lists: repository calls, texts, observer slots.
    template<typename List>
    struct Kind;

    bool isRepositoryReady() const { return m_pRepository && m_pRepository->isInitialized(); }

    void cacheCurrentSettingsNotifyObserversAndUpdateDependencies(const Settings& settings);
    Settings createDefaultSettings(const SettingsId& id) const;
    void resetCacheToDefaults();
    void loadSettings(const SettingsId& id);
    void updateFixedWeightsLists();
    void updateFixedWeightsList(int plane, const ScrewCompensationSettings& settings);
    void updateTestUnbalanceDeltaLists();
    void updateTestUnbalanceDeltaList(int plane, const WeightCompensationSettings& settings);
    void deleteCycleResults(const SettingsId& id);

    template<typename List>
    void addList(List& list);
    template<typename List>
    void saveList(const List& list);
    template<typename List>
    void deleteList(const StorageListId& id);
    template<typename List>
    List getListById(const StorageListId& id) const;
    template<typename List>
    StorageListMetaData getListMetaData() const;
    template<typename List>
    bool isListUsed(const StorageListId& id) const;
    template<typename List>
    bool addDefaultListIfEmpty();
    template<typename List>
    void removeDefaultList();
    template<typename List>
    void checkDeleteList(const StorageListId& id) const;
    template<typename List>
    void followDeletedList(const StorageListId& id);
    // Quiet: whether a read of the list by this identifier would find one.
    template<typename List>
    bool hasList(const StorageListId& id) const;
    // True when a plane of the settings named a missing list of this kind and was given another.
    template<typename List>
    bool resolveMissingList(Settings& settings) const;

    std::unique_ptr<MemoryStorageAdapter> m_pCache;
    IRepository* m_pRepository = nullptr;
    InMemoryRepository m_repository{10, 10};
    std::string m_storageKey;
    int32_t m_balancingMethodForNewRecords = 2;
};

} // namespace manual_balancing::storage
