/*
 * Keeps the current settings, their cycle results and the lists they select in a cache, backed by
 * a repository of settings records and lists. A save writes to the repository before it touches
 * the cache or the observers. Loading and switching run from the repository through
 * getSettingsById into the cache, after which the masses, delta lists, cycle results and weight
 * positions that depend on the settings are refreshed. Until the repository is initialised, reads
 * give built-in defaults. Both kinds of list go through the same templates, with Kind supplying
 * what differs, and an empty repository counts as holding just the default list.
 */
#include "manual_balancing/storage/MultipleSettingsStorage.h"

#include "manual_balancing/DefaultScrewMasses.h"
#include "manual_balancing/EngineLogger.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/storage/CompensationMethodDoesNotMatchException.h"
#include "manual_balancing/storage/DeleteDefaultListException.h"
#include "manual_balancing/storage/PlaneNotUsedException.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace manual_balancing::storage {

// Maps the member names the list templates call onto the screw list functions. Both
// specialisations must stay above the templates that use them and offer the same names, since a
// member missing in one breaks the build for that kind.
template<>
struct MultipleSettingsStorage::Kind<ScrewList>
{
    using Compensation = ScrewCompensationSettings;
    // Completes the method names in trace texts, so "add%s" is logged as addScrewList, while name
    // below is for messages in prose.
    static constexpr const char* method = "ScrewList";
    static constexpr const char* name = "screw list";

    static const ScrewList& defaultList() { return ScrewList::defaultScrewList(); }
    static const Compensation* compensationOf(const PlaneSettings& plane)
    {
        return plane.getScrewCompensationSettings();
    }
    // The mutable overload lets resolveMissingList write a replacement identifier into a plane;
    // isListUsed reads through the const one. Callers check the result for null before using it.
    static Compensation* compensationOf(PlaneSettings& plane) { return plane.getScrewCompensationSettings(); }

    static int count(const IRepository& repository) { return repository.getScrewListCount(); }
    static ScrewList byId(const IRepository& repository, const StorageListId& id)
    {
        return repository.getScrewListById(id);
    }
    static bool has(const IRepository& repository, const StorageListId& id) { return repository.hasScrewList(id); }
    static StorageListMetaData metaData(const IRepository& repository) { return repository.getScrewListMetaData(); }
    static void insert(IRepository& repository, const ScrewList& list) { repository.insertScrewList(list); }
    // Takes the list by non-const reference, unlike insert, so an identifier the repository writes
    // into it reaches the caller's object.
    static void add(IRepository& repository, ScrewList& list) { repository.addScrewList(list); }
    static void save(IRepository& repository, const ScrewList& list) { repository.saveScrewList(list); }
    static void remove(IRepository& repository, const StorageListId& id) { repository.deleteScrewList(id); }

    static void notifyAdded(MultipleSettingsStorageObserver& observers, const StorageListId& id)
    {
        observers.onScrewListAdded(id);
    }
    static void notifyChanged(MultipleSettingsStorageObserver& observers, const StorageListId& id)
    {
        observers.onScrewListChanged(id);
    }
    static void notifyDeleted(MultipleSettingsStorageObserver& observers, const StorageListId& id)
    {
        observers.onScrewListDeleted(id);
    }
    static void notifyMetaDataChanged(MultipleSettingsStorageObserver& observers)
    {
        observers.onScrewListMetaDataChanged();
    }
    // A nested struct has access to the private members of its enclosing class, which is what
    // allows this call.
    static void refreshCache(MultipleSettingsStorage& storage) { storage.updateFixedWeightsLists(); }
};

// The delta list counterpart of the specialisation above. It reads a plane's weight compensation
// instead of its screw compensation, so a plane without that compensation is passed over by the
// delta list templates.
template<>
struct MultipleSettingsStorage::Kind<TestUnbalanceDeltaList>
{
    using Compensation = WeightCompensationSettings;
    static constexpr const char* method = "TestUnbalanceDeltaList";
    static constexpr const char* name = "test unbalance delta list";

