/*
 * Answers the library's manual-balancing requests from a store held in memory, with delay and
 * outcome decided by an answer script. A request is logged and posted by request(); when its
 * answer is due, the work runs on m_store and the result goes out as a signal. Changes in m_store
 * come back through the observer callbacks, which hand their signals to announce(): inside an
 * answer they go out at once, otherwise through the script. refreshReported() copies m_store into
 * the cache behind the queries, and it runs before those signals so that a slot can query the new
 * state.
 */
#include "platform/sim/SimManualBalancingStorage.h"

#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/storage/StorageException.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimManualBalancingStoreFile.h"

#include <QPointer>

namespace tovren::Application::sim {

using manual_balancing::CycleResults;
using manual_balancing::PlaneSettings;
using manual_balancing::Settings;
using manual_balancing::SettingsId;
using manual_balancing::StorageEvent;
using manual_balancing::TestUnbalanceDeltaList;
using manual_balancing::WeightPositionsFromLastCycle;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageException;
using manual_balancing::storage::StorageListId;
using manual_balancing::storage::StorageListMetaData;

namespace {

QString idText(const StorageListId& id)
{
    return QString::number(id.value());
}

// One template serves screw lists and delta lists, as both have getId() and name(). The number is
// filled in first and the name last, so a "%2" inside a name is not taken for a placeholder.
template<typename List>
QString listText(const List& list)
{
    return QStringLiteral("list %1 \"%2\"").arg(list.getId().value()).arg(QString::fromStdString(list.name().str()));
}

QString settingsText(const Settings& settings)
{
    return QStringLiteral("settings %1 \"%2\"")
        .arg(settings.getId().value())
        .arg(QString::fromStdString(settings.getName().str()));
}

// A plane's list as the store has it, or the default one for a plane without such a list.
template<typename List>
List planeListOrDefault(const std::function<List()>& read, const List& fallback)
{
    try {
        // The read comes in as a callable so that it throws inside this try and not while the
        // caller builds its arguments. Exceptions of other types pass through.
        return read();
    } catch (const StorageException&) {
        return fallback;
    }
}

// Stores just the identifier of the list; whether a list with it exists is not checked here.
void setScrews(PlaneSettings& plane, uint16_t listId)
{
    plane.getOrCreateScrewCompensationSettings()->setListId(listId);
}

void setAngular(PlaneSettings& plane, uint16_t deltaListId)
{
    plane.getOrCreateWeightCompensationSettings()->setListId(deltaListId);
}

} // namespace

SimManualBalancingStorage::SimManualBalancingStorage(SimAnswerScript* script, const QString& fileName, QObject* parent)
    : ManualBalancingStorage(parent)
    , m_pScript(script)
    , m_pFile(fileName.isEmpty() ? nullptr : std::make_unique<SimManualBalancingStoreFile>(fileName))
{
    // load() answers false when there is no file or when it refuses the file, and in both cases it
    // has not touched m_store, so seeding starts on an empty store.
    if (!m_pFile || !m_pFile->load(m_store))
        seedStore();
    // Registered after loading and seeding, so the changes these make to the store are not
    // announced as events. The store keeps two sets of observers, one for events with data and one
    // for those without, hence two registrations.
    m_store.observers.add(this);
    m_store.storageObservers.add(this);
    // No callback ran for the initial contents, so the cache is filled by hand; queries then have
    // values even before init() is answered.
    refreshReported();
}

// Takes this object out of both observer sets while m_store, a member, still exists. Answers that
// still wait in the script find their QPointer null afterwards and do nothing.
SimManualBalancingStorage::~SimManualBalancingStorage()
{
    m_store.storageObservers.remove(this);
    m_store.observers.remove(this);
}

QString SimManualBalancingStorage::fileName() const
{
    return m_pFile ? m_pFile->fileName() : QString();
}

// Builds the record from its number, which must be 1 to 6. Number 5, for example, gives two planes
// with screw list 2 on plane 1 and delta list 2 on plane 2; number 6 gives delta list 1 on plane 1
// and screw list 2 on plane 2. No identifier is set here: seedStore() chooses the record by
// switching to it before it saves.
Settings SimManualBalancingStorage::configurationSettings(int number)
{
    static const char* const names[ConfigurationCount] = {"single angle", "single masses", "double angle",
                                                          "double masses", "masses + angle", "angle + masses"};
    const bool twoPlanes = number >= 3;
    Settings settings = manual_balancing::makeSettings(twoPlanes ? 1 : 0);
    settings.setBalancingMethod(twoPlanes ? 1 : 0);
    // Record numbers start at 1 and the table at 0, so number 4 takes names[3], "double masses".
    // The clamp keeps the index between 0 and 5.
    settings.setName(manual_balancing::BoundedName(names[qBound(1, number, ConfigurationCount) - 1],
                                                    Settings::nameMaxLength));
    const bool leftScrews = number == 2 || number == 4 || number == 5;
    if (leftScrews)
        setScrews(settings.getPlane1(), 2);
    else
        setAngular(settings.getPlane1(), 1);
    // Null for a one-plane record, so configurations 1 and 2 get no right-hand list.
    if (PlaneSettings* right = settings.getPlane2()) {
        if (number == 4 || number == 6)
            setScrews(*right, 2);
        else
            setAngular(*right, 2);
    }
    return settings;
}

// The device comes with its lists and one record per configuration; record 1 runs.
void SimManualBalancingStorage::seedStore()
{
    m_store.init();
    ScrewList light;
    light.setName(manual_balancing::BoundedName("light", ScrewList::nameMaxLength));
    for (const double mass : {0.2, 0.4, 0.8})
        light.addScrew(mass);
    // None of these lists is given an identifier here, while configurationSettings() refers to
    // lists by fixed numbers. The lists added and their order must therefore stay in step with
    // those numbers.
    m_store.addScrewList(light);
    ScrewList heavy;
    heavy.setName(manual_balancing::BoundedName("heavy", ScrewList::nameMaxLength));
    for (const double mass : {1.0, 2.0, 4.0, 8.0})
        heavy.addScrew(mass);
    m_store.addScrewList(heavy);
    TestUnbalanceDeltaList fast;
    fast.setName(manual_balancing::BoundedName("fast", TestUnbalanceDeltaList::nameMaxLength));
    // A rule is a threshold followed by its delta. A new list already holds a rule for threshold
    // 0, so "fast" ends up with two rules.
    fast.addRule({1000, 45});
    m_store.addTestUnbalanceDeltaList(fast);
    // Counts down so that record 1 is the last one switched to and remains the current one;
    // counting up would leave record 6 running. The switch has to come before the save, which
    // writes to the current record.
    for (int number = ConfigurationCount; number >= 1; --number) {
        m_store.switchCurrentSettings(SettingsId(number));
        m_store.saveCurrentSettings(configurationSettings(number));
    }
}

// ---- requests

void SimManualBalancingStorage::request(const QString& text, std::function<void()> work, Failure failure)
{
    // Logged when the call is made, whether the answer later succeeds or fails, so requests()
    // shows the order of asking.
    m_requests << text;
    // The script outlives this object, so a posted answer may come due after it is gone. The work
    // and failure closures capture a plain this, and the test of self keeps them from running on a
    // destroyed object.
    const QPointer<SimManualBalancingStorage> self(this);
    // Read at the time of the request and carried along, so a later change of the script's reason
    // does not alter the text for this one.
    const QString reason = m_pScript->failureReason();
    m_pScript->post(
        [self, work, failure] {
            if (!self)
                return true;
            // While this is set, announce() emits directly. Events that the store raises during
            // work() thus reach the listeners ahead of the signal that work() sends after its
            // store call.
            self->m_answering = true;
            try {
                work();
                // What the device accepted outlasts a restart; a refusal changed nothing.
                if (self->m_pFile)
                    self->m_pFile->save(self->m_store);
            } catch (const StorageException& exception) {
                // Refreshed before the failure is reported, so a slot that reacts by querying sees
                // what the store really holds.
                self->refreshReported();
                failure(QString::fromUtf8(exception.what()));
            }
            // Reached after success and after a StorageException alike, so that later events of
            // the store take the delayed path again.
            self->m_answering = false;
            // A last refresh for changes in the store that no callback has announced.
            self->refreshReported();
            return true;
        },
        [self, failure, reason] {
            // The scripted failure: work() does not run, so the store and its file stay as they
            // are.
            if (self)
                failure(reason);
        });
}

// Outside an answer the refresh waits together with the signal. A change the engine makes through
// store() therefore stays out of the cached queries until its signal is due, unless something else
// refreshes the cache earlier.
void SimManualBalancingStorage::announce(std::function<void()> emission)
{
    if (m_answering) {
        // The order matters: a slot that queries during the signal must find the new state in the
        // cache.
        refreshReported();
        emission();
        return;
    }
    const QPointer<SimManualBalancingStorage> self(this);
    m_pScript->postInOrder([self, emission] {
        if (!self)
            return;
        self->refreshReported();
        emission();
    });
}

void SimManualBalancingStorage::init()
{
    request(QStringLiteral("init"),
            [this] {
                // The cache, the synchronization state and the initialized flag are all in place
                // before initDone goes out, so its slots can query at once.
                refreshReported();
                holdSynchronizationState(Synchronized);
                holdInitialized(true);
                emit initDone();
                emit screwListMetaDataChanged();
                emit testUnbalanceDeltaListMetaDataChanged();
            },
            [this](const QString& reason) { emit initFailed(reason); });
}

void SimManualBalancingStorage::synchronize()
{
    // Both states are set during the call itself; Synchronized follows when the answer is due. A
    // failed answer shares the initFailed signal with init().
    holdSynchronizationState(NotSynchronized);
    holdSynchronizationState(Synchronizing);
    request(QStringLiteral("synchronize"), [this] { holdSynchronizationState(Synchronized); },
            [this](const QString& reason) { emit initFailed(reason); });
}

void SimManualBalancingStorage::requestCurrentStatus()
{
    m_requests << QStringLiteral("requestCurrentStatus");
}

void SimManualBalancingStorage::requestCurrentSettings()
{
    // The store is read when the answer is due and not when the question is asked, so the reply
    // includes changes from requests answered before it. The other queries work the same way.
    request(QStringLiteral("requestCurrentSettings"),
            [this] { emit currentSettingsReceived(m_store.getCurrentSettings()); },
            [this](const QString& reason) { emit loadCurrentSettingsFailed(reason); });
}

void SimManualBalancingStorage::changeCurrentSettings(const Settings& settings)
{
    // Success sends no signal of its own: the store's callback, onCurrentSettingsChanged(), tells
    // the listeners. The settings are captured by value because the caller's object may be gone
    // when the answer is due.
    request(QStringLiteral("changeCurrentSettings(%1)").arg(settingsText(settings)),
            [this, settings] { m_store.saveCurrentSettings(settings); },
            [this, settings](const QString& reason) { emit changeCurrentSettingsFailed(settings, reason); });
}

void SimManualBalancingStorage::switchCurrentSettings(const SettingsId& id)
{
    request(QStringLiteral("switchCurrentSettings(%1)").arg(id.value()),
            [this, id] {
                // Events that the store raises in this call go out before currentSettingsSwitched.
                m_store.switchCurrentSettings(id);
                emit currentSettingsSwitched(id);
            },
            [this, id](const QString& reason) { emit switchCurrentSettingsFailed(id, reason); });
}

void SimManualBalancingStorage::requestCurrentCycleResults()
{
    request(QStringLiteral("requestCurrentCycleResults"),
            [this] { emit currentCycleResultsReceived(m_store.getCurrentCycleResults()); },
            [this](const QString& reason) { emit loadCurrentCycleResultsFailed(reason); });
}

void SimManualBalancingStorage::requestScrewListMetaData()
{
    request(QStringLiteral("requestScrewListMetaData"),
            [this] { emit screwListMetaDataReceived(m_store.getScrewListMetaData()); },
            [this](const QString& reason) { emit loadScrewListMetaDataFailed(reason); });
}

void SimManualBalancingStorage::requestScrewList(const StorageListId& id)
{
    // When the store throws a StorageException for the identifier, request() turns it into
    // loadScrewListFailed with the same identifier.
    request(QStringLiteral("requestScrewList(%1)").arg(idText(id)),
            [this, id] { emit screwListReceived(m_store.getScrewListById(id)); },
            [this, id](const QString& reason) { emit loadScrewListFailed(id, reason); });
}

void SimManualBalancingStorage::addScrewList(const ScrewList& list)
{
    request(QStringLiteral("addScrewList(%1)").arg(listText(list)),
            [this, list] {
                // A captured list is const inside this lambda, so the store is given a copy it may
                // modify. The failure signal carries the list as the caller passed it.
                ScrewList added = list;
                m_store.addScrewList(added);
                // Sent after an accepted add, save or delete without testing whether a plane
                // really uses the list.
                emit usedScrewListsChanged();
            },
            [this, list](const QString& reason) { emit addScrewListFailed(list, reason); });
}

void SimManualBalancingStorage::saveScrewList(const ScrewList& list)
{
    request(QStringLiteral("saveScrewList(%1)").arg(listText(list)),
            [this, list] {
                m_store.saveScrewList(list);
                emit usedScrewListsChanged();
            },
            [this, list](const QString& reason) { emit saveScrewListFailed(list, reason); });
}

void SimManualBalancingStorage::deleteScrewList(const StorageListId& id)
{
    request(QStringLiteral("deleteScrewList(%1)").arg(idText(id)),
            [this, id] {
                // Should a plane still name the deleted list and the store throw for it,
                // refreshReported() puts the default list in the cache for that plane.
                m_store.deleteScrewList(id);
                emit usedScrewListsChanged();
            },
            [this, id](const QString& reason) { emit deleteScrewListFailed(id, reason); });
}

void SimManualBalancingStorage::requestTestUnbalanceDeltaListMetaData()
{
    request(QStringLiteral("requestTestUnbalanceDeltaListMetaData"),
            [this] { emit testUnbalanceDeltaListMetaDataReceived(m_store.getTestUnbalanceDeltaListMetaData()); },
            [this](const QString& reason) { emit loadTestUnbalanceDeltaListMetaDataFailed(reason); });
}

void SimManualBalancingStorage::requestTestUnbalanceDeltaList(const StorageListId& id)
{
    request(QStringLiteral("requestTestUnbalanceDeltaList(%1)").arg(idText(id)),
            [this, id] { emit testUnbalanceDeltaListReceived(m_store.getTestUnbalanceDeltaListById(id)); },
            [this, id](const QString& reason) { emit loadTestUnbalanceDeltaListFailed(id, reason); });
}

void SimManualBalancingStorage::addTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    request(QStringLiteral("addTestUnbalanceDeltaList(%1)").arg(listText(list)),
            [this, list] {
                // A modifiable copy for the store, as in addScrewList().
                TestUnbalanceDeltaList added = list;
                m_store.addTestUnbalanceDeltaList(added);
                emit usedTestUnbalanceDeltaListsChanged();
            },
            [this, list](const QString& reason) { emit addTestUnbalanceDeltaListFailed(list, reason); });
}

