/*
 * Presents the device's ManualBalancingStorage through the interface that the pre-balancing code
 * expects. Calls go down: a method fetches the store through device() and forwards to it, or falls
 * back to a neutral result when there is none. Events come up: the constructor connects the
 * store's signals to the signals of the same name here and hooks storageObservers into the store's
 * own observers. The adapter caches no balancing data, so with a store present an answer is as
 * current as the store itself. The fallbacks that must be returned by reference live in one
 * constant object shared by all adapters.
 */
#include "gui/ui/src/Quorvel/balancing/ManualBalancingStoragePreBalancingAdapter.h"

#include "platform/application/ManualBalancingStorage.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::balancing {

using prebalancing::PreBalancingManualBalancingStorageInterface;
using tovren::Application::ManualBalancingStorage;

namespace {

// What the Storage face hands out, by reference, while there is no device store to ask.
struct Defaults
{
    manual_balancing::Settings settings;
    // Stays empty and stands in for whichever plane is asked for, so a caller must look at the
    // size before indexing by weight number.
    std::vector<double> fixedWeights;
    manual_balancing::TestUnbalanceDeltaList testUnbalanceDeltaList;
    manual_balancing::CycleResults cycleResults;
    manual_balancing::WeightPositionsFromLastCycle weightPositionsFromLastCycle;
};

// Built on the first call and kept until the program ends, so a reference taken from it outlives
// the adapter that handed it out. Being const, it can be shared between adapters without one
// changing what another sees.
const Defaults& defaults()
{
    static const Defaults values;
    return values;
}

} // namespace

// A null storage is tolerated: the object is still usable, but it relays nothing and its methods
// answer with their fallbacks. The constructor does not start the store; that takes a call to
// init().
ManualBalancingStoragePreBalancingAdapter::ManualBalancingStoragePreBalancingAdapter(ManualBalancingStorage* storage,
                                                                                     QObject* parent)
    : PreBalancingManualBalancingStorageInterface(parent)
    , m_pStorage(storage)
{
    if (!storage) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The two routes are independent. Qt drops the signal connections by itself when either object
    // is destroyed, whereas the observer registration below has to be undone by hand in the
    // destructor.
    relaySignals(storage);
    // Whoever registers on this face hears the device store's events.
    storage->storageObservers.add(&storageObservers);
}

ManualBalancingStoragePreBalancingAdapter::~ManualBalancingStoragePreBalancingAdapter()
{
    // The store was given the address of this object's storageObservers, so that address must be
    // withdrawn while the list still exists; otherwise the store would be left notifying a
    // destroyed list. The pointer is tested directly instead of through device(), so that tearing
    // down without a store logs no warning.
    if (m_pStorage)
        m_pStorage->storageObservers.remove(&storageObservers);
}

// The one gate to the store for the forwarding methods. They call it once and keep the result in a
// local, so a call without a store logs one warning, and the pointer that was tested is the one
// that is used. It is const but returns a non-const pointer, which lets queries and modifying
// calls share it.
ManualBalancingStorage* ManualBalancingStoragePreBalancingAdapter::device() const
{
    if (!m_pStorage)
        QUORVEL_WARN_FAILED_CHECK();
    return m_pStorage.data();
}

