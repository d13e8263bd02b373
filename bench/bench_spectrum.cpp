// The spectrum of one channel as the spectrum view computes it: the transform of a block of 1024
// samples beside an FFTW real-input plan of the same size (planned once with FFTW_MEASURE), the error
// of each against a long-double transform of the same samples, and the whole block (window,
// transform, magnitudes, peak) per 1024 samples. Each run also checks that the transforms agree
// with FFTW's.

#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FftPlan.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/RealInputFftPlan.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/SpectrumAnalyzer.h"

#include <QtTest>

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <functional>
#include <cstring>
#include <vector>

using namespace tovren::Quorvel::spectrum;

namespace {

constexpr int Exponent = 10;
constexpr int N = 1 << Exponent;

// A raw XY signal as the balancing channels deliver it: a rotation line, a harmonic and noise.
std::vector<double> channelSignal()
{
    std::vector<double> samples(N);
    quint32 state = 1;
    for (int i = 0; i < N; ++i) {
        state = state * 1664525u + 1013904223u;
        samples[i] = 900.0 * std::sin(2 * M_PI * 25.0 * i / 1000.0) + 120.0 * std::sin(2 * M_PI * 50.0 * i / 1000.0)
                     + double(state >> 20) / 32.0 - 64.0;
    }
    return samples;
}

// Samples spread over every bin: a reproducible noise of amplitude 1000.
std::vector<double> noiseSignal()
{
    std::vector<double> samples(N);
    quint32 state = 7;
    for (int i = 0; i < N; ++i) {
        state = state * 1664525u + 1013904223u;
        samples[i] = double(state >> 8) / double(1u << 24) * 2000.0 - 1000.0;
    }
    return samples;
}

using LongComplex = std::complex<long double>;

// Bins 0 to N/2 by the definition, exponent sign as the spectrum's, in long double.
std::vector<LongComplex> directTransform(const std::vector<double>& samples)
{
    const long double pi = 3.14159265358979323846264338327950288L;
    std::vector<LongComplex> turns(N);
    for (int j = 0; j < N; ++j)
        turns[j] = LongComplex(std::cos(2 * pi * j / N), std::sin(2 * pi * j / N));
    std::vector<LongComplex> bins(N / 2 + 1);
    for (int k = 0; k <= N / 2; ++k) {
        LongComplex sum = 0;
        for (int j = 0; j < N; ++j)
            sum += static_cast<long double>(samples[j]) * turns[(k * j) % N];
        bins[k] = sum;
    }
    return bins;
}

// The largest distance of bins 0 to N/2 from the long-double ones.
template <typename Bin>
double largestError(const std::vector<LongComplex>& exact, Bin bin)
{
    long double worst = 0;
    for (int k = 0; k <= N / 2; ++k) {
        const Complex value = bin(k);
        worst = std::max(worst, std::abs(LongComplex(value.real(), value.imag()) - exact[k]));
    }
    return double(worst);
}

// FFTW's real-input plan over the same samples, planned once as a caller would.
class FftwPlan
{
public:
    FftwPlan()
        : m_in(fftw_alloc_real(N))
        , m_out(fftw_alloc_complex(N / 2 + 1))
        , m_plan(fftw_plan_dft_r2c_1d(N, m_in, m_out, FFTW_MEASURE))
    {
    }
    ~FftwPlan()
    {
        fftw_destroy_plan(m_plan);
        fftw_free(m_in);
        fftw_free(m_out);
    }
    void load(const std::vector<double>& samples) { std::copy(samples.begin(), samples.end(), m_in); }
    void run() { fftw_execute(m_plan); }
    Complex bin(int k) const { return Complex(m_out[k][0], m_out[k][1]); }

private:
    double* m_in;
    fftw_complex* m_out;
    fftw_plan m_plan;
};

void load(ComplexArray& values, const std::vector<double>& samples)
{
    for (int i = 0; i < N; ++i)
        values[i] = Complex(samples[i], 0.0);
}

// Nanoseconds per call of each work, the best of many short rounds. The works take turns round by
// round, so that a busy spell of the machine falls on all of them alike and each keeps the rounds
// it ran undisturbed.
std::vector<double> nanosecondsPerCall(const std::vector<std::function<void()>>& works)
{
    constexpr int calls = 500;
    std::vector<double> best(works.size(), 1e300);
    for (int round = 0; round < 60; ++round) {
        for (std::size_t w = 0; w < works.size(); ++w) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < calls; ++i)
                works[w]();
            const auto stop = std::chrono::steady_clock::now();
            best[w] = std::min(best[w], std::chrono::duration<double, std::nano>(stop - start).count() / calls);
        }
    }
    return best;
}

} // namespace

class BenchSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void binsAgreeWithFftw();
    void transformAgainstFftw();
    void errorAgainstLongDouble();
    void transform();
    void plannedTransform();
    void realInputTransform();
    void wholeBlock();
};

void BenchSpectrum::binsAgreeWithFftw()
{
    const std::vector<double> samples = channelSignal();
    ComplexArray values(N);
    load(values, samples);
    fft(values, Exponent);
    FftwPlan plan;
    plan.load(samples);
    plan.run();
    double largest = 0.0;
    for (int k = 0; k <= N / 2; ++k)
        largest = std::max(largest, std::abs(plan.bin(k)));
    ComplexArray realInput(N);
    load(realInput, samples);
    QVERIFY(RealInputFftPlan(Exponent).transform(realInput));
    double worst = 0.0;
    double worstRealInput = 0.0;
    // FFTW's exponent is negative: for real input its bins are the conjugates of ours.
    for (int k = 0; k <= N / 2; ++k) {
        worst = std::max(worst, std::abs(values[k] - std::conj(plan.bin(k))));
        worstRealInput = std::max(worstRealInput, std::abs(realInput[k] - std::conj(plan.bin(k))));
    }
    qInfo("largest deviation from FFTW: spectrum::fft %.3g, the real-input plan %.3g of the largest modulus",
          worst / largest, worstRealInput / largest);
    QVERIFY(worst <= 1e-12 * largest);
    QVERIFY(worstRealInput <= 1e-12 * largest);
}

