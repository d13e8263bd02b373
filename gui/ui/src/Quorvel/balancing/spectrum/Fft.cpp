#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"

#include "gui/ui/src/Quorvel/balancing/spectrum/FftSteps.h"

#include <cstdint>
#include <utility>

namespace tovren::Quorvel::spectrum {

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
    Turn step = Turn::firstStep(n);
    for (std::uint32_t span = n; span >= 2; span >>= 1) {
        step = step.squared();
        const std::uint32_t half = span >> 1;
        // The first offset turns by (1, 0): its butterflies need no product.
        for (std::uint32_t a = 0; a < n; a += span)
            butterfly(x + 2 * a, x + 2 * (a + half));
        Turn turn = step;
        for (std::uint32_t offset = 1; offset < half; ++offset) {
            for (std::uint32_t a = offset; a < n; a += span)
                butterfly(x + 2 * a, x + 2 * (a + half), turn.re, turn.im);
            turn = turn.turnedBy(step);
        }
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
