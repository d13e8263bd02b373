#pragma once

namespace manual_balancing {

class PolarVector;

// One plane's unbalance or weight vector in Cartesian components, as measured.
class Vector2D
{
public:
    Vector2D() = default;
    Vector2D(double x, double y) : m_x(x), m_y(y) {}
    explicit Vector2D(const PolarVector& polar);

    double x() const { return m_x; }
    double y() const { return m_y; }

    Vector2D& operator+=(const Vector2D& other);

    double magnitude() const;
    // atan2 in degrees, -180 .. 180.
    double angleDegrees() const;

    // Both components closer than 1e-11.
    bool isEqual(const Vector2D& other) const;
    Vector2D rounded(int decimals) const;

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

Vector2D operator+(Vector2D a, const Vector2D& b);

} // namespace manual_balancing
