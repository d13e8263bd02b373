/*
 * Weights each sample, appends it to the block and computes a new spectrum when the block fills.
 */
#include "gui/ui/src/Quorvel/balancing/spectrum/SpectrumAnalyzer.h"

namespace tovren::Quorvel::spectrum {

SpectrumAnalyzer::SpectrumAnalyzer(int exponent)
    : m_block(exponent)
    , m_window(m_block.samples().length())
    , m_spectrum(m_block.samples().length())
{
    m_window.fill(HAMMING);
}

bool SpectrumAnalyzer::addSample(double sample)
{
    // The index is read before append(), which advances it and sets it back to 0 on the filling
    // sample.
    const double weighted = sample * m_window.valueAt(m_block.count());
    if (!m_block.append(Complex(weighted, 0.0)))
        return false;
    m_spectrum.compute(m_block.samples(), m_window.coherentGain());
    return true;
}

} // namespace tovren::Quorvel::spectrum
