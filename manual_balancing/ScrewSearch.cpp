#include "manual_balancing/ScrewSearch.h"

#include "manual_balancing/ScrewSearchTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace manual_balancing {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// How far above the best distance the first pass starts to take combinations; grown when the
// combinations taken do not settle which of them the exhaustive search would end with.
constexpr double kFirstSlack = 16.0 * ScrewSearchTable::improvement;
constexpr double kSlackGrowth = 16.0;
// Geometric tests run on a radius this share of the problem's size wider than the exact one, far
// above their rounding error; the distances that decide are those the exhaustive search computes.
constexpr double kTolerance = 1e-9;

struct Point
{
    double x;
    double y;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double s, Point a) { return {s * a.x, s * a.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point normal(Point a) { return {-a.y, a.x}; }

// The values of a line's parameter s for which the line's point lies in a convex region: empty
// when low > high.
struct Range
{
    double low = kInfinity;
    double high = -kInfinity;

    static Range all() { return {-kInfinity, kInfinity}; }
    bool isEmpty() const { return !(low <= high); }
    // The region is the union of convex pieces and convex itself, so its range is their hull.
    void cover(const Range& other)
    {
        if (other.isEmpty())
            return;
        low = std::min(low, other.low);
        high = std::max(high, other.high);
    }
    void clip(const Range& other)
    {
        low = std::max(low, other.low);
        high = std::min(high, other.high);
    }
};

// The s for which c0 + s * c1 lies in [low, high].
Range linearRange(double c0, double c1, double low, double high)
{
    if (c1 == 0.0)
        return c0 >= low && c0 <= high ? Range::all() : Range();
    const double first = (low - c0) / c1;
    const double second = (high - c0) / c1;
    return {std::min(first, second), std::max(first, second)};
}

// The s for which p + s * w (w of unit length) lies within r of the point a.
Range discRange(Point p, Point w, Point a, double r)
{
    const Point d = p - a;
    const double off = std::fabs(cross(w, d));
    if (!(off <= r))
        return Range();
    const double half = std::sqrt((r - off) * (r + off));
    const double centre = -dot(d, w);
    return {centre - half, centre + half};
}

// The s for which p + s * w lies within r of the segment from a, along the unit vector e, of the
// given length.
Range stadiumRange(Point p, Point w, Point a, Point e, double length, double r)
{
    Range range = discRange(p, w, a, r);
    range.cover(discRange(p, w, a + length * e, r));
    if (length > 0.0) {
        const Point d = p - a;
        const Point n = normal(e);
        Range side = linearRange(dot(n, d), dot(n, w), -r, r);
        side.clip(linearRange(dot(e, d), dot(e, w), 0.0, length));
        range.cover(side);
    }
    return range;
}

// The s for which p + s * w lies within r of the parallelogram mb * ub + mc * uc, with mb and mc
// from lightest to heaviest: near one of its edges or inside it.
Range parallelogramRange(Point p, Point w, Point ub, Point uc, double lightest, double heaviest, double r)
{
    const double length = heaviest - lightest;
    const Point corner = lightest * ub + lightest * uc;
    Range range = stadiumRange(p, w, corner, ub, length, r);
    range.cover(stadiumRange(p, w, corner, uc, length, r));
    range.cover(stadiumRange(p, w, corner + length * ub, uc, length, r));
    range.cover(stadiumRange(p, w, corner + length * uc, ub, length, r));
    const Point nb = normal(ub);
    const Point nc = normal(uc);
    const double alongB = dot(nc, ub);
    const double alongC = dot(nb, uc);
    if (length > 0.0 && alongB != 0.0 && alongC != 0.0) {
        const Point d = p - corner;
        Range inside = linearRange(dot(nc, d), dot(nc, w), std::min(0.0, length * alongB),
                                   std::max(0.0, length * alongB));
        inside.clip(linearRange(dot(nb, d), dot(nb, w), std::min(0.0, length * alongC),
                                std::max(0.0, length * alongC)));
        range.cover(inside);
    }
    return range;
}

struct Entry
{
    ScrewCombination combination;
    double distance;
};

// One pass over the combinations that may come within the limit of the target: every combination
// whose distance is at most the best distance plus the slack (and below the start distance) is
// taken, with the best distance as it falls. A pass started with the best distance known keeps a
// fixed limit.
class Pass
{
public:
    Pass(const ScrewSearchTable& table, unsigned screws, Point target, double slack, double best)
        : m_table(table), m_screws(screws), m_target(target), m_slack(slack), m_best(best)
    {
        for (size_t i = 0; i < table.massCount(); ++i) {
            if (std::isfinite(table.masses()[i]))
                m_order.push_back(i);
        }
        // Ascending masses; equal ones by index, though the order among them does not matter.
        std::sort(m_order.begin(), m_order.end(), [&table](size_t a, size_t b) {
            return table.masses()[a] < table.masses()[b] || (table.masses()[a] == table.masses()[b] && a < b);
        });
        for (size_t index : m_order)
            m_sorted.push_back(table.masses()[index]);
        if (m_sorted.empty())
            return;
        m_lightest = m_sorted.front();
        m_heaviest = m_sorted.back();
        const double size =
            std::hypot(target.x, target.y) + screws * std::max(std::fabs(m_lightest), std::fabs(m_heaviest));
        m_tolerance = kTolerance * size;
        const double magnitude = std::hypot(target.x, target.y);
        m_hasDirection = magnitude > 0.0;
        if (m_hasDirection)
            m_direction = {target.x / magnitude, target.y / magnitude};
        updateLimit();
    }

    // A combination with a mass that is not finite lies infinitely far or nowhere: it is never taken.
    bool hasFiniteMasses() const { return !m_sorted.empty(); }

    void run()
    {
        if (m_screws == 3)
            runThree();
        else
            runTwo();
    }

    double best() const { return m_best; }
    double limit() const { return m_limit; }
    // The combinations taken within the final limit.
    std::vector<Entry> entries()
    {
        compact();
        return m_entries;
    }

private:
    Point unit(size_t hole) const { return {m_table.unitX(hole), m_table.unitY(hole)}; }

    void updateLimit()
    {
        m_limit = std::min(m_best + m_slack, ScrewSearchTable::startDistance);
        m_reach = std::sqrt(m_limit) + m_tolerance;
    }

    void compact()
    {
        const double limit = m_limit;
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [limit](const Entry& entry) { return !(entry.distance <= limit); }),
                        m_entries.end());
        m_compactAt = std::max<size_t>(64, 2 * m_entries.size());
    }

    void take(const ScrewCombination& combination)
    {
        const double distance = ScrewSearchTable::distance(combination.x, combination.y, m_target.x, m_target.y);
        if (!(distance <= m_limit))
            return;
        m_entries.push_back({combination, distance});
        if (distance < m_best) {
            m_best = distance;
            updateLimit();
        }
        if (m_entries.size() >= m_compactAt)
            compact();
    }

    // The positions in the sorted masses of the masses in the range, widened by the tolerance.
    std::pair<size_t, size_t> massesIn(const Range& range) const
    {
        if (range.isEmpty())
            return {0, 0};
        const auto first = std::lower_bound(m_sorted.begin(), m_sorted.end(), range.low - m_tolerance);
        const auto last = std::upper_bound(first, m_sorted.end(), range.high + m_tolerance);
        return {size_t(first - m_sorted.begin()), size_t(last - m_sorted.begin())};
    }

    // A distance the screws in these holes cannot come nearer the target than, whatever their
    // masses: how far the target lies beyond the reach of the holes in a few directions.
    double holesBound(const size_t* holes, unsigned count) const
    {
        Point directions[7];
        unsigned used = 0;
        if (m_hasDirection)
            directions[used++] = m_direction;
        for (unsigned i = 0; i < count; ++i) {
            const Point n = normal(unit(holes[i]));
            directions[used++] = n;
            directions[used++] = -1.0 * n;
        }
        double bound = 0.0;
        for (unsigned d = 0; d < used; ++d) {
            double reach = 0.0;
            for (unsigned i = 0; i < count; ++i) {
                const double along = dot(directions[d], unit(holes[i]));
                reach += along >= 0.0 ? m_heaviest * along : m_lightest * along;
            }
            bound = std::max(bound, dot(directions[d], m_target) - reach);
        }
        return bound;
    }

    // Calls visit for every set of holes with the distance its screws cannot come nearer than, the set
    // most likely to come near the target first, so that the limit falls early. Each set's bound is
    // worked out once.
    template <class Visit>
    void forEachHoleSet(Visit visit)
    {
        const size_t holes = m_table.holeCount();
        m_bounds.clear();
        size_t firstIndex = 0;
        size_t first[3] = {0, 1, 2};
        double firstBound = kInfinity;
        forEachSet(holes, [&](const size_t* set) {
            const double bound = holesBound(set, m_screws);
            if (bound < firstBound) {
                firstBound = bound;
                firstIndex = m_bounds.size();
                std::copy(set, set + 3, first);
            }
            m_bounds.push_back(bound);
        });
        if (m_bounds.empty())
            return;
        visit(first, firstBound);
        size_t index = 0;
        forEachSet(holes, [&](const size_t* set) {
            if (index != firstIndex)
                visit(set, m_bounds[index]);
            ++index;
        });
    }

    template <class Visit>
    void forEachSet(size_t holes, Visit visit) const
    {
        size_t set[3] = {0, 0, 0};
        for (set[0] = 0; set[0] < holes; ++set[0]) {
            for (set[1] = set[0] + 1; set[1] < holes; ++set[1]) {
                if (m_screws != 3) {
                    visit(set);
                    continue;
                }
                for (set[2] = set[1] + 1; set[2] < holes; ++set[2])
                    visit(set);
            }
        }
    }

    void runTwo()
    {
        forEachHoleSet([this](const size_t* set, double bound) {
            if (bound > m_reach)
                return;
            const size_t a = set[0];
            const size_t b = set[1];
            const Point ua = unit(a);
            const Point ub = unit(b);
            const ScrewSearchTable::Hole ha = m_table.hole(a);
            const ScrewSearchTable::Hole hb = m_table.hole(b);
            // The target less the screw in a, within reach of a screw in b.
            const auto [firstA, lastA] = massesIn(
                stadiumRange(m_target, -1.0 * ua, m_lightest * ub, ub, m_heaviest - m_lightest, m_reach));
            for (size_t i = firstA; i < lastA; ++i) {
                const size_t ma = m_order[i];
                const Point rest = m_target - m_sorted[i] * ua;
                const auto [firstB, lastB] = massesIn(discRange({0.0, 0.0}, ub, rest, m_reach));
                for (size_t j = firstB; j < lastB; ++j) {
                    const size_t mb = m_order[j];
                    take({2, {a, b, 0}, {ma, mb, 0}, ha.x[ma] + hb.x[mb], ha.y[ma] + hb.y[mb]});
                }
            }
        });
    }

    void runThree()
    {
        forEachHoleSet([this](const size_t* set, double bound) {
            if (bound > m_reach)
                return;
            const size_t a = set[0];
            const size_t b = set[1];
            const size_t c = set[2];
            const Point ua = unit(a);
            const Point ub = unit(b);
            const Point uc = unit(c);
            const ScrewSearchTable::Hole ha = m_table.hole(a);
            const ScrewSearchTable::Hole hb = m_table.hole(b);
            const ScrewSearchTable::Hole hc = m_table.hole(c);
            const double length = m_heaviest - m_lightest;
            const auto [firstA, lastA] =
                massesIn(parallelogramRange(m_target, -1.0 * ua, ub, uc, m_lightest, m_heaviest, m_reach));
            for (size_t i = firstA; i < lastA; ++i) {
                const size_t ma = m_order[i];
                const Point afterA = m_target - m_sorted[i] * ua;
                const auto [firstB, lastB] =
                    massesIn(stadiumRange(afterA, -1.0 * ub, m_lightest * uc, uc, length, m_reach));
                for (size_t j = firstB; j < lastB; ++j) {
                    const size_t mb = m_order[j];
                    const Point afterB = afterA - m_sorted[j] * ub;
                    const auto [firstC, lastC] = massesIn(discRange({0.0, 0.0}, uc, afterB, m_reach));
                    if (firstC == lastC)
                        continue;
                    // Summed as the exhaustive search sums, so that both compare the same distances.
                    const double abx = ha.x[ma] + hb.x[mb];
                    const double aby = ha.y[ma] + hb.y[mb];
                    for (size_t k = firstC; k < lastC; ++k) {
                        const size_t mc = m_order[k];
                        take({3, {a, b, c}, {ma, mb, mc}, abx + hc.x[mc], aby + hc.y[mc]});
                    }
                }
            }
        });
    }

    const ScrewSearchTable& m_table;
    const unsigned m_screws;
    const Point m_target;
    const double m_slack;
    double m_best;
    double m_limit = 0.0;
    double m_reach = 0.0;
    double m_tolerance = 0.0;
    double m_lightest = 0.0;
    double m_heaviest = 0.0;
    bool m_hasDirection = false;
    Point m_direction = {0.0, 0.0};
    // Indexes of the finite masses, ascending by mass, and those masses.
    std::vector<size_t> m_order;
    std::vector<double> m_sorted;
    std::vector<Entry> m_entries;
    size_t m_compactAt = 64;
    // Each set of holes' bound, in the order forEachSet visits them.
    std::vector<double> m_bounds;
};