    static const TestUnbalanceDeltaList& defaultList() { return TestUnbalanceDeltaList::defaultList(); }
    static const Compensation* compensationOf(const PlaneSettings& plane)
    {
        return plane.getWeightCompensationSettings();
    }
    static Compensation* compensationOf(PlaneSettings& plane) { return plane.getWeightCompensationSettings(); }

    static int count(const IRepository& repository) { return repository.getTestUnbalanceDeltaListCount(); }
    static TestUnbalanceDeltaList byId(const IRepository& repository, const StorageListId& id)
    {
        return repository.getTestUnbalanceDeltaListById(id);
    }
    static bool has(const IRepository& repository, const StorageListId& id)
    {
        return repository.hasTestUnbalanceDeltaList(id);
    }
    static StorageListMetaData metaData(const IRepository& repository)
    {
        return repository.getTestUnbalanceDeltaListMetaData();
    }
    static void insert(IRepository& repository, const TestUnbalanceDeltaList& list)
    {
        repository.insertTestUnbalanceDeltaList(list);
    }
    static void add(IRepository& repository, TestUnbalanceDeltaList& list) { repository.addTestUnbalanceDeltaList(list); }
    static void save(IRepository& repository, const TestUnbalanceDeltaList& list)
    {
        repository.saveTestUnbalanceDeltaList(list);
    }
    static void remove(IRepository& repository, const StorageListId& id) { repository.deleteTestUnbalanceDeltaList(id); }

    static void notifyAdded(MultipleSettingsStorageObserver& observers, const StorageListId& id)
    {
        observers.onTestUnbalanceDeltaListAdded(id);
    }
    static void notifyChanged(MultipleSettingsStorageObserver& observers, const StorageListId& id)
    {
        observers.onTestUnbalanceDeltaListChanged(id);
    }
    static void notifyDeleted(MultipleSettingsStorageObserver& observers, const StorageListId& id)
    {
        observers.onTestUnbalanceDeltaListDeleted(id);
    }
    static void notifyMetaDataChanged(MultipleSettingsStorageObserver& observers)
    {
        observers.onTestUnbalanceDeltaListMetaDataChanged();
    }
    static void refreshCache(MultipleSettingsStorage& storage) { storage.updateTestUnbalanceDeltaLists(); }
};

MultipleSettingsStorage::MultipleSettingsStorage() : m_pCache(std::make_unique<MemoryStorageAdapter>())
{
    // The other methods reach the repository through this interface pointer. It refers to a member
    // of this object, so nothing has to be released.
    m_pRepository = &m_repository;
    m_pRepository->setStorageKey(m_storageKey);
    // Fills the cache before anyone can read it: with defaults while the repository is not
    // initialised, otherwise from record 1.
    loadSettings(SettingsId(1));
    // Registered after the cache is filled, so nothing the cache reports during construction is
    // passed on.
    m_pCache->storageObservers.add(this);
}

MultipleSettingsStorage::~MultipleSettingsStorage()
{
    // The cache must let go of this object before either of them is destroyed.
    m_pCache->storageObservers.remove(this);
    m_pCache.reset();
}

bool MultipleSettingsStorage::storeCycleResults(const CycleResults& results)
{
    saveCycleResults(results);
    // The result carries no information: unchanged results also give true, and a failing
    // repository call can only show as an exception.
    return true;
}

bool MultipleSettingsStorage::storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    return saveWeightPositionsFromLastCycle(positions);
}

void MultipleSettingsStorage::onStorageEvent(StorageEvent event)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::onStorageEvent(event=%s(%d)) called", storageEventName(event),
                  static_cast<int>(event));
    // There are two separate observer lists. This one receives the cache's events, while the
    // member observers is told about changed settings, lists, cycle results and weight positions.
    storageObservers.onStorageEvent(event);
}

// --- settings ---

void MultipleSettingsStorage::init()
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::init() called");
    {
        log4cxx::helpers::BlockScope block;
        // Must come before the load below, because getSettingsById answers with default settings
        // as long as the repository is not initialised.
        m_pRepository->init();
        cacheCurrentSettingsNotifyObserversAndUpdateDependencies(getSettingsById(SettingsId(1)));
    }
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::init() - DONE");
}