void SimManualBalancingStorage::saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    request(QStringLiteral("saveTestUnbalanceDeltaList(%1)").arg(listText(list)),
            [this, list] {
                m_store.saveTestUnbalanceDeltaList(list);
                emit usedTestUnbalanceDeltaListsChanged();
            },
            [this, list](const QString& reason) { emit saveTestUnbalanceDeltaListFailed(list, reason); });
}

void SimManualBalancingStorage::deleteTestUnbalanceDeltaList(const StorageListId& id)
{
    request(QStringLiteral("deleteTestUnbalanceDeltaList(%1)").arg(idText(id)),
            [this, id] {
                m_store.deleteTestUnbalanceDeltaList(id);
                emit usedTestUnbalanceDeltaListsChanged();
            },
            [this, id](const QString& reason) { emit deleteTestUnbalanceDeltaListFailed(id, reason); });
}

void SimManualBalancingStorage::requestWeightPositionsFromLastCycle()
{
    request(QStringLiteral("requestWeightPositionsFromLastCycle"),
            [this] { emit weightPositionsFromLastCycleReceived(m_store.getWeightPositionsFromLastCycle()); },
            [this](const QString& reason) { emit loadWeightPositionsFromLastCycleFailed(reason); });
}

bool SimManualBalancingStorage::storeCycleResults(const CycleResults& results)
{
    // Goes straight to the store, with no entry in requests() and no scripted delay. The file is
    // not written either, as it does not hold cycle results. Outside an answer, signals for events
    // raised here come later through announce(), while the cache is already refreshed on return.
    const bool stored = m_store.storeCycleResults(results);
    refreshReported();
    return stored;
}

