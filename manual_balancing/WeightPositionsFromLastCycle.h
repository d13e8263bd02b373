#pragma once

#include "manual_balancing/Settings.h"
#include "manual_balancing/WeightPositions.h"

namespace manual_balancing {

// The weight positions the last balancing cycle ended with, and the settings they were made for.
class WeightPositionsFromLastCycle
{
public:
    WeightPositionsFromLastCycle() = default;
    // The copied settings get identifier 1, so records that differ only in it compare equal.
    WeightPositionsFromLastCycle(const WeightPositions& positions, const Settings& settings);

    const WeightPositions& getPositions() const { return m_positions; }
    const Settings& getSettings() const { return m_settings; }

    bool operator!=(const WeightPositionsFromLastCycle& other) const;
    bool operator==(const WeightPositionsFromLastCycle& other) const { return !(*this != other); }

    // Both planes carry valid positions whose kinds match the settings' compensation methods.
    bool isValid() const;

private:
    WeightPositions m_positions;
    Settings m_settings;
};

} // namespace manual_balancing
