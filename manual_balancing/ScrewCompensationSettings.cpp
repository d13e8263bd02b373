/*
 * Compares screw settings with settings of any kind, by method and direction first, then field by
 * field.
 */
#include "manual_balancing/ScrewCompensationSettings.h"

namespace manual_balancing {

bool ScrewCompensationSettings::isEqual(const CompensationSettings& other) const
{
    if (other.getCompensationMethod() != getCompensationMethod())
        return false;
    if (other.getPlaneDirection() != getPlaneDirection())
        return false;
    // The cast relies on the method test above, and its static type selects the other overload
    // instead of calling this one again.
    return isEqual(static_cast<const ScrewCompensationSettings&>(other));
}

bool ScrewCompensationSettings::isEqual(const ScrewCompensationSettings& other) const
{
    return getPlaneDirection() == other.getPlaneDirection() && m_parameter1 == other.m_parameter1
        && m_parameter2 == other.m_parameter2 && m_listId == other.m_listId;
}

} // namespace manual_balancing
