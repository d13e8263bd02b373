#pragma once

#include <cstdint>

namespace balancing {

// What one influence-coefficient calculation found: the correction of each plane, the angles of the
// two equal weights that give it, and what happened on the way.
struct TargetCalculationResult
{
    // Error bits.
    static constexpr uint32_t NoTestUnbalancePlane1 = 0x01;
    static constexpr uint32_t NoTestUnbalancePlane2 = 0x02;
    static constexpr uint32_t SingularMatrix = 0x0C;
    static constexpr uint32_t NotEnoughTestUnbalance = 0x30; // first calculation, no matrix found
    static constexpr uint32_t CorrectionTooLargePlane1 = 0x10;
    static constexpr uint32_t CorrectionTooLargePlane2 = 0x20;
    // Info bits.
    static constexpr uint32_t NewMatrix = 0x01;
    static constexpr uint32_t StoredMatrixUsed = 0x02;
    static constexpr uint32_t PreviousMatrixUsed = 0x04;
    static constexpr uint32_t CorrectionLimitedPlane1 = 0x08;
    static constexpr uint32_t CorrectionLimitedPlane2 = 0x10;

    // Degrees, for the correction limited to 2.0.
    double plane1Angle1 = 0.0;
    double plane1Angle2 = 0.0;
    double plane2Angle1 = 0.0;
    double plane2Angle2 = 0.0;
    // The corrections, not limited, in units of one weight.
    double u1x = 0.0;
    double u1y = 0.0;
    double u2x = 0.0;
    double u2y = 0.0;
    uint32_t errorWord = 0;
    uint32_t infoWord = 0;
};

} // namespace balancing