bool SimManualBalancingStorage::storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    const bool stored = m_store.storeWeightPositionsFromLastCycle(positions);
    refreshReported();
    return stored;
}

// ---- the store's events

void SimManualBalancingStorage::onCurrentSettingsChanged()
{
    // Copied now, because the store may have moved on to other settings by the time the delayed
    // signal is sent.
    const Settings settings = m_store.getCurrentSettings();
    announce([this, settings] {
        emit currentSettingsChanged(settings);
        // Another record may use other lists.
        emit usedScrewListsChanged();
        emit usedTestUnbalanceDeltaListsChanged();
    });
}

void SimManualBalancingStorage::onCurrentCycleResultsChanged()
{
    const CycleResults results = m_store.getCurrentCycleResults();
    announce([this, results] { emit currentCycleResultsChanged(results); });
}

void SimManualBalancingStorage::onScrewListMetaDataChanged()
{
    announce([this] { emit screwListMetaDataChanged(); });
}

void SimManualBalancingStorage::onScrewListAdded(const StorageListId& id)
{
    // The list is fetched inside the callback. Fetched only when the signal is due, it might
    // already be deleted, and the exception would then arise outside the try block of request().
    const ScrewList list = m_store.getScrewListById(id);
    announce([this, list] { emit screwListAdded(list); });
}

