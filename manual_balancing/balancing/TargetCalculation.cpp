/*
 * Calculates from the measured runs where two equal weights must go in each of two planes. Each
 * call converts the inputs to complex numbers, obtains an influence matrix (stored, newly
 * determined or kept from before), and multiplies its negated inverse with the measurement to get
 * a correction per plane. Each correction is limited and split into two weight angles. The matrix,
 * its inverse, the cycle count, the last test unbalances and the over-limit count live in the
 * object between calls, so the calls of one balancing must go to the same object in order.
 */
#include "manual_balancing/balancing/TargetCalculation.h"

#include "manual_balancing/EngineLogger.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace balancing {

namespace {

using Complex = std::complex<double>;

// Taken from atan at start-up, as every angle of the calculation has always been converted with it.
const double kRadiansToDegrees = 45.0 / std::atan(1.0);

// Indices into the flat matrix, row by row: the first digit is the plane measured, the second the
// plane carrying the weight.
enum MatrixEntry { a11 = 0, a12 = 1, a21 = 2, a22 = 3 };

// The values lie as x, y pairs, plane after plane: plane index 1 reads elements 2 and 3.
Complex planeValue(const TargetCalculationInput::PlaneValues& values, int plane)
{
    return Complex(values[2 * plane], values[2 * plane + 1]);
}

double squaredMagnitude(const Complex& value)
{
    return value.real() * value.real() + value.imag() * value.imag();
}

double magnitudeOf(const Complex& value)
{
    return std::sqrt(squaredMagnitude(value));
}

// p / q as p * conj(q) / |q|^2; the caller makes sure |q| is not 0.
Complex divide(const Complex& p, const Complex& q)
{
    const double denominator = squaredMagnitude(q);
    const Complex product = p * std::conj(q);
    return Complex(product.real() / denominator, product.imag() / denominator);
}

// 0 <= phase < 360 degrees.
double phaseOf(const Complex& value)
{
    // atan2 gives -180 to 180 degrees, so a value pointing along negative y yields -90 and becomes
    // 270.
    double phase = std::atan2(value.imag(), value.real()) * kRadiansToDegrees;
    if (phase < 0.0)
        phase += 360.0;
    return phase;
}

// Conjugation reverses the counting direction: 30 degrees becomes 330. Applied twice it restores
// the value, which correction() uses to convert back.
Complex mirrored(const Complex& value)
{
    return std::conj(value);
}

// Modes 2 and 3 mirror one plane each, mode 4 both; any other mode mirrors none.
bool mirrorsPlane1(uint16_t mode)
{
    return mode == 2 || mode == 4;
}

bool mirrorsPlane2(uint16_t mode)
{
    return mode == 3 || mode == 4;
}

// One turn is enough because the callers add or subtract at most 90 degrees to a phase from 0 to
// 360.
double wrappedOnce(double degrees)
{
    if (degrees > 360.0)
        return degrees - 360.0;
    if (degrees < 0.0)
        return degrees + 360.0;
    return degrees;
}

// The two equal weights that give a correction of this magnitude, one each side of its phase.
std::pair<double, double> weightAngles(double phase, double magnitude)
{
    // Two unit weights at phase ± delta add up to 2 * cos(delta), hence delta = acos(magnitude /
    // 2). Magnitude 1 gives 60 degrees, so phase 30 leads to 90 and -30, wrapped to 330. Magnitude
    // 0 gives 90 degrees, and the weights cancel each other. Above 2 acos has no result, so the
    // magnitude must be limited first.
    const double delta = std::acos(magnitude * 0.5) * kRadiansToDegrees;
    return {wrappedOnce(phase + delta), wrappedOnce(phase - delta)};
}

struct Polar
{
    double magnitude = 0.0;
    double phase = 0.0;
};

Polar polarOf(const Complex& value)
{
    return {magnitudeOf(value), phaseOf(value)};
}

// Bit 0 of the flags selects the rule that compares the test unbalance with that of the last
// cycle.
bool lastCycleRuleOf(const TargetCalculationInput& input)
{
    return (input.flags & 0x1u) != 0;
}

} // namespace