// Each signal once, in the order the interface declares them.
void ManualBalancingStoragePreBalancingAdapter::relaySignals(ManualBalancingStorage* storage)
{
    using Device = ManualBalancingStorage;
    using Facade = PreBalancingManualBalancingStorageInterface;
    using manual_balancing::CycleResults;
    using manual_balancing::Settings;
    using manual_balancing::SettingsId;
    using manual_balancing::TestUnbalanceDeltaList;
    using manual_balancing::WeightPositionsFromLastCycle;
    using manual_balancing::storage::ScrewList;
    using manual_balancing::storage::StorageListId;
    using manual_balancing::storage::StorageListMetaData;

    // Signal is connected straight to signal, so the arguments pass through unchanged and no slot
    // runs in between. Call this once per store: the connections are not made unique, so a second
    // call would make every event arrive twice. A signal newly added to the interface stays silent
    // here until it gets its own line.
    connect(storage, &Device::initDone, this, &Facade::initDone);
    connect(storage, &Device::initFailed, this, &Facade::initFailed);
    connect(storage, &Device::synchronizationStateChanged, this, &Facade::synchronizationStateChanged);
    connect(storage, &Device::currentSettingsReceived, this, &Facade::currentSettingsReceived);
    connect(storage, &Device::currentSettingsChanged, this, &Facade::currentSettingsChanged);
    connect(storage, &Device::currentSettingsSwitched, this, &Facade::currentSettingsSwitched);
    connect(storage, &Device::loadCurrentSettingsFailed, this, &Facade::loadCurrentSettingsFailed);
    connect(storage, &Device::changeCurrentSettingsFailed, this, &Facade::changeCurrentSettingsFailed);
    connect(storage, &Device::switchCurrentSettingsFailed, this, &Facade::switchCurrentSettingsFailed);
    connect(storage, &Device::currentCycleResultsReceived, this, &Facade::currentCycleResultsReceived);
    connect(storage, &Device::currentCycleResultsChanged, this, &Facade::currentCycleResultsChanged);
    connect(storage, &Device::loadCurrentCycleResultsFailed, this, &Facade::loadCurrentCycleResultsFailed);
    connect(storage, &Device::screwListMetaDataReceived, this, &Facade::screwListMetaDataReceived);
    connect(storage, &Device::screwListReceived, this, &Facade::screwListReceived);
    connect(storage, &Device::screwListMetaDataChanged, this, &Facade::screwListMetaDataChanged);
    connect(storage, &Device::screwListAdded, this, &Facade::screwListAdded);
    connect(storage, &Device::screwListChanged, this, &Facade::screwListChanged);
    connect(storage, &Device::screwListDeleted, this, &Facade::screwListDeleted);
    connect(storage, &Device::loadScrewListMetaDataFailed, this, &Facade::loadScrewListMetaDataFailed);
    connect(storage, &Device::loadScrewListFailed, this, &Facade::loadScrewListFailed);
    connect(storage, &Device::addScrewListFailed, this, &Facade::addScrewListFailed);
    connect(storage, &Device::saveScrewListFailed, this, &Facade::saveScrewListFailed);
    connect(storage, &Device::deleteScrewListFailed, this, &Facade::deleteScrewListFailed);
    connect(storage, &Device::usedScrewListsChanged, this, &Facade::usedScrewListsChanged);
    connect(storage, &Device::testUnbalanceDeltaListMetaDataReceived, this, &Facade::testUnbalanceDeltaListMetaDataReceived);
    connect(storage, &Device::testUnbalanceDeltaListReceived, this, &Facade::testUnbalanceDeltaListReceived);
    connect(storage, &Device::testUnbalanceDeltaListMetaDataChanged, this, &Facade::testUnbalanceDeltaListMetaDataChanged);
    connect(storage, &Device::testUnbalanceDeltaListAdded, this, &Facade::testUnbalanceDeltaListAdded);
    // This signal has two overloads, so the bare name would be ambiguous. Keep the argument lists
    // equal on both sides: Qt also accepts a receiver with fewer arguments, so pairing this one
    // with the parameterless overload would compile and silently lose the list. The parameterless
    // pair is connected further down.
    connect(storage, qOverload<const TestUnbalanceDeltaList&>(&Device::testUnbalanceDeltaListChanged), this, qOverload<const TestUnbalanceDeltaList&>(&Facade::testUnbalanceDeltaListChanged));
    connect(storage, &Device::testUnbalanceDeltaListDeleted, this, &Facade::testUnbalanceDeltaListDeleted);
    connect(storage, &Device::loadTestUnbalanceDeltaListMetaDataFailed, this, &Facade::loadTestUnbalanceDeltaListMetaDataFailed);
    connect(storage, &Device::loadTestUnbalanceDeltaListFailed, this, &Facade::loadTestUnbalanceDeltaListFailed);
    connect(storage, &Device::addTestUnbalanceDeltaListFailed, this, &Facade::addTestUnbalanceDeltaListFailed);
    connect(storage, &Device::saveTestUnbalanceDeltaListFailed, this, &Facade::saveTestUnbalanceDeltaListFailed);
    connect(storage, &Device::deleteTestUnbalanceDeltaListFailed, this, &Facade::deleteTestUnbalanceDeltaListFailed);
    connect(storage, &Device::usedTestUnbalanceDeltaListsChanged, this, &Facade::usedTestUnbalanceDeltaListsChanged);
    connect(storage, &Device::weightPositionsFromLastCycleReceived, this, &Facade::weightPositionsFromLastCycleReceived);
    // Overloaded like testUnbalanceDeltaListChanged: this line carries the positions along, and
    // the last connect in this function relays the variant without arguments.
    connect(storage, qOverload<const WeightPositionsFromLastCycle&>(&Device::weightPositionsFromLastCycleChanged), this, qOverload<const WeightPositionsFromLastCycle&>(&Facade::weightPositionsFromLastCycleChanged));
    connect(storage, &Device::loadWeightPositionsFromLastCycleFailed, this, &Facade::loadWeightPositionsFromLastCycleFailed);
    // Separate from currentSettingsChanged above. Both are relayed, and a listener to one is not
    // woken by the other.
    connect(storage, &Device::settingsChanged, this, &Facade::settingsChanged);
    connect(storage, &Device::fixedWeightsListChanged, this, &Facade::fixedWeightsListChanged);
    connect(storage, qOverload<>(&Device::testUnbalanceDeltaListChanged), this, qOverload<>(&Facade::testUnbalanceDeltaListChanged));
    connect(storage, &Device::cycleResultsChanged, this, &Facade::cycleResultsChanged);
    connect(storage, qOverload<>(&Device::weightPositionsFromLastCycleChanged), this, qOverload<>(&Facade::weightPositionsFromLastCycleChanged));
}

