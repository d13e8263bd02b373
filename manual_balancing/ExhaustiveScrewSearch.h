#pragma once

#include "manual_balancing/ScrewCombination.h"

namespace manual_balancing {

class ScrewSearchTable;

// The screw search that walks every combination in its fixed order - holes a < b (< c), then the
// mass of each hole - and keeps a candidate only when it is better than the best so far by more
// than the improvement margin, so the first of equally good combinations wins. It skips only rows
// of candidates that provably cannot win. It is the reference the faster ScrewSearch answers like;
// its time grows with the holes and the masses to the power of the screws.
class ExhaustiveScrewSearch
{
public:
    ExhaustiveScrewSearch() = delete;

    // screws 3 places three screws, any other value two. No combination without masses or with
    // fewer holes than screws.
    static ScrewCombination find(const ScrewSearchTable& table, unsigned screws, double targetX, double targetY);
};

} // namespace manual_balancing
