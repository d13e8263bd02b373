/*
 * Turns a correction vector into screws in numbered holes: calculateWeightInfo checks the
 * configuration, has ScrewSearch choose a combination from a table of masses and holes, and
 * screwInfo translates the choice into positions. resultingVector goes the other way and adds
 * placed screws up to one vector. Masses, screw count and hole count are set at construction and
 * only read afterwards. Holes count from 1 in positions but from 0 in search results.
 */
#include "manual_balancing/FixedPositionPlaneWeightInfoCalculator.h"

#include "manual_balancing/EngineLogger.h"
#include "manual_balancing/ScrewSearch.h"
#include "manual_balancing/ScrewSearchTable.h"
#include "manual_balancing/Vector2D.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <cmath>
#include <limits>

namespace manual_balancing {

namespace {

constexpr double kPi = 3.14159265358979323846;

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
    // The test for 0 ends the loop if the counter wraps: with 4294967295 positions the first
    // condition alone would always hold.
    for (uint32_t hole = 1; hole <= m_positionCount && hole != 0; ++hole) {
        bool occupied = false;
        for (unsigned i = 0; i < current.size() && !occupied; ++i)
            occupied = current.at(i)->position() == hole;
        if (!occupied) {
            // With an even count this is the upper of the two middle masses: 14 masses give index
            // 7, which is 0.61 in the default list.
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
    // Returns before the hole count is used as a divisor below.
    if (m_positionCount == 0)
        return PolarVector(sum);
    for (unsigned i = 0; i < positions.size(); ++i) {
        const WeightPosition* entry = positions.at(i);
        // Hole 1 lies at 0 degrees; with 8 holes, hole 3 lies at (3 - 1) * 360 / 8 = 90. Working
        // in double keeps the fraction of spacings such as 360 / 7.
        const double angle = (static_cast<double>(entry->position()) - 1.0) * 360.0 / m_positionCount;
        sum += Vector2D(PolarVector(entry->value(), angle));
    }
    return PolarVector(sum);
}

WeightInfo FixedPositionPlaneWeightInfoCalculator::calculateWeightInfo(const PolarVector& compensation) const
{
    // Fewer holes than screws leave no combination to try, like no holes or no masses at all.
    const uint32_t screws = m_screwCount == 3 ? 3 : 2;
    // More masses than a search takes in the time an operator command may take are refused, like none.
    if (m_positionCount < screws || m_masses.empty() || m_masses.size() > ScrewSearchTable::maxMasses) {
        QUORVEL_ERROR(getLogger(),
                      "fixed position compensation impossible: %u screw(s) in %u screw position(s), %u screw mass(es)",
                      static_cast<unsigned>(screws), static_cast<unsigned>(m_positionCount),
                      static_cast<unsigned>(m_masses.size()));
        // The request and its relative magnitude are still filled in, so the caller can tell an
        // unreachable correction from none at all.
        WeightInfo info;
        info.setCompensationVector(compensation);
        info.setWeightPositions(PlaneWeightPositions::emptyScrews());
        info.setRelativeMagnitude(relativeMagnitudeOf(compensation));
        return info;
    }
    const Vector2D target(compensation);
    const ScrewSearchTable table(m_masses, m_positionCount);
    return screwInfo(compensation, ScrewSearch::find(table, screws, target.x(), target.y()));
}

WeightInfo FixedPositionPlaneWeightInfoCalculator::screwInfo(const PolarVector& compensation,
                                                             const ScrewCombination& found) const
{
    WeightInfo info;
    info.setCompensationVector(compensation);
    PlaneWeightPositions positions = PlaneWeightPositions::emptyScrews();
    // Search index 0 becomes hole 1. The mass indices are valid here because the search table was
    // built from this same m_masses; a result with no screws leaves the list empty.
    for (unsigned i = 0; i < found.screws; ++i)
        positions.add(WeightPosition::setScrew(static_cast<uint32_t>(found.holes[i] + 1), m_masses[found.masses[i]]));
    info.setWeightPositions(positions);
    info.setResultingVector(PolarVector(Vector2D(found.x, found.y)));
    info.setRelativeMagnitude(relativeMagnitudeOf(compensation));
    return info;
}

// A result of 1.0 is a request equal to the capacity; 3.0 against a capacity of 2.0 gives 1.5.
// Negative capacities, as for two screws and a single hole, take the branch for unreachable
// requests.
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
    // A list of more masses than the search takes places nothing, as one without masses.
    if (m_positionCount == 0 || m_masses.empty() || m_masses.size() > ScrewSearchTable::maxMasses)
        return 0.0;
    // The last mass is the largest only because the list is ascending.
    const double largest = m_masses.back();
    // Both formulas put the largest mass in adjacent holes. Two screws each lie half a spacing
    // from their resultant: 6 holes and mass 1.0 give 2 * cos(30 degrees), about 1.73. Of three,
    // the middle one counts in full and its neighbours lie a whole spacing away: 8 holes give 2 *
    // cos(45 degrees) + 1, about 2.41.
    if (m_screwCount != 3)
        return largest * 2.0 * std::cos(kPi / m_positionCount);
    return largest * (2.0 * std::cos(2.0 * kPi / m_positionCount) + 1.0);
}

log4cxx::LoggerPtr FixedPositionPlaneWeightInfoCalculator::getLogger()
{
    return engineLogger();
}

} // namespace manual_balancing