void SimManualBalancingStorage::onScrewListChanged(const StorageListId& id)
{
    const ScrewList list = m_store.getScrewListById(id);
    announce([this, list] { emit screwListChanged(list); });
}

void SimManualBalancingStorage::onScrewListDeleted(const StorageListId& id)
{
    // Carries just the identifier, since the list itself is no longer in the store.
    announce([this, id] { emit screwListDeleted(id); });
}

void SimManualBalancingStorage::onTestUnbalanceDeltaListMetaDataChanged()
{
    announce([this] { emit testUnbalanceDeltaListMetaDataChanged(); });
}

void SimManualBalancingStorage::onTestUnbalanceDeltaListAdded(const StorageListId& id)
{
    const TestUnbalanceDeltaList list = m_store.getTestUnbalanceDeltaListById(id);
    announce([this, list] { emit testUnbalanceDeltaListAdded(list); });
}

void SimManualBalancingStorage::onTestUnbalanceDeltaListChanged(const StorageListId& id)
{
    const TestUnbalanceDeltaList list = m_store.getTestUnbalanceDeltaListById(id);
    announce([this, list] { emit testUnbalanceDeltaListChanged(list); });
}

void SimManualBalancingStorage::onTestUnbalanceDeltaListDeleted(const StorageListId& id)
{
    announce([this, id] { emit testUnbalanceDeltaListDeleted(id); });
}

