/*
 * Turns a transformed block into scaled magnitudes for its lower half and finds the strongest bin.
 * The constructor sizes the arrays once; compute() refills the magnitudes for each block, while
 * setXAxisUnit() rewrites only the positions from the bin width kept in Hz, so the unit can change
 * without a new transform.
 */
#include "gui/ui/src/Quorvel/balancing/spectrum/FrequencySpectrum.h"

namespace tovren::Quorvel::spectrum {

FrequencySpectrum::FrequencySpectrum(std::uint32_t blockLength)
    : magnitudes(blockLength / 2)
    , xValues(blockLength / 2)
    , binWidth(blockLength ? double(SampleRate) / blockLength : 0.0)
{
    setXAxisUnit(ROTATION_SPEED);
}

std::uint32_t FrequencySpectrum::compute(const ComplexArray& transformed, double coherentGain)
{
    const std::uint32_t bins = magnitudes.length();
    if (bins == 0 || transformed.length() != 2 * bins)
        return peakIndex;
    for (std::uint32_t k = 0; k < bins; ++k)
        magnitudes[k] = 2.0 * std::abs(transformed[k]) / bins / coherentGain;
    // Cleared before the peak search, so that a constant offset cannot win it.
    magnitudes[0] = 0.0;
    peakIndex = indexOfMaximum();
    return peakIndex;
}

std::uint32_t FrequencySpectrum::indexOfMaximum() const
{
    double maximum = 0.0;
    std::uint32_t index = 0;
    for (std::uint32_t k = 0; k < magnitudes.length(); ++k) {
        if (magnitudes[k] > maximum) {
            maximum = magnitudes[k];
            index = k;
        }
    }
    return index;
}

void FrequencySpectrum::setXAxisUnit(int unit)
{
    // For 1000 values a bin is 1 Hz wide, or 60 per minute.
    const double width = unit == FREQUENCY ? binWidth : binWidth * 60.0;
    for (std::uint32_t k = 0; k < xValues.length(); ++k)
        xValues[k] = k * width;
}

} // namespace tovren::Quorvel::spectrum