Settings MultipleSettingsStorage::getSettingsById(const SettingsId& id) const
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::getSettingsById(id=%d) called", id.value());
    // Returns without resolving list identifiers, which would change nothing here: hasList accepts
    // every identifier until the repository is ready.
    if (!isRepositoryReady()) {
        QUORVEL_WARN(getLogger(), "repository not initialized yet - returning default settings");
        return createDefaultSettings(id);
    }
    Settings settings;
    if (m_pRepository->hasSettings(id)) {
        QUORVEL_DEBUG(getLogger(), "loading settings with id=%d from repository", id.value());
        settings = m_pRepository->getSettings(id);
    } else {
        QUORVEL_DEBUG(getLogger(), "settings do not exist yet - creating default settings");
        settings = createDefaultSettings(id);
    }
    // Replaces identifiers of lists that no longer exist in the returned copy only. The stored
    // record keeps the old identifier, so the replacement is worked out again on the next read.
    resolveMissingList<ScrewList>(settings);
    resolveMissingList<TestUnbalanceDeltaList>(settings);
    return settings;
}

void MultipleSettingsStorage::switchCurrentSettings(const SettingsId& id)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::switchCurrentSettings(id=%d) called", id.value());
    // Asking for the record that is already current does nothing, not even a reload from the
    // repository.
    if (m_pCache->getSettings().getId() != id) {
        QUORVEL_TRACE(getLogger(), "updating settings");
        cacheCurrentSettingsNotifyObserversAndUpdateDependencies(getSettingsById(id));
    }
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::switchCurrentSettings() - DONE");
}

void MultipleSettingsStorage::saveCurrentSettings(const Settings& settings)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::saveCurrentSettings() called");
    Settings copy = settings;
    // The identifier is set before the comparison, so settings that differ from the current ones
    // only in their identifier count as unchanged. Whatever identifier the caller passes, the
    // current record is the one overwritten.
    copy.setId(m_pCache->getSettings().getId());
    if (copy == m_pCache->getSettings())
        return;
    QUORVEL_DEBUG(getLogger(), "updating settings");
    // Written first, so that an exception here leaves the cache as it was and no observer is told
    // of a change that was not stored.
    m_pRepository->saveSettings(copy);
    // Changed settings invalidate the record's stored cycle results.
    deleteCycleResults(copy.getId());
    // Has to follow the deletion above: it reads the cycle results again, finds none and so
    // empties the cached ones too.
    cacheCurrentSettingsNotifyObserversAndUpdateDependencies(copy);
}

void MultipleSettingsStorage::cacheCurrentSettingsNotifyObserversAndUpdateDependencies(const Settings& settings)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::cacheCurrentSettingsNotifyObserversAndUpdateDependencies() called");
    // Observers are told only of a real change, but the refreshes below run in either case. After
    // init(), for example, record 1 may equal the cached defaults while the repository still holds
    // stored results or changed lists for it.
    if (m_pCache->getSettings() != settings) {
        QUORVEL_DEBUG(getLogger(), "cached settings changed -> updating cached settings");
        m_pCache->setSettings(settings);
        observers.onCurrentSettingsChanged();
    }
    // These refreshes take the current settings from the cache, so they must stay behind
    // setSettings above.
    updateFixedWeightsLists();
    updateTestUnbalanceDeltaLists();
    updateCycleResults();
    updateWeightPositionsFromLastCycle();
}

Settings MultipleSettingsStorage::createDefaultSettings(const SettingsId& id) const
{
    // A method value of 2 is replaced by 1 and other values are passed on unchanged. With the
    // member at its initial 2, makeSettings is called with 1.
    Settings settings = makeSettings(m_balancingMethodForNewRecords == 2 ? 1 : m_balancingMethodForNewRecords);
    settings.setId(id);
    return settings;
}

void MultipleSettingsStorage::resetCacheToDefaults()
{
    // Sets each cached value directly, without telling the member observers and without reading
    // the repository. Both planes get default lists whether or not the settings use a second
    // plane.
    m_pCache->setSettings(createDefaultSettings(SettingsId(1)));
    m_pCache->setFixedWeights(0, defaultScrewMasses());
    m_pCache->setFixedWeights(1, defaultScrewMasses());
    m_pCache->setTestUnbalanceDeltaList(0, TestUnbalanceDeltaList::defaultList());
    m_pCache->setTestUnbalanceDeltaList(1, TestUnbalanceDeltaList::defaultList());
    m_pCache->setCycleResults(CycleResults());
    m_pCache->setWeightPositionsFromLastCycle(WeightPositionsFromLastCycle());
}

