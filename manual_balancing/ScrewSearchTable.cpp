/*
 * Computes the whole table once, in the constructor; the searches then only read it.
 */
#include "manual_balancing/ScrewSearchTable.h"

#include <cmath>

namespace manual_balancing {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

ScrewSearchTable::ScrewSearchTable(const std::vector<double>& masses, uint32_t holes)
    : m_masses(masses)
    , m_x(size_t(holes) * masses.size())
    , m_y(size_t(holes) * masses.size())
    , m_unitX(holes)
    , m_unitY(holes)
{
    const size_t count = m_masses.size();
    const double step = holes > 0 ? 2.0 * kPi / holes : 0.0;
    for (size_t hole = 0; hole < holes; ++hole) {
        const double angle = static_cast<double>(hole) * step;
        m_unitX[hole] = std::cos(angle);
        m_unitY[hole] = std::sin(angle);
        // Masses vary fastest, in the row layout that hole() points into: with 4 holes and 3
        // masses, hole 2 with mass 1 sits at 2 * 3 + 1 = 7.
        for (size_t mass = 0; mass < count; ++mass) {
            m_x[hole * count + mass] = m_masses[mass] * std::cos(angle);
            m_y[hole * count + mass] = m_masses[mass] * std::sin(angle);
        }
    }
}

} // namespace manual_balancing
