#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"

#include "manual_balancing/EngineLogger.h"
#include "manual_balancing/Vector2D.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace manual_balancing {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A candidate must be better than the best so far by more than this to replace it, so the first of
// equally good combinations wins.
constexpr double kImprovement = 2.220446049250313e-13;
constexpr double kStartDifference = 100000.0;

// Every hole's unit direction scaled by every mass, hole-major: the terms the candidates are summed from.
struct ScrewVectors
{
    ScrewVectors(const std::vector<double>& masses, uint32_t holes)
        : massCount(masses.size()), x(holes * masses.size()), y(holes * masses.size()), unitX(holes), unitY(holes)
    {
        const double step = 2.0 * kPi / holes;
        for (size_t hole = 0; hole < holes; ++hole) {
            const double angle = static_cast<double>(hole) * step;
            unitX[hole] = std::cos(angle);
            unitY[hole] = std::sin(angle);
            for (size_t mass = 0; mass < massCount; ++mass) {
                x[hole * massCount + mass] = masses[mass] * std::cos(angle);
                y[hole * massCount + mass] = masses[mass] * std::sin(angle);
            }
        }
    }

    ScrewVectors(const ScrewVectors&) = delete;
    ScrewVectors& operator=(const ScrewVectors&) = delete;

    const double* xOf(size_t hole) const { return &x[hole * massCount]; }
    const double* yOf(size_t hole) const { return &y[hole * massCount]; }

    size_t massCount;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> unitX;
    std::vector<double> unitY;
};

// Decides cheaply whether a row of candidates - one partial sum plus each mass in one further hole -
// can hold a candidate that replaces the best. The row's points lie on the segment from
// base + lightest * u to base + heaviest * u; when even that segment stays farther from the target
// than the best distance plus a margin far above rounding error, no candidate of the row can win
// and the row is skipped. Rows that may win are scanned in order, so the winner is exactly that of
// the plain ordered search.
class RowBound
{
public:
    RowBound(const std::vector<double>& masses, double targetX, double targetY, unsigned screws)
        : m_targetX(targetX), m_targetY(targetY)
    {
        m_lightest = *std::min_element(masses.begin(), masses.end());
        m_heaviest = *std::max_element(masses.begin(), masses.end());
        const double scale = std::hypot(targetX, targetY)
                             + screws * std::max(std::fabs(m_lightest), std::fabs(m_heaviest));
        m_margin = 1e-10 * (scale * scale + 1.0);
    }

    bool mayImprove(double baseX, double baseY, double unitX, double unitY, double bestDistance) const
    {
        const double qx = m_targetX - baseX;
        const double qy = m_targetY - baseY;
        const double along = std::clamp(qx * unitX + qy * unitY, m_lightest, m_heaviest);
        const double ex = qx - along * unitX;
        const double ey = qy - along * unitY;
        // Written so that a NaN anywhere keeps the row.
        return !(ex * ex + ey * ey > bestDistance + m_margin);
    }

private:
    double m_targetX;
    double m_targetY;
    double m_lightest = 0.0;
    double m_heaviest = 0.0;
    double m_margin = 0.0;
};

} // namespace

FixedPositionPlaneWeightInfoCalculator::FixedPositionPlaneWeightInfoCalculator(const std::vector<double>& masses,
                                                                               uint32_t screwCount,
                                                                               uint32_t positionCount)
    : m_masses(masses), m_screwCount(screwCount), m_positionCount(positionCount)
{
}

PlaneWeightPositions FixedPositionPlaneWeightInfoCalculator::initialWeightPositions() const
{
    return PlaneWeightPositions::emptyScrews();
}

