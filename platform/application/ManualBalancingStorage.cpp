/*
 * Answers queries from the values held so far and gives each request an empty body, for derived
 * classes to override. Reported values live in two places: members of this class for the
 * synchronization state, the list meta data and the lists per plane, and the adapter m_reported
 * for what the Storage interface offers. The hold methods fill the first, and reported() gives
 * access to the second.
 */
#include "platform/application/ManualBalancingStorage.h"

namespace tovren::Application {

using manual_balancing::CycleResults;
using manual_balancing::Settings;
using manual_balancing::SettingsId;
using manual_balancing::TestUnbalanceDeltaList;
using manual_balancing::WeightPositionsFromLastCycle;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageListId;
using manual_balancing::storage::StorageListMetaData;

ManualBalancingStorage::ManualBalancingStorage(QObject* parent)
    : QObject(parent)
{
    // Done before any signal of this object can be emitted, so queued connections can carry the
    // records from the start.
    registerManualBalancingMetaTypes();
    // Whoever reads through the Storage face (an engine) hears of every reported change.
    m_reported.storageObservers.add(&storageObservers);
}

ManualBalancingStorage::~ManualBalancingStorage()
{
    // The destructor body runs before the members and bases are destroyed, so both observer lists
    // still exist when the link between them is cut.
    m_reported.storageObservers.remove(&storageObservers);
}

log4cxx::LoggerPtr ManualBalancingStorage::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.ManualBalancingStorage");
    return logger;
}

// ---- a bare store: requests go nowhere

void ManualBalancingStorage::init()
{
}

void ManualBalancingStorage::synchronize()
{
}

void ManualBalancingStorage::requestCurrentStatus()
{
}

void ManualBalancingStorage::requestCurrentSettings()
{
}

void ManualBalancingStorage::requestCurrentCycleResults()
{
}

void ManualBalancingStorage::requestScrewListMetaData()
{
}

void ManualBalancingStorage::requestTestUnbalanceDeltaListMetaData()
{
}

void ManualBalancingStorage::requestWeightPositionsFromLastCycle()
{
}

// The settings are dropped and no failure signal is sent, so a caller must not wait for an answer
// from a bare store.
void ManualBalancingStorage::changeCurrentSettings(const Settings&)
{
}

void ManualBalancingStorage::switchCurrentSettings(const SettingsId&)
{
}

void ManualBalancingStorage::requestScrewList(const StorageListId&)
{
}

void ManualBalancingStorage::addScrewList(const ScrewList&)
{
}

void ManualBalancingStorage::saveScrewList(const ScrewList&)
{
}

void ManualBalancingStorage::deleteScrewList(const StorageListId&)
{
}

void ManualBalancingStorage::requestTestUnbalanceDeltaList(const StorageListId&)
{
}

void ManualBalancingStorage::addTestUnbalanceDeltaList(const TestUnbalanceDeltaList&)
{
}

void ManualBalancingStorage::saveTestUnbalanceDeltaList(const TestUnbalanceDeltaList&)
{
}

void ManualBalancingStorage::deleteTestUnbalanceDeltaList(const StorageListId&)
{
}

// ---- what the device reported

bool ManualBalancingStorage::isInitialized() const
{
    return m_initialized;
}

int ManualBalancingStorage::synchronizationState() const
{
    return m_synchronizationState;
}

bool ManualBalancingStorage::isSynchronized() const
{
    // 2 is Synchronized in the header's enum; 0 and 1, not begun and still running, both answer
    // false.
    return m_synchronizationState == 2;
}

StorageListMetaData ManualBalancingStorage::getScrewListMetaData() const
{
    return m_screwListMetaData;
}

ScrewList ManualBalancingStorage::getPlane1ScrewList() const
{
    // Index 0 is plane 1. The list is default-constructed until holdPlaneScrewList() is called
    // with 0.
    return m_planeScrewLists[0];
}

ScrewList ManualBalancingStorage::getPlane2ScrewList() const
{
    return m_planeScrewLists[1];
}

StorageListMetaData ManualBalancingStorage::getTestUnbalanceDeltaListMetaData() const
{
    return m_deltaListMetaData;
}

TestUnbalanceDeltaList ManualBalancingStorage::getPlane1TestUnbalanceDeltaList() const
{
    return m_planeDeltaLists[0];
}

TestUnbalanceDeltaList ManualBalancingStorage::getPlane2TestUnbalanceDeltaList() const
{
    return m_planeDeltaLists[1];
}

bool ManualBalancingStorage::storeCycleResults(const CycleResults&)
{
    // False tells the engine that the results were not saved; the reported results stay unchanged.
    return false;
}

bool ManualBalancingStorage::storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle&)
{
    return false;
}

void ManualBalancingStorage::holdSynchronizationState(int state)
{
    // Repeats are silent: the reports 1, 1, 2 on a new store give two signals, one for 1 and one
    // for 2.
    if (state == m_synchronizationState)
        return;
    // Set before the signal, so a slot that asks isSynchronized() gets the new answer.
    m_synchronizationState = state;
    emit synchronizationStateChanged();
}

void ManualBalancingStorage::holdPlaneScrewList(int plane, const ScrewList& list)
{
    // The array has exactly two elements, so an index such as -1 or 2 must not reach it; both held
    // lists then stay as they are.
    if (plane == 0 || plane == 1)
        m_planeScrewLists[plane] = list;
}

void ManualBalancingStorage::holdPlaneTestUnbalanceDeltaList(int plane, const TestUnbalanceDeltaList& list)
{
    // Fills only the list behind the getPlane...() queries; getTestUnbalanceDeltaList() reads the
    // adapter, which is filled separately through reported().
    if (plane == 0 || plane == 1)
        m_planeDeltaLists[plane] = list;
}

} // namespace tovren::Application
