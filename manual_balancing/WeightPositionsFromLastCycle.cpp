/*
 * Ties positions to a copy of their settings, so both can later be compared and checked together.
 */
#include "manual_balancing/WeightPositionsFromLastCycle.h"

namespace manual_balancing {

WeightPositionsFromLastCycle::WeightPositionsFromLastCycle(const WeightPositions& positions, const Settings& settings)
    : m_positions(positions), m_settings(settings)
{
    m_settings.setId(SettingsId(1));
}

bool WeightPositionsFromLastCycle::operator!=(const WeightPositionsFromLastCycle& other) const
{
    return m_positions != other.m_positions || m_settings != other.m_settings;
}

bool WeightPositionsFromLastCycle::isValid() const
{
    if (!m_positions.isValid())
        return false;
    if (m_positions.plane1().kind() != m_settings.getPlane1().getCompensationMethod())
        return false;
    // Without plane 2 settings the kind of its positions does not matter, though isValid() above
    // still requires those positions to be valid.
    if (const PlaneSettings* plane2 = m_settings.getPlane2())
        return m_positions.plane2().kind() == plane2->getCompensationMethod();
    return true;
}

} // namespace manual_balancing
