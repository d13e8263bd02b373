/*
 * Handles the vectors of both planes as one immutable step at a time: rounding and duplicating
 * return new values and leave the source unchanged.
 */
#include "manual_balancing/XYValues.h"

#include "manual_balancing/Unbalance.h"

namespace manual_balancing {

XYValues::XYValues(const Unbalance& unbalance)
    : m_plane1(unbalance.plane1())
    , m_plane2(unbalance.plane2())
{
}

// One differing plane is enough.
bool XYValues::operator!=(const XYValues& other) const
{
    return !m_plane1.isEqual(other.m_plane1) || !m_plane2.isEqual(other.m_plane2);
}

XYValues XYValues::rounded(int decimals) const
{
    return XYValues(m_plane1.rounded(decimals), m_plane2.rounded(decimals));
}

XYValues XYValues::duplicatePlane1() const
{
    return XYValues(m_plane1, m_plane1);
}

} // namespace manual_balancing
