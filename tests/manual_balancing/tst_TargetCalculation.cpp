/*
 * Tests the calculation that derives a two-by-two influence matrix from three runs and from it the
 * correction on two planes. Inputs D, E and F hold the weights in place during the runs, and A, B
 * and C the vibrations measured with them. Each plane value is a complex number stored as real and
 * imaginary part. A TargetCalculation keeps its matrix, its inverse and its counters between
 * calls, so several tests call calculate repeatedly on one object, and the order of those calls is
 * part of the test.
 */
#include "manual_balancing/balancing/TargetCalculation.h"

#include "EngineTestSupport.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <complex>

using balancing::TargetCalculation;
using balancing::TargetCalculationInput;
using balancing::TargetCalculationResult;
using Complex = std::complex<double>;
using Values = TargetCalculationInput::PlaneValues;

// Lets a QVariant carry a complex number, which the a12 column and its QFETCH need. The macro has
// to stand at global scope.
Q_DECLARE_METATYPE(Complex)

namespace {

constexpr double kPi = 3.14159265358979323846;

Values planes(Complex plane1, Complex plane2)
{
    return {plane1.real(), plane1.imag(), plane2.real(), plane2.imag()};
}

// The reverse of planes: index 0 reads elements 0 and 1, index 1 reads elements 2 and 3.
Complex plane(const Values& values, int index)
{
    return Complex(values[2 * index], values[2 * index + 1]);
}

// Initial run, test run 1 and test run 2 of a rotor that reacts linearly to the weights.
TargetCalculationInput cycleInput(const std::array<Complex, 4>& m, const std::array<Complex, 2>& initial,
                                  const std::array<bool, 2>& mirrored, uint16_t mode, Complex before1,
                                  Complex before2, Complex test1, Complex test2)
{
    // Takes the weights by value, so conjugating them for a mirrored plane changes only what the
    // rotor feels. D, E and F keep the unmirrored weights.
    auto measure = [&](Complex w1, Complex w2) {
        if (mirrored[0])
            w1 = std::conj(w1);
        if (mirrored[1])
            w2 = std::conj(w2);
        // The matrix is stored row by row: m[0] and m[1] are the effects of both weights on plane
        // 1, m[2] and m[3] those on plane 2.
        return planes(initial[0] + m[0] * w1 + m[1] * w2, initial[1] + m[2] * w1 + m[3] * w2);
    };
    TargetCalculationInput input;
    input.mode = mode;
    input.forceNewMatrix = true;
    input.D = planes(before1, before2);
    input.E = planes(before1 + test1, before2);
    // The first test weight stays on in the last run. B - A then depends on test1 alone and C - B
    // on test2 alone, which gives one matrix column each.
    input.F = planes(before1 + test1, before2 + test2);
    input.A = measure(before1, before2);
    input.B = measure(before1 + test1, before2);
    input.C = measure(before1 + test1, before2 + test2);
    return input;
}

TargetCalculation::Matrix identity()
{
    return {Complex(1, 0), Complex(0, 0), Complex(0, 0), Complex(1, 0)};
}

} // namespace

class TestTargetCalculation : public QObject
{
    Q_OBJECT

private slots:
    void findsInfluenceMatrixAndCorrection_data();
    void findsInfluenceMatrixAndCorrection();
    void identityMatrixGivesTheTestWeightsBack();
    void firstCalculationWithoutEnoughTestUnbalance();
    void laterCalculationsChooseTheirMatrix();
    void lastCycleRuleComparesTestUnbalances();
    void missingTestUnbalanceAndSingularMatrix();
    void correctionIsLimitedThenAnError();
    void cycleCounterStopsAt10000();
    void logsEachCalculation();
};

