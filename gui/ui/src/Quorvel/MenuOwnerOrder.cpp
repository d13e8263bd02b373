/*
 * Works out the reading order of rectangles as a list of indices, and finds and advances a
 * position in a list of candidates. The functions keep no state between calls. The -1 that
 * currentOwner() returns for no owner can go straight into next(), which then starts at the first
 * position.
 */
#include "gui/ui/src/Quorvel/MenuOwnerOrder.h"

#include <algorithm>
#include <numeric>

namespace tovren::Quorvel::menuOwnerOrder {

QVector<int> byLocation(const QVector<QRect>& geometries, QVector<int>* rows)
{
    QVector<int> order(geometries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return geometries.at(a).top() < geometries.at(b).top(); });

    // Grouping by the row's first view makes the order a plain lexicographic one, so views whose tops
    // form a chain of small steps still sort consistently.
    QVector<int> rowOf(geometries.size());
    int row = 0;
    int rowTop = order.isEmpty() ? 0 : geometries.at(order.first()).top();
    for (const int index : order) {
        // The distance counts from the row's first top, not from the previous one: tops 0, 4 and 8
        // give rows 0, 0 and 1, since 8 - 0 exceeds 5 although 8 - 4 does not.
        if (geometries.at(index).top() - rowTop > rowTolerance) {
            ++row;
            rowTop = geometries.at(index).top();
        }
        rowOf[index] = row;
    }

    // Equal rectangles keep their input order, because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRect& first = geometries.at(a);
        const QRect& second = geometries.at(b);
        if (rowOf.at(a) != rowOf.at(b))
            return rowOf.at(a) < rowOf.at(b);
        if (first.left() != second.left())
            return first.left() < second.left();
        if (first.width() != second.width())
            return first.width() < second.width();
        return first.height() < second.height();
    });

    if (rows) {
        rows->clear();
        rows->reserve(order.size());
        for (const int index : order)
            rows->append(rowOf.at(index));
    }
    return order;
}

int currentOwner(const QVector<Candidate>& candidates)
{
    const auto owner = std::find_if(candidates.cbegin(), candidates.cend(),
                                    [](const Candidate& candidate) { return candidate.ownsMenu && candidate.visible; });
    return owner == candidates.cend() ? -1 : int(owner - candidates.cbegin());
}

int next(int current, int count)
{
    // Also keeps the modulo below from dividing by zero.
    if (count <= 0)
        return -1;
    return current < 0 ? 0 : (current + 1) % count;
}

} // namespace tovren::Quorvel::menuOwnerOrder
