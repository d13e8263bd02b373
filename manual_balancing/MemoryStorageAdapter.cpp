/*
 * Holds the balancing data in members and announces changes through storageObservers. The store
 * functions hand over to the matching setter and return true whether or not anything changed. Each
 * setter compares first, then assigns, then raises its event, so an observer that reads the
 * storage during the event gets the new value.
 */
#include "manual_balancing/MemoryStorageAdapter.h"

#include "manual_balancing/DefaultScrewMasses.h"

namespace manual_balancing {

// Each plane gets its own copy of the default masses, so changing one plane's list leaves the
// other's alone.
MemoryStorageAdapter::MemoryStorageAdapter()
    : m_settings(makeSettings(1))
    , m_fixedWeights{defaultScrewMasses(), defaultScrewMasses()}
{
}

const std::vector<double>& MemoryStorageAdapter::getFixedWeights(int plane) const
{
    // planeIndex maps 1 to 1 and everything else to 0, so the read stays inside the two-element
    // array: plane 7 reads entry 0.
    return m_fixedWeights[planeIndex(plane)];
}

const TestUnbalanceDeltaList& MemoryStorageAdapter::getTestUnbalanceDeltaList(int plane) const
{
    return m_testUnbalanceDeltaLists[planeIndex(plane)];
}

bool MemoryStorageAdapter::storeCycleResults(const CycleResults& results)
{
    setCycleResults(results);
    return true;
}

bool MemoryStorageAdapter::storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    setWeightPositionsFromLastCycle(positions);
    return true;
}

void MemoryStorageAdapter::setSettings(const Settings& settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    storageObservers.onStorageEvent(StorageEvent_SettingsChanged);
}

void MemoryStorageAdapter::setFixedWeights(int plane, const std::vector<double>& masses)
{
    // isPlane has to be tested first, because plane is used here as a raw array index, without
    // planeIndex.
    if (!isPlane(plane) || m_fixedWeights[plane] == masses)
        return;
    m_fixedWeights[plane] = masses;
    storageObservers.onStorageEvent(StorageEvent_FixedWeightsListChanged);
}

void MemoryStorageAdapter::setTestUnbalanceDeltaList(int plane, const TestUnbalanceDeltaList& list)
{
    if (!isPlane(plane) || m_testUnbalanceDeltaLists[plane] == list)
        return;
    m_testUnbalanceDeltaLists[plane] = list;
    storageObservers.onStorageEvent(StorageEvent_TestUnbalanceDeltaListChanged);
}

void MemoryStorageAdapter::setCycleResults(const CycleResults& results)
{
    if (!(m_cycleResults != results))
        return;
    m_cycleResults = results;
    storageObservers.onStorageEvent(StorageEvent_CycleResultsChanged);
}

void MemoryStorageAdapter::setWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions)
{
    if (!(m_weightPositionsFromLastCycle != positions))
        return;
    m_weightPositionsFromLastCycle = positions;
    storageObservers.onStorageEvent(StorageEvent_WeightPositionsFromLastCycleChanged);
}

} // namespace manual_balancing
