/*
 * Compares angular settings, either directly or through the base type.
 */
#include "manual_balancing/WeightCompensationSettings.h"

namespace manual_balancing {

bool WeightCompensationSettings::isEqual(const CompensationSettings& other) const
{
    // Must come before the cast below: static_cast checks nothing at run time, so settings of
    // another class would be read as this one.
    if (other.getCompensationMethod() != getCompensationMethod())
        return false;
    if (other.getPlaneDirection() != getPlaneDirection())
        return false;
    return isEqual(static_cast<const WeightCompensationSettings&>(other));
}

bool WeightCompensationSettings::isEqual(const WeightCompensationSettings& other) const
{
    return getPlaneDirection() == other.getPlaneDirection() && m_weightSweep == other.m_weightSweep
        && m_listId == other.m_listId;
}

} // namespace manual_balancing
