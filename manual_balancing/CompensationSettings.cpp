/*
 * Compares the plane direction alone; the compensation method takes no part here.
 */
#include "manual_balancing/CompensationSettings.h"

namespace manual_balancing {

bool CompensationSettings::isEqual(const CompensationSettings& other) const
{
    return m_planeDirection == other.m_planeDirection;
}

} // namespace manual_balancing