TargetCalculationResult TargetCalculation::calculate(const TargetCalculationInput& input)
{
    // Counted before the matrix is chosen, because chooseMatrix treats cycle 1 specially. The
    // count stops at maxCycle and cannot wrap back to 1.
    if (m_cycle < maxCycle)
        ++m_cycle;
    TargetCalculationResult result;

    // The weights are counted in the angle direction of their plane, the measurement in that of the
    // rotor; the mode says which planes disagree.
    const Runs runs = {planeRuns(input, 0, mirrorsPlane1(input.mode)), planeRuns(input, 1, mirrorsPlane2(input.mode))};
    // Must be set before chooseMatrix, which reads these members rather than the runs.
    m_E1_test_uwu = magnitudeOf(runs[0].testUnbalance());
    m_E2_test_uwu = magnitudeOf(runs[1].testUnbalance());
    QUORVEL_INFO(getLogger(), " %d Calculation , Testunbalance P1: %4.8f, Testunbalance P2: %4.8f   ",
                 static_cast<int>(m_cycle), m_E1_test_uwu, m_E2_test_uwu);

    // The Previous and NotFound cases leave matrix and inverse untouched; the correction below
    // then uses the inverse already held. With NotFound the error bit marks the result.
    switch (chooseMatrix(input)) {
    case MatrixChoice::Stored:
        takeStoredMatrix(result);
        break;
    case MatrixChoice::New:
        determineMatrix(runs, lastCycleRuleOf(input), result);
        break;
    case MatrixChoice::Previous:
        result.infoWord |= TargetCalculationResult::PreviousMatrixUsed;
        break;
    case MatrixChoice::NotFound:
        result.errorWord |= TargetCalculationResult::NotEnoughTestUnbalance;
        break;
    }

    const std::array<Complex, 2> u = correction(runs, input.mode);
    const Polar u1 = polarOf(u[0]);
    const Polar u2 = polarOf(u[1]);
    QUORVEL_TRACE(getLogger(), "u1_betrag: %4.8f, u1_phase %4.8f ", u1.magnitude, u1.phase);
    QUORVEL_TRACE(getLogger(), "u2_betrag: %4.8f, u2_phase %4.8f \n", u2.magnitude, u2.phase);

    // One counter serves both planes and counts consecutive calculations with either of them over
    // the limit. It has to be updated before limited() is called, as that decides by it between an
    // info and an error bit.
    if (u1.magnitude > correctionLimit || u2.magnitude > correctionLimit)
        ++m_overLimitCount;
    else
        m_overLimitCount = 0;
    const double u1Limited = limited(u1.magnitude, TargetCalculationResult::CorrectionLimitedPlane1,
                                     TargetCalculationResult::CorrectionTooLargePlane1, result);
    const double u2Limited = limited(u2.magnitude, TargetCalculationResult::CorrectionLimitedPlane2,
                                     TargetCalculationResult::CorrectionTooLargePlane2, result);

    // The angles come from the limited magnitude but the unlimited phase, so a limited correction
    // still points in the right direction.
    std::tie(result.plane1Angle1, result.plane1Angle2) = weightAngles(u1.phase, u1Limited);
    std::tie(result.plane2Angle1, result.plane2Angle2) = weightAngles(u2.phase, u2Limited);
    // The corrections are reported as found, not limited.
    result.u1x = u1.magnitude * std::cos(u1.phase / kRadiansToDegrees);
    result.u1y = u1.magnitude * std::sin(u1.phase / kRadiansToDegrees);
    result.u2x = u2.magnitude * std::cos(u2.phase / kRadiansToDegrees);
    result.u2y = u2.magnitude * std::sin(u2.phase / kRadiansToDegrees);
    return result;
}

TargetCalculation::PlaneRuns TargetCalculation::planeRuns(const TargetCalculationInput& input, int plane,
                                                          bool mirror)
{
    PlaneRuns runs{planeValue(input.A, plane), planeValue(input.B, plane), planeValue(input.C, plane),
                   planeValue(input.D, plane), planeValue(input.F, plane)};
    // Only D and F are converted; A, B and C stay in the direction of the measurement.
    if (mirror) {
        runs.D = mirrored(runs.D);
        runs.F = mirrored(runs.F);
    }
    return runs;
}

// The first rule that applies decides.
TargetCalculation::MatrixChoice TargetCalculation::chooseMatrix(const TargetCalculationInput& input) const
{
    const bool lastCycleRule = lastCycleRuleOf(input);
    if (input.useStoredMatrix)
        return MatrixChoice::Stored;
    // In the first cycle 0.03 in both planes is enough; later cycles without the last cycle rule
    // need 0.05, and a forced matrix needs neither.
    if (input.forceNewMatrix || (m_E1_test_uwu >= 0.03 && m_E2_test_uwu >= 0.03 && m_cycle == 1))
        return MatrixChoice::New;
    if (m_E1_test_uwu >= 0.05 && m_E2_test_uwu >= 0.05 && !lastCycleRule)
        return MatrixChoice::New;
    // Under the last cycle rule a new matrix is determined only if neither plane has less test
    // unbalance than when the last one was determined; equal values are enough.
    if (m_previousE1 <= m_E1_test_uwu && m_previousE2 <= m_E2_test_uwu && lastCycleRule)
        return MatrixChoice::New;
    return m_cycle == 1 ? MatrixChoice::NotFound : MatrixChoice::Previous;
}