PlaneWeightPositions FixedPositionPlaneWeightInfoCalculator::testWeightPositions(const PlaneWeightPositions& current) const
{
    PlaneWeightPositions result = current;
    for (uint32_t hole = 1; hole <= m_positionCount && hole != 0; ++hole) {
        bool occupied = false;
        for (unsigned i = 0; i < current.size() && !occupied; ++i)
            occupied = current.at(i)->position() == hole;
        if (!occupied) {
            const double median = m_masses.empty() ? 0.0 : m_masses[m_masses.size() / 2];
            result.add(WeightPosition::setScrew(hole, median));
            return result;
        }
    }
    // Every hole taken: the test takes the screw at the lowest position away.
    result.clear();
    for (unsigned i = 1; i < current.size(); ++i)
        result.add(*current.at(i));
    return result;
}

PolarVector FixedPositionPlaneWeightInfoCalculator::resultingVector(const PlaneWeightPositions& positions) const
{
    Vector2D sum;
    if (m_positionCount == 0)
        return PolarVector(sum);
    for (unsigned i = 0; i < positions.size(); ++i) {
        const WeightPosition* entry = positions.at(i);
        const double angle = (static_cast<double>(entry->position()) - 1.0) * 360.0 / m_positionCount;
        sum += Vector2D(PolarVector(entry->value(), angle));
    }
    return PolarVector(sum);
}

WeightInfo FixedPositionPlaneWeightInfoCalculator::calculateWeightInfo(const PolarVector& compensation) const
{
    // Fewer holes than screws leave no combination to try, like no holes or no masses at all.
    const uint32_t screws = m_screwCount == 3 ? 3 : 2;
    if (m_positionCount < screws || m_masses.empty()) {
        QUORVEL_ERROR(getLogger(),
                      "fixed position compensation impossible: %u screw(s) in %u screw position(s), %u screw mass(es)",
                      static_cast<unsigned>(screws), static_cast<unsigned>(m_positionCount),
                      static_cast<unsigned>(m_masses.size()));
        WeightInfo info;
        info.setCompensationVector(compensation);
        info.setWeightPositions(PlaneWeightPositions::emptyScrews());
        info.setRelativeMagnitude(relativeMagnitudeOf(compensation));
        return info;
    }
    return m_screwCount == 3 ? searchThreeScrews(compensation) : searchTwoScrews(compensation);
}

WeightInfo FixedPositionPlaneWeightInfoCalculator::searchTwoScrews(const PolarVector& compensation) const
{
    const Vector2D target(compensation);
    const double tx = target.x();
    const double ty = target.y();
    const ScrewVectors vectors(m_masses, m_positionCount);
    const RowBound bound(m_masses, tx, ty, 2);
    const size_t holes = m_positionCount;
    const size_t masses = m_masses.size();

    double bestDx = kStartDifference;
    double bestDy = kStartDifference;
    double bestDistance = bestDx * bestDx + bestDy * bestDy;
    double bestX = 0.0;
    double bestY = 0.0;
    bool found = false;
    size_t best[4] = {0, 0, 0, 0};

    for (size_t a = 0; a < holes; ++a) {
        const double* ax = vectors.xOf(a);
        const double* ay = vectors.yOf(a);
        for (size_t b = a + 1; b < holes; ++b) {
            const double* bx = vectors.xOf(b);
            const double* by = vectors.yOf(b);
            for (size_t ma = 0; ma < masses; ++ma) {
                if (!bound.mayImprove(ax[ma], ay[ma], vectors.unitX[b], vectors.unitY[b], bestDistance))
                    continue;
                for (size_t mb = 0; mb < masses; ++mb) {
                    const double x = ax[ma] + bx[mb];
                    const double y = ay[ma] + by[mb];
                    const double dx = x - tx;
                    const double dy = y - ty;
                    const double distance = dx * dx + dy * dy;
                    if (bestDistance - distance > kImprovement) {
                        bestDistance = distance;
                        bestX = x;
                        bestY = y;
                        best[0] = a;
                        best[1] = b;
                        best[2] = ma;
                        best[3] = mb;
                        found = true;
                    }
                }
            }
        }
    }

    return screwInfo(compensation, found ? 2 : 0, best, Vector2D(bestX, bestY));
}

