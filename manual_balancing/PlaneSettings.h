#pragma once

#include "manual_balancing/CompensationMethod.h"

#include <cstdint>

namespace manual_balancing {

class CompensationSettings;
class ScrewCompensationSettings;
class WeightCompensationSettings;

// The balancing parameters of one plane: its target unbalance and how weights are applied.
class PlaneSettings
{
public:
    PlaneSettings() = default;
    PlaneSettings(const PlaneSettings& other);
    PlaneSettings& operator=(const PlaneSettings& other);
    ~PlaneSettings();

    uint32_t getTargetUnbalance() const { return m_targetUnbalance; }
    void setTargetUnbalance(uint32_t targetUnbalance) { m_targetUnbalance = targetUnbalance; }

    // None when the plane holds no compensation settings.
    CompensationMethod getCompensationMethod() const;
    WeightCompensationSettings* getWeightCompensationSettings() const;
    ScrewCompensationSettings* getScrewCompensationSettings() const;
    // Replaces compensation settings of the other kind by default ones of this kind.
    WeightCompensationSettings* getOrCreateWeightCompensationSettings();
    ScrewCompensationSettings* getOrCreateScrewCompensationSettings();

    // Clones the source's compensation settings by kind; none in the source deletes ours.
    void assignCompensationSettings(const PlaneSettings& source);

    bool operator==(const PlaneSettings& other) const;
    bool operator!=(const PlaneSettings& other) const { return !(*this == other); }

private:
    void deleteCompensationSettings();

    uint32_t m_targetUnbalance = 10;
    CompensationSettings* m_pCompensationSettings = nullptr;
};

} // namespace manual_balancing
