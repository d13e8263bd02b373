#include "manual_balancing/ExhaustiveScrewSearch.h"

#include "manual_balancing/ScrewSearchTable.h"

#include <algorithm>
#include <cmath>

namespace manual_balancing {

namespace {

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

ScrewCombination ExhaustiveScrewSearch::find(const ScrewSearchTable& table, unsigned screws, double targetX,
                                             double targetY)
{
    const unsigned placed = screws == 3 ? 3 : 2;
    if (table.massCount() == 0 || table.holeCount() < placed)
        return ScrewCombination();

    const RowBound bound(table.masses(), targetX, targetY, placed);
    const size_t holes = table.holeCount();
    const size_t masses = table.massCount();
    double bestDistance = ScrewSearchTable::startDistance;
    ScrewCombination best;
    const auto offer = [&](const ScrewCombination& candidate) {
        const double distance = ScrewSearchTable::distance(candidate.x, candidate.y, targetX, targetY);
        if (bestDistance - distance > ScrewSearchTable::improvement) {
            bestDistance = distance;
            best = candidate;
        }
    };

    for (size_t a = 0; a < holes; ++a) {
        const ScrewSearchTable::Hole ha = table.hole(a);
        for (size_t b = a + 1; b < holes; ++b) {
            const ScrewSearchTable::Hole hb = table.hole(b);
            if (placed == 2) {
                for (size_t ma = 0; ma < masses; ++ma) {
                    if (!bound.mayImprove(ha.x[ma], ha.y[ma], hb.unitX, hb.unitY, bestDistance))
                        continue;
                    for (size_t mb = 0; mb < masses; ++mb)
                        offer({2, {a, b, 0}, {ma, mb, 0}, ha.x[ma] + hb.x[mb], ha.y[ma] + hb.y[mb]});
                }
                continue;
            }
            for (size_t c = b + 1; c < holes; ++c) {
                const ScrewSearchTable::Hole hc = table.hole(c);
                for (size_t ma = 0; ma < masses; ++ma) {
                    for (size_t mb = 0; mb < masses; ++mb) {
                        const double abx = ha.x[ma] + hb.x[mb];
                        const double aby = ha.y[ma] + hb.y[mb];
                        if (!bound.mayImprove(abx, aby, hc.unitX, hc.unitY, bestDistance))
                            continue;
                        for (size_t mc = 0; mc < masses; ++mc)
                            offer({3, {a, b, c}, {ma, mb, mc}, abx + hc.x[mc], aby + hc.y[mc]});
                    }
                }
            }
        }
    }
    return best;
}

} // namespace manual_balancing