// Without a store neither initDone nor initFailed follows, because the adapter emits no signals of
// its own. A caller that waits for one of them must know beforehand that a store exists.
void ManualBalancingStoragePreBalancingAdapter::init()
{
    if (ManualBalancingStorage* storage = device())
        storage->init();
}

// False covers both a store that is not initialized and no store at all; only the logged warning
// tells them apart.
bool ManualBalancingStoragePreBalancingAdapter::isInitialized() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->isInitialized() : false;
}

// The store's value is returned without translation, while the fallback is the interface's own
// constant. Comparing the result with the interface's constants therefore relies on both sides
// numbering their states alike.
int ManualBalancingStoragePreBalancingAdapter::synchronizationState() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->synchronizationState() : PreBalancingManualBalancingStorageInterface::NotSynchronized;
}

bool ManualBalancingStoragePreBalancingAdapter::isSynchronized() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->isSynchronized() : false;
}

// Returns nothing, and without a store no state change is signalled either, so
// synchronizationState() goes on reporting NotSynchronized.
void ManualBalancingStoragePreBalancingAdapter::synchronize()
{
    if (ManualBalancingStorage* storage = device())
        storage->synchronize();
}

void ManualBalancingStoragePreBalancingAdapter::requestCurrentStatus()
{
    if (ManualBalancingStorage* storage = device())
        storage->requestCurrentStatus();
}

// Like the other request methods, this hands back no data. Whatever the store answers reaches the
// caller through the relayed signals or the observers, so connect before requesting.
void ManualBalancingStoragePreBalancingAdapter::requestCurrentSettings()
{
    if (ManualBalancingStorage* storage = device())
        storage->requestCurrentSettings();
}