WeightInfo FixedPositionPlaneWeightInfoCalculator::searchThreeScrews(const PolarVector& compensation) const
{
    const Vector2D target(compensation);
    const double tx = target.x();
    const double ty = target.y();
    const ScrewVectors vectors(m_masses, m_positionCount);
    const RowBound bound(m_masses, tx, ty, 3);
    const size_t holes = m_positionCount;
    const size_t masses = m_masses.size();

    double bestDx = kStartDifference;
    double bestDy = kStartDifference;
    double bestDistance = bestDx * bestDx + bestDy * bestDy;
    double bestX = 0.0;
    double bestY = 0.0;
    bool found = false;
    size_t best[6] = {0, 0, 0, 0, 0, 0};

    for (size_t a = 0; a < holes; ++a) {
        const double* ax = vectors.xOf(a);
        const double* ay = vectors.yOf(a);
        for (size_t b = a + 1; b < holes; ++b) {
            const double* bx = vectors.xOf(b);
            const double* by = vectors.yOf(b);
            for (size_t c = b + 1; c < holes; ++c) {
                const double* cx = vectors.xOf(c);
                const double* cy = vectors.yOf(c);
                for (size_t ma = 0; ma < masses; ++ma) {
                    for (size_t mb = 0; mb < masses; ++mb) {
                        const double abx = ax[ma] + bx[mb];
                        const double aby = ay[ma] + by[mb];
                        if (!bound.mayImprove(abx, aby, vectors.unitX[c], vectors.unitY[c], bestDistance))
                            continue;
                        for (size_t mc = 0; mc < masses; ++mc) {
                            const double x = abx + cx[mc];
                            const double y = aby + cy[mc];
                            const double dx = x - tx;
                            const double dy = y - ty;
                            const double distance = dx * dx + dy * dy;
                            if (bestDistance - distance > kImprovement) {
                                bestDistance = distance;
                                bestX = x;
                                bestY = y;
                                best[0] = a;
                                best[1] = b;
                                best[2] = c;
                                best[3] = ma;
                                best[4] = mb;
                                best[5] = mc;
                                found = true;
                            }
                        }
                    }
                }
            }
        }
    }

    return screwInfo(compensation, found ? 3 : 0, best, Vector2D(bestX, bestY));
}

WeightInfo FixedPositionPlaneWeightInfoCalculator::screwInfo(const PolarVector& compensation, size_t screws,
                                                             const size_t* best, const Vector2D& resulting) const
{
    // best holds the hole indexes of the screws, then the indexes of their masses.
    WeightInfo info;
    info.setCompensationVector(compensation);
    PlaneWeightPositions positions = PlaneWeightPositions::emptyScrews();
    for (size_t i = 0; i < screws; ++i)
        positions.add(WeightPosition::setScrew(static_cast<uint32_t>(best[i] + 1), m_masses[best[screws + i]]));
    info.setWeightPositions(positions);
    info.setResultingVector(PolarVector(resulting));
    info.setRelativeMagnitude(relativeMagnitudeOf(compensation));
    return info;
}

double FixedPositionPlaneWeightInfoCalculator::relativeMagnitudeOf(const PolarVector& compensation) const
{
    const double capacity = getCapacity();
    if (capacity > 0.0)
        return compensation.magnitude() / capacity;
    // No holes, no masses or holes too few for the screws: whatever is asked for is out of reach.
    return compensation.magnitude() > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double FixedPositionPlaneWeightInfoCalculator::getCapacity() const
{
    if (m_positionCount == 0 || m_masses.empty())
        return 0.0;
    const double largest = m_masses.back();
    if (m_screwCount != 3)
        return largest * 2.0 * std::cos(kPi / m_positionCount);
    return largest * (2.0 * std::cos(2.0 * kPi / m_positionCount) + 1.0);
}

log4cxx::LoggerPtr FixedPositionPlaneWeightInfoCalculator::getLogger()
{
    return engineLogger();
}

} // namespace manual_balancing
