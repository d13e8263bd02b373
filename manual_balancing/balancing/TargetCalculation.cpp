#include "manual_balancing/balancing/TargetCalculation.h"

#include "manual_balancing/EngineLogger.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <cmath>

namespace balancing {

namespace {

using Complex = std::complex<double>;

// Taken from atan at start-up, as every angle of the calculation has always been converted with it.
const double kRadiansToDegrees = 45.0 / std::atan(1.0);

enum MatrixEntry { a11 = 0, a12 = 1, a21 = 2, a22 = 3 };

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
    double phase = std::atan2(value.imag(), value.real()) * kRadiansToDegrees;
    if (phase < 0.0)
        phase += 360.0;
    return phase;
}

Complex mirrored(const Complex& value)
{
    return std::conj(value);
}

bool mirrorsPlane1(uint16_t mode)
{
    return mode == 2 || mode == 4;
}

bool mirrorsPlane2(uint16_t mode)
{
    return mode == 3 || mode == 4;
}

double wrappedOnce(double degrees)
{
    if (degrees > 360.0)
        return degrees - 360.0;
    if (degrees < 0.0)
        return degrees + 360.0;
    return degrees;
}

} // namespace

TargetCalculationResult TargetCalculation::calculate(const TargetCalculationInput& input)
{
    if (m_cycle < maxCycle)
        ++m_cycle;
    uint32_t errorWord = 0;
    uint32_t infoWord = 0;

    const Complex A1 = planeValue(input.A, 0);
    const Complex A2 = planeValue(input.A, 1);
    const Complex B1 = planeValue(input.B, 0);
    const Complex B2 = planeValue(input.B, 1);
    const Complex C1 = planeValue(input.C, 0);
    const Complex C2 = planeValue(input.C, 1);
    Complex D1 = planeValue(input.D, 0);
    Complex D2 = planeValue(input.D, 1);
    Complex F1 = planeValue(input.F, 0);
    Complex F2 = planeValue(input.F, 1);

    // The weights are counted in the angle direction of their plane, the measurement in that of the
    // rotor; the mode says which planes disagree.
    if (mirrorsPlane1(input.mode)) {
        D1 = mirrored(D1);
        F1 = mirrored(F1);
    }
    if (mirrorsPlane2(input.mode)) {
        D2 = mirrored(D2);
        F2 = mirrored(F2);
    }

    const Complex T1 = F1 - D1;
    const Complex T2 = F2 - D2;
    const Complex C1Corrected = C1 - (B1 - A1);
    const Complex C2Corrected = C2 - (B2 - A2);

    m_E1_test_uwu = magnitudeOf(T1);
    m_E2_test_uwu = magnitudeOf(T2);
    QUORVEL_INFO(getLogger(), " %d Calculation , Testunbalance P1: %4.8f, Testunbalance P2: %4.8f   ",
                 static_cast<int>(m_cycle), m_E1_test_uwu, m_E2_test_uwu);

    const bool lastCycleRule = (input.flags & 0x1u) != 0;
    bool newMatrix = false;
    if (input.useStoredMatrix) {
        infoWord |= TargetCalculationResult::StoredMatrixUsed;
        QUORVEL_TRACE(getLogger(), "Using of a stored matrix");
        m_influenceMatrix = m_storedMatrix;
        invert(errorWord);
        m_E1_test_uwu = 0.0;
        m_E2_test_uwu = 0.0;
        m_previousE1 = 0.0;
        m_previousE2 = 0.0;
    } else if (input.forceNewMatrix || (m_E1_test_uwu >= 0.03 && m_E2_test_uwu >= 0.03 && m_cycle == 1)) {
        newMatrix = true;
    } else if (m_E1_test_uwu >= 0.05 && m_E2_test_uwu >= 0.05 && !lastCycleRule) {
        newMatrix = true;
    } else if (m_previousE1 <= m_E1_test_uwu && m_previousE2 <= m_E2_test_uwu && lastCycleRule) {
        newMatrix = true;
    } else if (m_cycle == 1) {
        errorWord |= TargetCalculationResult::NotEnoughTestUnbalance;
    } else {
        infoWord |= TargetCalculationResult::PreviousMatrixUsed;
    }

    if (newMatrix) {
        if (lastCycleRule)
            QUORVEL_TRACE(getLogger(), "New Matrix calculated in the case of m_E1_test_uwu and m_E2_test_uwu is "
                                       "greater than that of the last cycle");
        else
            QUORVEL_TRACE(getLogger(), "New Matrix calculated until m_E1_test_uwu or m_E2_test_uwu < 0.05");
        infoWord |= TargetCalculationResult::NewMatrix;
        if (squaredMagnitude(T1) <= 0.0) {
            errorWord |= TargetCalculationResult::NoTestUnbalancePlane1;
        } else {
            m_influenceMatrix[a11] = divide(B1 - A1, T1);
            m_influenceMatrix[a21] = divide(B2 - A2, T1);
        }
        if (squaredMagnitude(T2) <= 0.0) {
            errorWord |= TargetCalculationResult::NoTestUnbalancePlane2;
        } else {
            m_influenceMatrix[a12] = divide(C1Corrected - A1, T2);
            m_influenceMatrix[a22] = divide(C2Corrected - A2, T2);
        }
        invert(errorWord);
        m_previousE1 = m_E1_test_uwu;
        m_previousE2 = m_E2_test_uwu;
    }

    // u = -A^-1 * C
    const Matrix& N = m_negatedInverse;
    Complex u1 = N[a11] * C1 + N[a12] * C2;
    Complex u2 = N[a21] * C1 + N[a22] * C2;

    m_ratio12 = magnitudeOf(m_influenceMatrix[a11]) > 0.0
                  ? magnitudeOf(m_influenceMatrix[a12]) / magnitudeOf(m_influenceMatrix[a11])
                  : 9999.0;
    m_ratio21 = magnitudeOf(m_influenceMatrix[a22]) > 0.0
                  ? magnitudeOf(m_influenceMatrix[a21]) / magnitudeOf(m_influenceMatrix[a22])
                  : 9999.0;
    logMatrix();

    u1 += F1;
    u2 += F2;
    if (mirrorsPlane1(input.mode))
        u1 = mirrored(u1);
    if (mirrorsPlane2(input.mode))
        u2 = mirrored(u2);

    const double u1Magnitude = magnitudeOf(u1);
    const double u1Phase = phaseOf(u1);
    const double u2Magnitude = magnitudeOf(u2);
    const double u2Phase = phaseOf(u2);
    QUORVEL_TRACE(getLogger(), "u1_betrag: %4.8f, u1_phase %4.8f ", u1Magnitude, u1Phase);
    QUORVEL_TRACE(getLogger(), "u2_betrag: %4.8f, u2_phase %4.8f \n", u2Magnitude, u2Phase);

    if (u1Magnitude > correctionLimit || u2Magnitude > correctionLimit)
        ++m_overLimitCount;
    else
        m_overLimitCount = 0;
    double u1Limited = u1Magnitude;
    double u2Limited = u2Magnitude;
    if (u1Magnitude > correctionLimit) {
        u1Limited = correctionLimit;
        if (m_overLimitCount < overLimitErrorCount)
            infoWord |= TargetCalculationResult::CorrectionLimitedPlane1;
        else
            errorWord |= TargetCalculationResult::CorrectionTooLargePlane1;
    }
    if (u2Magnitude > correctionLimit) {
        u2Limited = correctionLimit;
        if (m_overLimitCount < overLimitErrorCount)
            infoWord |= TargetCalculationResult::CorrectionLimitedPlane2;
        else
            errorWord |= TargetCalculationResult::CorrectionTooLargePlane2;
    }

    TargetCalculationResult result;
    const double delta1 = std::acos(u1Limited * 0.5) * kRadiansToDegrees;
    const double delta2 = std::acos(u2Limited * 0.5) * kRadiansToDegrees;
    result.plane1Angle1 = wrappedOnce(u1Phase + delta1);
    result.plane1Angle2 = wrappedOnce(u1Phase - delta1);
    result.plane2Angle1 = wrappedOnce(u2Phase + delta2);
    result.plane2Angle2 = wrappedOnce(u2Phase - delta2);
    result.u1x = u1Magnitude * std::cos(u1Phase / kRadiansToDegrees);
    result.u1y = u1Magnitude * std::sin(u1Phase / kRadiansToDegrees);
    result.u2x = u2Magnitude * std::cos(u2Phase / kRadiansToDegrees);
    result.u2y = u2Magnitude * std::sin(u2Phase / kRadiansToDegrees);
    result.errorWord = errorWord;
    result.infoWord = infoWord;
    return result;
}

void TargetCalculation::invert(uint32_t& errorWord)
{
    const Matrix& a = m_influenceMatrix;
    const Complex determinant = a[a11] * a[a22] - a[a12] * a[a21];
    const double squared = squaredMagnitude(determinant);
    if (squared <= 0.0) {
        errorWord |= TargetCalculationResult::SingularMatrix;
        return;
    }
    const Complex k(determinant.real() / squared, -determinant.imag() / squared);
    m_negatedInverse[a11] = -a[a22] * k;
    m_negatedInverse[a12] = a[a12] * k;
    m_negatedInverse[a21] = a[a21] * k;
    m_negatedInverse[a22] = -a[a11] * k;
}

void TargetCalculation::logMatrix() const
{
    const log4cxx::LoggerPtr& logger = getLogger();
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