void MultipleSettingsStorage::loadSettings(const SettingsId& id)
{
    if (!isRepositoryReady())
        resetCacheToDefaults();
    else
        cacheCurrentSettingsNotifyObserversAndUpdateDependencies(getSettingsById(id));
}

void MultipleSettingsStorage::updateFixedWeightsLists()
{
    // Each plane gets a value on every call. A plane without screw compensation is set to the
    // default masses, so those of a previously current record cannot linger.
    const Settings& settings = m_pCache->getSettings();
    if (const ScrewCompensationSettings* screws = settings.getPlane1().getScrewCompensationSettings())
        updateFixedWeightsList(0, *screws);
    else
        m_pCache->setFixedWeights(0, defaultScrewMasses());
    // Null when the settings have no second plane. The conditional below turns that into "no screw
    // compensation", which gives plane index 1 the default masses.
    const PlaneSettings* plane2 = settings.getPlane2();
    if (const ScrewCompensationSettings* screws = plane2 ? plane2->getScrewCompensationSettings() : nullptr)
        updateFixedWeightsList(1, *screws);
    else
        m_pCache->setFixedWeights(1, defaultScrewMasses());
}

void MultipleSettingsStorage::updateFixedWeightsList(int plane, const ScrewCompensationSettings& settings)
{
    std::vector<double> masses;
    try {
        // The identifier is constructed inside the try, so one refused with an
        // InvalidArgumentException, which is a StorageException, ends in the default masses just
        // like a list that cannot be read.
        masses = getScrewListById(StorageListId(settings.getListId())).getMasses();
    } catch (const StorageException& exception) {
        // Planes are indexed 0 and 1 in the cache but logged as 1 and 2.
        QUORVEL_WARN(getLogger(), "could not update fixed weights list for plane %d (reason: %s)", plane + 1,
                     exception.what());
        QUORVEL_INFO(getLogger(), "falling back to default fixed weights list");
        masses = defaultScrewMasses();
    }
    m_pCache->setFixedWeights(plane, masses);
}

void MultipleSettingsStorage::updateTestUnbalanceDeltaLists()
{
    // Works like updateFixedWeightsLists: a plane that is absent or has no weight compensation
    // gets the default delta list, replacing what the previous settings left there.
    const Settings& settings = m_pCache->getSettings();
    if (const WeightCompensationSettings* weights = settings.getPlane1().getWeightCompensationSettings())
        updateTestUnbalanceDeltaList(0, *weights);
    else
        m_pCache->setTestUnbalanceDeltaList(0, TestUnbalanceDeltaList::defaultList());
    const PlaneSettings* plane2 = settings.getPlane2();
    if (const WeightCompensationSettings* weights = plane2 ? plane2->getWeightCompensationSettings() : nullptr)
        updateTestUnbalanceDeltaList(1, *weights);
    else
        m_pCache->setTestUnbalanceDeltaList(1, TestUnbalanceDeltaList::defaultList());
}

void MultipleSettingsStorage::updateTestUnbalanceDeltaList(int plane, const WeightCompensationSettings& settings)
{
    TestUnbalanceDeltaList list;
    try {
        // A StorageException from the identifier or from the read is handled below, so a list that
        // cannot be loaded does not stop the settings from becoming current.
        list = getTestUnbalanceDeltaListById(StorageListId(settings.getListId()));
    } catch (const StorageException& exception) {
        QUORVEL_WARN(getLogger(), "could not update test unbalance delta list for plane %d (reason: %s)", plane + 1,
                     exception.what());
        QUORVEL_INFO(getLogger(), "falling back to default test unbalance delta list");
        list = TestUnbalanceDeltaList::defaultList();
    }
    m_pCache->setTestUnbalanceDeltaList(plane, list);
}

// --- cycle results and the last cycle's weight positions ---

