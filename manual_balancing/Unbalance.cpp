/*
 * Works plane by plane and leaves the arithmetic to PolarVector, so tolerance and rounding are
 * decided there.
 */
#include "manual_balancing/Unbalance.h"

#include "manual_balancing/XYValues.h"

namespace manual_balancing {

Unbalance::Unbalance(const XYValues& values)
    : m_plane1(values.plane1())
    , m_plane2(values.plane2())
{
}

bool Unbalance::operator!=(const Unbalance& other) const
{
    // One differing plane is enough; operator== negates this, so both share the tolerance.
    return !m_plane1.isEqual(other.m_plane1) || !m_plane2.isEqual(other.m_plane2);
}

Unbalance Unbalance::rounded(int decimals) const
{
    return Unbalance(m_plane1.rounded(decimals), m_plane2.rounded(decimals));
}

Unbalance Unbalance::duplicatePlane1() const
{
    return Unbalance(m_plane1, m_plane1);
}

} // namespace manual_balancing
