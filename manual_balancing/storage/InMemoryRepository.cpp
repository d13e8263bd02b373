/*
 * Holds settings, cycle results, lists and weight positions in containers owned by the object and
 * checks a write before changing them. Settings and cycle results go to the partition of the
 * current storage key, which is looked up anew on each call. Both kinds of list share one set of
 * templates: the public method forwards to a template, which reaches the right vector, counter,
 * texts and queries through Kind. The list writes run their checks first and touch the vector
 * last, so an exception from a check leaves the stored lists as they were.
 */
#include "manual_balancing/storage/InMemoryRepository.h"

#include "manual_balancing/storage/DuplicateEntryException.h"
#include "manual_balancing/storage/DuplicateNameException.h"
#include "manual_balancing/storage/EmptyListException.h"
#include "manual_balancing/storage/NotFoundException.h"
#include "manual_balancing/storage/StorageFullException.h"
#include "manual_balancing/storage/StorageListIdIsNullException.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace manual_balancing::storage {

namespace {

// Also called with a SettingsId, so that type has to be usable as a StorageListId.
std::string idText(const StorageListId& id)
{
    return std::to_string(id.value());
}

} // namespace

// The primary template is only declared, so using the list templates with a type that has no
// specialisation fails to compile. The specialisations stand ahead of the templates because each
// must be declared before its first implicit instantiation.
template<>
struct InMemoryRepository::Kind<ScrewList>
{
    static constexpr const char* name = "screw list";
    static constexpr const char* entry = "screw";
    static bool isEmpty(const ScrewList& list) { return list.size() == 0; }
    static std::vector<ScrewList>& lists(InMemoryRepository& repository) { return repository.m_screwLists; }
    static const std::vector<ScrewList>& lists(const InMemoryRepository& repository) { return repository.m_screwLists; }
    static int& largestId(InMemoryRepository& repository) { return repository.m_largestScrewListId; }
    static int largestId(const InMemoryRepository& repository) { return repository.m_largestScrewListId; }
    // From here on the members go through the repository's virtual methods, so an override in a
    // derived class changes what the checks see. The vector and the largest identifier above are
    // reached directly.
    static int capacity(const InMemoryRepository& repository) { return repository.getMaxScrewLists(); }
    static bool hasId(const InMemoryRepository& repository, const StorageListId& id) { return repository.hasScrewList(id); }
    static bool hasName(const InMemoryRepository& repository, const BoundedName& name)
    {
        return repository.hasScrewListName(name);
    }
    static ScrewList byId(const InMemoryRepository& repository, const StorageListId& id)
    {
        return repository.getScrewListById(id);
    }
};

// Has to offer the same members as the screw list specialisation, because the same templates are
// instantiated for both types.
template<>
struct InMemoryRepository::Kind<TestUnbalanceDeltaList>
{
    static constexpr const char* name = "test unbalance delta list";
    static constexpr const char* entry = "rule";
    static bool isEmpty(const TestUnbalanceDeltaList& list) { return list.getRuleCount() == 0; }
    static std::vector<TestUnbalanceDeltaList>& lists(InMemoryRepository& repository)
    {
        return repository.m_testUnbalanceDeltaLists;
    }
    static const std::vector<TestUnbalanceDeltaList>& lists(const InMemoryRepository& repository)
    {
        return repository.m_testUnbalanceDeltaLists;
    }
    static int& largestId(InMemoryRepository& repository) { return repository.m_largestTestUnbalanceDeltaListId; }
    static int largestId(const InMemoryRepository& repository) { return repository.m_largestTestUnbalanceDeltaListId; }
    static int capacity(const InMemoryRepository& repository) { return repository.getMaxTestUnbalanceDeltaLists(); }
    static bool hasId(const InMemoryRepository& repository, const StorageListId& id)
    {
        return repository.hasTestUnbalanceDeltaList(id);
    }
    static bool hasName(const InMemoryRepository& repository, const BoundedName& name)
    {
        return repository.hasTestUnbalanceDeltaListName(name);
    }
    static TestUnbalanceDeltaList byId(const InMemoryRepository& repository, const StorageListId& id)
    {
        return repository.getTestUnbalanceDeltaListById(id);
    }
};

