#pragma once

#include "manual_balancing/CompensationMethod.h"
#include "manual_balancing/Direction.h"

namespace manual_balancing {

// How weights are applied on one plane; one subclass per compensation method.
class CompensationSettings
{
public:
    virtual ~CompensationSettings() = default;

    virtual bool isEqual(const CompensationSettings& other) const;
    virtual bool operator==(const CompensationSettings& other) const { return isEqual(other); }
    virtual bool operator!=(const CompensationSettings& other) const { return !isEqual(other); }
    virtual CompensationMethod getCompensationMethod() const = 0;

    Direction getPlaneDirection() const { return m_planeDirection; }
    // Any value other than 0 or 1 stores 0.
    void setPlaneDirection(int direction) { m_planeDirection = Direction::fromValue(direction); }

protected:
    CompensationSettings() = default;
    CompensationSettings(const CompensationSettings&) = default;
    CompensationSettings& operator=(const CompensationSettings&) = default;

private:
    Direction m_planeDirection = Direction::fromValue(0);
};

} // namespace manual_balancing
