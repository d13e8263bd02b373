/*
 * Checks the spectrum code from window coefficients to finished magnitudes, mostly against a
 * transform computed straight from its definition in long double. Samples are weighted by a
 * window, collected in a block that is transformed when its last place fills, and then scaled into
 * magnitudes with a peak index and x values. The helpers at the top repeat that chain
 * independently of the tested classes. Further tests compare the FFT plans with the definition and
 * with each other, down to the last bit. All signals are computed from the sample index, so every
 * run sees the same data.
 */
#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FftPlan.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FrequencySpectrum.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/RealInputFftPlan.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/SampleBlock.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/SpectrumAnalyzer.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/WindowFunction.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <complex>
#include <functional>
#include <vector>

using namespace tovren::Quorvel::spectrum;

namespace {

using Signal = std::function<double(int)>;
using LongComplex = std::complex<long double>;

// The L suffix matters: without it the literal would be rounded to double before it is stored.
const long double pi = 3.14159265358979323846264338327950288L;

// The transform by its definition, exponent sign as the analyzer's, in long double.
std::vector<LongComplex> directDft(const std::vector<LongComplex>& x)
{
    const size_t n = x.size();
    std::vector<LongComplex> turns(n);
    // Every root of unity comes from its own angle, so no rounding error builds up from one to the
    // next.
    for (size_t j = 0; j < n; ++j) {
        const long double angle = 2 * pi * j / n;
        turns[j] = LongComplex(std::cos(angle), std::sin(angle));
    }
    std::vector<LongComplex> result(n);
    for (size_t k = 0; k < n; ++k) {
        LongComplex sum = 0;
        // The roots repeat after n, so the exponent k * j is reduced modulo n: with n = 8, k = 3
        // and j = 5 the product 15 picks turns[7]. This keeps the angles small and needs only n
        // entries, at the price of n * n products.
        for (size_t j = 0; j < n; ++j)
            sum += x[j] * turns[(k * j) % n];
        result[k] = sum;
    }
    return result;
}

// Magnitudes the analyzer should show for a signal: Hamming weights and the scaling written out
// again in long double, the transform by definition.
std::vector<long double> expectedMagnitudes(const Signal& signal, int n)
{
    std::vector<LongComplex> x(n);
    long double gain = 0;
    for (int i = 0; i < n; ++i) {
        // Divided by n, not n - 1: this Hamming window is periodic, and its mean over a block is
        // 0.54.
        const long double w = 0.54L - 0.46L * std::cos(2 * pi * i / n);
        gain += w;
        x[i] = w * signal(i);
    }
    gain /= n;
    const std::vector<LongComplex> spectrum = directDft(x);
    std::vector<long double> magnitudes(n / 2);
    // Bin 0 is skipped and stays zero. A sine of amplitude 1 on a bin gives a modulus of gain * n
    // / 2, for n = 1024 that is 0.54 * 512 = 276.48, and the scaling turns it into 2 * 276.48 /
    // 512 / 0.54 = 2, twice the amplitude.
    for (int k = 1; k < n / 2; ++k)
        magnitudes[k] = 2 * std::abs(spectrum[k]) / (n / 2) / gain;
    return magnitudes;
}

// The bin may be fractional: 120.5 puts the sine halfway between two bins.
double sineOnBin(int i, double bin, int n)
{
    return std::sin(2 * M_PI * bin * i / n);
}

// A reproducible signal with content in every bin.
double noise(int i)
{
    // Unsigned arithmetic wraps at 2^32 by definition, so the values are the same on every
    // platform.
    quint32 state = quint32(i) * 2654435761u + 12345u;
    state ^= state >> 13;
    state *= 0x5bd1e995u;
    state ^= state >> 15;
    // The remainder runs from 0 to 20000, which maps to -1.0 to 1.0 in steps of 0.0001.
    return double(state % 20001) / 10000.0 - 1.0;
}

} // namespace

Q_DECLARE_METATYPE(Signal)

class TestSpectrumAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void windowCoefficients_data();
    void windowCoefficients();
    void windowOutsideItsTypesAndIndexes();
    void blockCompletesOnTheLastSampleAndRestarts_data();
    void blockCompletesOnTheLastSampleAndRestarts();
    void magnitudesAgainstDirectTransform_data();
    void magnitudesAgainstDirectTransform();
    void rectangleAndHannShowTwiceTheAmplitude_data();
    void rectangleAndHannShowTwiceTheAmplitude();
    void peakRule_data();
    void peakRule();
    void xValuesInBothUnits_data();
    void xValuesInBothUnits();
    void fftOfComplexInputAgainstDirectTransform_data();
    void fftOfComplexInputAgainstDirectTransform();
    void fftLeavesUnfitArraysUntouched_data();
    void fftLeavesUnfitArraysUntouched();
    void plansAgainstDirectTransform_data();
    void plansAgainstDirectTransform();
    void planRegisterWidthsGiveTheSameBits_data();
    void planRegisterWidthsGiveTheSameBits();
    void blockTakesTheRealInputPlanOnlyForRealValues();
};

void TestSpectrumAnalyzer::windowCoefficients_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<quint32>("index");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<double>("gain");
    // Hann divides by n - 1, so both ends are zero. The cosines over all 1024 places then add up
    // to 1 instead of 0, and the gain is (512 - 0.5) / 1024 = 0.49951171875.
    QTest::newRow("hann first") << int(HANN) << 1024u << 0u << 0.0 << 0.49951171875;
    QTest::newRow("hann last, symmetric divisor") << int(HANN) << 1024u << 1023u << 0.0 << 0.49951171875;
    // With nine places the divisor is 8, so index 4 is exactly half a turn and gives 1.0. The gain
    // is (4.5 - 0.5) / 9.
    QTest::newRow("hann odd middle") << int(HANN) << 9u << 4u << 1.0 << 4.0 / 9.0;
    QTest::newRow("hamming first") << int(HAMMING) << 1024u << 0u << 0.08 << 0.54;
    // Index 512 of 1024 is exactly half a turn only when the divisor is n; with n - 1 the
    // coefficient would fall short of 1.0.
    QTest::newRow("hamming middle, periodic divisor") << int(HAMMING) << 1024u << 512u << 1.0 << 0.54;
    QTest::newRow("hamming quarter") << int(HAMMING) << 1024u << 256u << 0.54 << 0.54;
    QTest::newRow("rectangle") << int(RECTANGLE) << 1024u << 700u << 1.0 << 1.0;
    // The smallest length with a period: the coefficients are 0.08 and 1.0, their mean 0.54.
    QTest::newRow("hamming of two") << int(HAMMING) << 2u << 1u << 1.0 << 0.54;
}

void TestSpectrumAnalyzer::windowCoefficients()
{
    QFETCH(int, type);
    QFETCH(quint32, length);
    QFETCH(quint32, index);
    QFETCH(double, coefficient);
    QFETCH(double, gain);
    WindowFunction window(length);
    // fill() returns the number of coefficients for a type it knows and 0 for one it does not.
    QCOMPARE(window.fill(type), length);
    QCOMPARE(window.type(), type);
    QVERIFY(std::abs(window.valueAt(index) - coefficient) < 1e-12);
    QVERIFY(std::abs(window.coherentGain() - gain) < 1e-12);
}

void TestSpectrumAnalyzer::windowOutsideItsTypesAndIndexes()
{
    WindowFunction window(1024);
    window.fill(HANN);
    const double before = window.valueAt(300);
    // A refused type must leave the coefficients and the stored type as they were; the value at
    // 300 stands for the former.
    QCOMPARE(window.fill(3), 0u);
    QCOMPARE(window.fill(-1), 0u);
    QCOMPARE(window.valueAt(300), before);
    QCOMPARE(window.type(), int(HANN));
    // Index 1024 is the first one past the end. The answer -1.0 cannot be mistaken for a
    // coefficient, since those lie between 0 and 1.
    QCOMPARE(window.valueAt(1024), -1.0);
    QCOMPARE(window.valueAt(0xffffffffu), -1.0);

    // Too short to have a period: kept as created.
    WindowFunction single(1);
    QCOMPARE(single.fill(HAMMING), 1u);
    QCOMPARE(single.valueAt(0), 0.0);
    // With length 0 even index 0 lies outside.
    QCOMPARE(WindowFunction(0).valueAt(0), -1.0);
}

void TestSpectrumAnalyzer::blockCompletesOnTheLastSampleAndRestarts_data()
{
    QTest::addColumn<int>("exponent");
    QTest::newRow("1024") << 10;
    QTest::newRow("2") << 1;
    QTest::newRow("8") << 3;
}