void TestTargetCalculation::findsInfluenceMatrixAndCorrection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mirror1");
    QTest::addColumn<bool>("mirror2");
    QTest::addColumn<Complex>("a12");

    // The mirror flags only shape the simulated measurements. The calculation is told the mode
    // alone and has to undo the mirroring from it.
    QTest::newRow("mode 1, no plane mirrored") << 1 << false << false << Complex(1.5, -0.5);
    QTest::newRow("mode 2, plane 1 mirrored") << 2 << true << false << Complex(1.5, -0.5);
    QTest::newRow("mode 3, plane 2 mirrored") << 3 << false << true << Complex(1.5, -0.5);
    QTest::newRow("mode 4, both mirrored") << 4 << true << true << Complex(1.5, -0.5);
    // Here plane 2 acts on plane 1 almost as strongly as plane 1's own weight. The determinant is
    // about 60.4 - 2.4i, so the matrix can still be inverted.
    QTest::newRow("strongly coupled planes") << 1 << false << false << Complex(5.0, 2.0);
}

void TestTargetCalculation::findsInfluenceMatrixAndCorrection()
{
    QFETCH(int, mode);
    QFETCH(bool, mirror1);
    QFETCH(bool, mirror2);
    QFETCH(Complex, a12);

    manual_balancing::test::LinearRotor rotor;
    rotor.matrix = {Complex(8, 3), a12, Complex(-0.8, 1.2), Complex(6, -2)};
    rotor.initial = {Complex(-5, 6), Complex(3, 4)};
    rotor.mirrored = {mirror1, mirror2};
    // Weights are already in place before the test runs, so the matrix only comes out right from
    // the differences between runs. The test weights have magnitudes of about 0.52 and 0.5.
    const TargetCalculationInput input =
        cycleInput(rotor.matrix, rotor.initial, rotor.mirrored, static_cast<uint16_t>(mode), Complex(0.1, 0.0),
                   Complex(0.0, 0.05), Complex(-0.134, 0.5), Complex(0.3, -0.4));

    TargetCalculation calculation;
    const TargetCalculationResult result = calculation.calculate(input);

    QCOMPARE(result.errorWord, 0u);
    // Compared as a whole word, so the row also fails if a correction was limited.
    QCOMPARE(result.infoWord, TargetCalculationResult::NewMatrix);
    for (int entry = 0; entry < 4; ++entry)
        QVERIFY2(std::abs(calculation.influenceMatrix()[entry] - rotor.matrix[entry]) < 1e-9,
                 qPrintable(QString("entry %1").arg(entry)));

    const std::array<Complex, 2> expected = rotor.correction();
    QVERIFY(std::abs(Complex(result.u1x, result.u1y) - expected[0]) < 1e-9);
    QVERIFY(std::abs(Complex(result.u2x, result.u2y) - expected[1]) < 1e-9);

    // The two equal weights sit symmetrically about the correction.
    const double phase1 = std::arg(expected[0]) * 180.0 / kPi;
    // Two unit weights at plus and minus delta add up to 2 * cos(delta), hence the arc cosine of
    // half the magnitude. A correction of magnitude 1 gives 60 degrees, and above 2 there is no
    // solution.
    const double delta1 = std::acos(std::abs(expected[0]) / 2.0) * 180.0 / kPi;
    // fmod keeps the sign of its argument, so 720 is added to make it positive. Phase 170 with
    // delta 60 gives 950 and then 230.
    const double angle1 = std::fmod(phase1 + delta1 + 720.0, 360.0);
    const double angle2 = std::fmod(phase1 - delta1 + 720.0, 360.0);
    QVERIFY(std::abs(result.plane1Angle1 - angle1) < 1e-6);
    QVERIFY(std::abs(result.plane1Angle2 - angle2) < 1e-6);
    // Plane 2 is checked the other way round: unit weights at the two returned angles must add up
    // to the correction, whichever angle comes first.
    const Complex placed = std::polar(1.0, result.plane2Angle1 * kPi / 180.0) + std::polar(1.0, result.plane2Angle2 * kPi / 180.0);
    QVERIFY(std::abs(placed - expected[1]) < 1e-9);
}

