#pragma once

#include "manual_balancing/balancing/TargetCalculationInput.h"
#include "manual_balancing/balancing/TargetCalculationResult.h"

#include <array>
#include <complex>
#include <cstdint>

#include <log4cxx/logger.h>

namespace balancing {

// The influence-coefficient method for two planes: finds the 2 x 2 influence matrix from an initial
// and two test runs (or takes a stored one) and the correction that cancels the measured unbalance.
// Matrix, inverse and counters carry over from one calculation to the next within a cycle.
class TargetCalculation
{
public:
    // a11, a12, a21, a22; a_ij is the change of plane i's unbalance per unit of test unbalance on plane j.
    using Matrix = std::array<std::complex<double>, 4>;

    static constexpr uint32_t maxCycle = 10000;
    static constexpr double correctionLimit = 2.0;
    // Consecutive calculations over the limit from which on a limited correction counts as an error.
    static constexpr uint32_t overLimitErrorCount = 4;

    TargetCalculation() = default;
    TargetCalculation(const TargetCalculation&) = default;
    TargetCalculation& operator=(const TargetCalculation&) = default;
    virtual ~TargetCalculation() = default;

    TargetCalculationResult calculate(const TargetCalculationInput& input);

    const Matrix& storedMatrix() const { return m_storedMatrix; }
    void setStoredMatrix(const Matrix& matrix) { m_storedMatrix = matrix; }
    const Matrix& influenceMatrix() const { return m_influenceMatrix; }
    const Matrix& negatedInverse() const { return m_negatedInverse; }

    uint32_t cycle() const { return m_cycle; }
    uint32_t overLimitCount() const { return m_overLimitCount; }
    // Magnitudes of the test unbalances of the last calculation (0 after one with a stored matrix).
    double testUnbalancePlane1() const { return m_E1_test_uwu; }
    double testUnbalancePlane2() const { return m_E2_test_uwu; }

    static log4cxx::LoggerPtr getLogger();

private:
    // One plane's runs, its weight vectors turned into the rotor's angle direction.
    struct PlaneRuns
    {
        std::complex<double> A, B, C, D, F;

        std::complex<double> testUnbalance() const { return F - D; }
        // Test run 2 without what test run 1 added on this plane.
        std::complex<double> correctedC() const { return C - (B - A); }
    };
    using Runs = std::array<PlaneRuns, 2>;
    static PlaneRuns planeRuns(const TargetCalculationInput& input, int plane, bool mirror);

    enum class MatrixChoice { Stored, New, Previous, NotFound };

    MatrixChoice chooseMatrix(const TargetCalculationInput& input) const;
    void takeStoredMatrix(TargetCalculationResult& result);
    void determineMatrix(const Runs& runs, bool lastCycleRule, TargetCalculationResult& result);
    // Determinant and negated inverse of the influence matrix; the inverse stays when it is singular.
    void invert(uint32_t& errorWord);
    // u = -A^-1 * C plus the weights in place, in each plane's own angle direction.
    std::array<std::complex<double>, 2> correction(const Runs& runs, uint16_t mode);
    // The magnitude the weight angles are found for: at most the limit, with the bit that says
    // whether the limit was taken now and then or too often in a row.
    double limited(double magnitude, uint32_t limitedInfoBit, uint32_t tooLargeErrorBit,
                   TargetCalculationResult& result) const;
    void logMatrix() const;

    Matrix m_storedMatrix = {};
    Matrix m_influenceMatrix = {};
    Matrix m_negatedInverse = {};
    uint32_t m_cycle = 0;
    uint32_t m_overLimitCount = 0;
    double m_E1_test_uwu = 0.0;
    double m_E2_test_uwu = 0.0;
    double m_previousE1 = 0.0;
    double m_previousE2 = 0.0;
    double m_ratio12 = 1.0;
    double m_ratio21 = 1.0;
};

} // namespace balancing
