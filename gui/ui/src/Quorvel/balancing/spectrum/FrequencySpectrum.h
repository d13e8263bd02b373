#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/ComplexArray.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/DoubleArray.h"

#include <cstdint>

namespace tovren::Quorvel::spectrum {

// The magnitudes of one transformed block over its lower half, where the bins of a real signal are
// unique, with the bins' positions on the x axis. Copied by value to whoever draws it.
class FrequencySpectrum
{
public:
    // Units of setXAxisUnit.
    enum XAxisUnit { ROTATION_SPEED = 0, FREQUENCY = 1 };

    static constexpr int SampleRate = 1000;

    // N / 2 bins of width 1000 / N Hz, all zero; positions in rotation-speed units.
    explicit FrequencySpectrum(std::uint32_t blockLength);

    // Fills the magnitudes from a transformed block of N values, scaled so that a sine on a bin
    // shows twice its amplitude whatever the window; the constant part is always shown as 0.
    // Answers the peak index. A block of another length changes nothing.
    std::uint32_t compute(const ComplexArray& transformed, double coherentGain);
    // The first of the largest positive magnitudes; 0 when none is positive.
    std::uint32_t indexOfMaximum() const;
    // 1 puts the bins in Hz, any other value in 1/min.
    void setXAxisUnit(int unit);

    DoubleArray magnitudes;
    DoubleArray xValues;
    double binWidth = 0.0;
    std::int32_t sampleRate = SampleRate;
    std::uint32_t peakIndex = 0;
};

} // namespace tovren::Quorvel::spectrum
