#pragma once

#include "manual_balancing/AveragingBuffer.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/Unbalance.h"
#include "manual_balancing/Vector2D.h"
#include "manual_balancing/XYValues.h"
#include "manual_balancing/balancing/TargetCalculation.h"

#include <array>
#include <cstdint>

namespace manual_balancing {

// Between the state machine and the two-plane calculation: averages the measurement, freezes the
// averages as the runs of a cycle, records the weight vectors of each run, runs the calculation and
// keeps its results.
class TargetCalculationAdapter
{
public:
    // Error bits the state machine may add after a calculation: the weights cannot give the correction.
    static constexpr uint32_t addableErrorBits = 0x30;

    TargetCalculationAdapter();
    TargetCalculationAdapter(const TargetCalculationAdapter&) = default;
    TargetCalculationAdapter& operator=(const TargetCalculationAdapter&) = default;
    virtual ~TargetCalculationAdapter() = default;

    void setDirection(int direction) { m_direction = direction; }
    void setPlaneDirections(int plane1, int plane2);
    void setSinglePlane(bool singlePlane) { m_singlePlane = singlePlane; }
    void setTwoPlanes(bool twoPlanes) { m_singlePlane = !twoPlanes; }
    bool isSinglePlane() const { return m_singlePlane; }
    // The sign mode from the rotation direction and the planes' angle directions.
    void updateMode();
    uint16_t mode() const { return m_input.mode; }

    bool setMeasurementTime(int32_t milliseconds);
    bool setTickPeriod(int32_t milliseconds);
    void resetAveraging();
    bool isAveragingComplete() const;
    bool addSample(const XYValues& values);
    bool tick();
    XYValues currentAverages() const;
    const AveragingBuffer& buffer(int index) const { return m_buffers[index]; }

    void takeInitialRun();
    void takeFirstTestRun();
    void takeSecondTestRun();
    void takeCompensationRun();
    void prepareReBalancing();

    // The vectors the weight positions of both planes produce, in weight units.
    void setWeightsBefore(const Unbalance& weights);
    void setWeightsAfterFirstTest(const Unbalance& weights);
    void setWeightsAfterSecondTest(const Unbalance& weights);

    void setForceNewMatrix(bool force) { m_input.forceNewMatrix = force; }
    void setUseStoredMatrix(bool use) { m_input.useStoredMatrix = use; }
    void loadStoredResults(const InfluenceMatrix& matrix, const Vector2D& plane1, const Vector2D& plane2);
    void loadStoredResults(const InfluenceMatrix& matrix, const Vector2D& bothPlanes);

    // True when the calculation reported no error.
    bool calculate();
    void getResults(InfluenceMatrix& matrix, Vector2D& plane1, Vector2D& plane2) const;
    Unbalance lastCorrectionVectors() const;

    uint32_t errorBits() const { return m_accumulatedErrors | m_output.errorWord; }
    // Only the bits of addableErrorBits are taken.
    bool addErrorBits(uint32_t bits);

    // The calculation found no matrix at all because the test unbalance of this plane (0 or 1) was
    // too small; its error word then carries the bits that otherwise mean too light weights.
    bool isTestUnbalanceInsufficient(int plane) const;
    // The error bits 0x10 and 0x20 that really mean the weights cannot give the correction.
    uint32_t weightsTooLightBits() const;

    const balancing::TargetCalculationInput& input() const { return m_input; }
    const balancing::TargetCalculationResult& output() const { return m_output; }
    const balancing::TargetCalculation& calculation() const { return m_calculation; }

private:
    static bool isChanged(const Vector2D& a, const Vector2D& b);
    Vector2D averagesOfPlane(int plane) const;
    void addError(uint32_t bits);

    int m_plane1Direction = 0;
    int m_plane2Direction = 0;
    int m_direction = 0;
    bool m_singlePlane = false;
    std::array<AveragingBuffer, 4> m_buffers;
    balancing::TargetCalculationInput m_input;
    balancing::TargetCalculationResult m_output;
    std::array<Vector2D, 2> m_lastCorrectionVectors;
    balancing::TargetCalculation m_calculation;
    uint32_t m_accumulatedErrors = 0;
    // Bit 0 plane 1, bit 1 plane 2; from the last calculation.
    uint32_t m_insufficientTestUnbalance = 0;
};

} // namespace manual_balancing