void MultipleSettingsStorage::deleteCycleResults(const SettingsId& id)
{
    if (isRepositoryReady() && m_pRepository->hasCycleResults(id)) {
        QUORVEL_DEBUG(getLogger(), "delete cycle results (settingsId=%d)", id.value());
        m_pRepository->deleteCycleResults(id);
    }
}

void MultipleSettingsStorage::updateCycleResults()
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::updateCycleResults() called");
    const SettingsId id = m_pCache->getSettings().getId();
    // Stays empty when the record has no stored results. Passing the empty value on is what clears
    // the previous record's results after a switch.
    CycleResults results;
    if (isRepositoryReady() && m_pRepository->hasCycleResults(id)) {
        QUORVEL_DEBUG(getLogger(), "loading existing cycle results (settingsId=%d)", id.value());
        results = m_pRepository->getCycleResults(id);
    } else {
        QUORVEL_DEBUG(getLogger(), "no cycle results for settingsId=%d", id.value());
    }
    setCycleResults(results);
}

void MultipleSettingsStorage::setCycleResults(const CycleResults& results)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::setCycleResults() called");
    // Changes the cache and tells the observers, but writes nothing to the repository;
    // saveCycleResults is the variant that stores.
    if (m_pCache->getCycleResults() != results) {
        QUORVEL_DEBUG(getLogger(), "updating cycle results");
        m_pCache->setCycleResults(results);
        observers.onCurrentCycleResultsChanged();
    }
}

void MultipleSettingsStorage::saveCycleResults(const CycleResults& results)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::saveCycleResults() called");
    if (m_pCache->getCycleResults() != results) {
        QUORVEL_DEBUG(getLogger(), "updating cycle results");
        // Stored before it is cached. If this throws, the cache still holds the old results, so a
        // repeated call sees a difference and tries again instead of returning early.
        m_pRepository->saveCycleResults(m_pCache->getSettings().getId(), results);
        m_pCache->storeCycleResults(results);
        observers.onCurrentCycleResultsChanged();
    }
}

bool MultipleSettingsStorage::saveWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::saveWeightPositionsFromLastCycle() called");
    if (m_pCache->getWeightPositionsFromLastCycle() != positions) {
        QUORVEL_DEBUG(getLogger(), "updating weight positions from last cycle");
        // Saved without a settings identifier, unlike cycle results, so the same positions apply
        // whichever record is current. The result is true for unchanged positions as well.
        m_pRepository->saveWeightPositionsFromLastCycle(positions);
        m_pCache->storeWeightPositionsFromLastCycle(positions);
        observers.onWeightPositionsFromLastCycleChanged();
    }
    return true;
}

void MultipleSettingsStorage::updateWeightPositionsFromLastCycle()
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::updateWeightPositionsFromLastCycle() called");
    WeightPositionsFromLastCycle positions;
    if (isRepositoryReady() && m_pRepository->hasWeightPositionsFromLastCycle()) {
        QUORVEL_DEBUG(getLogger(), "loading weight positions from last cycle");
        positions = m_pRepository->getWeightPositionsFromLastCycle();
    } else {
        QUORVEL_DEBUG(getLogger(), "no weight positions from last cycle");
    }
    // Switching records usually ends here without a notification, because the positions do not
    // belong to a record and are read back unchanged.
    if (positions != m_pCache->getWeightPositionsFromLastCycle()) {
        QUORVEL_DEBUG(getLogger(), "updating weight positions from last cycle");
        m_pCache->setWeightPositionsFromLastCycle(positions);
        observers.onWeightPositionsFromLastCycleChanged();
    }
}

// --- lists ---

template<typename List>
bool MultipleSettingsStorage::addDefaultListIfEmpty()
{
    // An empty repository stands for the default list alone. Once any list is stored that rule no
    // longer applies, so the default has to be stored first or it would vanish from the meta data.
    // The result tells the caller whether there is an insertion to undo.
    if (Kind<List>::count(*m_pRepository) != 0)
        return false;
    QUORVEL_TRACE(getLogger(), "adding default %s to repository", Kind<List>::name);
    Kind<List>::insert(*m_pRepository, Kind<List>::defaultList());
    return true;
}

