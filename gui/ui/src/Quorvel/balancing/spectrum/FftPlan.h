#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/ComplexArray.h"

#include <cstdint>

namespace tovren::Quorvel::spectrum {

// The transform of fft() for one block length, with what depends on the length alone worked out
// once: each stage's twiddles, every one its own sine and cosine, and the pairs the bit reversal
// swaps. The butterflies then run block by block over consecutive offsets, two at a time where the
// processor has 256-bit registers; both register widths give the same values to the last bit. The
// butterflies are fft()'s, and so are the twiddles, each its own root of unity; fft() takes its sines
// and cosines in double for each transform, the plan in long double once, so the two may differ in
// the last bits.
class FftPlan
{
public:
    // For blocks of 2^exponent values; an exponent outside 1 to 30 gives a plan that transforms
    // nothing. Without allowWideRegisters the plan keeps to the butterflies every processor runs.
    explicit FftPlan(int exponent, bool allowWideRegisters = true);

    // Whether the transform runs on 256-bit registers.
    bool usesWideRegisters() const { return m_wideRegisters; }

    int exponent() const { return m_exponent; }
    std::uint32_t length() const { return m_length; }

    // In place, the transform of fft(values, exponent()); false (values untouched) for an array of
    // another length.
    bool transform(ComplexArray& values) const;
    // The same on length() values from values on; nothing for a plan that transforms nothing.
    void transform(Complex* values) const;

private:
    int m_exponent = 0;
    std::uint32_t m_length = 0;
    // Stage by stage from span N down to 2: the twiddles of offsets 0 to span / 2 - 1.
    ComplexArray m_twiddles;
    // Index pairs (a, b), a < b, that the reversal swaps.
    OwningArray<std::uint32_t> m_swaps;
    bool m_wideRegisters = false;
    // The twiddles again for the 256-bit butterflies, two offsets at a time: their real parts each
    // twice, then their imaginary parts; empty without such registers.
    OwningArray<double> m_wideTwiddles;
};

} // namespace tovren::Quorvel::spectrum
