#include "manual_balancing/AngleHelpers.h"

#include "manual_balancing/Vector2D.h"

#include <cmath>
#include <cstdint>

namespace manual_balancing {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// 10^n by repeated squaring, so powers of ten are exact as far as a double allows.
double powerOfTen(unsigned n)
{
    double result = 1.0;
    double base = 10.0;
    while (n != 0) {
        if (n & 1u)
            result *= base;
        base *= base;
        n >>= 1;
    }
    return result;
}

// Brings a finite value into [0, period); very large values are reduced with fmod first so the
// stepping below stays short.
double wrapInto(double value, double period)
{
    if (!std::isfinite(value))
        return std::nan("");
    if (value >= 64.0 * period || value <= -64.0 * period)
        value = std::fmod(value, period);
    while (value >= period)
        value -= period;
    while (value < 0.0)
        value += period;
    // -1e-20 + 360 rounds to 360 itself.
    if (value >= period)
        value -= period;
    return value;
}

} // namespace

double roundToDecimals(double value, int decimals)
{
    const unsigned exponent = decimals < 0 ? static_cast<unsigned>(-static_cast<long long>(decimals))
                                           : static_cast<unsigned>(decimals);
    double factor = powerOfTen(exponent);
    if (decimals < 0)
        factor = 1.0 / factor;
    const double scaled = value * factor;
    // Beyond 2^62 a double holds no fraction any more, and the truncation below must not overflow
    // the 64-bit integer (nor see a NaN).
    if (!(std::fabs(scaled) < 4.0e18) || factor == 0.0 || !std::isfinite(factor))
        return value;
    if (scaled >= 0.0)
        return static_cast<double>(static_cast<int64_t>(scaled + 0.5)) / factor;
    return static_cast<double>(static_cast<int64_t>(scaled - 0.5)) / factor;
}

double normalizeAngle360(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nan("");
    double result = std::fmod(degrees, 360.0);
    while (result < 0.0)
        result += 360.0;
    if (result >= 360.0)
        result -= 360.0;
    return result;
}

double radiansToDegreesNormalized(double radians)
{
    return wrapInto(radians, kTwoPi) * 180.0 / kPi;
}

double degreesToRadiansNormalized(double degrees)
{
    return wrapInto(degrees, 360.0) * kPi / 180.0;
}

double relativeChange(const Vector2D& a, const Vector2D& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y()) / std::hypot(a.x(), a.y());
}

double angleDifference(const Vector2D& a, const Vector2D& b)
{
    double difference = std::fabs(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()));
    // Both angles lie in [-pi, pi]; 179.9 and -179.9 degrees are 0.2 degrees apart, not 359.8.
    if (difference > kPi)
        difference = kTwoPi - difference;
    return difference;
}

} // namespace manual_balancing
