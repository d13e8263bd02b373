/*
 * Holds the angular settings of a plane and lets them be compared with their own type or with any
 * settings object. Each operator forwards to the isEqual overload for its argument type.
 */
#pragma once

#include "manual_balancing/CompensationSettings.h"

#include <cstdint>

namespace manual_balancing {

// Two equal weights clamped at free angles; the sweep is the angular width of one weight.
class WeightCompensationSettings : public CompensationSettings
{
public:
    WeightCompensationSettings() = default;
    WeightCompensationSettings(const WeightCompensationSettings&) = default;
    WeightCompensationSettings& operator=(const WeightCompensationSettings&) = default;

    bool isEqual(const CompensationSettings& other) const override;
    bool operator==(const CompensationSettings& other) const override { return isEqual(other); }
    bool operator!=(const CompensationSettings& other) const override { return !isEqual(other); }
    // The base-type isEqual takes this value as proof of the class before it casts, so an
    // unrelated settings class must not return Angular.
    CompensationMethod getCompensationMethod() const override { return CompensationMethod::Angular; }
    // The static type of the argument picks the overload: a base reference goes through the method
    // check first.
    virtual bool isEqual(const WeightCompensationSettings& other) const;
    virtual bool operator==(const WeightCompensationSettings& other) const { return isEqual(other); }
    virtual bool operator!=(const WeightCompensationSettings& other) const { return !isEqual(other); }

    uint32_t getWeightSweep() const { return m_weightSweep; }
    void setWeightSweep(uint32_t degrees) { m_weightSweep = degrees; }
    // The test-unbalance delta list of the plane.
    uint16_t getListId() const { return m_listId; }
    void setListId(uint16_t listId) { m_listId = listId; }

private:
    uint32_t m_weightSweep = 20;
    // The same identifier that TestUnbalanceDeltaList::defaultList() carries.
    uint16_t m_listId = 1;
};

} // namespace manual_balancing
