#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The plans choose 256-bit registers at run time where the processor has them.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUORVEL_FFT_X86 1
#endif

namespace tovren::Quorvel::spectrum {

// The steps the transform and its plans share.

// The exponents of the block lengths the plans work on: 2 to 2^30 values.
inline bool isPlannableExponent(int exponent)
{
    return exponent >= 1 && exponent <= 30;
}

// A turn of the complex plane: a twiddle of the transform.
struct Turn
{
    double re;
    double im;
};

// e^(+2 pi i j / n) for 0 <= j < n, n a power of two: each root its own sine and cosine, so that no
// error builds up from one root to the next. The angle is brought into the first octant, where
// sine and cosine are taken in long double and rounded once; the other octants follow by exact
// swaps and signs, so the roots on the axes and the diagonals come out exact or correctly rounded,
// and roots that should mirror each other do so to the last bit.
inline Turn rootOfUnity(std::uint32_t j, std::uint32_t n)
{
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const std::uint64_t eighths = std::uint64_t(j) * 8;
    // j / n = (octant + fraction) / 8, fraction in [0, 1) as eighths % n / n.
    const std::uint32_t octant = static_cast<std::uint32_t>(eighths / n);
    const std::uint64_t within = eighths % n;
    // Within an odd octant the angle is measured back from the octant's end.
    const std::uint64_t towards = octant % 2 == 0 ? within : n - within;
    const long double angle = pi / 4 * static_cast<long double>(towards) / n;
    const double c = static_cast<double>(std::cos(angle));
    const double s = static_cast<double>(std::sin(angle));
    // Negated as 0 - x, so that the roots on the axes get +0, not -0.
    const double minusC = 0.0 - c;
    const double minusS = 0.0 - s;
    switch (octant) {
    case 0:
        return {c, s};
    case 1:
        return {s, c};
    case 2:
        return {minusS, c};
    case 3:
        return {minusC, s};
    case 4:
        return {minusC, minusS};
    case 5:
        return {minusS, minusC};
    case 6:
        return {s, minusC};
    default:
        return {c, minusS};
    }
}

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