// Called while another exception is being handled. A StorageException is logged and dropped here,
// so that the caller's rethrow still passes on the original refusal.
template<typename List>
void MultipleSettingsStorage::removeDefaultList()
{
    try {
        Kind<List>::remove(*m_pRepository, Kind<List>::defaultList().getId());
    } catch (const StorageException& exception) {
        QUORVEL_ERROR(getLogger(), "could not take the default %s back out of the repository (reason: %s)",
                      Kind<List>::name, exception.what());
    }
}

// Adding to an empty repository leaves two lists, the default and the new one. Observers are told
// only of the new one, since the default was already listed in the meta data.
template<typename List>
void MultipleSettingsStorage::addList(List& list)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::add%s(id=%d, name=%s) called", Kind<List>::method,
                  list.getId().value(), list.name().c_str());
    const bool defaultAdded = addDefaultListIfEmpty<List>();
    QUORVEL_INFO(getLogger(), "adding %s (id=%d, name=%s)", Kind<List>::name, list.getId().value(), list.name().c_str());
    try {
        Kind<List>::add(*m_pRepository, list);
    } catch (...) {
        // A refused request leaves the storage as it was: the implicit default list stays implicit.
        if (defaultAdded)
            removeDefaultList<List>();
        throw;
    }
    // The identifier is read after the add, so observers get the one the list has then, even if
    // the repository changed it.
    Kind<List>::notifyAdded(observers, list.getId());
    Kind<List>::notifyMetaDataChanged(observers);
}

template<typename List>
void MultipleSettingsStorage::saveList(const List& list)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::save%s(id=%d, name=%s) called", Kind<List>::method,
                  list.getId().value(), list.name().c_str());
    // Also serves as a check: if the list cannot be read, the exception leaves before anything is
    // changed. An equal list causes no write and no notification.
    const List stored = getListById<List>(list.getId());
    if (stored == list)
        return;
    // Needed when the default list itself is edited while nothing is stored: the default is
    // inserted first, so that the save below has an entry to update.
    const bool defaultAdded = addDefaultListIfEmpty<List>();
    QUORVEL_INFO(getLogger(), "updating %s (id=%d, name=%s)", Kind<List>::name, list.getId().value(),
                 list.name().c_str());
    try {
        Kind<List>::save(*m_pRepository, list);
    } catch (...) {
        if (defaultAdded)
            removeDefaultList<List>();
        throw;
    }
    Kind<List>::notifyChanged(observers, list.getId());
    Kind<List>::notifyMetaDataChanged(observers);
    // The cache holds masses and delta lists apart from the repository, so a change to a list the
    // current settings name must be copied over. Other lists are read when they are needed.
    if (isListUsed<List>(list.getId()))
        Kind<List>::refreshCache(*this);
}

// Guards the default list's identifier only. It is refused with 0 lists stored, where the default
// is merely implied, and with 1 list stored that is the default. With 2 stored, the default may be
// deleted because another list remains.
template<typename List>
void MultipleSettingsStorage::checkDeleteList(const StorageListId& id) const
{
    if (id != Kind<List>::defaultList().getId())
        return;
    const int count = Kind<List>::count(*m_pRepository);
    // The count is tested first, so first() is not called on empty meta data.
    const bool lastIsDefault =
        count == 1 && Kind<List>::byId(*m_pRepository, Kind<List>::metaData(*m_pRepository).first().getId()).isDefault();
    if (count == 0 || lastIsDefault) {
        throw DeleteDefaultListException(std::string("it is not allowed to delete the last remaining default ")
                                         + Kind<List>::name);
    }
}

template<typename List>
void MultipleSettingsStorage::deleteList(const StorageListId& id)
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::delete%s(id=%d) called", Kind<List>::method, id.value());
    checkDeleteList<List>(id);
    QUORVEL_INFO(getLogger(), "deleting %s (id=%d)", Kind<List>::name, id.value());
    // Must precede the calls below, which count and look up the lists that remain.
    Kind<List>::remove(*m_pRepository, id);
    Kind<List>::notifyDeleted(observers, id);
    // With nothing stored, the default list is visible again through getListMetaData. Observers
    // are therefore told of an added list, although none is written.
    if (Kind<List>::count(*m_pRepository) == 0) {
        QUORVEL_DEBUG(getLogger(), "last %s deleted - creating default list", Kind<List>::name);
        Kind<List>::notifyAdded(observers, Kind<List>::defaultList().getId());
    }
    Kind<List>::notifyMetaDataChanged(observers);
    followDeletedList<List>(id);
}