InMemoryRepository::InMemoryRepository(int maxScrewLists, int maxTestUnbalanceDeltaLists)
{
    // The vectors are still empty here, so only a capacity below 1 can be refused. The qualified
    // names call this class's own setters; an override in a derived class could not run during
    // construction anyway.
    InMemoryRepository::setMaxScrewLists(maxScrewLists);
    InMemoryRepository::setMaxTestUnbalanceDeltaLists(maxTestUnbalanceDeltaLists);
}

// With 7 reached for screw lists, raising to 12 makes the next added screw list 13. Lists already
// stored keep their identifiers.
void InMemoryRepository::raiseLargestListIds(int screwListId, int testUnbalanceDeltaListId)
{
    m_largestScrewListId = std::max(m_largestScrewListId, screwListId);
    m_largestTestUnbalanceDeltaListId = std::max(m_largestTestUnbalanceDeltaListId, testUnbalanceDeltaListId);
}

// Only the selection changes: partitions of the former key stay in the maps and are found again
// when that key is set again. A key without a partition is accepted and reads as empty.
void InMemoryRepository::setStorageKey(const std::string& key)
{
    if (key != m_storageKey)
        m_storageKey = key;
}

// --- settings and cycle results, per storage key ---

const std::vector<Settings>* InMemoryRepository::currentSettings() const
{
    // Uses find() because operator[] would create an empty partition on a mere query and is not
    // available on a const map. Callers must handle nullptr, which means that nothing was saved
    // under this key yet.
    const auto found = m_settings.find(m_storageKey);
    return found == m_settings.end() ? nullptr : &found->second;
}

const std::map<SettingsId, CycleResults>* InMemoryRepository::currentCycleResults() const
{
    const auto found = m_cycleResults.find(m_storageKey);
    return found == m_cycleResults.end() ? nullptr : &found->second;
}

int InMemoryRepository::getSettingsCount() const
{
    const std::vector<Settings>* settings = currentSettings();
    return settings ? static_cast<int>(settings->size()) : 0;
}

bool InMemoryRepository::hasSettings(const SettingsId& id) const
{
    if (const std::vector<Settings>* settings = currentSettings()) {
        for (const Settings& record : *settings) {
            if (record.getId().value() == id.value())
                return true;
        }
    }
    return false;
}

Settings InMemoryRepository::getSettings(const SettingsId& id) const
{
    // An unknown key and an unknown identifier end the same way, in the exception below.
    if (const std::vector<Settings>* settings = currentSettings()) {
        for (const Settings& record : *settings) {
            if (record.getId().value() == id.value())
                return record;
        }
    }
    throw NotFoundException("there are no settings with id=" + idText(id));
}

void InMemoryRepository::saveSettings(const Settings& settings)
{
    if (settings.getId().value() == 0)
        throw StorageListIdIsNullException("the settings id must not be 0");
    // The partition is created here on first use, after the identifier check, so a refused record
    // does not leave an empty partition behind.
    std::vector<Settings>& partition = m_settings[m_storageKey];
    for (Settings& record : partition) {
        if (record.getId().value() == settings.getId().value()) {
            // Replacing in place keeps one record per identifier, which the first-match searches
            // above rely on, and leaves getSettingsCount() unchanged.
            record = settings;
            return;
        }
    }
    partition.push_back(settings);
}

int InMemoryRepository::getCycleResultsCount() const
{
    const std::map<SettingsId, CycleResults>* results = currentCycleResults();
    return results ? static_cast<int>(results->size()) : 0;
}

bool InMemoryRepository::hasCycleResults(const SettingsId& id) const
{
    const std::map<SettingsId, CycleResults>* results = currentCycleResults();
    return results && results->count(id) != 0;
}