void SimManualBalancingStorage::onWeightPositionsFromLastCycleChanged()
{
    const WeightPositionsFromLastCycle positions = m_store.getWeightPositionsFromLastCycle();
    announce([this, positions] { emit weightPositionsFromLastCycleChanged(positions); });
}

// These signals carry no data; a slot reads the state through the queries, which announce() has
// refreshed just before. Some share their name with a signal that has data:
// testUnbalanceDeltaListChanged() is sent here, its form with a list by
// onTestUnbalanceDeltaListChanged(). An event without a case sends nothing.
void SimManualBalancingStorage::onStorageEvent(StorageEvent event)
{
    switch (event) {
    case manual_balancing::StorageEvent_SettingsChanged:
        announce([this] { emit settingsChanged(); });
        break;
    case manual_balancing::StorageEvent_FixedWeightsListChanged:
        announce([this] { emit fixedWeightsListChanged(); });
        break;
    case manual_balancing::StorageEvent_TestUnbalanceDeltaListChanged:
        announce([this] { emit testUnbalanceDeltaListChanged(); });
        break;
    case manual_balancing::StorageEvent_CycleResultsChanged:
        announce([this] { emit cycleResultsChanged(); });
        break;
    case manual_balancing::StorageEvent_WeightPositionsFromLastCycleChanged:
        announce([this] { emit weightPositionsFromLastCycleChanged(); });
        break;
    }
}

void SimManualBalancingStorage::refreshReported()
{
    // Copies everything without comparing, so it can be called again at no harm and needs no
    // knowledge of what changed.
    manual_balancing::MemoryStorageAdapter& cache = reported();
    cache.setSettings(m_store.getSettings());
    for (int plane = 0; plane < 2; ++plane) {
        cache.setFixedWeights(plane, m_store.getFixedWeights(plane));
        cache.setTestUnbalanceDeltaList(plane, m_store.getTestUnbalanceDeltaList(plane));
    }
    cache.setCycleResults(m_store.getCycleResults());
    cache.setWeightPositionsFromLastCycle(m_store.getWeightPositionsFromLastCycle());
    holdScrewListMetaData(m_store.getScrewListMetaData());
    holdTestUnbalanceDeltaListMetaData(m_store.getTestUnbalanceDeltaListMetaData());
    // Configuration 1, for instance, has angular weights on plane 1, so the cache gets the default
    // screw list there. The cache counts planes from 0, the names of the store's getters from 1.
    holdPlaneScrewList(0, planeListOrDefault<ScrewList>([this] { return m_store.getPlane1ScrewList(); },
                                                        ScrewList::defaultScrewList()));
    holdPlaneScrewList(1, planeListOrDefault<ScrewList>([this] { return m_store.getPlane2ScrewList(); },
                                                        ScrewList::defaultScrewList()));
    holdPlaneTestUnbalanceDeltaList(0, m_store.getPlane1TestUnbalanceDeltaList());
    holdPlaneTestUnbalanceDeltaList(1, m_store.getPlane2TestUnbalanceDeltaList());
}

} // namespace tovren::Application::sim
