// The spectrum of one channel as the spectrum view computes it: the transform of a block of 1024
// samples beside an FFTW real-input plan of the same size, and the whole block (window, transform,
// magnitudes, peak) per 1024 samples. Each run also checks that the transform agrees with FFTW's.

#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FftPlan.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/SpectrumAnalyzer.h"

#include <QtTest>

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

// Nanoseconds per call, the best of a few rounds so that a busy machine spoils as little as it can.
template <typename Work>
double nanosecondsPerCall(Work work)
{
    constexpr int calls = 4000;
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(stop - start).count() / calls);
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
    void transform();
    void plannedTransform();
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
    double worst = 0.0;
    // FFTW's exponent is negative: for real input its bins are the conjugates of ours.
    for (int k = 0; k <= N / 2; ++k)
        worst = std::max(worst, std::abs(values[k] - std::conj(plan.bin(k))));
    qInfo("largest deviation from FFTW: %.3g of the largest modulus", worst / largest);
    QVERIFY(worst <= 1e-9 * largest);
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
    const double copy = nanosecondsPerCall([&] { std::memcpy(values.data(), input.data(), sizeof(Complex) * N); });
    const double ours = nanosecondsPerCall([&] {
        std::memcpy(values.data(), input.data(), sizeof(Complex) * N);
        fft(values, Exponent);
    }) - copy;
    const FftPlan blockPlan(Exponent);
    const double planned = nanosecondsPerCall([&] {
        std::memcpy(values.data(), input.data(), sizeof(Complex) * N);
        blockPlan.transform(values);
    }) - copy;
    const double theirs = nanosecondsPerCall([&] { plan.run(); });
    qInfo("N = %d: spectrum::fft %.0f ns, the block's FftPlan %.0f ns, FFTW r2c %.0f ns; ratios %.2f and %.2f "
          "(copy of the input %.0f ns, taken off)",
          N, ours, planned, theirs, ours / theirs, planned / theirs, copy);
}

void BenchSpectrum::transform()
{
    ComplexArray values(N);
    ComplexArray input(N);
    load(input, channelSignal());
    QBENCHMARK {
        std::memcpy(values.data(), input.data(), sizeof(Complex) * N);
        fft(values, Exponent);
    }
    QVERIFY(std::abs(values[26]) > 0.0);
}

void BenchSpectrum::plannedTransform()
{
    ComplexArray values(N);
    ComplexArray input(N);
    load(input, channelSignal());
    const FftPlan plan(Exponent);
    QBENCHMARK {
        std::memcpy(values.data(), input.data(), sizeof(Complex) * N);
        plan.transform(values);
    }
    QVERIFY(std::abs(values[26]) > 0.0);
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
