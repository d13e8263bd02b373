/*
 * Adds the elements in index order; an empty array gives 0.0.
 */
#include "gui/ui/src/Quorvel/balancing/spectrum/DoubleArray.h"

#include <numeric>

namespace tovren::Quorvel::spectrum {

double DoubleArray::sum() const
{
    return std::accumulate(begin(), end(), 0.0);
}

} // namespace tovren::Quorvel::spectrum