// A deletion removes the list and nothing else: stored records that name it are left as they are and
// are resolved when read. The current settings in memory follow at once, without being stored.
template<typename List>
void MultipleSettingsStorage::followDeletedList(const StorageListId& id)
{
    if (!isListUsed<List>(id))
        return;
    // A copy, so that the cached settings stay as they were and the comparison in the caching
    // method can detect the change. The record's stored cycle results are kept, as only
    // saveCurrentSettings deletes them.
    Settings current = m_pCache->getSettings();
    if (resolveMissingList<List>(current)) {
        cacheCurrentSettingsNotifyObserversAndUpdateDependencies(current);
    } else {
        // The default list took the deleted list's identifier back.
        Kind<List>::refreshCache(*this);
    }
}

template<typename List>
bool MultipleSettingsStorage::hasList(const StorageListId& id) const
{
    // Before init every identifier is answered with the default list.
    if (!isRepositoryReady())
        return true;
    // Mirrors getListById: with nothing stored, the default identifier is the only one that can be
    // read.
    if (Kind<List>::count(*m_pRepository) == 0)
        return id == Kind<List>::defaultList().getId();
    return Kind<List>::has(*m_pRepository, id);
}

// A plane naming a list of this kind that does not exist uses the first list there is instead (the
// default list when no list is stored). Identifier 0 names no list at all and is left to the plane
// values' own fallback.
template<typename List>
bool MultipleSettingsStorage::resolveMissingList(Settings& settings) const
{
    bool changed = false;
    // The second entry is null when plane 2 is not used, and the loop skips it. The same list may
    // be named by both planes; each is replaced on its own.
    PlaneSettings* planes[] = {&settings.getPlane1(), settings.getPlane2()};
    for (int plane = 0; plane < 2; ++plane) {
        auto* compensation = planes[plane] ? Kind<List>::compensationOf(*planes[plane]) : nullptr;
        // The order of the tests matters: null is ruled out before the identifier is read, and 0
        // before a StorageListId is constructed from it.
        if (!compensation || compensation->getListId() == 0 || hasList<List>(StorageListId(compensation->getListId())))
            continue;
        // There is always a first entry, because getListMetaData adds the default when nothing is
        // stored. If plane 2 names list 7 and the stored lists start with 3, plane 2 gets 3.
        const StorageListId replacement = getListMetaData<List>().first().getId();
        QUORVEL_WARN(getLogger(), "settings (id=%d) name %s %d on plane %d, which does not exist - using %s %d",
                     settings.getId().value(), Kind<List>::name, static_cast<int>(compensation->getListId()),
                     plane + 1, Kind<List>::name, replacement.value());
        // Planes hold the identifier in 16 bits, so list identifiers have to stay within 65535 to
        // survive the cast.
        compensation->setListId(static_cast<uint16_t>(replacement.value()));
        changed = true;
    }
    return changed;
}

template<typename List>
List MultipleSettingsStorage::getListById(const StorageListId& id) const
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::get%sById(id=%d) called", Kind<List>::method, id.value());
    if (!isRepositoryReady()) {
        QUORVEL_TRACE(getLogger(), "no repository or repository not initialized => returning default %s",
                      Kind<List>::name);
        return Kind<List>::defaultList();
    }
    // The default is implied only while nothing is stored. Once there are stored lists, a default
    // that is not among them is looked up like any other identifier.
    if (Kind<List>::count(*m_pRepository) == 0 && id == Kind<List>::defaultList().getId())
        return Kind<List>::defaultList();
    return Kind<List>::byId(*m_pRepository, id);
}