void TestSpectrumAnalyzer::blockCompletesOnTheLastSampleAndRestarts()
{
    QFETCH(int, exponent);
    const quint32 n = 1u << exponent;
    SpectrumAnalyzer analyzer(exponent);
    QCOMPARE(analyzer.spectrum().magnitudes.length(), n / 2);
    QCOMPARE(analyzer.spectrum().binWidth, 1000.0 / n);
    QCOMPARE(analyzer.window().type(), int(HAMMING));
    // Several blocks in a row, so that a counter or position left over from one block would show
    // in the next.
    for (int block = 0; block < 3; ++block) {
        // Feeds n - 1 samples, none of which may complete the block. For n = 2 that is a single
        // sample.
        for (quint32 i = 0; i + 1 < n; ++i) {
            QVERIFY2(!analyzer.addSample(sineOnBin(i, 1, n)), qPrintable(QString::number(i)));
            QCOMPARE(analyzer.block().count(), i + 1);
        }
        // The last sample reports completion and sets the count back to 0 within the same call.
        QVERIFY(analyzer.addSample(0.0));
        QCOMPARE(analyzer.block().count(), 0u);
    }
    // The next sample starts the next block at its first place.
    QVERIFY(!analyzer.addSample(1.0));
    QCOMPARE(analyzer.block().count(), 1u);
    // Samples are stored already weighted: the 1.0 becomes the window's first coefficient, and the
    // imaginary part stays zero.
    QCOMPARE(analyzer.block().samples()[0], Complex(1.0 * analyzer.window().valueAt(0), 0.0));
}

void TestSpectrumAnalyzer::magnitudesAgainstDirectTransform_data()
{
    QTest::addColumn<Signal>("signal");
    QTest::addColumn<quint32>("peak");
    QTest::addColumn<quint32>("probeIndex");
    QTest::addColumn<double>("probeValue");
    const int n = 1024;
    QTest::newRow("sine on bin 50, peak") << Signal([](int i) { return sineOnBin(i, 50, n); }) << 50u << 50u << 2.0;
    // The cosine term of the Hamming window, 0.46, splits into 0.23 on either side of the line.
    // Against the gain of 0.54 a neighbouring bin shows 2 * 0.23 / 0.54, about 0.85.
    QTest::newRow("sine on bin 50, side bin") << Signal([](int i) { return sineOnBin(i, 50, n); }) << 50u << 49u
                                              << 2 * 0.23 / 0.54;
    // A constant leaks into bin 1 through the same 0.23. Its modulus there is 0.23 * 3 * n, which
    // the scaling turns into 4 * 0.23 * 3 / 0.54, about 5.11; the sign is lost in the modulus.
    QTest::newRow("constant: window's own line") << Signal([](int) { return -3.0; }) << 1u << 1u
                                                 << 4 * 0.23 * 3.0 / 0.54;
    // The constant's main line falls on bin 0, which is always shown as zero, so the peak moves to
    // bin 1.
    QTest::newRow("constant: no offset shown") << Signal([](int) { return 5.0; }) << 1u << 0u << 0.0;
    QTest::newRow("all zero") << Signal([](int) { return 0.0; }) << 0u << 100u << 0.0;
    // A negative probe value switches the probe off, as no magnitude can be negative.
    QTest::newRow("between bins") << Signal([](int i) { return 300 * sineOnBin(i, 120.5, n); }) << 120u << 300u
                                  << -1.0;
    // The peak 0xffffffff means that the peak is not checked. The probe still is: bin 0 has to be
    // zero.
    QTest::newRow("noise") << Signal(noise) << 0xffffffffu << 0u << 0.0;
}

