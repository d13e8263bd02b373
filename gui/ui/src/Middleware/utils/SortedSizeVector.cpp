/*
 * Copies the given list into the vector and sorts it once, in the constructor, with a comparison
 * function chosen from a table by the order value. Each comparison is an instance of one template
 * whose flags pick the leading dimension and the two directions. Nothing sorts again later, so
 * elements added afterwards stay where they are put.
 */
#include "gui/ui/src/Middleware/utils/SortedSizeVector.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>

namespace tovren::Quorvel {

namespace {

using Comparator = int (*)(const QSize&, const QSize&);

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// The difference of the first keys when they differ, else the sign of the second keys' difference.
template <bool widthFirst, bool firstAscending, bool secondAscending>
int compareSizes(const QSize& a, const QSize& b)
{
    const int firstA = widthFirst ? a.width() : a.height();
    const int firstB = widthFirst ? b.width() : b.height();
    const int secondA = widthFirst ? a.height() : a.width();
    const int secondB = widthFirst ? b.height() : b.width();
    // Ascending by width, 640x480 against 800x600 gives 640 - 800 = -160, so the narrower size
    // goes first.
    const int first = firstAscending ? firstA - firstB : firstB - firstA;
    if (first != 0)
        return first;
    return sign(secondAscending ? secondA - secondB : secondB - secondA);
}

// Indexed by the Order value, so the entries must keep the enum's sequence: order 4 picks width
// ascending, then height descending.
const Comparator comparators[SortedSizeVector::ORDER_COUNT] = {
    compareSizes<true, true, true>,    compareSizes<false, true, true>,
    compareSizes<true, false, false>,  compareSizes<false, false, false>,
    compareSizes<true, true, false>,   compareSizes<false, true, false>,
    compareSizes<true, false, true>,   compareSizes<false, false, true>,
};

} // namespace

SortedSizeVector::SortedSizeVector(const QList<QSize>& sizes, int order)
    : QVector<QSize>(sizes.toVector())
{
    if (order < 0 || order >= ORDER_COUNT) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (size() < 2)
        return;
    const Comparator compare = comparators[order];
    std::sort(begin(), end(), [compare](const QSize& a, const QSize& b) { return compare(a, b) < 0; });
}

} // namespace tovren::Quorvel