void TestTargetCalculation::identityMatrixGivesTheTestWeightsBack()
{
    TargetCalculationInput input;
    input.forceNewMatrix = true;
    input.B = {1, 0, 0, 0};
    input.C = {1, 0, 1, 0};
    // Each plane carries a weight of 1. Run 1 changes only plane 1 by 1 and run 2 only plane 2 by
    // 1, so the columns are (1, 0) and (0, 1). Whole numbers allow the exact comparison below.
    input.F = {1, 0, 1, 0};

    TargetCalculation calculation;
    const TargetCalculationResult result = calculation.calculate(input);

    QCOMPARE(calculation.influenceMatrix(), identity());
    // u = -C + F
    QCOMPARE(result.u1x, 0.0);
    QCOMPARE(result.u2x, 0.0);
    QCOMPARE(result.errorWord, 0u);
    // A correction of 0 places the two weights opposite each other.
    QCOMPARE(result.plane1Angle1, 90.0);
    // The arc cosine of 0 is 90 degrees, so the weights go to 90 and -90, the second one given as
    // 270.
    QCOMPARE(result.plane1Angle2, 270.0);
}

void TestTargetCalculation::firstCalculationWithoutEnoughTestUnbalance()
{
    TargetCalculationInput input;
    // Not zero, so a correction that made use of an inverse would differ from F.
    input.C = {3, 4, -2, 1};
    // 0.02 on each plane is too small for a first calculation, and forceNewMatrix is not set here
    // to override that.
    input.F = {0.02, 0, 0, 0.02};

    TargetCalculation calculation;
    const TargetCalculationResult result = calculation.calculate(input);

    QCOMPARE(result.errorWord, TargetCalculationResult::NotEnoughTestUnbalance);
    QCOMPARE(result.infoWord, 0u);
    QCOMPARE(calculation.influenceMatrix(), TargetCalculation::Matrix());
    // Without an inverse the corrections are the weights in place.
    QVERIFY(std::abs(Complex(result.u1x, result.u1y) - plane(input.F, 0)) < 1e-15);
    QVERIFY(std::abs(Complex(result.u2x, result.u2y) - plane(input.F, 1)) < 1e-15);
}

void TestTargetCalculation::laterCalculationsChooseTheirMatrix()
{
    TargetCalculationInput input;
    input.B = {0.04, 0, 0, 0};
    input.C = {0.04, 0, 0.04, 0};
    input.F = {0.04, 0, 0.04, 0};

    TargetCalculation calculation;
    // 0.03 is enough for the first calculation of a cycle ...
    QCOMPARE(calculation.calculate(input).infoWord, TargetCalculationResult::NewMatrix);
    QCOMPARE(calculation.influenceMatrix(), identity());
    // ... a later one needs 0.05 on both planes, else the matrix found before stays.
    input.B = {0.08, 0, 0, 0};
    QCOMPARE(calculation.calculate(input).infoWord, TargetCalculationResult::PreviousMatrixUsed);
    QCOMPARE(calculation.influenceMatrix(), identity());

    input.B = {0.06, 0, 0, 0};
    input.C = {0.06, 0, 0.06, 0};
    input.F = {0.06, 0, 0.06, 0};
    QCOMPARE(calculation.calculate(input).infoWord, TargetCalculationResult::NewMatrix);

    // A stored matrix replaces whatever was found, and the test unbalances count as 0.
    TargetCalculation::Matrix stored = {Complex(2, 0), Complex(0, 0), Complex(0, 0), Complex(0, 2)};
    calculation.setStoredMatrix(stored);
    input.useStoredMatrix = true;
    const TargetCalculationResult result = calculation.calculate(input);
    QCOMPARE(result.infoWord, TargetCalculationResult::StoredMatrixUsed);
    QCOMPARE(calculation.influenceMatrix(), stored);
    QCOMPARE(calculation.testUnbalancePlane1(), 0.0);
    // u = -A^-1 C + F: plane 1 -0.06/2 + 0.06, plane 2 -0.06/(2i) + 0.06
    QVERIFY(std::abs(Complex(result.u1x, result.u1y) - Complex(0.03, 0.0)) < 1e-12);
    // 1/(2i) is -i/2, so the second term -0.06/(2i) becomes 0.03i.
    QVERIFY(std::abs(Complex(result.u2x, result.u2y) - Complex(0.06, 0.03)) < 1e-12);
}