CycleResults InMemoryRepository::getCycleResults(const SettingsId& id) const
{
    if (const std::map<SettingsId, CycleResults>* results = currentCycleResults()) {
        const auto found = results->find(id);
        if (found != results->end())
            return found->second;
    }
    throw NotFoundException("there are no cycle results with id=" + idText(id));
}

// Does not look for settings with this identifier, so results can be stored without them. Saving
// twice under one identifier keeps only the later results.
void InMemoryRepository::saveCycleResults(const SettingsId& id, const CycleResults& results)
{
    if (id.value() == 0)
        throw StorageListIdIsNullException("the settings id must not be 0");
    auto& partition = m_cycleResults[m_storageKey];
    const auto found = partition.find(id);
    if (found != partition.end())
        found->second = results;
    else
        partition.emplace(id, results);
}

void InMemoryRepository::deleteCycleResults(const SettingsId& id)
{
    if (id.value() == 0)
        throw StorageListIdIsNullException("the settings id must not be 0");
    if (!hasCycleResults(id))
        throw NotFoundException("there are no cycle results with id=" + idText(id));
    // The check above has found the entry, so operator[] meets an existing partition here and
    // creates none.
    m_cycleResults[m_storageKey].erase(id);
}

// --- the two kinds of list ---

template<typename List>
StorageListMetaData InMemoryRepository::metaDataOf() const
{
    // Built afresh from the stored lists on each call, so it cannot fall behind an insert, a
    // rename or a delete. The name and identifier queries pay for this with a pass over all lists
    // of the kind.
    StorageListMetaData metaData;
    for (const List& list : Kind<List>::lists(*this))
        metaData.add(list.getMetaData());
    return metaData;
}

template<typename List>
List InMemoryRepository::findList(const StorageListId& id) const
{
    for (const List& list : Kind<List>::lists(*this)) {
        if (list.getId() == id)
            return list;
    }
    throw NotFoundException(std::string("there is no ") + Kind<List>::name + " with id=" + idText(id));
}

template<typename List>
void InMemoryRepository::checkNotFull() const
{
    const int capacity = Kind<List>::capacity(*this);
    // The comparison is >= because the check runs before the append: with a capacity of 2, one
    // stored list passes and two are refused.
    if (static_cast<int>(Kind<List>::lists(*this).size()) >= capacity) {
        throw StorageFullException(std::string("storage is full (") + Kind<List>::name + " limit of "
                                   + std::to_string(capacity) + " list(s) has already been reached)");
    }
}

template<typename List>
void InMemoryRepository::checkNotEmpty(const List& list) const
{
    if (Kind<List>::isEmpty(list)) {
        throw EmptyListException(std::string("empty ") + Kind<List>::name + " (at least one " + Kind<List>::entry
                                 + " is required before adding the list to the repository)");
    }
}

template<typename List>
void InMemoryRepository::checkUnique(const List& list) const
{
    // The identifier is tested before the name, so a list that clashes in both is reported as a
    // duplicate entry. A name clash counts even when the identifiers differ.
    if (Kind<List>::hasId(*this, list.getId())) {
        throw DuplicateEntryException(std::string("duplicate entry (there is already a ") + Kind<List>::name
                                      + " with id=" + idText(list.getId()) + ")");
    }
    if (Kind<List>::hasName(*this, list.name()))
        throw DuplicateNameException(std::string(Kind<List>::name) + " name \"" + list.name().str() + "\" already exists");
}

template<typename List>
int InMemoryRepository::findFreeId() const
{
    checkNotFull<List>();
    const std::vector<List>& lists = Kind<List>::lists(*this);
    // Above every identifier ever stored, not only those still stored: a stored settings record may
    // still name a deleted list and must not find an unrelated list under its identifier.
    const int largest = Kind<List>::largestId(*this);
    // After lists 1, 2 and 3 were stored and 3 was deleted, the next identifier is 4. The test
    // against INT_MAX also keeps the addition from overflowing.
    if (largest < INT_MAX)
        return largest + 1;
    // Only once the largest identifier has been given are freed identifiers given again.
    for (int candidate = 1; candidate < INT_MAX; ++candidate) {
        // Takes the smallest gap: with 1, 2 and INT_MAX stored, 3 is given. Each candidate is
        // compared with all stored lists, which costs time only in this rare case.
        bool taken = false;
        for (const List& list : lists)
            taken = taken || list.getId().value() == candidate;
        if (!taken)
            return candidate;
    }
    throw StorageFullException(std::string(Kind<List>::name) + " storage is full (could not find a free "
                               + Kind<List>::name + " id)");
}

