#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"

#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovren::Quorvel::spectrum {

namespace {

constexpr double pi = 3.14159265358979323846;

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

constexpr ByteReversal reversedBytes = byteReversal();

std::uint32_t reverse32(std::uint32_t value)
{
    return std::uint32_t(reversedBytes.of[value & 0xff]) << 24 | std::uint32_t(reversedBytes.of[(value >> 8) & 0xff]) << 16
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

} // namespace

void fft(ComplexArray& values, int exponent)
{
    if (exponent < 1 || exponent > 30 || values.length() != (std::uint32_t(1) << exponent))
        return;
    const std::uint32_t n = values.length();
    // The products are written out: std::complex's operator* checks for infinities on every call,
    // which would cost more than the butterflies themselves.
    double* x = reinterpret_cast<double*>(values.data());

    // Decimation in frequency; the stage of span m turns with e^(+2 pi i / m), got by squaring the
    // step of the stage before, so one sine and one cosine serve the whole transform.
    double stepRe = std::cos(pi / n);
    double stepIm = std::sin(pi / n);
    for (std::uint32_t span = n; span >= 2; span >>= 1) {
        const double squaredRe = stepRe * stepRe - stepIm * stepIm;
        const double squaredIm = stepRe * stepIm + stepIm * stepRe;
        stepRe = squaredRe;
        stepIm = squaredIm;
        const std::uint32_t half = span >> 1;
        // The first offset turns by (1, 0): its butterflies need no product.
        for (std::uint32_t a = 0; a < n; a += span)
            butterfly(x + 2 * a, x + 2 * (a + half));
        double turnRe = stepRe;
        double turnIm = stepIm;
        for (std::uint32_t offset = 1; offset < half; ++offset) {
            for (std::uint32_t a = offset; a < n; a += span)
                butterfly(x + 2 * a, x + 2 * (a + half), turnRe, turnIm);
            const double nextRe = turnRe * stepRe - turnIm * stepIm;
            const double nextIm = turnRe * stepIm + turnIm * stepRe;
            turnRe = nextRe;
            turnIm = nextIm;
        }
    }

    // Back into natural order. The reversal goes by bytes through a table: a loop over the bits of
    // every index would cost as much as all the butterflies.
    const int shift = 32 - exponent;
    for (std::uint32_t a = 0; a < n; ++a) {
        const std::uint32_t b = reverse32(a) >> shift;
        if (b > a)
            std::swap(values[a], values[b]);
    }
}

} // namespace tovren::Quorvel::spectrum
