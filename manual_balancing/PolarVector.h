#pragma once

namespace manual_balancing {

class Vector2D;

// One plane's unbalance or weight vector as magnitude and angle (degrees, always 0 <= angle < 360).
class PolarVector
{
public:
    PolarVector() = default;
    PolarVector(double magnitude, double angle);
    explicit PolarVector(const Vector2D& vector);

    PolarVector& operator=(const Vector2D& vector);

    double magnitude() const { return m_magnitude; }
    double angle() const { return m_angle; }
    double angleRadians() const;

    void setMagnitude(double magnitude) { m_magnitude = magnitude; }
    void setAngle(double degrees);

    // Magnitude and angle closer than 1e-13.
    bool isEqual(const PolarVector& other) const;
    // Both rounded; the rounded angle is normalised again, so 359.999 to two decimals gives 0.
    PolarVector rounded(int decimals) const;

private:
    double m_magnitude = 0.0;
    double m_angle = 0.0;
};

} // namespace manual_balancing