template<typename List>
void InMemoryRepository::store(const List& list)
{
    Kind<List>::lists(*this).push_back(list);
    // The maximum is needed because inserted identifiers can come in any order: after 7 and then
    // 3, the value stays 7 and the next added list gets 8.
    int& largest = Kind<List>::largestId(*this);
    largest = std::max(largest, list.getId().value());
}

template<typename List>
void InMemoryRepository::insertList(const List& list)
{
    checkNotFull<List>();
    checkNotEmpty(list);
    // The caller brings the identifier here, so 0, which stands for not set, is refused instead of
    // being replaced as in addList.
    if (list.getId().value() == 0)
        throw StorageListIdIsNullException(std::string("the ") + Kind<List>::name + " id must not be 0");
    checkUnique(list);
    store(list);
}

template<typename List>
void InMemoryRepository::addList(List& list)
{
    checkNotFull<List>();
    checkNotEmpty(list);
    // A non-zero identifier is kept and must be unique like an inserted one. The new one has to be
    // set before store(), which copies the list and records its identifier.
    if (list.getId().value() == 0)
        list.setId(findFreeId<List>());
    checkUnique(list);
    store(list);
}

template<typename List>
void InMemoryRepository::saveList(const List& list)
{
    checkNotEmpty(list);
    // Throws NotFoundException when the identifier is not stored, so saving cannot create a list.
    // The copy holds the old name for the comparison that follows.
    const List stored = Kind<List>::byId(*this, list.getId());
    // The name is looked up only when it changes; otherwise the list would be found under its own
    // name and an ordinary save would be refused.
    if (stored.name() != list.name() && Kind<List>::hasName(*this, list.name()))
        throw DuplicateNameException(std::string(Kind<List>::name) + " name \"" + list.name().str() + "\" already exists");
    for (List& existing : Kind<List>::lists(*this)) {
        if (existing.getId() == list.getId()) {
            // Position, count and largest identifier stay the same, so neither the capacity check
            // nor store() is needed.
            existing = list;
            return;
        }
    }
}

template<typename List>
void InMemoryRepository::deleteList(const StorageListId& id)
{
    std::vector<List>& lists = Kind<List>::lists(*this);
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        if (it->getId() == id) {
            // Erasing invalidates the iterator, so the loop has to be left at once. The largest
            // identifier is not lowered, which keeps the deleted one from being given to the next
            // list.
            lists.erase(it);
            return;
        }
    }
    throw NotFoundException(std::string("there is no ") + Kind<List>::name + " with id=" + idText(id));
}

StorageListMetaData InMemoryRepository::getScrewListMetaData() const
{
    return metaDataOf<ScrewList>();
}

bool InMemoryRepository::hasScrewListName(const BoundedName& name) const
{
    // Goes through the virtual metadata getter, so an override of that getter also decides this
    // answer.
    return getScrewListMetaData().contains(name);
}

bool InMemoryRepository::hasScrewList(const StorageListId& id) const
{
    return getScrewListMetaData().contains(id);
}

ScrewList InMemoryRepository::getScrewListById(const StorageListId& id) const
{
    return findList<ScrewList>(id);
}

void InMemoryRepository::insertScrewList(const ScrewList& list)
{
    insertList(list);
}

void InMemoryRepository::addScrewList(ScrewList& list)
{
    addList(list);
}

void InMemoryRepository::saveScrewList(const ScrewList& list)
{
    saveList(list);
}

void InMemoryRepository::deleteScrewList(const StorageListId& id)
{
    deleteList<ScrewList>(id);
}