void TestSpectrumAnalyzer::magnitudesAgainstDirectTransform()
{
    QFETCH(Signal, signal);
    QFETCH(quint32, peak);
    QFETCH(quint32, probeIndex);
    QFETCH(double, probeValue);
    const int n = 1024;
    SpectrumAnalyzer analyzer(10);
    bool completed = false;
    // Only the answer to the last sample survives the loop, and that is the one that must report
    // completion.
    for (int i = 0; i < n; ++i)
        completed = analyzer.addSample(signal(i));
    QVERIFY(completed);

    const FrequencySpectrum& result = analyzer.spectrum();
    const std::vector<long double> expected = expectedMagnitudes(signal, n);
    long double largest = 0;
    for (long double m : expected)
        largest = std::max(largest, m);
    QCOMPARE(result.magnitudes[0], 0.0);
    for (int k = 1; k < n / 2; ++k) {
        // The tolerance follows the largest bin, since rounding errors scale with the signal. The
        // floor of 1.0 keeps it above zero when the signal is all zeros.
        QVERIFY2(std::abs(result.magnitudes[k] - expected[k]) <= 1e-9 * std::max(largest, 1.0L),
                 qPrintable(QStringLiteral("bin %1: %2 vs %3").arg(k).arg(result.magnitudes[k]).arg(double(expected[k]))));
    }
    if (peak != 0xffffffffu)
        QCOMPARE(result.peakIndex, peak);
    if (probeValue >= 0.0)
        QVERIFY2(std::abs(result.magnitudes[probeIndex] - probeValue) < 1e-9,
                 qPrintable(QString::number(result.magnitudes[probeIndex], 'g', 17)));
}

void TestSpectrumAnalyzer::rectangleAndHannShowTwiceTheAmplitude_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("rectangle") << int(RECTANGLE) << 1e-12;
    // Hann needs the wider tolerance: its divisor n - 1 does not match the block's period, so the
    // line on bin 50 is not scaled quite exactly. The other two windows fit the period.
    QTest::newRow("hann") << int(HANN) << 1e-6;
    QTest::newRow("hamming") << int(HAMMING) << 1e-12;
}

void TestSpectrumAnalyzer::rectangleAndHannShowTwiceTheAmplitude()
{
    QFETCH(int, type);
    QFETCH(double, tolerance);
    const quint32 n = 1024;
    WindowFunction window(n);
    window.fill(type);
    SampleBlock block(10);
    FrequencySpectrum spectrum(n);
    // Weighted by hand, because the block itself applies no window. The last append() transforms
    // the block in place.
    for (quint32 i = 0; i < n; ++i)
        block.append(Complex(3.5 * sineOnBin(i, 50, n) * window.valueAt(i), 0.0));
    // samples() now holds the transform, not the samples. compute() scales it and returns the
    // index of the peak.
    QCOMPARE(spectrum.compute(block.samples(), window.coherentGain()), 50u);
    // The amplitude 3.5 has to show as 7.0 whichever window was used, because the gain is divided
    // out.
    QVERIFY2(std::abs(spectrum.magnitudes[50] - 7.0) < 7.0 * tolerance,
             qPrintable(QString::number(spectrum.magnitudes[50], 'g', 17)));
}

void TestSpectrumAnalyzer::peakRule_data()
{
    QTest::addColumn<QVector<double>>("magnitudes");
    QTest::addColumn<quint32>("peak");
    // Bins 2 and 4 both hold 4; the first one found wins.
    QTest::newRow("tie: the lower index") << QVector<double>{0, 1, 4, 2, 4, 3, 0, 0} << 2u;
    QTest::newRow("all zero") << QVector<double>(8, 0.0) << 0u;
    // Without a positive magnitude the answer is index 0, the same as for all zeros, so a caller
    // cannot tell it from a peak at bin 0.
    QTest::newRow("nothing positive") << QVector<double>{0, -1, -2, -0.5, 0, 0, 0, 0} << 0u;
    QTest::newRow("last bin") << QVector<double>{0, 1, 1, 1, 1, 1, 1, 1.5} << 7u;
    QTest::newRow("first bin") << QVector<double>{9, 1, 1, 1, 1, 1, 1, 1} << 0u;
}

void TestSpectrumAnalyzer::peakRule()
{
    QFETCH(QVector<double>, magnitudes);
    QFETCH(quint32, peak);
    // Sixteen samples give eight bins, so every row has to supply eight magnitudes.
    FrequencySpectrum spectrum(16);
    for (int k = 0; k < magnitudes.size(); ++k)
        spectrum.magnitudes[k] = magnitudes[k];
    QCOMPARE(spectrum.indexOfMaximum(), peak);
}

