#pragma once

#include <cstddef>

namespace manual_balancing {

// The screws a search placed on a plane: for each screw its hole (counted from 0) and the index of
// its mass in the plane's list, in ascending hole order, and the point the screws add up to.
struct ScrewCombination
{
    // 0 when the search found no combination.
    unsigned screws = 0;
    size_t holes[3] = {0, 0, 0};
    size_t masses[3] = {0, 0, 0};
    double x = 0.0;
    double y = 0.0;
};

} // namespace manual_balancing