void TargetCalculation::takeStoredMatrix(TargetCalculationResult& result)
{
    result.infoWord |= TargetCalculationResult::StoredMatrixUsed;
    QUORVEL_TRACE(getLogger(), "Using of a stored matrix");
    // The inverse is derived again from the stored matrix, since correction() works with the
    // inverse alone.
    m_influenceMatrix = m_storedMatrix;
    invert(result.errorWord);
    // No test unbalance was placed in this cycle.
    m_E1_test_uwu = 0.0;
    m_E2_test_uwu = 0.0;
    // With zeros here, a following cycle under the last cycle rule passes the comparison in
    // chooseMatrix with any test unbalance.
    m_previousE1 = 0.0;
    m_previousE2 = 0.0;
}

// A plane without test unbalance leaves its column of the matrix as it was.
void TargetCalculation::determineMatrix(const Runs& runs, bool lastCycleRule, TargetCalculationResult& result)
{
    if (lastCycleRule)
        QUORVEL_TRACE(getLogger(), "New Matrix calculated in the case of m_E1_test_uwu and m_E2_test_uwu is "
                                   "greater than that of the last cycle");
    else
        QUORVEL_TRACE(getLogger(), "New Matrix calculated until m_E1_test_uwu or m_E2_test_uwu < 0.05");
    result.infoWord |= TargetCalculationResult::NewMatrix;
    const PlaneRuns& plane1 = runs[0];
    const PlaneRuns& plane2 = runs[1];
    const Complex T1 = plane1.testUnbalance();
    const Complex T2 = plane2.testUnbalance();
    // A zero test unbalance cannot be divided by. The error bit is set, but the other column may
    // still be renewed.
    if (squaredMagnitude(T1) <= 0.0) {
        result.errorWord |= TargetCalculationResult::NoTestUnbalancePlane1;
    } else {
        // The change between two runs, divided by the test unbalance that caused it, gives the
        // influence per unit. A test unbalance in plane 1 acts on both planes and so fills the
        // whole first column.
        m_influenceMatrix[a11] = divide(plane1.B - plane1.A, T1);
        m_influenceMatrix[a21] = divide(plane2.B - plane2.A, T1);
    }
    if (squaredMagnitude(T2) <= 0.0) {
        result.errorWord |= TargetCalculationResult::NoTestUnbalancePlane2;
    } else {
        m_influenceMatrix[a12] = divide(plane1.correctedC() - plane1.A, T2);
        m_influenceMatrix[a22] = divide(plane2.correctedC() - plane2.A, T2);
    }
    // Inverts after both columns are settled, then remembers these test unbalances as the measure
    // for the next cycle.
    invert(result.errorWord);
    m_previousE1 = m_E1_test_uwu;
    m_previousE2 = m_E2_test_uwu;
}

// Uses the closed form for a 2 x 2 matrix, with the signs turned because the correction has to
// oppose the unbalance. A singular matrix sets the error bit and leaves the former inverse in
// place.
void TargetCalculation::invert(uint32_t& errorWord)
{
    const Matrix& a = m_influenceMatrix;
    const Complex determinant = a[a11] * a[a22] - a[a12] * a[a21];
    const double squared = squaredMagnitude(determinant);
    if (squared <= 0.0) {
        errorWord |= TargetCalculationResult::SingularMatrix;
        return;
    }
    // k is 1 / determinant. For 3 + 4i the square is 25 and k is 0.12 - 0.16i; their product is 1.
    const Complex k(determinant.real() / squared, -determinant.imag() / squared);
    m_negatedInverse[a11] = -a[a22] * k;
    m_negatedInverse[a12] = a[a12] * k;
    m_negatedInverse[a21] = a[a21] * k;
    m_negatedInverse[a22] = -a[a11] * k;
}

// Multiplies the negated inverse with C, adds F of the same plane and returns the sum in the
// direction of the weights. Both products are formed before F is added, so F does not pass through
// the matrix.
std::array<Complex, 2> TargetCalculation::correction(const Runs& runs, uint16_t mode)
{
    const Matrix& N = m_negatedInverse;
    Complex u1 = N[a11] * runs[0].C + N[a12] * runs[1].C;
    Complex u2 = N[a21] * runs[0].C + N[a22] * runs[1].C;

    // The influence of the other plane's weight relative to the plane's own. 9999.0 replaces the
    // quotient when the divisor is 0. The ratios are set before logMatrix(), which prints them.
    m_ratio12 = magnitudeOf(m_influenceMatrix[a11]) > 0.0
                  ? magnitudeOf(m_influenceMatrix[a12]) / magnitudeOf(m_influenceMatrix[a11])
                  : 9999.0;
    m_ratio21 = magnitudeOf(m_influenceMatrix[a22]) > 0.0
                  ? magnitudeOf(m_influenceMatrix[a21]) / magnitudeOf(m_influenceMatrix[a22])
                  : 9999.0;
    logMatrix();

    u1 += runs[0].F;
    u2 += runs[1].F;
    // Mirrors back what planeRuns mirrored, so F enters the result as it was given in the input.
    if (mirrorsPlane1(mode))
        u1 = mirrored(u1);
    if (mirrorsPlane2(mode))
        u2 = mirrored(u2);
    return {u1, u2};
}

