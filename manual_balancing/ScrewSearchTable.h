#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace manual_balancing {

// What every screw search of a plane sums its candidates from: each hole's direction, and that
// direction scaled by each mass. Both searches take a candidate's point and its distance to the
// target from here, computed in one order, so that they compare the very same numbers.
class ScrewSearchTable
{
public:
    // A candidate must be better than the best so far by more than this to replace it, so the first
    // of equally good combinations wins.
    static constexpr double improvement = 2.220446049250313e-13;
    // The squared distance the search starts from: a candidate at least this far away is never taken.
    static constexpr double startDistance = 100000.0 * 100000.0 + 100000.0 * 100000.0;
    // The most masses a plane's search takes. ScrewSearch places three screws of this many masses in
    // the most holes a plane may have well within the 100 ms an operator command may hold the GUI
    // thread, whatever the target (bench_engine_fixedposition); the exhaustive search would take
    // seconds. Screw lists hold no more, and the calculator refuses more.
    static constexpr size_t maxMasses = 100;

    ScrewSearchTable(const std::vector<double>& masses, uint32_t holes);

    ScrewSearchTable(const ScrewSearchTable&) = delete;
    ScrewSearchTable& operator=(const ScrewSearchTable&) = delete;

    const std::vector<double>& masses() const { return m_masses; }
    size_t massCount() const { return m_masses.size(); }
    size_t holeCount() const { return m_unitX.size(); }

    // One hole: each mass placed in it (x[mass], y[mass]) and its direction.
    struct Hole
    {
        const double* x;
        const double* y;
        double unitX;
        double unitY;
    };
    Hole hole(size_t index) const
    {
        return {&m_x[index * m_masses.size()], &m_y[index * m_masses.size()], m_unitX[index], m_unitY[index]};
    }
    double unitX(size_t hole) const { return m_unitX[hole]; }
    double unitY(size_t hole) const { return m_unitY[hole]; }

    // The squared distance of a candidate's point to the target.
    static double distance(double x, double y, double targetX, double targetY)
    {
        const double dx = x - targetX;
        const double dy = y - targetY;
        return dx * dx + dy * dy;
    }

private:
    std::vector<double> m_masses;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_unitX;
    std::vector<double> m_unitY;
};

} // namespace manual_balancing
