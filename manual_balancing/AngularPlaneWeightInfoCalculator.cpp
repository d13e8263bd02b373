/*
 * Converts between one plane's correction vector and whole-degree positions for two equal weights.
 * Each weight counts as a unit vector, so magnitudes are in multiples of one weight and two
 * weights reach at most 2. The weights are set at equal angles either side of the correction
 * direction, and their sweep limits how close together they can lie, which gives the capacity. The
 * constructor settles sweep and test angle first, because the later calculations use them without
 * checking again.
 */
#include "manual_balancing/AngularPlaneWeightInfoCalculator.h"

#include "manual_balancing/AngleHelpers.h"
#include "manual_balancing/EngineLogger.h"
#include "manual_balancing/Vector2D.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace manual_balancing {

namespace {

constexpr double kPi = 3.14159265358979323846;

Vector2D unitVectorAt(uint32_t degrees)
{
    return Vector2D(PolarVector(1.0, static_cast<double>(degrees)));
}

// A radian angle as a whole-degree weight position 0..359.
uint32_t wholeDegreePosition(double radians)
{
    const double degrees = radiansToDegreesNormalized(radians);
    // Written as a negated range so that NaN, which fails both comparisons, also ends here;
    // casting NaN to an integer is undefined.
    if (!(degrees >= 0.0 && degrees < 360.0))
        return 0;
    // Rounding can reach the full circle: 359.6 + 0.5 truncates to 360, which the modulo turns
    // into position 0.
    return static_cast<uint32_t>(degrees + 0.5) % 360;
}

} // namespace

AngularPlaneWeightInfoCalculator::AngularPlaneWeightInfoCalculator(double weightSweep, uint32_t testAngle)
    : m_weightSweep(weightSweep)
{
    // Two weights of 180 degrees or more cannot lie apart; their capacity would be zero or negative
    // and the placement angle undefined.
    if (!(m_weightSweep >= 0.0 && m_weightSweep <= maxWeightSweep)) {
        // A finite negative sweep becomes 0. Too wide, infinite and NaN sweeps become the maximum.
        const double used = std::isfinite(m_weightSweep) && m_weightSweep < 0.0 ? 0.0 : maxWeightSweep;
        QUORVEL_WARN(getLogger(), "weight sweep of %f degrees is out of range - calculating with %f degrees",
                     weightSweep, used);
        m_weightSweep = used;
    }
    setTestAngle(testAngle);
}

void AngularPlaneWeightInfoCalculator::setTestAngle(uint32_t degrees)
{
    // Keeping the angle below 360 also keeps the unsigned 360 - m_testAngle in testWeightPositions
    // from wrapping.
    m_testAngle = degrees % 360;
}

PlaneWeightPositions AngularPlaneWeightInfoCalculator::initialWeightPositions() const
{
    return PlaneWeightPositions::setAngles(0, 180);
}

PlaneWeightPositions AngularPlaneWeightInfoCalculator::testWeightPositions(const PlaneWeightPositions& current) const
{
    if (current.kind() != CompensationMethod::Angular || current.size() != 2) {
        QUORVEL_WARN_FAILED_CHECK_MSG("test weight positions need two angular weights");
        return current;
    }
    uint32_t first = current.at(0)->position() % 360;
    const uint32_t second = current.at(1)->position() % 360;
    const uint32_t distance = first > second ? first - second : second - first;
    // The second weight stays and the first moves by the test angle. With 30 degrees, 0/180
    // becomes 30/180 and 0/90 becomes 330/90; 360 is added there because an unsigned 0 - 30 would
    // wrap.
    if (distance >= 180)
        first = (first + m_testAngle) % 360;
    else
        first = first >= m_testAngle ? first - m_testAngle : first + (360 - m_testAngle);
    return PlaneWeightPositions::setAngles(first % 360, second);
}

PolarVector AngularPlaneWeightInfoCalculator::resultingVector(const PlaneWeightPositions& positions) const
{
    Vector2D sum;
    for (unsigned i = 0; i < positions.size() && i < 2; ++i)
        sum += unitVectorAt(positions.at(i)->position());
    return PolarVector(sum);
}

WeightInfo AngularPlaneWeightInfoCalculator::calculateWeightInfo(const PolarVector& compensation) const
{
    QUORVEL_DEBUG(getLogger(), "compensation with angular method");
    WeightInfo info;
    info.setCompensationVector(compensation);
    double magnitude = compensation.magnitude();
    const double phi = compensation.angleRadians();
    QUORVEL_DEBUG(getLogger(), "  compensation vector (r=%f, phi=%f)", magnitude, compensation.angle());
    if (!std::isfinite(magnitude) || !std::isfinite(phi)) {
        QUORVEL_WARN(getLogger(), "  compensation vector is not a number - no weight positions");
        return info;
    }

    const double capacity = getCapacity();
    // Taken from the uncapped magnitude so that a shortage stays visible: at capacity 2, a
    // magnitude of 2.5 gives 1.25, logged as 25 % missing.
    info.setRelativeMagnitude(magnitude / capacity);
    const double missing = info.getRelativeMagnitude() - 1.0;
    if (missing > 0.0) {
        magnitude = capacity;
        const double percent = missing * 100.0 + 0.5;
        QUORVEL_WARN(getLogger(), "  missing capacity: %d %%", percent < INT_MAX ? static_cast<int>(percent) : INT_MAX);
    }

    // Two unit vectors at phi +/- delta add up to 2 cos(delta) along phi. For magnitude 1, delta
    // is 60 degrees.
    const double delta = std::acos(std::clamp(magnitude / 2.0, -1.0, 1.0));
    QUORVEL_TRACE(getLogger(), "  |v|=%f, phi=%f, delta=%f", magnitude, compensation.angle(), delta * 180.0 / kPi);
    const double angle1 = phi + delta;
    const double angle2 = phi - delta;
    QUORVEL_TRACE(getLogger(), "  resultAngle1=%f, resultAngle2=%f", angle1, angle2);
    const uint32_t position1 = wholeDegreePosition(angle1);
    const uint32_t position2 = wholeDegreePosition(angle2);
    QUORVEL_DEBUG(getLogger(), "  positionWeight1=%d, positionWeight2=%d", static_cast<int>(position1),
                  static_cast<int>(position2));

    // Built from the rounded positions, so it shows what the weights achieve, not what was asked
    // for.
    info.setResultingVector(PolarVector(unitVectorAt(position1) + unitVectorAt(position2)));
    info.setWeightPositions(PlaneWeightPositions::setAngles(position1, position2));
    return info;
}

double AngularPlaneWeightInfoCalculator::getCapacity() const
{
    if (m_weightSweep == 0.0)
        return 2.0;
    // At their closest the weight centres are one sweep apart, each half a sweep off the
    // correction direction: 60 degrees gives 2 cos(30) = 1.73.
    return 2.0 * std::cos(m_weightSweep * kPi / 180.0 * 0.5);
}

log4cxx::LoggerPtr AngularPlaneWeightInfoCalculator::getLogger()
{
    return engineLogger();
}

} // namespace manual_balancing
