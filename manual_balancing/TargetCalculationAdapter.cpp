/*
 * Gathers averaged measurements of two planes and turns them, with the mounted weights, into input
 * for the target calculation. Four buffers are fed together; the take methods copy their averages
 * into A, B and C, and the setWeights methods fill D, E and F. Later steps reuse earlier ones, so
 * the initial run comes before the test runs and the weights before the first test ahead of those
 * after it. calculate keeps the correction vectors, which prepareReBalancing feeds into the next
 * calculation.
 */
#include "manual_balancing/TargetCalculationAdapter.h"

#include "manual_balancing/AngleHelpers.h"

namespace manual_balancing {

namespace {

using balancing::TargetCalculationResult;

// Below this test unbalance the first calculation of a cycle does not determine a matrix.
constexpr double kFirstCalculationTestUnbalance = 0.03;

// Each plane takes two neighbouring entries, x then y: plane 0 uses 0 and 1, plane 1 uses 2 and 3.
void setPlane(balancing::TargetCalculationInput::PlaneValues& values, int plane, const Vector2D& vector)
{
    values[2 * plane] = vector.x();
    values[2 * plane + 1] = vector.y();
}

Vector2D planeOf(const balancing::TargetCalculationInput::PlaneValues& values, int plane)
{
    return Vector2D(values[2 * plane], values[2 * plane + 1]);
}

} // namespace

TargetCalculationAdapter::TargetCalculationAdapter()
{
    m_input.mode = 1;
    resetAveraging();
}

void TargetCalculationAdapter::setPlaneDirections(int plane1, int plane2)
{
    m_plane1Direction = plane1;
    m_plane2Direction = plane2;
}

void TargetCalculationAdapter::updateMode()
{
    // A plane's angles are mirrored when plane 1's direction equals the rotation direction, or
    // plane 2's differs from it.
    static const uint16_t modes[2][2][2] = {
        {{2, 4}, {1, 3}}, // direction 0: [p1][p2]
        {{3, 1}, {4, 2}}, // direction 1
    };
    auto isBit = [](int value) { return value == 0 || value == 1; };
    // A direction other than 0 or 1 has no table entry, so the previous mode stays, at first the 1
    // set by the constructor.
    if (!isBit(m_direction) || !isBit(m_plane1Direction) || !isBit(m_plane2Direction))
        return;
    // Rotation direction 0 with plane directions 0 and 1 mirrors both planes and gives mode 4;
    // with 1 and 0 it mirrors neither and gives mode 1.
    m_input.mode = modes[m_direction][m_plane1Direction][m_plane2Direction];
}

bool TargetCalculationAdapter::setMeasurementTime(int32_t milliseconds)
{
    bool accepted = true;
    // The call stands left of && so that every buffer gets the new window even after one has
    // refused it.
    for (AveragingBuffer& buffer : m_buffers)
        accepted = buffer.setWindow(milliseconds) && accepted;
    return accepted;
}

bool TargetCalculationAdapter::setTickPeriod(int32_t milliseconds)
{
    bool accepted = true;
    // As in setMeasurementTime, a refusal by one buffer must not keep the rest from being set.
    for (AveragingBuffer& buffer : m_buffers)
        accepted = buffer.setPeriod(milliseconds) && accepted;
    return accepted;
}

void TargetCalculationAdapter::resetAveraging()
{
    for (AveragingBuffer& buffer : m_buffers)
        buffer.reset();
}

// One buffer that is not full is enough to hold back the result, since the averages of both planes
// are used together.
bool TargetCalculationAdapter::isAveragingComplete() const
{
    for (const AveragingBuffer& buffer : m_buffers) {
        if (!buffer.isFull())
            return false;
    }
    return true;
}

bool TargetCalculationAdapter::addSample(const XYValues& values)
{
    m_buffers[0].addSample(values.plane1().x());
    m_buffers[1].addSample(values.plane1().y());
    m_buffers[2].addSample(values.plane2().x());
    m_buffers[3].addSample(values.plane2().y());
    return isAveragingComplete();
}

bool TargetCalculationAdapter::tick()
{
    for (AveragingBuffer& buffer : m_buffers)
        buffer.tick();
    return isAveragingComplete();
}

XYValues TargetCalculationAdapter::currentAverages() const
{
    return XYValues(m_buffers[0].average(), m_buffers[1].average(), m_buffers[2].average(), m_buffers[3].average());
}

Vector2D TargetCalculationAdapter::averagesOfPlane(int plane) const
{
    // Buffers follow the same x, y order per plane as the input values, so plane 1 reads buffers 2
    // and 3.
    return Vector2D(m_buffers[2 * plane].average(), m_buffers[2 * plane + 1].average());
}

bool TargetCalculationAdapter::isChanged(const Vector2D& a, const Vector2D& b)
{
    // Passing either limit is enough, so a vector that keeps its length but turns by 6 degrees
    // counts as changed. A value exactly on a limit does not.
    return relativeChange(a, b) > 0.05 || angleDifference(a, b) > degreesToRadiansNormalized(5.0);
}

// Two words are kept because calculate replaces m_output as a whole; the accumulated copy lasts
// until setWeightsBefore clears it.
void TargetCalculationAdapter::addError(uint32_t bits)
{
    m_output.errorWord |= bits;
    m_accumulatedErrors |= bits;
}

void TargetCalculationAdapter::takeInitialRun()
{
    const Vector2D plane1 = averagesOfPlane(0);
    setPlane(m_input.A, 0, plane1);
    // With a single plane its values stand in for the second one too, so both halves of the input
    // are filled.
    setPlane(m_input.A, 1, m_singlePlane ? plane1 : averagesOfPlane(1));
    m_input.useStoredMatrix = false;
}

void TargetCalculationAdapter::takeFirstTestRun()
{
    const Vector2D plane1 = averagesOfPlane(0);
    setPlane(m_input.B, 0, plane1);
    const Vector2D initial1 = planeOf(m_input.A, 0);
    // A single plane is presented as two equal planes changed one after the other. With initial
    // value p and test value q, A is (p, p), B is (q, p) and C is (q, q), so one test run fills
    // both test inputs.
    if (m_singlePlane) {
        setPlane(m_input.B, 1, initial1);
        setPlane(m_input.C, 0, plane1);
        setPlane(m_input.C, 1, plane1);
        if (!isChanged(initial1, plane1))
            addError(TargetCalculationResult::NoTestUnbalancePlane1);
        return;
    }
    const Vector2D plane2 = averagesOfPlane(1);
    setPlane(m_input.B, 1, plane2);
    // A test weight may show in either plane; the error is added only when neither plane changed
    // against the initial run.
    if (isChanged(planeOf(m_input.A, 1), plane2))
        return;
    if (!isChanged(initial1, plane1))
        addError(TargetCalculationResult::NoTestUnbalancePlane1);
}

void TargetCalculationAdapter::takeSecondTestRun()
{
    const Vector2D plane1 = averagesOfPlane(0);
    const Vector2D plane2 = averagesOfPlane(1);
    setPlane(m_input.C, 0, plane1);
    setPlane(m_input.C, 1, plane2);
    // The comparison is with B, the first test run, and not with the initial run, so only the
    // effect of the second step counts.
    if (!isChanged(planeOf(m_input.B, 1), plane2) && !isChanged(planeOf(m_input.B, 0), plane1))
        addError(TargetCalculationResult::NoTestUnbalancePlane2);
    updateMode();
}

void TargetCalculationAdapter::takeCompensationRun()
{
    setPlane(m_input.C, 0, averagesOfPlane(0));
    setPlane(m_input.C, 1, averagesOfPlane(1));
}

// Needs m_lastCorrectionVectors from loadStoredResults or an earlier calculate, as they become the
// weights in F. The current averages go to C, and the inputs of the initial and first test runs
// are cleared so that no old values remain.
void TargetCalculationAdapter::prepareReBalancing()
{
    m_input.A = {};
    m_input.B = {};
    m_input.D = {};
    m_input.E = {};
    setPlane(m_input.F, 0, m_lastCorrectionVectors[0]);
    setPlane(m_input.F, 1, m_lastCorrectionVectors[1]);
    takeCompensationRun();
    updateMode();
}

void TargetCalculationAdapter::setWeightsBefore(const Unbalance& weights)
{
    // Both error words start afresh here, so this call has to come before the test runs that add
    // their errors.
    m_output.errorWord = 0;
    m_accumulatedErrors = 0;
    const Vector2D plane1(weights.plane1());
    setPlane(m_input.D, 0, plane1);
    setPlane(m_input.D, 1, m_singlePlane ? plane1 : Vector2D(weights.plane2()));
}

void TargetCalculationAdapter::setWeightsAfterFirstTest(const Unbalance& weights)
{
    const Vector2D plane1(weights.plane1());
    setPlane(m_input.E, 0, plane1);
    // Only plane 1 changes in the first test, so plane 2 keeps its weights from D. In the
    // single-plane case this gives E as (e, d) and F as (e, e), matching the pattern of B and C.
    setPlane(m_input.E, 1, planeOf(m_input.D, m_singlePlane ? 0 : 1));
    if (m_singlePlane) {
        // One plane: its only test run is also the last one.
        setPlane(m_input.F, 0, plane1);
        setPlane(m_input.F, 1, plane1);
    }
}

void TargetCalculationAdapter::setWeightsAfterSecondTest(const Unbalance& weights)
{
    setPlane(m_input.F, 1, Vector2D(weights.plane2()));
    // Plane 1 is taken from E, not from the argument, because the second test changes only plane
    // 2.
    setPlane(m_input.F, 0, planeOf(m_input.E, 0));
}

// The matrix goes to the calculation, while the vectors wait here until prepareReBalancing uses
// them.
void TargetCalculationAdapter::loadStoredResults(const InfluenceMatrix& matrix, const Vector2D& plane1,
                                                 const Vector2D& plane2)
{
    balancing::TargetCalculation::Matrix stored;
    for (int entry = 0; entry < InfluenceMatrix::entryCount; ++entry)
        stored[entry] = matrix.entry(entry);
    m_calculation.setStoredMatrix(stored);
    m_lastCorrectionVectors = {plane1, plane2};
}

void TargetCalculationAdapter::loadStoredResults(const InfluenceMatrix& matrix, const Vector2D& bothPlanes)
{
    loadStoredResults(matrix, bothPlanes, bothPlanes);
}

bool TargetCalculationAdapter::calculate()
{
    // This overwrites error bits added during the test runs in m_output; weightsTooLightBits still
    // finds them in m_accumulatedErrors.
    m_output = m_calculation.calculate(m_input);
    m_lastCorrectionVectors = {Vector2D(m_output.u1x, m_output.u1y), Vector2D(m_output.u2x, m_output.u2y)};

    // The first calculation of a cycle that found no matrix reports it with the bits of too light
    // weights; remember the real reason so the operator is told the right one.
    m_insufficientTestUnbalance = 0;
    const uint32_t matrixChosen = TargetCalculationResult::NewMatrix | TargetCalculationResult::StoredMatrixUsed
                                | TargetCalculationResult::PreviousMatrixUsed;
    const uint32_t noMatrix = TargetCalculationResult::NotEnoughTestUnbalance;
    // Applies only if no matrix was chosen and all bits of the mask are set.
    if ((m_output.infoWord & matrixChosen) == 0 && (m_output.errorWord & noMatrix) == noMatrix) {
        if (m_calculation.testUnbalancePlane1() < kFirstCalculationTestUnbalance)
            m_insufficientTestUnbalance |= 0x1u;
        if (m_calculation.testUnbalancePlane2() < kFirstCalculationTestUnbalance)
            m_insufficientTestUnbalance |= 0x2u;
        // If neither plane is below the limit, both are marked: 0.02 and 0.05 give 0x1, but 0.05
        // and 0.04 give 0x3.
        if (m_insufficientTestUnbalance == 0)
            m_insufficientTestUnbalance = 0x3u;
    }
    return m_output.errorWord == 0;
}

// The vectors come from the stored members, not from m_output, so after loadStoredResults and
// before a calculation the loaded ones are returned.
void TargetCalculationAdapter::getResults(InfluenceMatrix& matrix, Vector2D& plane1, Vector2D& plane2) const
{
    const balancing::TargetCalculation::Matrix& current = m_calculation.influenceMatrix();
    for (int entry = 0; entry < InfluenceMatrix::entryCount; ++entry)
        matrix.setEntry(entry, current[entry]);
    plane1 = m_lastCorrectionVectors[0];
    plane2 = m_lastCorrectionVectors[1];
}

Unbalance TargetCalculationAdapter::lastCorrectionVectors() const
{
    return Unbalance(PolarVector(m_lastCorrectionVectors[0]), PolarVector(m_lastCorrectionVectors[1]));
}

bool TargetCalculationAdapter::addErrorBits(uint32_t bits)
{
    // One bit outside the permitted mask rejects the whole call, and the permitted bits are not
    // added either.
    if ((bits & ~addableErrorBits) != 0)
        return false;
    addError(bits);
    return true;
}

bool TargetCalculationAdapter::isTestUnbalanceInsufficient(int plane) const
{
    return (m_insufficientTestUnbalance & (plane == 0 ? 0x1u : 0x2u)) != 0;
}

uint32_t TargetCalculationAdapter::weightsTooLightBits() const
{
    // When no matrix was found, the calculation's own bits would blame too light weights, so only
    // those accumulated outside it count.
    const uint32_t fromCalculation = m_insufficientTestUnbalance != 0 ? 0 : m_output.errorWord;
    return (m_accumulatedErrors | fromCalculation) & addableErrorBits;
}

} // namespace manual_balancing