void TestSpectrumAnalyzer::xValuesInBothUnits_data()
{
    QTest::addColumn<QVector<int>>("units");
    QTest::addColumn<double>("lastBin");
    // A bin is 1000 / 1024 = 0.9765625 Hz wide, which times 60 is 58.59375 per minute. The last of
    // 512 bins has index 511.
    QTest::newRow("as built: 1/min") << QVector<int>{} << 511 * 58.59375;
    QTest::newRow("Hz") << QVector<int>{1} << 499.0234375;
    QTest::newRow("back to 1/min") << QVector<int>{1, 0} << 511 * 58.59375;
    // Unit 1 is Hz; 0 and unknown numbers mean 1/min. Starting from Hz shows that the 7 really
    // switches back instead of being ignored.
    QTest::newRow("any other: 1/min") << QVector<int>{1, 7} << 511 * 58.59375;
}

void TestSpectrumAnalyzer::xValuesInBothUnits()
{
    QFETCH(QVector<int>, units);
    QFETCH(double, lastBin);
    FrequencySpectrum spectrum(1024);
    for (int unit : units)
        spectrum.setXAxisUnit(unit);
    QCOMPARE(spectrum.xValues.length(), 512u);
    QCOMPARE(spectrum.xValues[0], 0.0);
    QCOMPARE(spectrum.xValues[511], lastBin);
    QCOMPARE(spectrum.xValues[1], lastBin / 511);
}

void TestSpectrumAnalyzer::fftOfComplexInputAgainstDirectTransform_data()
{
    QTest::addColumn<int>("exponent");
    for (int e : {1, 2, 3, 5, 8, 11})
        QTest::newRow(qPrintable(QStringLiteral("2^%1").arg(e))) << e;
}

void TestSpectrumAnalyzer::fftOfComplexInputAgainstDirectTransform()
{
    QFETCH(int, exponent);
    const quint32 n = 1u << exponent;
    ComplexArray values(n);
    std::vector<LongComplex> input(n);
    for (quint32 i = 0; i < n; ++i) {
        // The imaginary part takes the noise n places further on, so the two parts differ.
        values[i] = Complex(noise(int(i)), noise(int(i + n)));
        // Copied before the transform, because fft() overwrites its input.
        input[i] = LongComplex(values[i].real(), values[i].imag());
    }
    fft(values, exponent);
    const std::vector<LongComplex> expected = directDft(input);
    for (quint32 k = 0; k < n; ++k) {
        // Rounding errors grow with the number of terms, so the tolerance does too: about 2e-8 for
        // 2^11.
        QVERIFY2(std::abs(LongComplex(values[k].real(), values[k].imag()) - expected[k]) < 1e-11 * n,
                 qPrintable(QString::number(k)));
    }
}

void TestSpectrumAnalyzer::fftLeavesUnfitArraysUntouched_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<int>("exponent");
    QTest::newRow("not a power of two") << 1000u << 10;
    QTest::newRow("shorter than 2^e") << 1024u << 11;
    QTest::newRow("longer than 2^e") << 1024u << 9;
    // One value is a proper power of two, but exponent 0 is refused all the same: the smallest
    // transform has two values.
    QTest::newRow("exponent 0") << 1u << 0;
    QTest::newRow("negative exponent") << 2u << -1;
    QTest::newRow("exponent 31") << 2u << 31;
    // A 32-bit shift by 32 can act as a shift by 0 and give 1, which would match this length. The
    // exponent has to be checked before it is used to shift.
    QTest::newRow("exponent 32 wraps to 1") << 1u << 32;
    QTest::newRow("empty") << 0u << 1;
}

void TestSpectrumAnalyzer::fftLeavesUnfitArraysUntouched()
{
    QFETCH(quint32, length);
    QFETCH(int, exponent);
    ComplexArray values(length);
    for (quint32 i = 0; i < length; ++i)
        values[i] = Complex(noise(int(i)), -noise(int(i)));
    const ComplexArray before(values);
    // fft() returns nothing, so a refusal shows only in the unchanged values. The plans below also
    // report it by returning false.
    fft(values, exponent);
    for (quint32 i = 0; i < length; ++i)
        QCOMPARE(values[i], before[i]);
    QVERIFY(!FftPlan(exponent).transform(values));
    QVERIFY(!RealInputFftPlan(exponent).transform(values));
    for (quint32 i = 0; i < length; ++i)
        QCOMPARE(values[i], before[i]);
}

