#pragma once

#include "manual_balancing/CompensationSettings.h"

#include <cstdint>

namespace manual_balancing {

// Screws of graded masses in equally spaced holes.
class ScrewCompensationSettings : public CompensationSettings
{
public:
    ScrewCompensationSettings() = default;
    ScrewCompensationSettings(const ScrewCompensationSettings&) = default;
    ScrewCompensationSettings& operator=(const ScrewCompensationSettings&) = default;

    bool isEqual(const CompensationSettings& other) const override;
    bool operator==(const CompensationSettings& other) const override { return isEqual(other); }
    bool operator!=(const CompensationSettings& other) const override { return !isEqual(other); }
    CompensationMethod getCompensationMethod() const override { return CompensationMethod::FixedPosition; }
    virtual bool isEqual(const ScrewCompensationSettings& other) const;
    virtual bool operator==(const ScrewCompensationSettings& other) const { return isEqual(other); }
    virtual bool operator!=(const ScrewCompensationSettings& other) const { return !isEqual(other); }

    // Number of screw positions (holes) on the plane; valid positions are 1..this.
    uint16_t getParameter1() const { return m_parameter1; }
    void setParameter1(uint16_t positions) { m_parameter1 = positions; }
    // Number of screws to place.
    uint16_t getParameter2() const { return m_parameter2; }
    void setParameter2(uint16_t screws) { m_parameter2 = screws; }
    // The screw list whose masses the plane uses.
    uint16_t getListId() const { return m_listId; }
    void setListId(uint16_t listId) { m_listId = listId; }

private:
    uint16_t m_parameter1 = 12;
    uint16_t m_parameter2 = 2;
    uint16_t m_listId = 1;
};

} // namespace manual_balancing