void TestTargetCalculation::lastCycleRuleComparesTestUnbalances()
{
    tovren::test::LogCapture log(manual_balancing::test::engineLoggerName);
    TargetCalculationInput input;
    // With this flag set, the test weights are compared with those of the last cycle instead of a
    // fixed limit.
    input.flags = 1;
    input.B = {0.04, 0, 0, 0};
    input.C = {0.04, 0, 0.04, 0};
    input.F = {0.04, 0, 0.04, 0};

    TargetCalculation calculation;
    QCOMPARE(calculation.calculate(input).infoWord, TargetCalculationResult::NewMatrix);
    QVERIFY(log.texts("TRACE").contains("New Matrix calculated in the case of m_E1_test_uwu and m_E2_test_uwu is "
                                        "greater than that of the last cycle"));
    // 0.045 is below the fixed limit of 0.05 but above the last 0.04 on both planes, so the matrix
    // is calculated anew.
    input.F = {0.045, 0, 0.045, 0};
    QCOMPARE(calculation.calculate(input).infoWord, TargetCalculationResult::NewMatrix);
    // Plane 1 falls from 0.045 to 0.01, and that is enough to keep the previous matrix.
    input.F = {0.01, 0, 0.045, 0};
    QCOMPARE(calculation.calculate(input).infoWord, TargetCalculationResult::PreviousMatrixUsed);

    // Drops the earlier messages, so the one looked for below can only come from the next call.
    log.clear();
    input.flags = 0;
    input.F = {0.06, 0, 0.06, 0};
    calculation.calculate(input);
    QVERIFY(log.texts("TRACE").contains("New Matrix calculated until m_E1_test_uwu or m_E2_test_uwu < 0.05"));
}

void TestTargetCalculation::missingTestUnbalanceAndSingularMatrix()
{
    TargetCalculationInput input;
    input.forceNewMatrix = true;
    input.B = {1, 0, 0, 0};
    input.C = {1, 0, 1, 0};
    input.F = {1, 0, 0, 0}; // nothing placed on plane 2

    TargetCalculation calculation;
    TargetCalculationResult result = calculation.calculate(input);
    // Column 2 stays zero, so the matrix is singular as well; the inverse stays zero.
    QCOMPARE(result.errorWord, TargetCalculationResult::NoTestUnbalancePlane2 | TargetCalculationResult::SingularMatrix);
    // A new object has no earlier inverse to fall back on, so the zero matrix is what stays.
    QCOMPARE(calculation.negatedInverse(), TargetCalculation::Matrix());

    // The rotor does not react to the test weights at all: singular, the earlier inverse stays.
    TargetCalculation reacting;
    input.F = {1, 0, 1, 0};
    reacting.calculate(input);
    // Copied by value before the failing call, so that the comparison at the end has the earlier
    // state.
    const TargetCalculation::Matrix inverse = reacting.negatedInverse();
    // F still holds a weight of 1 on both planes, so neither missing-weight bit is set. Without
    // any response all entries are 0, and so is the determinant.
    input.B = {};
    input.C = {};
    result = reacting.calculate(input);
    QCOMPARE(result.errorWord, TargetCalculationResult::SingularMatrix);
    QCOMPARE(reacting.negatedInverse(), inverse);
}