template<typename List>
StorageListMetaData MultipleSettingsStorage::getListMetaData() const
{
    QUORVEL_TRACE(getLogger(), "MultipleSettingsStorage::get%sMetaData() called", Kind<List>::method);
    if (!isRepositoryReady()) {
        QUORVEL_WARN(getLogger(), "repository has not been initialized yet => returning default %s meta data",
                     Kind<List>::name);
        StorageListMetaData metaData;
        metaData.add(Kind<List>::defaultList().getMetaData());
        return metaData;
    }
    StorageListMetaData metaData = Kind<List>::metaData(*m_pRepository);
    // Keeps the result from being empty, which resolveMissingList relies on when it takes the
    // first entry.
    if (metaData.size() == 0)
        metaData.add(Kind<List>::defaultList().getMetaData());
    return metaData;
}

template<typename List>
bool MultipleSettingsStorage::isListUsed(const StorageListId& id) const
{
    // Looks at the cached current settings only. Other stored records may name the list too, and
    // they are resolved when they are read.
    const Settings& settings = m_pCache->getSettings();
    const PlaneSettings* planes[] = {&settings.getPlane1(), settings.getPlane2()};
    for (const PlaneSettings* plane : planes) {
        if (!plane)
            continue;
        const auto* compensation = Kind<List>::compensationOf(*plane);
        if (compensation && compensation->getListId() == id.value())
            return true;
    }
    return false;
}

void MultipleSettingsStorage::addScrewList(ScrewList& list)
{
    // The kind is deduced from the argument here and in the save methods. The delete and get
    // methods must name it, because an identifier has the same type for both kinds.
    addList(list);
}

void MultipleSettingsStorage::saveScrewList(const ScrewList& list)
{
    saveList(list);
}

void MultipleSettingsStorage::deleteScrewList(const StorageListId& id)
{
    deleteList<ScrewList>(id);
}

ScrewList MultipleSettingsStorage::getScrewListById(const StorageListId& id) const
{
    return getListById<ScrewList>(id);
}

StorageListMetaData MultipleSettingsStorage::getScrewListMetaData() const
{
    return getListMetaData<ScrewList>();
}

ScrewList MultipleSettingsStorage::getPlane1ScrewList() const
{
    // The identifier comes from the cached settings but the list is read through getScrewListById.
    // Unlike the cached masses there is no fallback here, so a failing read reaches the caller as
    // an exception.
    const ScrewCompensationSettings* screws = m_pCache->getSettings().getPlane1().getScrewCompensationSettings();
    if (!screws)
        throw CompensationMethodDoesNotMatchException("no fixed position compensation method is used on plane 1");
    return getScrewListById(StorageListId(screws->getListId()));
}

ScrewList MultipleSettingsStorage::getPlane2ScrewList() const
{
    // Tells apart two reasons for having no list: an absent plane gives PlaneNotUsedException, and
    // a plane without screw compensation gives CompensationMethodDoesNotMatchException.
    const PlaneSettings* plane2 = m_pCache->getSettings().getPlane2();
    if (!plane2)
        throw PlaneNotUsedException("plane 2 is not used in current settings");
    const ScrewCompensationSettings* screws = plane2->getScrewCompensationSettings();
    if (!screws)
        throw CompensationMethodDoesNotMatchException("no fixed position compensation method is used on plane 2");
    return getScrewListById(StorageListId(screws->getListId()));
}

void MultipleSettingsStorage::addTestUnbalanceDeltaList(TestUnbalanceDeltaList& list)
{
    addList(list);
}

void MultipleSettingsStorage::saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    saveList(list);
}

void MultipleSettingsStorage::deleteTestUnbalanceDeltaList(const StorageListId& id)
{
    deleteList<TestUnbalanceDeltaList>(id);
}

TestUnbalanceDeltaList MultipleSettingsStorage::getTestUnbalanceDeltaListById(const StorageListId& id) const
{
    return getListById<TestUnbalanceDeltaList>(id);
}

StorageListMetaData MultipleSettingsStorage::getTestUnbalanceDeltaListMetaData() const
{
    return getListMetaData<TestUnbalanceDeltaList>();
}

log4cxx::LoggerPtr MultipleSettingsStorage::getLogger()
{
    return engineLogger();
}

} // namespace manual_balancing::storage
