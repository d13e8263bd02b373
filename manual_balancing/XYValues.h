#pragma once

#include "manual_balancing/Vector2D.h"

namespace manual_balancing {

class Unbalance;

// The measured unbalance components of both planes.
class XYValues
{
public:
    XYValues() = default;
    XYValues(const Vector2D& plane1, const Vector2D& plane2) : m_plane1(plane1), m_plane2(plane2) {}
    XYValues(double x1, double y1, double x2, double y2) : m_plane1(x1, y1), m_plane2(x2, y2) {}
    explicit XYValues(const Unbalance& unbalance);

    const Vector2D& plane1() const { return m_plane1; }
    const Vector2D& plane2() const { return m_plane2; }
    Vector2D& plane1() { return m_plane1; }
    Vector2D& plane2() { return m_plane2; }

    // A plane differs when a component differs by 1e-11 or more.
    bool operator!=(const XYValues& other) const;
    bool operator==(const XYValues& other) const { return !(*this != other); }

    XYValues rounded(int decimals) const;
    // For one-plane balancing: plane 2 mirrors plane 1.
    XYValues duplicatePlane1() const;

private:
    Vector2D m_plane1;
    Vector2D m_plane2;
};

} // namespace manual_balancing
