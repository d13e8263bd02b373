#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/ComplexArray.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FftPlan.h"

#include <cstdint>

namespace tovren::Quorvel::spectrum {

// The transform of a block whose values are all real, as every sampled signal is. The N real values,
// taken in pairs as N/2 complex ones, go through one complex transform of half the length; a split
// step then separates the transforms of the even and of the odd samples again and joins them into
// the N values that the complex transform of the whole block gives. That is half the butterflies,
// and the split costs about one stage more.
class RealInputFftPlan
{
public:
    // For blocks of 2^exponent values; an exponent outside 1 to 30 gives a plan that transforms
    // nothing. allowWideRegisters as for FftPlan.
    explicit RealInputFftPlan(int exponent, bool allowWideRegisters = true);

    int exponent() const { return m_exponent; }
    std::uint32_t length() const { return m_length; }

    // In place on N values whose imaginary parts are zero (they are not read): afterwards the values
    // hold the transform of fft(values, exponent()), the upper half as the conjugates of the lower.
    // False (values untouched) for an array of another length.
    bool transform(ComplexArray& values) const;

private:
    int m_exponent = 0;
    std::uint32_t m_length = 0;
    FftPlan m_halfLength;
    // e^(+2 pi i k / N) for k = 0 to N/4: the turns of the split.
    ComplexArray m_splitTurns;
};

} // namespace tovren::Quorvel::spectrum
