#pragma once

#include <array>
#include <cstdint>

namespace balancing {

// What one influence-coefficient calculation starts from: the measured runs and the weight vectors
// in place, each as plane-1 x, y, plane-2 x, y.
struct TargetCalculationInput
{
    using PlaneValues = std::array<double, 4>;

    // 1 mirrors no plane, 2 plane 1, 3 plane 2, 4 both.
    uint16_t mode = 1;
    bool useStoredMatrix = false;
    bool forceNewMatrix = false;
    // Bit 0: decide on a new matrix by comparing the test unbalances with those of the last new one.
    uint32_t flags = 0;
    PlaneValues A = {}; // unbalance of the initial run
    PlaneValues B = {}; // unbalance of test run 1 (test unbalance on plane 1)
    PlaneValues C = {}; // unbalance of test run 2, or of the current run
    PlaneValues D = {}; // weight vectors before the test runs
    PlaneValues E = {}; // weight vectors after test run 1
    PlaneValues F = {}; // weight vectors after test run 2; in re-balancing the previous corrections
};

} // namespace balancing
