#pragma once

#include "manual_balancing/ScrewCombination.h"

namespace manual_balancing {

class ScrewSearchTable;

// The screw search of a plane that answers exactly like ExhaustiveScrewSearch - the same screws,
// the same first of equally good combinations - in a time that grows little with the masses. It
// looks only where a combination can come near the target: a set of holes whose screws cannot
// reach that near is passed over whole, and within a set of holes the masses that can are found as
// ranges of the sorted masses. It first finds the best distance, then takes every combination
// within a little of it and picks among them, in the exhaustive search's order and by its rule,
// the one that search ends with.
class ScrewSearch
{
public:
    ScrewSearch() = delete;

    // screws 3 places three screws, any other value two. No combination without masses or with
    // fewer holes than screws.
    static ScrewCombination find(const ScrewSearchTable& table, unsigned screws, double targetX, double targetY);
};

} // namespace manual_balancing
