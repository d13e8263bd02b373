#pragma once

#include <vector>

namespace manual_balancing {

// The 14 screw masses of the default screw list, ascending from 0.34 to 1.0.
const std::vector<double>& defaultScrewMasses();

} // namespace manual_balancing
