#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovren::Quorvel::spectrum {

// The steps the transform and its plan share.

// The twiddle chain: one sine and one cosine give the first stage's step e^(+i pi / N); each stage
// squares the step of the one before, and within a stage each offset's turn is the one before
// turned by the stage's step.
struct Turn
{
    double re;
    double im;

    static Turn firstStep(std::uint32_t n)
    {
        constexpr double pi = 3.14159265358979323846;
        return {std::cos(pi / n), std::sin(pi / n)};
    }
    Turn squared() const { return {re * re - im * im, re * im + im * re}; }
    Turn turnedBy(const Turn& step) const { return {re * step.re - im * step.im, re * step.im + im * step.re}; }
};

// The 32-bit bit reversal of the transform's final permutation. It goes by bytes through a table: a
// loop over the bits of every index would cost as much as all the butterflies.
struct ByteReversal
{
    unsigned char of[256];
};

constexpr ByteReversal byteReversal()
{
    ByteReversal table{};
    for (int value = 0; value < 256; ++value) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit)
            reversed |= ((value >> bit) & 1) << (7 - bit);
        table.of[value] = static_cast<unsigned char>(reversed);
    }
    return table;
}

inline constexpr ByteReversal reversedBytes = byteReversal();

inline std::uint32_t reverse32(std::uint32_t value)
{
    return std::uint32_t(reversedBytes.of[value & 0xff]) << 24
           | std::uint32_t(reversedBytes.of[(value >> 8) & 0xff]) << 16
           | std::uint32_t(reversedBytes.of[(value >> 16) & 0xff]) << 8 | reversedBytes.of[value >> 24];
}

// One butterfly: x[a] + x[b] into a, (x[a] - x[b]) turned by (turnRe, turnIm) into b. Both values
// are read and written whole: writing the halves of a value that the next stage reads whole would
// stall every load on the stores before it.
inline void butterfly(double* a, double* b, double turnRe, double turnIm)
{
#if defined(__SSE2__)
    const __m128d p = _mm_loadu_pd(a);
    const __m128d q = _mm_loadu_pd(b);
    const __m128d diff = _mm_sub_pd(p, q);
    _mm_storeu_pd(a, _mm_add_pd(p, q));
    // (re * tr + im * -ti, im * tr + re * ti): the product term by term as written below.
    const __m128d swapped = _mm_shuffle_pd(diff, diff, 1);
    _mm_storeu_pd(b, _mm_add_pd(_mm_mul_pd(diff, _mm_set1_pd(turnRe)), _mm_mul_pd(swapped, _mm_set_pd(turnIm, -turnIm))));
#else
    const double diffRe = a[0] - b[0];
    const double diffIm = a[1] - b[1];
    a[0] += b[0];
    a[1] += b[1];
    b[0] = diffRe * turnRe - diffIm * turnIm;
    b[1] = diffRe * turnIm + diffIm * turnRe;
#endif
}

// The butterfly of a turn by (1, 0), which needs no product.
inline void butterfly(double* a, double* b)
{
#if defined(__SSE2__)
    const __m128d p = _mm_loadu_pd(a);
    const __m128d q = _mm_loadu_pd(b);
    _mm_storeu_pd(a, _mm_add_pd(p, q));
    _mm_storeu_pd(b, _mm_sub_pd(p, q));
#else
    const double diffRe = a[0] - b[0];
    const double diffIm = a[1] - b[1];
    a[0] += b[0];
    a[1] += b[1];
    b[0] = diffRe;
    b[1] = diffIm;
#endif
}

} // namespace tovren::Quorvel::spectrum