// Whether a comes before b in the exhaustive search's order: holes first, then masses.
bool searchedBefore(const ScrewCombination& a, const ScrewCombination& b)
{
    for (unsigned i = 0; i < a.screws; ++i) {
        if (a.holes[i] != b.holes[i])
            return a.holes[i] < b.holes[i];
    }
    for (unsigned i = 0; i < a.screws; ++i) {
        if (a.masses[i] != b.masses[i])
            return a.masses[i] < b.masses[i];
    }
    return false;
}

} // namespace

ScrewCombination ScrewSearch::find(const ScrewSearchTable& table, unsigned screws, double targetX, double targetY)
{
    const unsigned placed = screws == 3 ? 3 : 2;
    // A target that is not finite is infinitely far from every combination, or nowhere.
    if (table.massCount() == 0 || table.holeCount() < placed || !std::isfinite(targetX) || !std::isfinite(targetY))
        return ScrewCombination();

    double best = kInfinity;
    for (double slack = kFirstSlack;; slack *= kSlackGrowth) {
        Pass pass(table, placed, {targetX, targetY}, slack, best);
        if (!pass.hasFiniteMasses())
            return ScrewCombination();
        pass.run();
        best = pass.best();
        // Nothing nearer than the start distance.
        if (best == kInfinity)
            return ScrewCombination();
        std::vector<Entry> entries = pass.entries();
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return searchedBefore(a.combination, b.combination); });
        // Which of the combinations taken the exhaustive search ends with is settled when the first
        // of them in its order is sure to replace whatever it held before: everything it met
        // earlier lies beyond the limit, so a first one at least the margin below the limit
        // replaces it. From there on only the combinations taken can replace the best.
        const bool settled = pass.limit() >= ScrewSearchTable::startDistance
                             || entries.front().distance <= pass.limit() - ScrewSearchTable::improvement;
        if (!settled)
            continue;
        double held = ScrewSearchTable::startDistance;
        ScrewCombination result;
        for (const Entry& entry : entries) {
            if (held - entry.distance > ScrewSearchTable::improvement) {
                held = entry.distance;
                result = entry.combination;
            }
        }
        return result;
    }
}

} // namespace manual_balancing
