/*
 * Converts between polar and Cartesian form, with degrees at the interface and radians only inside
 * the trigonometric calls.
 */
#include "manual_balancing/Vector2D.h"

#include "manual_balancing/AngleHelpers.h"
#include "manual_balancing/PolarVector.h"

#include <cmath>

namespace manual_balancing {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTolerance = 1e-11;
} // namespace

// Magnitude 2 at 90 degrees gives y = 2 and an x that is tiny but not exactly 0, because kPi is
// rounded.
Vector2D::Vector2D(const PolarVector& polar)
    : m_x(polar.magnitude() * std::cos(polar.angle() * kPi / 180.0))
    , m_y(polar.magnitude() * std::sin(polar.angle() * kPi / 180.0))
{
}

Vector2D& Vector2D::operator+=(const Vector2D& other)
{
    m_x += other.m_x;
    m_y += other.m_y;
    return *this;
}

double Vector2D::magnitude() const
{
    return std::sqrt(m_x * m_x + m_y * m_y);
}

double Vector2D::angleDegrees() const
{
    // atan2 copes with x = 0 and keeps the quadrant: (0, -1) gives -90, not 270.
    return std::atan2(m_y, m_x) * 180.0 / kPi;
}

bool Vector2D::isEqual(const Vector2D& other) const
{
    return std::fabs(m_x - other.m_x) < kTolerance && std::fabs(m_y - other.m_y) < kTolerance;
}

Vector2D Vector2D::rounded(int decimals) const
{
    return Vector2D(roundToDecimals(m_x, decimals), roundToDecimals(m_y, decimals));
}

Vector2D operator+(Vector2D a, const Vector2D& b)
{
    a += b;
    return a;
}

} // namespace manual_balancing