void TestTargetCalculation::correctionIsLimitedThenAnError()
{
    TargetCalculation calculation;
    calculation.setStoredMatrix(identity());
    TargetCalculationInput input;
    input.useStoredMatrix = true;
    // The magnitudes are 2.5 and 3, while two unit weights on a plane can reach 2 at most.
    input.F = {0, 2.5, -3, 0}; // u = F, over the limit on both planes

    // Three runs in a row over the limit only report the limiting. The fourth, after the loop,
    // turns it into an error and no longer sets the limited bits, so the number of runs matters
    // here.
    for (int run = 1; run <= 3; ++run) {
        const TargetCalculationResult result = calculation.calculate(input);
        QCOMPARE(result.errorWord, 0u);
        QCOMPARE(result.infoWord, TargetCalculationResult::StoredMatrixUsed
                                      | TargetCalculationResult::CorrectionLimitedPlane1
                                      | TargetCalculationResult::CorrectionLimitedPlane2);
        // The weights are placed for the limit, both at the correction's angle; u itself is not limited.
        QCOMPARE(result.plane1Angle1, 90.0);
        // Limited to 2, the correction needs both weights at one angle: the arc cosine of 2 / 2 is
        // 0, and 2.5i points to 90 degrees.
        QCOMPARE(result.plane1Angle2, 90.0);
        QVERIFY(std::abs(result.u1y - 2.5) < 1e-12);
    }
    TargetCalculationResult result = calculation.calculate(input);
    QCOMPARE(result.errorWord, TargetCalculationResult::CorrectionTooLargePlane1
                                   | TargetCalculationResult::CorrectionTooLargePlane2);
    QCOMPARE(result.infoWord, TargetCalculationResult::StoredMatrixUsed);

    // Exactly 2.0 is still within the limit, and one such run sets the count back to 0.
    input.F = {0, 2.0, 1, 0};
    QCOMPARE(calculation.calculate(input).errorWord, 0u);
    QCOMPARE(calculation.overLimitCount(), 0u);
    input.F = {0, 2.5, 1, 0};
    // The count starts again after the reset, so this is information and not an error. Plane 2 is
    // at 1 and sets no bit.
    result = calculation.calculate(input);
    QCOMPARE(result.errorWord, 0u);
    QCOMPARE(result.infoWord, TargetCalculationResult::StoredMatrixUsed | TargetCalculationResult::CorrectionLimitedPlane1);
}

void TestTargetCalculation::cycleCounterStopsAt10000()
{
    TargetCalculation calculation;
    TargetCalculationInput input;
    // Runs past maxCycle on one object: the counter must stay at its limit and not go on or wrap.
    // Calculations with an empty input count too.
    for (int i = 0; i < 10005; ++i)
        calculation.calculate(input);
    QCOMPARE(calculation.cycle(), TargetCalculation::maxCycle);
}

void TestTargetCalculation::logsEachCalculation()
{
    tovren::test::LogCapture log(manual_balancing::test::engineLoggerName);
    TargetCalculationInput input;
    input.forceNewMatrix = true;
    // The log shows magnitudes: -0.25i on plane 2 appears as 0.25.
    input.F = {0.5, 0, 0, -0.25};
    TargetCalculation calculation;
    calculation.calculate(input);
    calculation.calculate(input);
    // The whole INFO list is compared, so a calculation must write exactly one such message,
    // numbered from 1, with its spaces as given.
    QCOMPARE(log.texts("INFO"), QStringList({" 1 Calculation , Testunbalance P1: 0.50000000, Testunbalance P2: 0.25000000   ",
                                            " 2 Calculation , Testunbalance P1: 0.50000000, Testunbalance P2: 0.25000000   "}));
    // B was left unset, so plane 1 shows no response to its weight of 0.5 and a11 is 0 / 0.5 = 0.
    // contains matches a whole message, so the trailing spaces count here as well.
    QVERIFY(log.texts("TRACE").contains("a11.re = 0.000000000000; a11.im = 0.000000000000;   "));
}

QTEST_APPLESS_MAIN(TestTargetCalculation)

#include "tst_TargetCalculation.moc"
