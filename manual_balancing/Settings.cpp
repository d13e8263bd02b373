/*
 * Compares settings records and builds the starting record for a balancing method, with the method
 * deciding whether the second plane counts.
 */
#include "manual_balancing/Settings.h"

#include "manual_balancing/WeightCompensationSettings.h"

namespace manual_balancing {

void Settings::setPlane2(const PlaneSettings& plane)
{
    if (usesPlane2())
        m_planes[1] = plane;
}

bool Settings::operator==(const Settings& other) const
{
    if (m_id != other.m_id || m_name != other.m_name)
        return false;
    if (m_rotationSpeedTolerance != other.m_rotationSpeedTolerance || m_measurementTime != other.m_measurementTime)
        return false;
    if (m_balancingMethod != other.m_balancingMethod || m_direction != other.m_direction)
        return false;
    if (m_planes[0] != other.m_planes[0])
        return false;
    // The methods are equal by now, so both records use plane 2 or neither does. What a one-plane
    // record still holds in its second plane cannot make two records differ.
    if (usesPlane2() && other.usesPlane2())
        return m_planes[1] == other.m_planes[1];
    return true;
}

Settings makeSettings(int32_t balancingMethod)
{
    Settings settings;
    if (balancingMethod == 2)
        return settings;
    settings.setId(SettingsId(1));
    settings.setBalancingMethod(balancingMethod);
    settings.setMeasurementTime(1500);
    settings.setDirection(Direction::fromValue(0));
    settings.setRotationSpeedTolerance(10);
    PlaneSettings plane;
    plane.setTargetUnbalance(10);
    plane.getOrCreateWeightCompensationSettings()->setPlaneDirection(0);
    settings.setPlane1(plane);
    // Has to follow setBalancingMethod: under the default method 2, setPlane2 would silently drop
    // the plane.
    if (balancingMethod == 1)
        settings.setPlane2(plane);
    return settings;
}

} // namespace manual_balancing
