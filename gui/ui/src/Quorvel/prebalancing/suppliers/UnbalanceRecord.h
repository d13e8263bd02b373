#pragma once

namespace tovren::Quorvel::prebalancing::supplier {

// What the unbalance display of one plane shows. The gauge's limits are filled from the bound
// device's active set; unbalance updates leave them as they are, and both 0 means no limit marks.
struct UnbalanceRecord
{
    int lowerLimit = 0;
    int upperLimit = 0;
    double magnitude = 0.0;
    double angle = -1.0; // degrees; negative while no angle is known
};

} // namespace tovren::Quorvel::prebalancing::supplier
