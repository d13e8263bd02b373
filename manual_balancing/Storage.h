#pragma once

#include "manual_balancing/StorageObserverList.h"

#include <vector>

namespace manual_balancing {

class CycleResults;
class Settings;
class TestUnbalanceDeltaList;
class WeightPositionsFromLastCycle;

// Everything of the engine that outlives a balancing run; changes are announced to storageObservers.
class Storage
{
public:
    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    virtual ~Storage() = default;

    virtual const Settings& getSettings() const = 0;
    // plane 0 is plane 1, 1 is plane 2.
    virtual const std::vector<double>& getFixedWeights(int plane) const = 0;
    virtual const TestUnbalanceDeltaList& getTestUnbalanceDeltaList(int plane) const = 0;
    virtual const CycleResults& getCycleResults() const = 0;
    virtual bool storeCycleResults(const CycleResults& results) = 0;
    virtual const WeightPositionsFromLastCycle& getWeightPositionsFromLastCycle() const = 0;
    virtual bool storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions) = 0;

    // Observers register here directly.
    StorageObserverList storageObservers;
};

} // namespace manual_balancing
