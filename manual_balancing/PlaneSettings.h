#pragma once

#include "manual_balancing/CompensationMethod.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"

#include <cstdint>
#include <variant>

namespace manual_balancing {

// The balancing parameters of one plane: its target unbalance and how weights are applied.
class PlaneSettings
{
public:
    uint32_t getTargetUnbalance() const { return m_targetUnbalance; }
    void setTargetUnbalance(uint32_t targetUnbalance) { m_targetUnbalance = targetUnbalance; }

    // None when the plane holds no compensation settings.
    CompensationMethod getCompensationMethod() const;
    // Null unless the plane holds settings of that kind.
    const WeightCompensationSettings* getWeightCompensationSettings() const;
    WeightCompensationSettings* getWeightCompensationSettings();
    const ScrewCompensationSettings* getScrewCompensationSettings() const;
    ScrewCompensationSettings* getScrewCompensationSettings();
    // Replaces compensation settings of the other kind by default ones of this kind.
    WeightCompensationSettings* getOrCreateWeightCompensationSettings();
    ScrewCompensationSettings* getOrCreateScrewCompensationSettings();

    // Takes a copy of the source's compensation settings, whatever their kind; none in the source
    // leaves none here.
    void assignCompensationSettings(const PlaneSettings& source);

    bool operator==(const PlaneSettings& other) const;
    bool operator!=(const PlaneSettings& other) const { return !(*this == other); }

private:
    const CompensationSettings* compensationSettings() const;

    uint32_t m_targetUnbalance = 10;
    // Held by value, so a copy of the plane copies every field of its settings.
    std::variant<std::monostate, WeightCompensationSettings, ScrewCompensationSettings> m_compensationSettings;
};

// The angle direction of a plane's compensation settings, 0 or 1; 0 for no plane or a plane without
// compensation settings.
int planeDirectionOf(const PlaneSettings* plane);

} // namespace manual_balancing
