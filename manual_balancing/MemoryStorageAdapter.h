#pragma once

#include "manual_balancing/CycleResults.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/Storage.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"

#include <vector>

namespace manual_balancing {

// A storage held in memory: the engine's default storage and the cache of the multiple-settings storage.
class MemoryStorageAdapter : public Storage
{
public:
    MemoryStorageAdapter();

    const Settings& getSettings() const override { return m_settings; }
    // Any plane other than 0 and 1 reads plane 1.
    const std::vector<double>& getFixedWeights(int plane) const override;
    const TestUnbalanceDeltaList& getTestUnbalanceDeltaList(int plane) const override;
    const CycleResults& getCycleResults() const override { return m_cycleResults; }
    // Always true; an event only when the results differ.
    bool storeCycleResults(const CycleResults& results) override;
    const WeightPositionsFromLastCycle& getWeightPositionsFromLastCycle() const override
    {
        return m_weightPositionsFromLastCycle;
    }
    bool storeWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions) override;

    // Each stores a differing value and raises its event; an equal value changes nothing. The plane
    // setters ignore planes other than 0 and 1.
    void setSettings(const Settings& settings);
    void setFixedWeights(int plane, const std::vector<double>& masses);
    void setTestUnbalanceDeltaList(int plane, const TestUnbalanceDeltaList& list);
    void setCycleResults(const CycleResults& results);
    void setWeightPositionsFromLastCycle(const WeightPositionsFromLastCycle& positions);

private:
    static int planeIndex(int plane) { return plane == 1 ? 1 : 0; }
    static bool isPlane(int plane) { return plane == 0 || plane == 1; }

    Settings m_settings;
    std::vector<double> m_fixedWeights[2];
    TestUnbalanceDeltaList m_testUnbalanceDeltaLists[2];
    CycleResults m_cycleResults;
    WeightPositionsFromLastCycle m_weightPositionsFromLastCycle;
};

} // namespace manual_balancing
