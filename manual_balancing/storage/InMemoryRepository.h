#pragma once

#include "manual_balancing/storage/IRepository.h"

#include <map>
#include <string>
#include <vector>

namespace manual_balancing::storage {

// A repository that keeps everything in memory for the life of the object.
class InMemoryRepository : public IRepository
{
public:
    // Capacities below 1 throw std::out_of_range.
    InMemoryRepository(int maxScrewLists, int maxTestUnbalanceDeltaLists);

    void init() override { m_initialized = true; }
    bool isInitialized() const override { return m_initialized; }
    const std::string& getStorageKey() const override { return m_storageKey; }
    void setStorageKey(const std::string& key) override;

    int getSettingsCount() const override;
    bool hasSettings(const SettingsId& id) const override;
    Settings getSettings(const SettingsId& id) const override;
    void saveSettings(const Settings& settings) override;

    int getCycleResultsCount() const override;
    bool hasCycleResults(const SettingsId& id) const override;
    CycleResults getCycleResults(const SettingsId& id) const override;
    void saveCycleResults(const SettingsId& id, const CycleResults& results) override;
    void deleteCycleResults(const SettingsId& id) override;

    int getScrewListCount() const override { return static_cast<int>(m_screwLists.size()); }
    int getMaxScrewLists() const override { return m_maxScrewLists; }
    StorageListMetaData getScrewListMetaData() const override;
    bool hasScrewListName(const BoundedName& name) const override;
    bool hasScrewList(const StorageListId& id) const override;
    ScrewList getScrewListById(const StorageListId& id) const override;
    void insertScrewList(const ScrewList& list) override;
    void addScrewList(ScrewList& list) override;
    void saveScrewList(const ScrewList& list) override;
    void deleteScrewList(const StorageListId& id) override;

    int getTestUnbalanceDeltaListCount() const override { return static_cast<int>(m_testUnbalanceDeltaLists.size()); }
    int getMaxTestUnbalanceDeltaLists() const override { return m_maxTestUnbalanceDeltaLists; }
    StorageListMetaData getTestUnbalanceDeltaListMetaData() const override;
    bool hasTestUnbalanceDeltaListName(const BoundedName& name) const override;
    bool hasTestUnbalanceDeltaList(const StorageListId& id) const override;
    TestUnbalanceDeltaList getTestUnbalanceDeltaListById(const StorageListId& id) const override;
    void insertTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list) override;
    void addTestUnbalanceDeltaList(TestUnbalanceDeltaList& list) override;
    void saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list) override;
    void deleteTestUnbalanceDeltaList(const StorageListId& id) override;

    bool hasWeightPositionsFromLastCycle() const override;
    WeightPositionsFromLastCycle getWeightPositionsFromLastCycle() const override;
    void saveWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions) override;
    void deleteWeightPositionsFromLastCycle() override;

    virtual void setMaxScrewLists(int maxScrewLists);
    virtual void setMaxTestUnbalanceDeltaLists(int maxTestUnbalanceDeltaLists);

    // The largest identifier a list of the kind has had here; 0 before the first.
    int getLargestScrewListId() const { return m_largestScrewListId; }
    int getLargestTestUnbalanceDeltaListId() const { return m_largestTestUnbalanceDeltaListId; }
    // A repository filled again from a saved copy goes on giving identifiers above those the saved one
    // had given. A value below the largest identifier reached here changes nothing.
    void raiseLargestListIds(int screwListId, int testUnbalanceDeltaListId);

private:
    // What differs between the two kinds of list: their vector, texts and the queries the checks use.
    template<typename List>
    struct Kind;

    // Appends the list and remembers its identifier as given.
    template<typename List>
    void store(const List& list);
    template<typename List>
    void insertList(const List& list);
    template<typename List>
    void addList(List& list);
    template<typename List>
    void saveList(const List& list);
    template<typename List>
    void deleteList(const StorageListId& id);
    template<typename List>
    void checkNotFull() const;
    template<typename List>
    void checkNotEmpty(const List& list) const;
    template<typename List>
    void checkUnique(const List& list) const;
    template<typename List>
    int findFreeId() const;
    template<typename List>
    List findList(const StorageListId& id) const;
    template<typename List>
    StorageListMetaData metaDataOf() const;

    const std::vector<Settings>* currentSettings() const;
    const std::map<SettingsId, CycleResults>* currentCycleResults() const;

    bool m_initialized = false;
    std::string m_storageKey;
    std::map<std::string, std::vector<Settings>> m_settings;
    std::map<std::string, std::map<SettingsId, CycleResults>> m_cycleResults;
    std::vector<ScrewList> m_screwLists;
    int m_maxScrewLists = 1;
    // The largest identifier a list of the kind has ever had here; a new list gets a larger one.
    int m_largestScrewListId = 0;
    std::vector<TestUnbalanceDeltaList> m_testUnbalanceDeltaLists;
    int m_maxTestUnbalanceDeltaLists = 1;
    int m_largestTestUnbalanceDeltaListId = 0;
    WeightPositionsFromLastCycle m_weightPositionsFromLastCycle;
};

} // namespace manual_balancing::storage
