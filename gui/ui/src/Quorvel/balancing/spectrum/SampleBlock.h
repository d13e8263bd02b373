#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/ComplexArray.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FftPlan.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/RealInputFftPlan.h"

#include <cstdint>

namespace tovren::Quorvel::spectrum {

// The block being filled: samples go in one at a time; the one that fills it transforms the block
// in place and the next starts a new block at index 0, so blocks neither overlap nor drop a sample.
class SampleBlock
{
public:
    // 2^exponent samples, all (0, 0); an exponent outside 0 to 30 gives a block that takes nothing.
    explicit SampleBlock(int exponent);

    // True when this value filled the block and the samples now hold its transform.
    // Inline: it runs once per sample, the transform once per block.
    bool append(const Complex& value)
    {
        if (m_samples.length() == 0)
            return false;
        m_samples[m_count] = value;
        m_complexValues |= value.imag() != 0.0;
        if (++m_count < m_samples.length())
            return false;
        transform();
        return true;
    }
    // Where the next value goes: 0 to N - 1 between calls.
    std::uint32_t count() const { return m_count; }
    const ComplexArray& samples() const { return m_samples; }
    int exponent() const { return m_exponent; }

private:
    void transform();

    std::uint32_t m_count = 0;
    ComplexArray m_samples;
    int m_exponent = 0;
    // Whether a value of the block being filled has an imaginary part; without one, as with every
    // sampled signal, the block goes through the real-input plan, which does half the work.
    bool m_complexValues = false;
    FftPlan m_plan;
    RealInputFftPlan m_realInputPlan;
};

} // namespace tovren::Quorvel::spectrum