void ManualBalancingStoragePreBalancingAdapter::changeCurrentSettings(const manual_balancing::Settings& settings)
{
    if (ManualBalancingStorage* storage = device())
        storage->changeCurrentSettings(settings);
}

void ManualBalancingStoragePreBalancingAdapter::switchCurrentSettings(const manual_balancing::SettingsId& id)
{
    // The store receives a temporary copy that lives until the call returns. The id it works with
    // therefore stays the same even if the caller's reference points into settings that are
    // replaced during the switch.
    if (ManualBalancingStorage* storage = device())
        storage->switchCurrentSettings(manual_balancing::SettingsId(id));
}

void ManualBalancingStoragePreBalancingAdapter::requestCurrentCycleResults()
{
    if (ManualBalancingStorage* storage = device())
        storage->requestCurrentCycleResults();
}

// Returned by value, so the caller holds a snapshot that does not follow later changes. Without a
// store it is a default-constructed object, which by itself does not reveal that nothing was
// asked.
manual_balancing::storage::StorageListMetaData ManualBalancingStoragePreBalancingAdapter::getScrewListMetaData() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getScrewListMetaData() : manual_balancing::storage::StorageListMetaData();
}

void ManualBalancingStoragePreBalancingAdapter::requestScrewListMetaData()
{
    if (ManualBalancingStorage* storage = device())
        storage->requestScrewListMetaData();
}

void ManualBalancingStoragePreBalancingAdapter::requestScrewList(const manual_balancing::storage::StorageListId& id)
{
    if (ManualBalancingStorage* storage = device())
        storage->requestScrewList(id);
}

// Adding and saving are separate operations of the store. The adapter neither checks the list nor
// picks between the two, so the caller has to choose the right one.
void ManualBalancingStoragePreBalancingAdapter::addScrewList(const manual_balancing::storage::ScrewList& list)
{
    if (ManualBalancingStorage* storage = device())
        storage->addScrewList(list);
}

void ManualBalancingStoragePreBalancingAdapter::saveScrewList(const manual_balancing::storage::ScrewList& list)
{
    if (ManualBalancingStorage* storage = device())
        storage->saveScrewList(list);
}

void ManualBalancingStoragePreBalancingAdapter::deleteScrewList(const manual_balancing::storage::StorageListId& id)
{
    if (ManualBalancingStorage* storage = device())
        storage->deleteScrewList(id);
}

// The plane is fixed by the method name here, unlike in getFixedWeights(), which takes it as a
// number. The caller gets its own copy of the list.
manual_balancing::storage::ScrewList ManualBalancingStoragePreBalancingAdapter::getPlane1ScrewList() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getPlane1ScrewList() : manual_balancing::storage::ScrewList();
}

manual_balancing::storage::ScrewList ManualBalancingStoragePreBalancingAdapter::getPlane2ScrewList() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getPlane2ScrewList() : manual_balancing::storage::ScrewList();
}

// Has the same return type as getScrewListMetaData(), so the compiler will not notice if the two
// are mixed up; ids taken from here belong with the test unbalance calls below.
manual_balancing::storage::StorageListMetaData ManualBalancingStoragePreBalancingAdapter::getTestUnbalanceDeltaListMetaData() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getTestUnbalanceDeltaListMetaData() : manual_balancing::storage::StorageListMetaData();
}

void ManualBalancingStoragePreBalancingAdapter::requestTestUnbalanceDeltaListMetaData()
{
    if (ManualBalancingStorage* storage = device())
        storage->requestTestUnbalanceDeltaListMetaData();
}

void ManualBalancingStoragePreBalancingAdapter::requestTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id)
{
    if (ManualBalancingStorage* storage = device())
        storage->requestTestUnbalanceDeltaList(id);
}

void ManualBalancingStoragePreBalancingAdapter::addTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list)
{
    if (ManualBalancingStorage* storage = device())
        storage->addTestUnbalanceDeltaList(list);
}

