/*
 * Puts a request queue in front of an embedded settings store, so that callers ask now and get the
 * answer later as a signal. Request methods append a typed request and start a zero-delay timer;
 * processRequests() then empties the queue in order, finds the matching perform() by type and
 * turns the store's refusals into ...Failed signals. Loads answer with ...Received signals, while
 * changed records and lists are announced from the store's own reports in the on...() methods. The
 * synchronous getters and the engine's methods bypass the queue, so a change still waiting does
 * not show in them.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorage.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScrewLimits.h"
#include "manual_balancing/storage/StorageException.h"

#include <QtDebug>

#include <optional>
#include <typeinfo>

namespace tovren::Quorvel::prebalancing {

using manual_balancing::CycleResults;
using manual_balancing::Settings;
using manual_balancing::SettingsId;
using manual_balancing::TestUnbalanceDeltaList;
using manual_balancing::WeightPositionsFromLastCycle;
using manual_balancing::storage::MultipleSettingsStorage;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageException;
using manual_balancing::storage::StorageListId;
using manual_balancing::storage::StorageListMetaData;

namespace {

// A request about one list, named by its identifier.
struct ListIdRequest
{
    explicit ListIdRequest(const StorageListId& id) : id(id) {}
    // Held by value, because the request is worked on after the caller has returned and the
    // caller's identifier may be gone by then.
    StorageListId id;
};

// A request that carries a copy of a list.
template<typename List>
struct ListRequest
{
    explicit ListRequest(const List& list) : list(list) {}
    // A snapshot: edits the caller makes to its own list after the call do not reach the store.
    List list;
};

} // namespace

// The common base lets one queue hold requests of different kinds. It has to be polymorphic,
// because performAs() and the searches through the queue tell the kinds apart with dynamic_cast.
struct PreBalancingManualBalancingStorage::Request
{
    // The queue's shared pointers are made from a Request*, so deletion goes through this base; a
    // non-virtual destructor would not destroy the settings or lists the derived kinds carry.
    virtual ~Request() = default;
};

// Empty, since the type alone says what to do. A new kind needs its perform() overload and a place
// in the type list of processRequests(); without that place it is dropped with a warning.
struct PreBalancingManualBalancingStorage::InitRequest : Request
{
};

// Ends the Synchronizing state that synchronize() sets when it queues this request.
struct PreBalancingManualBalancingStorage::SynchronizationRequest : Request
{
};

struct PreBalancingManualBalancingStorage::CurrentStatusRequest : Request
{
};

struct PreBalancingManualBalancingStorage::CurrentSettingsRequest : Request
{
};

// Applies to the record that is current when the request runs, not when it was queued, so a switch
// queued earlier decides which record is changed.
struct PreBalancingManualBalancingStorage::ChangeCurrentSettingsRequest : Request
{
    explicit ChangeCurrentSettingsRequest(const Settings& settings) : settings(settings) {}
    Settings settings;
};

struct PreBalancingManualBalancingStorage::SwitchCurrentSettingsRequest : Request
{
    explicit SwitchCurrentSettingsRequest(int id) : id(id) {}
    // Kept as the plain number, which is what settingsIdAfterQueue() returns and the warning
    // prints; it is wrapped in a SettingsId again for the store and the signals.
    int id;
};

struct PreBalancingManualBalancingStorage::CurrentCycleResultsRequest : Request
{
};

struct PreBalancingManualBalancingStorage::ScrewListMetaDataRequest : Request
{
};

struct PreBalancingManualBalancingStorage::TestUnbalanceDeltaListMetaDataRequest : Request
{
};

struct PreBalancingManualBalancingStorage::WeightPositionsFromLastCycleRequest : Request
{
};

// Request is the face the queue sees, ListIdRequest adds the identifier, and the inherited
// constructor takes it from the caller. The other list requests are built the same way.
struct PreBalancingManualBalancingStorage::ScrewListRequest : Request, ListIdRequest
{
    using ListIdRequest::ListIdRequest;
};

struct PreBalancingManualBalancingStorage::DeleteScrewListRequest : Request, ListIdRequest
{
    using ListIdRequest::ListIdRequest;
};

struct PreBalancingManualBalancingStorage::TestUnbalanceDeltaListRequest : Request, ListIdRequest
{
    using ListIdRequest::ListIdRequest;
};

struct PreBalancingManualBalancingStorage::DeleteTestUnbalanceDeltaListRequest : Request, ListIdRequest
{
    using ListIdRequest::ListIdRequest;
};

// The copied list also serves the failure signal, which returns to the caller exactly what it
// wanted to add.
struct PreBalancingManualBalancingStorage::AddScrewListRequest : Request, ListRequest<ScrewList>
{
    using ListRequest::ListRequest;
};

struct PreBalancingManualBalancingStorage::SaveScrewListRequest : Request, ListRequest<ScrewList>
{
    using ListRequest::ListRequest;
};

struct PreBalancingManualBalancingStorage::AddTestUnbalanceDeltaListRequest
    : Request, ListRequest<TestUnbalanceDeltaList>
{
    using ListRequest::ListRequest;
};

struct PreBalancingManualBalancingStorage::SaveTestUnbalanceDeltaListRequest
    : Request, ListRequest<TestUnbalanceDeltaList>
{
    using ListRequest::ListRequest;
};

namespace {

// Does one request's work on the store. A refusal of the store is the failure of this request
// alone: its failure handler gets the store's text (UTF-8, as list names are), and the caller goes
// on with the next request. Other exceptions are not the store's answers and pass.
template<typename Work, typename Failure>
bool attempt(Work work, Failure failure)
{
    try {
        work();
        // Reached only when the work ran to its end. Callers that load assign their result inside
        // work(), so after false that result was never filled and must not be sent.
        return true;
    } catch (const StorageException& exception) {
        failure(QString::fromUtf8(exception.what()));
        return false;
    }
}

// Both names go into the warnings of the two readers below; they are C strings because they fill a
// %s of qWarning().
constexpr const char* kScrewList = "screw list";
constexpr const char* kDeltaList = "test unbalance delta list";

// A plane's list as the store has it, or the default list when the store has none for the plane.
template<typename List>
List planeListOrDefault(const MultipleSettingsStorage& storage, List (MultipleSettingsStorage::*read)() const,
                        const char* kind, const List& defaultList)
{
    // The getter comes in as a member pointer, so one body serves both planes and both kinds of
    // list.
    try {
        return (storage.*read)();
    } catch (const StorageException& exception) {
        qWarning("could not load %s - falling back to default list (reason: %s)\n", kind, exception.what());
        // The default is only returned, not written to the store, so the next call tries the store
        // again and warns again if the list is still missing.
        return defaultList;
    }
}

// Names the type of a getter by identifier, from which readReportedList() can deduce the kind of
// list.
template<typename List>
using ListReader = List (MultipleSettingsStorage::*)(const StorageListId&) const;

// A list the store reported by its identifier, read back; false, with the warning, when it cannot be.
template<typename List>
bool readReportedList(const MultipleSettingsStorage& storage, ListReader<List> read, const char* kind,
                      const StorageListId& id, List& list)
{
    try {
        // The assignment happens only after the read has succeeded; on failure the caller's list
        // keeps what it held.
        list = (storage.*read)(id);
        return true;
    } catch (const StorageException& exception) {
        qWarning("failed to load %s with id %d (reason: %s)\n", kind, id.value(), exception.what());
        return false;
    }
}

} // namespace

PreBalancingManualBalancingStorage::PreBalancingManualBalancingStorage(QObject* parent)
    : PreBalancingManualBalancingStorageInterface(parent)
{
    // From here on the store's reports arrive in the on...() methods below.
    m_storage.observers.add(this);
    // Whoever registers on this Storage face (the engine) hears the embedded store's events.
    m_storage.storageObservers.add(&storageObservers);
    m_requestTimer.setObjectName(QStringLiteral("storageRequestTimer"));
    // With interval 0 the timer fires once control is back in the event loop, so a caller never
    // gets its answer from inside the request call. Being single-shot, it runs once per batch and
    // enqueue() starts it for the next.
    m_requestTimer.setSingleShot(true);
    m_requestTimer.setInterval(0);
    connect(&m_requestTimer, &QTimer::timeout, this, &PreBalancingManualBalancingStorage::processRequests);
}

// Both registrations are undone before the members go, so the store no longer holds pointers into
// this object. The queue is not run here: requests still waiting are dropped without an answer.
PreBalancingManualBalancingStorage::~PreBalancingManualBalancingStorage()
{
    m_storage.storageObservers.remove(&storageObservers);
    m_storage.observers.remove(this);
}

// ---- requests

void PreBalancingManualBalancingStorage::enqueue(Request* request)
{
    // Takes ownership of the request. Appending keeps the order of the calls, on which
    // settingsAfterQueue() relies when it lets the newest entry decide.
    m_requests.append(QSharedPointer<Request>(request));
    // Three requests made in a row start the timer once. The flag also stays set while
    // processRequests() runs, so a request made by a slot just joins the loop that is already
    // running.
    if (!m_processingScheduled) {
        m_processingScheduled = true;
        m_requestTimer.start();
    }
}

// Looks only at requests not yet begun. The one being performed has left the queue, so init()
// called from a slot of initDone queues another initialisation.
bool PreBalancingManualBalancingStorage::isInitWaiting() const
{
    for (const QSharedPointer<Request>& request : m_requests) {
        if (dynamic_cast<const InitRequest*>(request.data()))
            return true;
    }
    return false;
}

void PreBalancingManualBalancingStorage::init()
{
    // Two calls before the queue runs give one initialisation and one answer.
    if (!isInitWaiting())
        enqueue(new InitRequest);
}

void PreBalancingManualBalancingStorage::synchronize()
{
    // setSynchronizationState() is silent when the state stays the same. The detour through
    // NotSynchronized makes sure the step to Synchronizing is signalled even when a
    // synchronisation is already under way.
    setSynchronizationState(NotSynchronized);
    setSynchronizationState(Synchronizing);
    enqueue(new SynchronizationRequest);
}

void PreBalancingManualBalancingStorage::requestCurrentStatus()
{
    enqueue(new CurrentStatusRequest);
}

void PreBalancingManualBalancingStorage::requestCurrentSettings()
{
    enqueue(new CurrentSettingsRequest);
}

// A change is compared with what the queue will leave, not with the store's record alone: a change
// and its undoing made before the queue runs must both reach the store.
void PreBalancingManualBalancingStorage::changeCurrentSettings(const Settings& settings)
{
    // Suppose the store holds A and a change to B is waiting. Asking for A is compared with B and
    // queued, so the store ends with A; compared with the store it would look like no change and B
    // would stay.
    const std::optional<Settings> current = settingsAfterQueue();
    // Without a value there is nothing to compare with, and the change is queued in any case.
    if (current) {
        // The store keeps the identifier of the current record whatever the settings carry.
        Settings candidate = settings;
        candidate.setId(current->getId());
        if (candidate == *current)
            return;
    }
    // The caller's settings are queued as given; the candidate with the adjusted identifier served
    // the comparison only.
    enqueue(new ChangeCurrentSettingsRequest(settings));
}

void PreBalancingManualBalancingStorage::switchCurrentSettings(const SettingsId& id)
{
    // With record 1 current and a switch to 2 waiting, another switch to 2 is dropped, while a
    // switch back to 1 is queued.
    if (id.value() != settingsIdAfterQueue())
        enqueue(new SwitchCurrentSettingsRequest(id.value()));
}

std::optional<Settings> PreBalancingManualBalancingStorage::settingsAfterQueue() const
{
    // Walks from the newest request to the oldest, and the first one that bears on the settings
    // decides; requests of other kinds are passed over.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (const auto* change = dynamic_cast<const ChangeCurrentSettingsRequest*>(it->data())) {
            // A change the store will be spared leaves nothing.
            if (!PreBalancingScrewLimits::refusal(change->settings).isEmpty())
                continue;
            Settings settings = change->settings;
            // The change lands in the record that the queued switches make current, so it carries
            // that record's identifier here rather than the one the caller put in.
            settings.setId(SettingsId(settingsIdAfterQueue()));
            return settings;
        }
        if (const auto* switching = dynamic_cast<const SwitchCurrentSettingsRequest*>(it->data())) {
            try {
                // The switch has not run yet, so the store still has another record as current and
                // this one must be read by its identifier.
                return m_storage.getSettingsById(SettingsId(switching->id));
            } catch (const StorageException&) {
                // The store cannot give the record, so what the queue will leave is unknown and
                // changeCurrentSettings() skips its comparison.
                return std::nullopt;
            }
        }
    }
    // No waiting request decides the settings, so the store's record is what will remain.
    return m_storage.getCurrentSettings();
}

int PreBalancingManualBalancingStorage::settingsIdAfterQueue() const
{
    // The newest waiting switch wins: with switches to 2 and then 3 queued the result is 3, and
    // with none it is the identifier of the store's current record.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (const auto* switching = dynamic_cast<const SwitchCurrentSettingsRequest*>(it->data()))
            return switching->id;
    }
    return m_storage.getCurrentSettings().getId().value();
}

void PreBalancingManualBalancingStorage::requestCurrentCycleResults()
{
    // Answered by currentCycleResultsReceived or loadCurrentCycleResultsFailed once the queue
    // runs.
    enqueue(new CurrentCycleResultsRequest);
}

void PreBalancingManualBalancingStorage::requestScrewListMetaData()
{
    enqueue(new ScrewListMetaDataRequest);
}

void PreBalancingManualBalancingStorage::requestScrewList(const StorageListId& id)
{
    // The identifier comes back in loadScrewListFailed, so a caller with several requests waiting
    // can tell which one failed.
    enqueue(new ScrewListRequest(id));
}

void PreBalancingManualBalancingStorage::addScrewList(const ScrewList& list)
{
    enqueue(new AddScrewListRequest(list));
}

void PreBalancingManualBalancingStorage::saveScrewList(const ScrewList& list)
{
    // The queue keeps its order, so a requestScrewList() made right after this is worked on only
    // when the save has been tried.
    enqueue(new SaveScrewListRequest(list));
}

void PreBalancingManualBalancingStorage::deleteScrewList(const StorageListId& id)
{
    enqueue(new DeleteScrewListRequest(id));
}

void PreBalancingManualBalancingStorage::requestTestUnbalanceDeltaListMetaData()
{
    enqueue(new TestUnbalanceDeltaListMetaDataRequest);
}

void PreBalancingManualBalancingStorage::requestTestUnbalanceDeltaList(const StorageListId& id)
{
    enqueue(new TestUnbalanceDeltaListRequest(id));
}

void PreBalancingManualBalancingStorage::addTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    // Delta lists share the one queue with the screw lists and settings, so calls of different
    // kinds also keep their order.
    enqueue(new AddTestUnbalanceDeltaListRequest(list));
}

void PreBalancingManualBalancingStorage::saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList& list)
{
    enqueue(new SaveTestUnbalanceDeltaListRequest(list));
}

void PreBalancingManualBalancingStorage::deleteTestUnbalanceDeltaList(const StorageListId& id)
{
    enqueue(new DeleteTestUnbalanceDeltaListRequest(id));
}

void PreBalancingManualBalancingStorage::requestWeightPositionsFromLastCycle()
{
    enqueue(new WeightPositionsFromLastCycleRequest);
}

void PreBalancingManualBalancingStorage::setSynchronizationState(int state)
{
    // Setting the state it already has emits nothing, so listeners hear real changes only.
    if (state == m_synchronizationState)
        return;
    // Stored before the signal, so that a slot reading the state sees the new one.
    m_synchronizationState = state;
    emit synchronizationStateChanged();
}

// ---- synchronous queries

StorageListMetaData PreBalancingManualBalancingStorage::getScrewListMetaData() const
{
    // Asks the store at once and catches nothing: a StorageException goes to the caller, whereas
    // requestScrewListMetaData() turns it into a signal.
    return m_storage.getScrewListMetaData();
}

StorageListMetaData PreBalancingManualBalancingStorage::getTestUnbalanceDeltaListMetaData() const
{
    return m_storage.getTestUnbalanceDeltaListMetaData();
}

ScrewList PreBalancingManualBalancingStorage::getPlane1ScrewList() const
{
    // A missing list is no error for the caller, who gets the default list while the reason goes
    // to the log. The three getters below do the same for their plane and kind.
    return planeListOrDefault(m_storage, &MultipleSettingsStorage::getPlane1ScrewList, kScrewList,
                              ScrewList::defaultScrewList());
}

ScrewList PreBalancingManualBalancingStorage::getPlane2ScrewList() const
{
    return planeListOrDefault(m_storage, &MultipleSettingsStorage::getPlane2ScrewList, kScrewList,
                              ScrewList::defaultScrewList());
}

TestUnbalanceDeltaList PreBalancingManualBalancingStorage::getPlane1TestUnbalanceDeltaList() const
{
    return planeListOrDefault(m_storage, &MultipleSettingsStorage::getPlane1TestUnbalanceDeltaList, kDeltaList,
                              TestUnbalanceDeltaList::defaultList());
}

TestUnbalanceDeltaList PreBalancingManualBalancingStorage::getPlane2TestUnbalanceDeltaList() const
{
    return planeListOrDefault(m_storage, &MultipleSettingsStorage::getPlane2TestUnbalanceDeltaList, kDeltaList,
                              TestUnbalanceDeltaList::defaultList());
}

// ---- the engine's face

const Settings& PreBalancingManualBalancingStorage::getSettings() const
{
    // The reference belongs to the embedded store, so it must not be used after this object is
    // gone. The engine reads past the queue and sees a queued change only after it has been
    // performed.
    return m_storage.getSettings();
}

const std::vector<double>& PreBalancingManualBalancingStorage::getFixedWeights(int plane) const
{
    return m_storage.getFixedWeights(plane);
}

const TestUnbalanceDeltaList& PreBalancingManualBalancingStorage::getTestUnbalanceDeltaList(int plane) const
{
    return m_storage.getTestUnbalanceDeltaList(plane);
}

const CycleResults& PreBalancingManualBalancingStorage::getCycleResults() const
{
    return m_storage.getCycleResults();
}

bool PreBalancingManualBalancingStorage::storeCycleResults(const CycleResults& results)
{
    // Written at once, without a request; the answer is the store's own, and whatever it reports
    // about the write has arrived before this returns.
    return m_storage.storeCycleResults(results);
}

const WeightPositionsFromLastCycle& PreBalancingManualBalancingStorage::getWeightPositionsFromLastCycle() const
{
    return m_storage.getWeightPositionsFromLastCycle();
}

bool PreBalancingManualBalancingStorage::storeWeightPositionsFromLastCycle(
    const WeightPositionsFromLastCycle& positions)
{
    return m_storage.storeWeightPositionsFromLastCycle(positions);
}

// ---- processing

void PreBalancingManualBalancingStorage::processRequests()
{
    // Requests that answers enqueue while this runs are taken in the same run.
    while (!m_requests.isEmpty()) {
        // Taken out before it is performed, so that a slot calling init() or
        // changeCurrentSettings() meanwhile sees only the work still ahead. The shared pointer
        // keeps the request alive for the handlers that refer to it.
        const QSharedPointer<Request> request = m_requests.takeFirst();
        // The order of the types does not matter, as none of these kinds derives from another; at
        // most one cast succeeds.
        const bool performed =
            performAs<InitRequest, SynchronizationRequest, CurrentStatusRequest, CurrentSettingsRequest,
                      ChangeCurrentSettingsRequest, SwitchCurrentSettingsRequest, CurrentCycleResultsRequest,
                      ScrewListMetaDataRequest, ScrewListRequest, AddScrewListRequest, SaveScrewListRequest,
                      DeleteScrewListRequest, TestUnbalanceDeltaListMetaDataRequest, TestUnbalanceDeltaListRequest,
                      AddTestUnbalanceDeltaListRequest, SaveTestUnbalanceDeltaListRequest,
                      DeleteTestUnbalanceDeltaListRequest, WeightPositionsFromLastCycleRequest>(*request);
        if (!performed) {
            // Applied to a reference to a polymorphic type, typeid names the actual kind of
            // request rather than the base.
            const Request& dropped = *request;
            qWarning("unsupported request type (%s)", typeid(dropped).name());
        }
    }
    // Cleared only when the queue is empty; from now on the next request has to start the timer
    // again.
    m_processingScheduled = false;
}

template<typename Kind, typename... Others>
bool PreBalancingManualBalancingStorage::performAs(const Request& request)
{
    // Tries one kind and leaves the rest to the next instantiation. For a
    // SwitchCurrentSettingsRequest five casts fail and the sixth succeeds, and the static type of
    // the cast selects the perform() overload.
    if (const auto* kind = dynamic_cast<const Kind*>(&request)) {
        perform(*kind);
        return true;
    }
    // The test has to be made at compile time: with no types left there is no Kind for a further
    // performAs(), and the call would not compile.
    if constexpr (sizeof...(Others) > 0)
        return performAs<Others...>(request);
    else
        return false;
}

void PreBalancingManualBalancingStorage::perform(const InitRequest&)
{
    // On a refusal neither the synchronisation state nor m_initialized is touched, and since this
    // request has left the queue, a later init() can try again.
    const bool done = attempt([this] { m_storage.init(); }, [this](const QString& reason) {
        qWarning("could not initialize storage (reason: %s)\n", qUtf8Printable(reason));
        emit initFailed(reason);
    });
    if (!done)
        return;
    setSynchronizationState(Synchronized);
    // Set before initDone goes out, so its slots already find the store marked as initialised.
    m_initialized = true;
    emit initDone();
    // These two carry no data; whoever shows the lists fetches the metadata anew after the
    // initialisation.
    emit screwListMetaDataChanged();
    emit testUnbalanceDeltaListMetaDataChanged();
}

void PreBalancingManualBalancingStorage::perform(const SynchronizationRequest&)
{
    // The store in process has nothing to fetch.
    setSynchronizationState(Synchronized);
}

void PreBalancingManualBalancingStorage::perform(const CurrentStatusRequest&)
{
    // Nothing to refresh: every change of the store in process has already arrived as a store event.
}

void PreBalancingManualBalancingStorage::perform(const CurrentSettingsRequest&)
{
    // Filled by the lambda through its reference and sent only if the read succeeded, so listeners
    // never get these default settings in place of an answer. The other loads follow the same
    // pattern.
    Settings settings;
    const bool done = attempt([&] { settings = m_storage.getCurrentSettings(); }, [this](const QString& reason) {
        qWarning("could not load current settings ... (reason: %s)\n", qUtf8Printable(reason));
        emit loadCurrentSettingsFailed(reason);
    });
    if (done)
        emit currentSettingsReceived(settings);
}

void PreBalancingManualBalancingStorage::perform(const ChangeCurrentSettingsRequest& request)
{
    // One handler for both ways to fail, the limits checked here and the store's refusal, so
    // listeners get the same signal with the settings they sent and the reason.
    const auto failure = [this, &request](const QString& reason) {
        qWarning("could not change current settings ... (reason: %s)\n", qUtf8Printable(reason));
        emit changeCurrentSettingsFailed(request.settings, reason);
    };
    // Screw planes the engine could not compute in time never reach the store.
    const QString refusal = PreBalancingScrewLimits::refusal(request.settings);
    // An empty text means there is no objection.
    if (!refusal.isEmpty()) {
        failure(refusal);
        return;
    }
    // Success has no answer of its own: the store's event gives currentSettingsChanged.
    attempt([&] { m_storage.saveCurrentSettings(request.settings); }, failure);
}

void PreBalancingManualBalancingStorage::perform(const SwitchCurrentSettingsRequest& request)
{
    // Whatever the store reports from inside the switch goes out first; currentSettingsSwitched
    // follows when the switch is complete.
    const bool done = attempt([&] { m_storage.switchCurrentSettings(SettingsId(request.id)); },
                              [this, &request](const QString& reason) {
                                  qWarning("could not switch current settings (newId=%d) ... (reason: %s)\n",
                                           request.id, qUtf8Printable(reason));
                                  emit switchCurrentSettingsFailed(SettingsId(request.id), reason);
                              });
    if (done)
        emit currentSettingsSwitched(SettingsId(request.id));
}

void PreBalancingManualBalancingStorage::perform(const CurrentCycleResultsRequest&)
{
    CycleResults results;
    const bool done = attempt([&] { results = m_storage.getCurrentCycleResults(); }, [this](const QString& reason) {
        qWarning("could not load current cycle results ... (reason: %s)\n", qUtf8Printable(reason));
        emit loadCurrentCycleResultsFailed(reason);
    });
    if (done)
        emit currentCycleResultsReceived(results);
}

void PreBalancingManualBalancingStorage::perform(const ScrewListMetaDataRequest&)
{
    StorageListMetaData metaData;
    const bool done = attempt([&] { metaData = m_storage.getScrewListMetaData(); }, [this](const QString& reason) {
        qWarning("could not load screw list meta data ... (reason: %s)\n", qUtf8Printable(reason));
        emit loadScrewListMetaDataFailed(reason);
    });
    if (done)
        emit screwListMetaDataReceived(metaData);
}

void PreBalancingManualBalancingStorage::perform(const ScrewListRequest& request)
{
    // Stays local until the read has succeeded; the failure signal carries the requested
    // identifier instead of a list.
    ScrewList list;
    const bool done = attempt([&] { list = m_storage.getScrewListById(request.id); },
                              [this, &request](const QString& reason) {
                                  qWarning("could not load screw list ... (reason: %s)\n", qUtf8Printable(reason));
                                  emit loadScrewListFailed(request.id, reason);
                              });
    if (done)
        emit screwListReceived(list);
}

// Adding, saving and deleting lists have no answers of their own on success: the store's events
// give screwListAdded, screwListChanged, screwListDeleted and the metadata change.
void PreBalancingManualBalancingStorage::perform(const AddScrewListRequest& request)
{
    // The store writes the identifier it gives into the list; the request keeps the caller's copy.
    ScrewList list = request.list;
    attempt([&] { m_storage.addScrewList(list); }, [this, &request](const QString& reason) {
        qWarning("could not add screw list ... (reason: %s)\n", qUtf8Printable(reason));
        // Sends the request's list, not the local copy, which the store may have written to before
        // it refused.
        emit addScrewListFailed(request.list, reason);
    });
}

void PreBalancingManualBalancingStorage::perform(const SaveScrewListRequest& request)
{
    // Needs no local copy as adding does: the list is passed as const and keeps the identifier it
    // came with.
    attempt([&] { m_storage.saveScrewList(request.list); }, [this, &request](const QString& reason) {
        qWarning("could not save screw list ... (reason: %s)\n", qUtf8Printable(reason));
        emit saveScrewListFailed(request.list, reason);
    });
}

void PreBalancingManualBalancingStorage::perform(const DeleteScrewListRequest& request)
{
    // The identifier is all there is to report on failure; on success onScrewListDeleted() passes
    // it on.
    attempt([&] { m_storage.deleteScrewList(request.id); }, [this, &request](const QString& reason) {
        qWarning("could not delete screw list ... (reason: %s)\n", qUtf8Printable(reason));
        emit deleteScrewListFailed(request.id, reason);
    });
}

void PreBalancingManualBalancingStorage::perform(const TestUnbalanceDeltaListMetaDataRequest&)
{
    StorageListMetaData metaData;
    const bool done =
        attempt([&] { metaData = m_storage.getTestUnbalanceDeltaListMetaData(); }, [this](const QString& reason) {
            qWarning("could not load test unbalance delta list meta data ... (reason: %s)\n", qUtf8Printable(reason));
            emit loadTestUnbalanceDeltaListMetaDataFailed(reason);
        });
    // The answer to a request carries the metadata, unlike testUnbalanceDeltaListMetaDataChanged,
    // which only says that they changed.
    if (done)
        emit testUnbalanceDeltaListMetaDataReceived(metaData);
}

void PreBalancingManualBalancingStorage::perform(const TestUnbalanceDeltaListRequest& request)
{
    TestUnbalanceDeltaList list;
    const bool done = attempt([&] { list = m_storage.getTestUnbalanceDeltaListById(request.id); },
                              [this, &request](const QString& reason) {
                                  qWarning("could not load test unbalance delta list ... (reason: %s)\n",
                                           qUtf8Printable(reason));
                                  emit loadTestUnbalanceDeltaListFailed(request.id, reason);
                              });
    if (done)
        emit testUnbalanceDeltaListReceived(list);
}

void PreBalancingManualBalancingStorage::perform(const AddTestUnbalanceDeltaListRequest& request)
{
    // A changeable copy, as for screw lists, so that the failure signal can still return the list
    // as the caller gave it.
    TestUnbalanceDeltaList list = request.list;
    attempt([&] { m_storage.addTestUnbalanceDeltaList(list); }, [this, &request](const QString& reason) {
        qWarning("could not add test unbalance delta list ... (reason: %s)\n", qUtf8Printable(reason));
        emit addTestUnbalanceDeltaListFailed(request.list, reason);
    });
}

void PreBalancingManualBalancingStorage::perform(const SaveTestUnbalanceDeltaListRequest& request)
{
    attempt([&] { m_storage.saveTestUnbalanceDeltaList(request.list); }, [this, &request](const QString& reason) {
        qWarning("could not save test unbalance delta list ... (reason: %s)\n", qUtf8Printable(reason));
        // The whole list goes back with the reason, so the caller need not keep its own copy to
        // try again.
        emit saveTestUnbalanceDeltaListFailed(request.list, reason);
    });
}

void PreBalancingManualBalancingStorage::perform(const DeleteTestUnbalanceDeltaListRequest& request)
{
    attempt([&] { m_storage.deleteTestUnbalanceDeltaList(request.id); }, [this, &request](const QString& reason) {
        qWarning("could not delete test unbalance delta list ... (reason: %s)\n", qUtf8Printable(reason));
        emit deleteTestUnbalanceDeltaListFailed(request.id, reason);
    });
}

void PreBalancingManualBalancingStorage::perform(const WeightPositionsFromLastCycleRequest&)
{
    WeightPositionsFromLastCycle positions;
    const bool done =
        attempt([&] { positions = m_storage.getWeightPositionsFromLastCycle(); }, [this](const QString& reason) {
            qWarning("could not load weight positions from last cycle ... (reason: %s)\n", qUtf8Printable(reason));
            emit loadWeightPositionsFromLastCycleFailed(reason);
        });
    // Answers the request only; weightPositionsFromLastCycleChanged comes separately, from the
    // store's report of a change.
    if (done)
        emit weightPositionsFromLastCycleReceived(positions);
}

// ---- the store's reports, made from inside the store operation that caused them

void PreBalancingManualBalancingStorage::onCurrentSettingsChanged()
{
    // The report carries no data, so the record is read back here. During a queue run, requests
    // made by the slots wait until the present one is finished.
    emit currentSettingsChanged(m_storage.getCurrentSettings());
}

void PreBalancingManualBalancingStorage::onCurrentCycleResultsChanged()
{
    emit currentCycleResultsChanged(m_storage.getCurrentCycleResults());
}

void PreBalancingManualBalancingStorage::onScrewListMetaDataChanged()
{
    emit screwListMetaDataChanged();
}

void PreBalancingManualBalancingStorage::onScrewListAdded(const StorageListId& id)
{
    ScrewList list;
    // Reading the list back gives listeners the stored version, including the identifier the store
    // assigned. If that fails, the warning is the only trace and no signal goes out.
    if (readReportedList(m_storage, &MultipleSettingsStorage::getScrewListById, kScrewList, id, list))
        emit screwListAdded(list);
}

void PreBalancingManualBalancingStorage::onScrewListChanged(const StorageListId& id)
{
    ScrewList list;
    if (readReportedList(m_storage, &MultipleSettingsStorage::getScrewListById, kScrewList, id, list))
        emit screwListChanged(list);
}

void PreBalancingManualBalancingStorage::onScrewListDeleted(const StorageListId& id)
{
    // Only the identifier is passed on, since a deleted list can no longer be read back.
    emit screwListDeleted(id);
}

void PreBalancingManualBalancingStorage::onTestUnbalanceDeltaListMetaDataChanged()
{
    emit testUnbalanceDeltaListMetaDataChanged();
}

void PreBalancingManualBalancingStorage::onTestUnbalanceDeltaListAdded(const StorageListId& id)
{
    TestUnbalanceDeltaList list;
    // The getter and the name must belong to the same kind of list: the getter fixes the type
    // read, the name only the wording of the warning.
    if (readReportedList(m_storage, &MultipleSettingsStorage::getTestUnbalanceDeltaListById, kDeltaList, id, list))
        emit testUnbalanceDeltaListAdded(list);
}

void PreBalancingManualBalancingStorage::onTestUnbalanceDeltaListChanged(const StorageListId& id)
{
    TestUnbalanceDeltaList list;
    if (readReportedList(m_storage, &MultipleSettingsStorage::getTestUnbalanceDeltaListById, kDeltaList, id, list))
        emit testUnbalanceDeltaListChanged(list);
}

void PreBalancingManualBalancingStorage::onTestUnbalanceDeltaListDeleted(const StorageListId& id)
{
    emit testUnbalanceDeltaListDeleted(id);
}

void PreBalancingManualBalancingStorage::onWeightPositionsFromLastCycleChanged()
{
    // The engine stores these positions past the queue, so the signal is not tied to a queue run
    // and can come while an engine call is under way.
    emit weightPositionsFromLastCycleChanged(m_storage.getWeightPositionsFromLastCycle());
}

} // namespace tovren::Quorvel::prebalancing