StorageListMetaData InMemoryRepository::getTestUnbalanceDeltaListMetaData() const
{
    return metaDataOf<TestUnbalanceDeltaList>();
}

bool InMemoryRepository::hasTestUnbalanceDeltaListName(const BoundedName& name) const
{
    return getTestUnbalanceDeltaListMetaData().contains(name);
}

bool InMemoryRepository::hasTestUnbalanceDeltaList(const StorageListId& id) const
{
    return getTestUnbalanceDeltaListMetaData().contains(id);
}

TestUnbalanceDeltaList InMemoryRepository::getTestUnbalanceDeltaListById(const StorageListId& id) const
{
    return findList<TestUnbalanceDeltaList>(id);
}

void InMemoryRepository::insertTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    insertList(list);
}

void InMemoryRepository::addTestUnbalanceDeltaList(TestUnbalanceDeltaList& list)
{
    addList(list);
}

void InMemoryRepository::saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    saveList(list);
}

void InMemoryRepository::deleteTestUnbalanceDeltaList(const StorageListId& id)
{
    deleteList<TestUnbalanceDeltaList>(id);
}

// --- the last cycle's weight positions ---

bool InMemoryRepository::hasWeightPositionsFromLastCycle() const
{
    // Presence is read from the object itself, without a separate flag. Saving positions that are
    // not valid therefore has the same effect for later queries as having none.
    return m_weightPositionsFromLastCycle.isValid();
}

WeightPositionsFromLastCycle InMemoryRepository::getWeightPositionsFromLastCycle() const
{
    if (!hasWeightPositionsFromLastCycle())
        throw NotFoundException("there are no weight positions from last cycle");
    return m_weightPositionsFromLastCycle;
}

void InMemoryRepository::saveWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    // There is one set for the whole repository, whatever the storage key, and a save overwrites
    // the former one without a check.
    m_weightPositionsFromLastCycle = positions;
}

void InMemoryRepository::deleteWeightPositionsFromLastCycle()
{
    if (!hasWeightPositionsFromLastCycle())
        throw NotFoundException("there are no weight positions from last cycle");
    // A default-constructed object takes the place of the deleted positions, the same state the
    // member starts in.
    m_weightPositionsFromLastCycle = WeightPositionsFromLastCycle();
}

// --- capacities ---

void InMemoryRepository::setMaxScrewLists(int maxScrewLists)
{
    if (maxScrewLists < 1)
        throw std::out_of_range("maxScrewLists(" + std::to_string(maxScrewLists) + ") must be >= 1");
    const int stored = static_cast<int>(m_screwLists.size());
    // The limit may equal the stored count but not fall below it, so no list has to be dropped.
    // With 3 lists stored, 2 is refused; 3 is accepted and the next add then reports a full
    // storage.
    if (maxScrewLists < stored) {
        throw std::out_of_range("maxScrewLists(" + std::to_string(maxScrewLists) + ") must be >= numberOfScrewLists("
                                + std::to_string(stored) + ")");
    }
    m_maxScrewLists = maxScrewLists;
}

void InMemoryRepository::setMaxTestUnbalanceDeltaLists(int maxTestUnbalanceDeltaLists)
{
    if (maxTestUnbalanceDeltaLists < 1) {
        throw std::out_of_range("maxTestUnbalanceDeltaLists(" + std::to_string(maxTestUnbalanceDeltaLists)
                                + ") must be >= 1");
    }
    const int stored = static_cast<int>(m_testUnbalanceDeltaLists.size());
    if (maxTestUnbalanceDeltaLists < stored) {
        throw std::out_of_range("maxTestUnbalanceDeltaLists(" + std::to_string(maxTestUnbalanceDeltaLists)
                                + ") must be >= numberOfTestUnbalanceDeltaLists(" + std::to_string(stored) + ")");
    }
    // Assigned last, so a refused value leaves the former limit in force.
    m_maxTestUnbalanceDeltaLists = maxTestUnbalanceDeltaLists;
}

} // namespace manual_balancing::storage
