#pragma once

#include "gui/ui/src/Quorvel/balancing/spectrum/DoubleArray.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/WindowType.h"

#include <cstdint>

namespace tovren::Quorvel::spectrum {

// The window a block's samples are weighted with as they arrive, and its coherent gain, by which
// the magnitudes are divided so that a sine shows its amplitude whatever the window.
class WindowFunction
{
public:
    // Coefficients all 0.0 and gain 0.0 until fill().
    explicit WindowFunction(std::uint32_t length);

    // The number of coefficients; 0, with everything left as it was, for a type outside the three.
    // Fewer than two coefficients are left unchanged (there is no period to spread them over).
    std::uint32_t fill(int type);
    // -1.0 for an index at or beyond the length.
    double valueAt(std::uint32_t index) const
    {
        return index < m_coefficients.length() ? m_coefficients[index] : -1.0;
    }
    double coherentGain() const { return m_coherentGain; }
    // -1 until a fill with one of the three types.
    int type() const { return m_type; }

private:
    DoubleArray m_coefficients;
    int m_type = -1;
    double m_coherentGain = 0.0;
};

} // namespace tovren::Quorvel::spectrum
