#pragma once

#include <cstdint>

namespace manual_balancing {

// How weights are applied on a plane; also the kind of a plane's weight-position list.
enum class CompensationMethod : int32_t {
    Angular = 0,       // two weights clamped at free angles
    FixedPosition = 1, // screws in equally spaced holes
    None = 3           // no compensation configured / no kind yet
};

} // namespace manual_balancing
