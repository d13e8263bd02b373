#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/FrequencySpectrum.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/SampleBlock.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/WindowFunction.h"

namespace tovren::Quorvel::spectrum {

// Turns one channel's sample stream, taken at 1000 samples a second, into a magnitude spectrum per
// block of 2^exponent samples, Hamming-windowed as the samples arrive. Everything is allocated
// here; taking samples and completing blocks allocate nothing.
class SpectrumAnalyzer
{
public:
    explicit SpectrumAnalyzer(int exponent);

    // True when this sample completed a block and spectrum() holds the new result.
    bool addSample(double sample);
    // The last completed block's result; zeros before the first.
    const FrequencySpectrum& spectrum() const { return m_spectrum; }
    const SampleBlock& block() const { return m_block; }
    const WindowFunction& window() const { return m_window; }

private:
    SampleBlock m_block;
    WindowFunction m_window;
    FrequencySpectrum m_spectrum;
};

} // namespace tovren::Quorvel::spectrum
