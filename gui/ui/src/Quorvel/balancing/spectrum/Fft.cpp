#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"

#include "gui/ui/src/Quorvel/balancing/spectrum/FftSteps.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace tovren::Quorvel::spectrum {

namespace {

// The butterflies of one offset of a stage, in every block of the span, turned by (re, im).
void offsetButterflies(double* x, std::uint32_t n, std::uint32_t span, std::uint32_t offset, double re, double im)
{
    const std::uint32_t half = span >> 1;
    for (std::uint32_t a = offset; a < n; a += span)
        butterfly(x + 2 * a, x + 2 * (a + half), re, im);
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

    // Decimation in frequency, stage by stage from span N down to 2; offset l of the stage of span m
    // turns by e^(+2 pi i l / m). Each twiddle is its own sine and cosine: a chain of products, each
    // offset's turn the one before turned once more, loses a little with every link. One sine and
    // one cosine of an angle in the first octant serve four offsets (l, m/4 - l, m/4 + l, m/2 - l),
    // whose turns differ from each other only by exact swaps and signs; the butterflies of a stage
    // are independent of each other, so the offsets may go in that order.
    constexpr double quarterPi = 3.14159265358979323846 / 4;
    for (std::uint32_t span = n; span >= 2; span >>= 1) {
        const std::uint32_t half = span >> 1;
        const std::uint32_t quarter = span >> 2;
        const std::uint32_t eighth = span >> 3;
        // The first offset turns by (1, 0): its butterflies need no product.
        for (std::uint32_t a = 0; a < n; a += span)
            butterfly(x + 2 * a, x + 2 * (a + half));
        if (span < 4)
            continue;
        offsetButterflies(x, n, span, quarter, 0.0, 1.0);
        if (span < 8)
            continue;
        for (std::uint32_t l = 1; l < eighth; ++l) {
            // 8 l / m is exact, so the angle is rounded once.
            const double angle = quarterPi * (8.0 * l / span);
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            offsetButterflies(x, n, span, l, c, s);
            offsetButterflies(x, n, span, quarter - l, s, c);
            offsetButterflies(x, n, span, quarter + l, -s, c);
            offsetButterflies(x, n, span, half - l, -c, s);
        }
        // The diagonals: e^(i pi / 4) and e^(3 i pi / 4).
        const double diagonal = std::sqrt(0.5);
        offsetButterflies(x, n, span, eighth, diagonal, diagonal);
        offsetButterflies(x, n, span, 3 * eighth, -diagonal, diagonal);
    }

    // Back into natural order.
    const int shift = 32 - exponent;
    for (std::uint32_t a = 0; a < n; ++a) {
        const std::uint32_t b = reverse32(a) >> shift;
        if (b > a)
            std::swap(values[a], values[b]);
    }
}

} // namespace tovren::Quorvel::spectrum
