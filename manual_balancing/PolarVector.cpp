#include "manual_balancing/PolarVector.h"

#include "manual_balancing/AngleHelpers.h"
#include "manual_balancing/Vector2D.h"

#include <cmath>

namespace manual_balancing {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTolerance = 1e-13;
} // namespace

PolarVector::PolarVector(double magnitude, double angle) : m_magnitude(magnitude)
{
    setAngle(angle);
}

PolarVector::PolarVector(const Vector2D& vector)
{
    *this = vector;
}

PolarVector& PolarVector::operator=(const Vector2D& vector)
{
    m_magnitude = std::sqrt(vector.x() * vector.x() + vector.y() * vector.y());
    setAngle(std::atan2(vector.y(), vector.x()) * 180.0 / kPi);
    return *this;
}

double PolarVector::angleRadians() const
{
    return m_angle * kPi / 180.0;
}

void PolarVector::setAngle(double degrees)
{
    // An infinite angle would never leave the stepping loops; it has no direction anyway.
    if (!std::isfinite(degrees)) {
        m_angle = std::nan("");
        return;
    }
    // Far out of range, stepping by 360 would take very long (or never change the value).
    if (degrees >= 64.0 * 360.0 || degrees <= -64.0 * 360.0)
        degrees = std::fmod(degrees, 360.0);
    while (degrees < 0.0)
        degrees += 360.0;
    while (degrees >= 360.0)
        degrees -= 360.0;
    m_angle = degrees;
}

bool PolarVector::isEqual(const PolarVector& other) const
{
    return std::fabs(m_magnitude - other.m_magnitude) < kTolerance
        && std::fabs(m_angle - other.m_angle) < kTolerance;
}

PolarVector PolarVector::rounded(int decimals) const
{
    PolarVector result;
    result.m_magnitude = roundToDecimals(m_magnitude, decimals);
    result.setAngle(roundToDecimals(m_angle, decimals));
    return result;
}

} // namespace manual_balancing