double TargetCalculation::limited(double magnitude, uint32_t limitedInfoBit, uint32_t tooLargeErrorBit,
                                  TargetCalculationResult& result) const
{
    // A magnitude exactly at the limit passes unchanged and sets no bit. Above it the limit is
    // returned either way; only the reported bit changes from info to error once the count reaches
    // overLimitErrorCount.
    if (magnitude > correctionLimit) {
        if (m_overLimitCount < overLimitErrorCount)
            result.infoWord |= limitedInfoBit;
        else
            result.errorWord |= tooLargeErrorBit;
        return correctionLimit;
    }
    return magnitude;
}

void TargetCalculation::logMatrix() const
{
    const log4cxx::LoggerPtr& logger = getLogger();
    // Returns early so that the determinant, magnitudes and phases are not calculated just to be
    // discarded.
    if (!logger->isTraceEnabled())
        return;
    const Matrix& a = m_influenceMatrix;
    const Matrix& n = m_negatedInverse;
    const Complex determinant = a[a11] * a[a22] - a[a12] * a[a21];
    QUORVEL_TRACE(logger, " ");
    QUORVEL_TRACE(logger, "Det_Betrag: %6.8f  Det_Phase: %3.8f \n", magnitudeOf(determinant), phaseOf(determinant));
    QUORVEL_TRACE(logger, "a11.re = %4.12f; a11.im = %4.12f;   ", a[a11].real(), a[a11].imag());
    QUORVEL_TRACE(logger, "a12.re = %4.12f; a12.im = %4.12f;   ", a[a12].real(), a[a12].imag());
    QUORVEL_TRACE(logger, "a21.re = %4.12f; a21.im = %4.12f;   ", a[a21].real(), a[a21].imag());
    QUORVEL_TRACE(logger, "a22.re = %4.12f; a22.im = %4.12f; \n", a[a22].real(), a[a22].imag());
    QUORVEL_TRACE(logger, "a11_Betrag: %6.2f, a11_Phase: %4.2f   ", magnitudeOf(a[a11]), phaseOf(a[a11]));
    QUORVEL_TRACE(logger, "a12_Betrag: %6.2f, a12_Phase: %4.2f   ", magnitudeOf(a[a12]), phaseOf(a[a12]));
    QUORVEL_TRACE(logger, "a21_Betrag: %6.2f, a21_Phase: %4.2f   ", magnitudeOf(a[a21]), phaseOf(a[a21]));
    QUORVEL_TRACE(logger, "a22_Betrag: %6.2f, a22_Phase: %4.2f \n", magnitudeOf(a[a22]), phaseOf(a[a22]));
    // Moved into the range above 0 up to 360, so equal phases are logged as 360 and not as 0.
    double difference12 = phaseOf(a[a12]) - phaseOf(a[a11]);
    if (difference12 <= 0.0)
        difference12 += 360.0;
    double difference21 = phaseOf(a[a22]) - phaseOf(a[a21]);
    if (difference21 <= 0.0)
        difference21 += 360.0;
    QUORVEL_TRACE(logger, "a12/a11 Betragsverhaeltnis: %4.4f, Phasendifferenz: %3.2f   ", m_ratio12, difference12);
    QUORVEL_TRACE(logger, "a21/a22 Betragsverhaeltnis: %4.4f, Phasendifferenz: %3.2f \n", m_ratio21, difference21);
    QUORVEL_TRACE(logger, "invertierte Determinante ");
    QUORVEL_TRACE(logger, "a11_inv.re: %4.8f, a11_inv.im %4.8f   ", n[a11].real(), n[a11].imag());
    QUORVEL_TRACE(logger, "a12_inv.re: %4.8f, a12_inv.im %4.8f   ", n[a12].real(), n[a12].imag());
    QUORVEL_TRACE(logger, "a21_inv.re: %4.8f, a21_inv.im %4.8f   ", n[a21].real(), n[a21].imag());
    QUORVEL_TRACE(logger, "a22_inv.re: %4.8f, a22_inv.im %4.8f \n", n[a22].real(), n[a22].imag());
}

log4cxx::LoggerPtr TargetCalculation::getLogger()
{
    return manual_balancing::engineLogger();
}

} // namespace balancing
