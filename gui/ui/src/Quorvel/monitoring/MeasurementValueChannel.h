#pragma once

namespace tovren::Quorvel::monitoring {

// The measurement channels in the order of the packet's sample arrays; every AE view, its colour
// table and its usage record count channels by these indices.
enum MeasurementValueChannel {
    AE1 = 0,
    AE2 = 1,
    Crash1 = 2,
    Crash2 = 3,
    Kelto1 = 4,
    Kelto2 = 5,
    Voltage1 = 6,
    Voltage2 = 7,
    Voltage3 = 8,
    Voltage4 = 9,
    MeasurementValueChannelCount = 10
};

} // namespace tovren::Quorvel::monitoring