void BenchSpectrum::transformAgainstFftw()
{
    const std::vector<double> samples = channelSignal();
    ComplexArray values(N);
    ComplexArray input(N);
    load(input, samples);
    FftwPlan plan;
    plan.load(samples);

    // The transform works in place, so each call starts from a fresh copy; the copy is timed alone
    // and taken off.
    const auto fresh = [&] { std::memcpy(values.data(), input.data(), sizeof(Complex) * N); };
    const FftPlan blockPlan(Exponent);
    const RealInputFftPlan realInputPlan(Exponent);
    const std::vector<double> times = nanosecondsPerCall({
        fresh,
        [&] {
            fresh();
            fft(values, Exponent);
        },
        [&] {
            fresh();
            blockPlan.transform(values);
        },
        [&] {
            fresh();
            realInputPlan.transform(values);
        },
        [&] { plan.run(); },
    });
    const double copy = times[0];
    const double ours = times[1] - copy;
    const double planned = times[2] - copy;
    const double realInput = times[3] - copy;
    const double theirs = times[4];
    qInfo("N = %d: spectrum::fft %.0f ns, complex FftPlan %.0f ns, real-input plan %.0f ns, FFTW r2c %.0f ns; "
          "ratios to FFTW %.2f, %.2f and %.2f (copy of the input %.0f ns, taken off)",
          N, ours, planned, realInput, theirs, ours / theirs, planned / theirs, realInput / theirs, copy);
}

// The distance of bins 0 to N/2 from a long-double transform by the definition, the largest over
// the bins, for each transform on the same samples.
void BenchSpectrum::errorAgainstLongDouble()
{
    const std::vector<double> inputs[] = {channelSignal(), noiseSignal()};
    const char* const names[] = {"channel signal", "noise"};
    for (int i = 0; i < 2; ++i) {
        const std::vector<double>& samples = inputs[i];
        const std::vector<LongComplex> exact = directTransform(samples);
        ComplexArray byFft(N);
        load(byFft, samples);
        fft(byFft, Exponent);
        ComplexArray byPlan(N);
        load(byPlan, samples);
        FftPlan(Exponent).transform(byPlan);
        ComplexArray byRealInputPlan(N);
        load(byRealInputPlan, samples);
        RealInputFftPlan(Exponent).transform(byRealInputPlan);
        FftwPlan fftw;
        fftw.load(samples);
        fftw.run();
        long double largest = 0;
        for (const LongComplex& bin : exact)
            largest = std::max(largest, std::abs(bin));
        const double fftError = largestError(exact, [&](int k) { return byFft[k]; });
        const double planError = largestError(exact, [&](int k) { return byPlan[k]; });
        const double realInputError = largestError(exact, [&](int k) { return byRealInputPlan[k]; });
        const double fftwError = largestError(exact, [&](int k) { return std::conj(fftw.bin(k)); });
        qInfo("%s (largest modulus %.4g): error spectrum::fft %.3g, complex FftPlan %.3g, real-input plan %.3g, "
              "FFTW r2c %.3g; ratios to FFTW %.2f, %.2f and %.2f",
              names[i], double(largest), fftError, planError, realInputError, fftwError, fftError / fftwError,
              planError / fftwError, realInputError / fftwError);
        QVERIFY(fftError <= 1e-14 * double(largest));
        QVERIFY(realInputError <= 1e-14 * double(largest));
    }
}

// One QBENCHMARK of transform on a fresh copy of the channel signal each time.
template <typename Transform>
void benchmarkTransform(Transform transform)
{
    ComplexArray values(N);
    ComplexArray input(N);
    load(input, channelSignal());
    QBENCHMARK {
        std::memcpy(values.data(), input.data(), sizeof(Complex) * N);
        transform(values);
    }
    QVERIFY(std::abs(values[26]) > 0.0);
}

void BenchSpectrum::transform()
{
    benchmarkTransform([](ComplexArray& values) { fft(values, Exponent); });
}

void BenchSpectrum::plannedTransform()
{
    const FftPlan plan(Exponent);
    benchmarkTransform([&](ComplexArray& values) { plan.transform(values); });
}

void BenchSpectrum::realInputTransform()
{
    const RealInputFftPlan plan(Exponent);
    benchmarkTransform([&](ComplexArray& values) { plan.transform(values); });
}

void BenchSpectrum::wholeBlock()
{
    const std::vector<double> samples = channelSignal();
    SpectrumAnalyzer analyzer(Exponent);
    int completed = 0;
    QBENCHMARK {
        for (double sample : samples)
            completed += analyzer.addSample(sample) ? 1 : 0;
    }
    QVERIFY(completed > 0);
    // 25 Hz lies between bins 25 and 26 of 0.977 Hz.
    QCOMPARE(analyzer.spectrum().peakIndex, 26u);
}

QTEST_APPLESS_MAIN(BenchSpectrum)

#include "bench_spectrum.moc"
