#include "gui/ui/src/Quorvel/balancing/spectrum/RealInputFftPlan.h"

#include "gui/ui/src/Quorvel/balancing/spectrum/FftSteps.h"


namespace tovren::Quorvel::spectrum {

namespace {

// The real parts of n values, packed in place into the first n doubles: the complex value m of the
// half-length transform is (x[2m], x[2m + 1]). Each write goes below every read still to come.
void packRealParts(double* x, std::uint32_t n)
{
#if defined(__SSE2__)
    for (std::uint32_t m = 0; m < n / 2; ++m)
        _mm_storeu_pd(x + 2 * m, _mm_unpacklo_pd(_mm_loadu_pd(x + 4 * m), _mm_loadu_pd(x + 4 * m + 2)));
#else
    for (std::uint32_t j = 0; j < n; ++j)
        x[j] = x[2 * j];
#endif
}

#if defined(QUORVEL_FFT_X86)
// The same four real parts a step, for n a multiple of 4.
__attribute__((target("avx"))) void packRealPartsWide(double* x, std::uint32_t n)
{
    for (std::uint32_t m = 0; m < n / 4; ++m) {
        const __m256d first = _mm256_loadu_pd(x + 8 * m);      // x0 0 x1 0
        const __m256d second = _mm256_loadu_pd(x + 8 * m + 4); // x2 0 x3 0
        const __m256d evens = _mm256_permute2f128_pd(first, second, 0x20); // x0 0 x2 0
        const __m256d odds = _mm256_permute2f128_pd(first, second, 0x31);  // x1 0 x3 0
        _mm256_storeu_pd(x + 4 * m, _mm256_unpacklo_pd(evens, odds));
    }
}
#endif

// The split of bins k and M - k from Z[k] at a and Z[M - k] at b, with the turn w^k; writes X[k] and
// X[M - k] over their Z, X[N - k] and X[M + k] into the upper half.
inline void splitPair(Complex* a, Complex* b, Complex* mirrorOfA, Complex* mirrorOfB, const double* turn)
{
#if defined(__SSE2__)
    const __m128d minusIm = _mm_set_pd(-0.0, 0.0);
    const __m128d halves = _mm_set1_pd(0.5);
    const __m128d z = _mm_loadu_pd(reinterpret_cast<const double*>(a));
    const __m128d partnerConj = _mm_xor_pd(_mm_loadu_pd(reinterpret_cast<const double*>(b)), minusIm);
    // E = (Z[k] + conj Z[M - k]) / 2; O = (Z[k] - conj Z[M - k]) / 2i, that is the difference's
    // halves swapped with the new imaginary part negated.
    const __m128d even = _mm_mul_pd(halves, _mm_add_pd(z, partnerConj));
    const __m128d diff = _mm_mul_pd(halves, _mm_sub_pd(z, partnerConj));
    const __m128d odd = _mm_xor_pd(_mm_shuffle_pd(diff, diff, 1), minusIm);
    // P = O w^k: (re * tr - im * ti, im * tr + re * ti).
    const __m128d oddSwapped = _mm_shuffle_pd(odd, odd, 1);
    const __m128d turned = _mm_add_pd(_mm_mul_pd(odd, _mm_set1_pd(turn[0])),
                                      _mm_mul_pd(oddSwapped, _mm_set_pd(turn[1], -turn[1])));
    const __m128d sum = _mm_add_pd(even, turned);
    const __m128d difference = _mm_sub_pd(even, turned);
    _mm_storeu_pd(reinterpret_cast<double*>(a), sum);
    _mm_storeu_pd(reinterpret_cast<double*>(b), _mm_xor_pd(difference, minusIm));
    _mm_storeu_pd(reinterpret_cast<double*>(mirrorOfA), _mm_xor_pd(sum, minusIm));
    _mm_storeu_pd(reinterpret_cast<double*>(mirrorOfB), difference);
#else
    const double ar = a->real();
    const double ai = a->imag();
    const double br = b->real();
    const double bi = b->imag();
    const double evenRe = 0.5 * (ar + br);
    const double evenIm = 0.5 * (ai - bi);
    const double oddRe = 0.5 * (ai + bi);
    const double oddIm = -(0.5 * (ar - br));
    const double turnedRe = oddRe * turn[0] - oddIm * turn[1];
    const double turnedIm = oddIm * turn[0] + oddRe * turn[1];
    *a = Complex(evenRe + turnedRe, evenIm + turnedIm);
    *b = Complex(evenRe - turnedRe, -(evenIm - turnedIm));
    *mirrorOfA = Complex(evenRe + turnedRe, -(evenIm + turnedIm));
    *mirrorOfB = Complex(evenRe - turnedRe, evenIm - turnedIm);
#endif
}

#if defined(QUORVEL_FFT_X86)
// splitPair for bins k and k + 1 at once, from Z[k], Z[k + 1] at a and Z[M - k - 1], Z[M - k] at b,
// with the turns w^k, w^(k + 1); each lane does splitPair's operations in its order, so the values
// are the same to the last bit. For k + 1 = M / 2 the two pairs meet in the middle, where both
// write the same values.
__attribute__((target("avx"))) void splitTwoPairs(Complex* a, Complex* b, Complex* mirrorOfA, Complex* mirrorOfB,
                                                  const double* turns)
{
    const __m256d minusIm = _mm256_set_pd(-0.0, 0.0, -0.0, 0.0);
    const __m256d halves = _mm256_set1_pd(0.5);
    const __m256d z = _mm256_loadu_pd(reinterpret_cast<const double*>(a));
    const __m256d partners = _mm256_loadu_pd(reinterpret_cast<const double*>(b));
    // Z[M - k], Z[M - k - 1]: the partners in the order of z.
    const __m256d partnerConj = _mm256_xor_pd(_mm256_permute2f128_pd(partners, partners, 0x1), minusIm);
    const __m256d even = _mm256_mul_pd(halves, _mm256_add_pd(z, partnerConj));
    const __m256d diff = _mm256_mul_pd(halves, _mm256_sub_pd(z, partnerConj));
    const __m256d odd = _mm256_xor_pd(_mm256_permute_pd(diff, 0x5), minusIm);
    const __m256d turn = _mm256_loadu_pd(turns);                               // tr0 ti0 tr1 ti1
    const __m256d turnRe = _mm256_movedup_pd(turn);                            // tr0 tr0 tr1 tr1
    const __m256d turnIm = _mm256_xor_pd(_mm256_permute_pd(turn, 0xf),         // ti0 ti0 ti1 ti1
                                         _mm256_set_pd(0.0, -0.0, 0.0, -0.0)); // -ti0 ti0 -ti1 ti1
    const __m256d turned = _mm256_add_pd(_mm256_mul_pd(odd, turnRe), _mm256_mul_pd(_mm256_permute_pd(odd, 0x5), turnIm));
    const __m256d sum = _mm256_add_pd(even, turned);
    const __m256d difference = _mm256_sub_pd(even, turned);
    _mm256_storeu_pd(reinterpret_cast<double*>(a), sum);
    const __m256d conjDifference = _mm256_xor_pd(difference, minusIm);
    _mm256_storeu_pd(reinterpret_cast<double*>(b), _mm256_permute2f128_pd(conjDifference, conjDifference, 0x1));
    const __m256d conjSum = _mm256_xor_pd(sum, minusIm);
    _mm256_storeu_pd(reinterpret_cast<double*>(mirrorOfA), _mm256_permute2f128_pd(conjSum, conjSum, 0x1));
    _mm256_storeu_pd(reinterpret_cast<double*>(mirrorOfB), difference);
}
#endif

} // namespace

RealInputFftPlan::RealInputFftPlan(int exponent, bool allowWideRegisters)
    : m_exponent(isPlannableExponent(exponent) ? exponent : 0)
    , m_length(isPlannableExponent(exponent) ? std::uint32_t(1) << exponent : 0)
    // Half the length: for two values a single one, whose transform is itself.
    , m_halfLength(isPlannableExponent(exponent) ? exponent - 1 : 0, allowWideRegisters)
    , m_splitTurns(m_length != 0 ? m_length / 4 + 1 : 0)
{
    for (std::uint32_t k = 0; k < m_splitTurns.length(); ++k) {
        const Turn root = rootOfUnity(k, m_length);
        m_splitTurns[k] = Complex(root.re, root.im);
    }
}

bool RealInputFftPlan::transform(ComplexArray& values) const
{
    if (m_length == 0 || values.length() != m_length)
        return false;
    Complex* v = values.data();
    const std::uint32_t half = m_length / 2;
#if defined(QUORVEL_FFT_X86)
    if (m_halfLength.usesWideRegisters() && m_length >= 4)
        packRealPartsWide(reinterpret_cast<double*>(v), m_length);
    else
#endif
        packRealParts(reinterpret_cast<double*>(v), m_length);
    m_halfLength.transform(v);

    // With Z the half-length transform, the even samples' transform is E[k] = (Z[k] + conj Z[M - k]) / 2
    // and the odd samples' O[k] = (Z[k] - conj Z[M - k]) / 2i, M = N / 2; then X[k] = E[k] + w^k O[k]
    // with w = e^(+2 pi i / N). Bins k and M - k come from the same two values, and with P = w^k O[k]
    // X[k] = E + P and X[M - k] = conj(E - P); the upper half mirrors the lower, X[N - k] = conj X[k].
    const double* turns = reinterpret_cast<const double*>(m_splitTurns.data());
    const double z0re = v[0].real();
    const double z0im = v[0].imag();
    v[0] = Complex(z0re + z0im, 0.0);
    v[half] = Complex(z0re - z0im, 0.0);
#if defined(QUORVEL_FFT_X86)
    if (m_halfLength.usesWideRegisters() && half >= 4) {
        for (std::uint32_t k = 1; k <= half / 2; k += 2)
            splitTwoPairs(v + k, v + (half - k - 1), v + (m_length - k - 1), v + (half + k), turns + 2 * k);
        return true;
    }
#endif
    for (std::uint32_t k = 1; k <= half / 2; ++k)
        splitPair(v + k, v + (half - k), v + (m_length - k), v + (half + k), turns + 2 * k);
    return true;
}

} // namespace tovren::Quorvel::spectrum