// The plans, and fft() itself, which has no choice of registers.
enum class PlanKind { Complex, RealInput, FftFunction };

// Transforms values with a plan of the kind; false when the plan refused them.
bool transformByPlan(PlanKind kind, int exponent, bool allowWideRegisters, ComplexArray& values)
{
    switch (kind) {
    case PlanKind::Complex:
        return FftPlan(exponent, allowWideRegisters).transform(values);
    case PlanKind::RealInput:
        return RealInputFftPlan(exponent, allowWideRegisters).transform(values);
    case PlanKind::FftFunction:
        break;
    }
    // Without a return value there is no refusal to pass on, so the answer is true and the
    // caller's comparison has to find any error.
    fft(values, exponent);
    return true;
}

const char* planKindName(PlanKind kind)
{
    switch (kind) {
    case PlanKind::Complex:
        return "complex";
    case PlanKind::RealInput:
        return "real input";
    case PlanKind::FftFunction:
        break;
    }
    return "fft()";
}

Q_DECLARE_METATYPE(PlanKind)

void TestSpectrumAnalyzer::plansAgainstDirectTransform_data()
{
    QTest::addColumn<PlanKind>("kind");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("allowWideRegisters");
    for (const PlanKind kind : {PlanKind::Complex, PlanKind::RealInput, PlanKind::FftFunction}) {
        for (const bool wide : {true, false}) {
            // Running fft() under both settings would repeat the same test, so it appears once, as
            // scalar: 16 complex, 16 real-input and 8 fft() rows.
            if (wide && kind == PlanKind::FftFunction)
                continue;
            for (int e : {1, 2, 3, 4, 5, 8, 10, 12})
                QTest::addRow("%s, %s, 2^%d", planKindName(kind), wide ? "wide" : "scalar", e) << kind << e << wide;
        }
    }
}

// Every bin within a few units of the last place of the largest modulus from the transform by its
// definition. Twiddles got by a chain of products, each offset's turn the one before turned once
// more, miss this from 2^5 on: every twiddle has to be its own root of unity.
void TestSpectrumAnalyzer::plansAgainstDirectTransform()
{
    QFETCH(PlanKind, kind);
    QFETCH(int, exponent);
    QFETCH(bool, allowWideRegisters);
    const quint32 n = 1u << exponent;
    ComplexArray values(n);
    std::vector<LongComplex> input(n);
    for (quint32 i = 0; i < n; ++i) {
        // The real-input plan works on values without an imaginary part, so it is given zeros
        // there.
        values[i] = Complex(noise(int(i)), kind != PlanKind::RealInput ? noise(int(i + n)) : 0.0);
        input[i] = LongComplex(values[i].real(), values[i].imag());
    }
    QVERIFY(transformByPlan(kind, exponent, allowWideRegisters, values));
    const std::vector<LongComplex> expected = directDft(input);
    long double largest = 0;
    for (const LongComplex& bin : expected)
        largest = std::max(largest, std::abs(bin));
    for (quint32 k = 0; k < n; ++k) {
        const long double error = std::abs(LongComplex(values[k].real(), values[k].imag()) - expected[k]);
        // 2e-15 is about nine times the spacing of doubles at 1.0. Measuring against the largest
        // modulus keeps bins that nearly cancel out from failing on harmless rounding.
        QVERIFY2(error <= 2e-15L * largest, qPrintable(QStringLiteral("bin %1: %2 of the largest modulus")
                                                             .arg(k)
                                                             .arg(double(error / largest))));
    }
}

