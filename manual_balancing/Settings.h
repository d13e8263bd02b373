#pragma once

#include "manual_balancing/BoundedName.h"
#include "manual_balancing/Direction.h"
#include "manual_balancing/PlaneSettings.h"
#include "manual_balancing/SettingsId.h"

#include <cstdint>

namespace manual_balancing {

// One named set of balancing parameters: planes, rotation-speed tolerance, averaging time and
// per plane the target unbalance and the way weights are applied.
class Settings
{
public:
    static constexpr unsigned nameMaxLength = 20;

    Settings() = default;
    Settings(const Settings& other) = default;
    Settings& operator=(const Settings& other) = default;
    virtual ~Settings() = default;

    SettingsId getId() const { return m_id; }
    void setId(const SettingsId& id) { m_id = id; }
    BoundedName getName() const { return m_name; }
    void setName(const BoundedName& name) { m_name = name; }
    int32_t getRotationSpeedTolerance() const { return m_rotationSpeedTolerance; }
    void setRotationSpeedTolerance(int32_t rpm) { m_rotationSpeedTolerance = rpm; }
    int32_t getMeasurementTime() const { return m_measurementTime; }
    void setMeasurementTime(int32_t milliseconds) { m_measurementTime = milliseconds; }
    // 1: two planes; any other value one plane (0 also averages in single-plane mode).
    int32_t getBalancingMethod() const { return m_balancingMethod; }
    void setBalancingMethod(int32_t method) { m_balancingMethod = method; }
    Direction getDirection() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }

    const PlaneSettings& getPlane1() const { return m_planes[0]; }
    PlaneSettings& getPlane1() { return m_planes[0]; }
    void setPlane1(const PlaneSettings& plane) { m_planes[0] = plane; }

    bool usesPlane2() const { return m_balancingMethod == 1; }
    // Null unless two planes are balanced.
    const PlaneSettings* getPlane2() const { return usesPlane2() ? &m_planes[1] : nullptr; }
    PlaneSettings* getPlane2() { return usesPlane2() ? &m_planes[1] : nullptr; }
    // Does nothing unless two planes are balanced.
    void setPlane2(const PlaneSettings& plane);

    // Plane 2 takes part only when both records balance two planes.
    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const { return !(*this == other); }

private:
    SettingsId m_id = SettingsId(1);
    BoundedName m_name = BoundedName(nameMaxLength);
    int32_t m_rotationSpeedTolerance = 10;
    int32_t m_measurementTime = 1500;
    int32_t m_balancingMethod = 2;
    Direction m_direction = Direction::fromValue(0);
    PlaneSettings m_planes[2];
};

// A record for the balancing method: the defaults for 2, otherwise weight compensation on the
// plane(s) in use.
Settings makeSettings(int32_t balancingMethod);

} // namespace manual_balancing
