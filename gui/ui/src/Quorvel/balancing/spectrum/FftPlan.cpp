#include "gui/ui/src/Quorvel/balancing/spectrum/FftPlan.h"

#include "gui/ui/src/Quorvel/balancing/spectrum/FftSteps.h"

#include <utility>

namespace tovren::Quorvel::spectrum {

namespace {

std::uint32_t twiddleCount(int exponent)
{
    // N/2 + N/4 + ... + 1
    return isPlannableExponent(exponent) ? (std::uint32_t(1) << exponent) - 1 : 0;
}

std::uint32_t swapCount(int exponent)
{
    if (!isPlannableExponent(exponent))
        return 0;
    const int shift = 32 - exponent;
    std::uint32_t count = 0;
    for (std::uint32_t a = 0; a < (std::uint32_t(1) << exponent); ++a)
        count += (reverse32(a) >> shift) > a ? 1 : 0;
    return count;
}

// Stage by stage; the butterflies of a stage are independent of each other, so they go block by
// block with the offsets in a row and walk the array once from start to end.
void butterflies(double* x, std::uint32_t n, const double* twiddles)
{
    for (std::uint32_t half = n >> 1; half >= 1; half >>= 1) {
        for (std::uint32_t block = 0; block < n; block += 2 * half) {
            double* a = x + 2 * block;
            butterfly(a, a + 2 * half);
            for (std::uint32_t offset = 1; offset < half; ++offset)
                butterfly(a + 2 * offset, a + 2 * (offset + half), twiddles[2 * offset], twiddles[2 * offset + 1]);
        }
        twiddles += 2 * half;
    }
}

#if defined(QUORVEL_FFT_X86)
// The wide form of the whole transform, two complex values a register. Only separate products
// and sums, no fused ones (the target has none), each lane doing the scalar butterfly's operations
// in its order: addsub gives re * tr - im * ti in the even and im * tr + re * ti in the odd lanes.
// Offset 0, whose butterflies take no product, keeps its plain difference by a blend.
#define QUORVEL_FFT_WIDE __attribute__((target("avx"), always_inline)) inline

// The twiddles come from the wide table: real parts of two offsets, each twice, then the imaginary
// parts the same way, so no register has to be rearranged for them.
QUORVEL_FFT_WIDE __m256d turned(__m256d diff, const double* wideTwiddles)
{
    const __m256d turnRe = _mm256_loadu_pd(wideTwiddles);
    const __m256d turnIm = _mm256_loadu_pd(wideTwiddles + 4);
    const __m256d swapped = _mm256_permute_pd(diff, 0x5);
    return _mm256_addsub_pd(_mm256_mul_pd(diff, turnRe), _mm256_mul_pd(swapped, turnIm));
}

// One stage of half span 4 or more: offsets two by two, block by block.
QUORVEL_FFT_WIDE void wideStage(double* x, std::uint32_t n, std::uint32_t half, const double* twiddles)
{
    for (std::uint32_t block = 0; block < n; block += 2 * half) {
        double* a = x + 2 * block;
        double* b = a + 2 * half;
        for (std::uint32_t offset = 0; offset < half; offset += 2) {
            const __m256d p = _mm256_loadu_pd(a + 2 * offset);
            const __m256d q = _mm256_loadu_pd(b + 2 * offset);
            const __m256d diff = _mm256_sub_pd(p, q);
            _mm256_storeu_pd(a + 2 * offset, _mm256_add_pd(p, q));
            __m256d result = turned(diff, twiddles + 4 * offset);
            if (offset == 0)
                result = _mm256_blend_pd(result, diff, 0x3);
            _mm256_storeu_pd(b + 2 * offset, result);
        }
    }
}

// Two stages in one walk, half spans h and h / 2 (h at least 8): for each offset l below h / 2 the
// four values at l, l + h/2, l + h and l + 3h/2 of a block go through their two butterflies of the
// first stage and then their two of the second in registers. Each butterfly is the one the two
// stages would compute apart; only the loads and stores between them are saved.
QUORVEL_FFT_WIDE void wideStagePair(double* x, std::uint32_t n, std::uint32_t half, const double* twiddles)
{
    const std::uint32_t quarter = half >> 1;
    const double* nextTwiddles = twiddles + 4 * half;
    for (std::uint32_t block = 0; block < n; block += 2 * half) {
        double* v0 = x + 2 * block;
        double* v1 = v0 + 2 * quarter;
        double* v2 = v0 + 2 * half;
        double* v3 = v2 + 2 * quarter;
        for (std::uint32_t offset = 0; offset < quarter; offset += 2) {
            const std::uint32_t at = 2 * offset;
            const __m256d p0 = _mm256_loadu_pd(v0 + at);
            const __m256d p1 = _mm256_loadu_pd(v1 + at);
            const __m256d p2 = _mm256_loadu_pd(v2 + at);
            const __m256d p3 = _mm256_loadu_pd(v3 + at);
            // First stage: (v0, v2) at offset l, (v1, v3) at offset l + h/2.
            const __m256d diff02 = _mm256_sub_pd(p0, p2);
            const __m256d diff13 = _mm256_sub_pd(p1, p3);
            const __m256d s0 = _mm256_add_pd(p0, p2);
            const __m256d s1 = _mm256_add_pd(p1, p3);
            __m256d s2 = turned(diff02, twiddles + 4 * offset);
            const __m256d s3 = turned(diff13, twiddles + 4 * (offset + quarter));
            if (offset == 0)
                s2 = _mm256_blend_pd(s2, diff02, 0x3);
            // Second stage: (v0, v1) and (v2, v3), both at offset l.
            const __m256d diff01 = _mm256_sub_pd(s0, s1);
            const __m256d diff23 = _mm256_sub_pd(s2, s3);
            __m256d r1 = turned(diff01, nextTwiddles + 4 * offset);
            __m256d r3 = turned(diff23, nextTwiddles + 4 * offset);
            if (offset == 0) {
                r1 = _mm256_blend_pd(r1, diff01, 0x3);
                r3 = _mm256_blend_pd(r3, diff23, 0x3);
            }
            _mm256_storeu_pd(v0 + at, _mm256_add_pd(s0, s1));
            _mm256_storeu_pd(v1 + at, r1);
            _mm256_storeu_pd(v2 + at, _mm256_add_pd(s2, s3));
            _mm256_storeu_pd(v3 + at, r3);
        }
    }
}

// The last two stages (spans 4 and 2) together on each group of four values, in registers.
QUORVEL_FFT_WIDE void wideLastStages(double* x, std::uint32_t n, const double* twiddlesOfSpan4)
{
    for (std::uint32_t group = 0; group < n; group += 4) {
        double* values = x + 2 * group;
        const __m256d p = _mm256_loadu_pd(values);
        const __m256d q = _mm256_loadu_pd(values + 4);
        const __m256d diff = _mm256_sub_pd(p, q);
        const __m256d sums = _mm256_add_pd(p, q);
        const __m256d turnedDiffs = _mm256_blend_pd(turned(diff, twiddlesOfSpan4), diff, 0x3);
        // Span 2: each pair's sum into its first, difference into its second value.
        const __m256d sumsSwapped = _mm256_permute2f128_pd(sums, sums, 0x1);
        const __m256d diffsSwapped = _mm256_permute2f128_pd(turnedDiffs, turnedDiffs, 0x1);
        _mm256_storeu_pd(values, _mm256_permute2f128_pd(_mm256_add_pd(sums, sumsSwapped),
                                                        _mm256_sub_pd(sums, sumsSwapped), 0x20));
        _mm256_storeu_pd(values + 4, _mm256_permute2f128_pd(_mm256_add_pd(turnedDiffs, diffsSwapped),
                                                            _mm256_sub_pd(turnedDiffs, diffsSwapped), 0x20));
    }
}

__attribute__((target("avx"))) void wideButterflies(double* x, std::uint32_t n, const double* twiddles)
{
    std::uint32_t half = n >> 1;
    for (; half >= 8; half >>= 2) {
        wideStagePair(x, n, half, twiddles);
        twiddles += 4 * half + 2 * half;
    }
    if (half == 4) {
        wideStage(x, n, half, twiddles);
        twiddles += 4 * half;
    }
    wideLastStages(x, n, twiddles);
}

bool hasWideRegisters()
{
    // Also when a plan is made before the run-time library has read the processor's features.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
#else
bool hasWideRegisters()
{
    return false;
}
#endif

} // namespace

FftPlan::FftPlan(int exponent, bool allowWideRegisters)
    : m_exponent(isPlannableExponent(exponent) ? exponent : 0)
    , m_length(isPlannableExponent(exponent) ? std::uint32_t(1) << exponent : 0)
    , m_twiddles(twiddleCount(exponent))
    , m_swaps(2 * swapCount(exponent))
    , m_wideRegisters(allowWideRegisters && hasWideRegisters())
    , m_wideTwiddles(m_wideRegisters && twiddleCount(exponent) >= 3 ? 4 * twiddleCount(exponent) : 0)
{
    if (m_length == 0)
        return;
    // Each twiddle its own root of unity: a chain of products, each turn the one before turned once
    // more, would lose a little with every link, and its error would grow with the offset.
    Complex* twiddle = m_twiddles.data();
    for (std::uint32_t span = m_length; span >= 2; span >>= 1) {
        const std::uint32_t half = span >> 1;
        for (std::uint32_t offset = 0; offset < half; ++offset) {
            const Turn root = rootOfUnity(offset, span);
            twiddle[offset] = Complex(root.re, root.im);
        }
        twiddle += half;
    }

    // The same values for the wide registers, stages from span N down to 4.
    if (m_wideTwiddles.length() != 0) {
        const Complex* from = m_twiddles.data();
        double* to = m_wideTwiddles.data();
        for (std::uint32_t half = m_length >> 1; half >= 2; half >>= 1) {
            for (std::uint32_t offset = 0; offset < half; offset += 2, to += 8) {
                to[0] = to[1] = from[offset].real();
                to[2] = to[3] = from[offset + 1].real();
                to[4] = to[5] = from[offset].imag();
                to[6] = to[7] = from[offset + 1].imag();
            }
            from += half;
        }
    }

    const int shift = 32 - m_exponent;
    std::uint32_t* swap = m_swaps.data();
    for (std::uint32_t a = 0; a < m_length; ++a) {
        const std::uint32_t b = reverse32(a) >> shift;
        if (b > a) {
            *swap++ = a;
            *swap++ = b;
        }
    }
}

bool FftPlan::transform(ComplexArray& values) const
{
    if (m_length == 0 || values.length() != m_length)
        return false;
    transform(values.data());
    return true;
}

void FftPlan::transform(Complex* values) const
{
    if (m_length == 0)
        return;
    double* x = reinterpret_cast<double*>(values);
#if defined(QUORVEL_FFT_X86)
    if (m_wideRegisters && m_length >= 4)
        wideButterflies(x, m_length, reinterpret_cast<const double*>(m_wideTwiddles.data()));
    else
#endif
        butterflies(x, m_length, reinterpret_cast<const double*>(m_twiddles.data()));
    const std::uint32_t* swap = m_swaps.data();
    const std::uint32_t* swapEnd = swap + m_swaps.length();
    for (; swap != swapEnd; swap += 2)
        std::swap(values[swap[0]], values[swap[1]]);
}

} // namespace tovren::Quorvel::spectrum