void TestSpectrumAnalyzer::planRegisterWidthsGiveTheSameBits_data()
{
    QTest::addColumn<PlanKind>("kind");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<Signal>("signal");
    // Negative and positive zero compare equal but differ in the sign bit, so only a comparison of
    // bits sees them swapped.
    const Signal zeros = [](int i) { return i % 3 == 0 ? -0.0 : 0.0; };
    // Seven values of -1e-6 alternate with seven of 1e6. Sums of such values lose low digits, so a
    // different order of additions would change the bits.
    const Signal steps = [](int i) { return (i / 7) % 2 ? 1e6 : -1e-6; };
    for (const PlanKind kind : {PlanKind::Complex, PlanKind::RealInput}) {
        const char* name = planKindName(kind);
        for (int e : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
            QTest::addRow("%s, noise 2^%d", name, e) << kind << e << Signal(noise);
        QTest::addRow("%s, signed zeros 2^10", name) << kind << 10 << zeros;
        QTest::addRow("%s, steps over twelve decades 2^10", name) << kind << 10 << steps;
    }
}

// Whatever registers a plan uses, every value must be the same to the last bit, and a plan keeps
// nothing of one block for the next.
void TestSpectrumAnalyzer::planRegisterWidthsGiveTheSameBits()
{
    QFETCH(PlanKind, kind);
    QFETCH(int, exponent);
    QFETCH(Signal, signal);
    const quint32 n = 1u << exponent;
    // Refills the array before every run, because the transforms work in place. The imaginary part
    // is taken 5 * n places further on to differ from the real one.
    const auto fill = [&](ComplexArray& values) {
        for (quint32 i = 0; i < n; ++i)
            values[i] = Complex(signal(int(i)), kind == PlanKind::Complex ? signal(int(i + 5 * n)) : 0.0);
    };
    ComplexArray scalar(n);
    fill(scalar);
    QVERIFY(!FftPlan(exponent, false).usesWideRegisters());
    QVERIFY(transformByPlan(kind, exponent, false, scalar));
    ComplexArray wide(n);
    fill(wide);
    // Wide registers are allowed here, not demanded: nothing checks that the plan took them.
    QVERIFY(transformByPlan(kind, exponent, true, wide));
    // Compares bytes rather than values, since == would let a wrong sign of zero pass.
    QVERIFY(std::memcmp(scalar.data(), wide.data(), n * sizeof(Complex)) == 0);

    ComplexArray twice(n);
    fill(twice);
    const RealInputFftPlan realInputPlan(exponent);
    const FftPlan complexPlan(exponent);
    const auto once = [&](ComplexArray& values) {
        return kind == PlanKind::Complex ? complexPlan.transform(values) : realInputPlan.transform(values);
    };
    QVERIFY(once(twice));
    // The first result is dropped and the same input goes through the same plan object again.
    // Anything kept from the first run would change the second.
    fill(twice);
    QVERIFY(once(twice));
    QVERIFY(std::memcmp(wide.data(), twice.data(), n * sizeof(Complex)) == 0);
}

// The block sends its values through the real-input plan only when none of them has an imaginary
// part; a block of complex values gets the complex transform, and the next block of real values
// the real-input one again.
void TestSpectrumAnalyzer::blockTakesTheRealInputPlanOnlyForRealValues()
{
    const int exponent = 8;
    const quint32 n = 1u << exponent;
    SampleBlock block(exponent);
    // Fills one whole block and compares it with the definition. Its QVERIFYs leave only this
    // lambda, which is why the loop below asks for failures itself.
    const auto check = [&](const std::vector<LongComplex>& input) {
        bool completed = false;
        for (const LongComplex& value : input)
            completed = block.append(Complex(double(value.real()), double(value.imag())));
        QVERIFY(completed);
        const std::vector<LongComplex> expected = directDft(input);
        for (quint32 k = 0; k < n; ++k) {
            const Complex& value = block.samples()[k];
            QVERIFY2(std::abs(LongComplex(value.real(), value.imag()) - expected[k]) < 1e-11,
                     qPrintable(QString::number(k)));
        }
    };
    std::vector<LongComplex> complexValues(n);
    std::vector<LongComplex> realValues(n);
    for (quint32 i = 0; i < n; ++i) {
        // One imaginary part is enough.
        complexValues[i] = LongComplex(noise(int(i)), i == n / 3 ? 0.5 : 0.0);
        // Taken n places further on, so the real block differs from the complex one and stale
        // values could not pass for a correct result.
        realValues[i] = LongComplex(noise(int(i + n)), 0.0);
    }
    // The same block object takes all three inputs. The middle one forces the complex transform,
    // and the last shows that this choice does not stick.
    for (const std::vector<LongComplex>* input : {&realValues, &complexValues, &realValues}) {
        check(*input);
        if (QTest::currentTestFailed())
            return;
    }
}

// No application object is created: the tests only calculate and need neither widgets nor an event
// loop.
QTEST_APPLESS_MAIN(TestSpectrumAnalyzer)
#include "tst_SpectrumAnalyzer.moc"