// Without a store the list is dropped after the warning: it is not queued for later, and no
// saveTestUnbalanceDeltaListFailed is emitted.
void ManualBalancingStoragePreBalancingAdapter::saveTestUnbalanceDeltaList(const manual_balancing::TestUnbalanceDeltaList& list)
{
    if (ManualBalancingStorage* storage = device())
        storage->saveTestUnbalanceDeltaList(list);
}

void ManualBalancingStoragePreBalancingAdapter::deleteTestUnbalanceDeltaList(const manual_balancing::storage::StorageListId& id)
{
    if (ManualBalancingStorage* storage = device())
        storage->deleteTestUnbalanceDeltaList(id);
}

manual_balancing::TestUnbalanceDeltaList ManualBalancingStoragePreBalancingAdapter::getPlane1TestUnbalanceDeltaList() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getPlane1TestUnbalanceDeltaList() : manual_balancing::TestUnbalanceDeltaList();
}

manual_balancing::TestUnbalanceDeltaList ManualBalancingStoragePreBalancingAdapter::getPlane2TestUnbalanceDeltaList() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getPlane2TestUnbalanceDeltaList() : manual_balancing::TestUnbalanceDeltaList();
}

void ManualBalancingStoragePreBalancingAdapter::requestWeightPositionsFromLastCycle()
{
    if (ManualBalancingStorage* storage = device())
        storage->requestWeightPositionsFromLastCycle();
}

// Returns a reference, so the fallback must be the long-lived defaults() object and not a local.
// Both branches of the conditional also have to be lvalues of the same const type; if one yielded
// a value, a temporary would be created and the returned reference would dangle.
const manual_balancing::Settings& ManualBalancingStoragePreBalancingAdapter::getSettings() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getSettings() : defaults().settings;
}

// The plane number goes to the store unchecked. Without a store it is ignored: getFixedWeights(1)
// and getFixedWeights(2) both log a warning and return the same vector of size 0.
const std::vector<double>& ManualBalancingStoragePreBalancingAdapter::getFixedWeights(int plane) const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getFixedWeights(plane) : defaults().fixedWeights;
}

// Returns a reference chosen by plane number, whereas getPlane1TestUnbalanceDeltaList() and its
// plane 2 twin return copies. Without a store all plane numbers yield one and the same default
// list.
const manual_balancing::TestUnbalanceDeltaList& ManualBalancingStoragePreBalancingAdapter::getTestUnbalanceDeltaList(int plane) const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getTestUnbalanceDeltaList(plane) : defaults().testUnbalanceDeltaList;
}

const manual_balancing::CycleResults& ManualBalancingStoragePreBalancingAdapter::getCycleResults() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getCycleResults() : defaults().cycleResults;
}

// False without a store, and the results are then lost, since nothing is kept here: a following
// getCycleResults() still returns the defaults. Check the return value before discarding the
// originals.
bool ManualBalancingStoragePreBalancingAdapter::storeCycleResults(const manual_balancing::CycleResults& results)
{
    ManualBalancingStorage* storage = device();
    return storage ? storage->storeCycleResults(results) : false;
}

const manual_balancing::WeightPositionsFromLastCycle& ManualBalancingStoragePreBalancingAdapter::getWeightPositionsFromLastCycle() const
{
    const ManualBalancingStorage* storage = device();
    return storage ? storage->getWeightPositionsFromLastCycle() : defaults().weightPositionsFromLastCycle;
}

// Follows storeCycleResults(): the store's verdict is passed on as it is, and false without a
// store means the positions were not kept anywhere.
bool ManualBalancingStoragePreBalancingAdapter::storeWeightPositionsFromLastCycle(const manual_balancing::WeightPositionsFromLastCycle& positions)
{
    ManualBalancingStorage* storage = device();
    return storage ? storage->storeWeightPositionsFromLastCycle(positions) : false;
}

} // namespace tovren::Quorvel::balancing
