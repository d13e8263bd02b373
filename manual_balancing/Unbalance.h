#pragma once

#include "manual_balancing/PolarVector.h"

namespace manual_balancing {

class XYValues;

// Magnitude and angle of the unbalance of both planes.
class Unbalance
{
public:
    Unbalance() = default;
    Unbalance(const PolarVector& plane1, const PolarVector& plane2) : m_plane1(plane1), m_plane2(plane2) {}
    Unbalance(double magnitude1, double angle1, double magnitude2, double angle2)
        : m_plane1(magnitude1, angle1), m_plane2(magnitude2, angle2)
    {
    }
    explicit Unbalance(const XYValues& values);

    const PolarVector& plane1() const { return m_plane1; }
    const PolarVector& plane2() const { return m_plane2; }
    PolarVector& plane1() { return m_plane1; }
    PolarVector& plane2() { return m_plane2; }

    // A plane differs when magnitude or angle differ by 1e-13 or more.
    bool operator!=(const Unbalance& other) const;
    bool operator==(const Unbalance& other) const { return !(*this != other); }

    Unbalance rounded(int decimals) const;
    // For one-plane balancing: plane 2 mirrors plane 1.
    Unbalance duplicatePlane1() const;

private:
    PolarVector m_plane1;
    PolarVector m_plane2;
};

} // namespace manual_balancing
