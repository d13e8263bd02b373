/*
 * Fills a table of window coefficients for one block length and keeps their mean as the gain.
 */
#include "gui/ui/src/Quorvel/balancing/spectrum/WindowFunction.h"

#include <cmath>

namespace tovren::Quorvel::spectrum {

namespace {

constexpr double twoPi = 2.0 * 3.14159265358979323846;

} // namespace

WindowFunction::WindowFunction(std::uint32_t length)
    : m_coefficients(length)
{
}

std::uint32_t WindowFunction::fill(int type)
{
    const std::uint32_t n = m_coefficients.length();
    if (type != HANN && type != HAMMING && type != RECTANGLE)
        return 0;
    m_type = type;
    if (n < 2)
        return n;
    for (std::uint32_t i = 0; i < n; ++i) {
        switch (type) {
        case HANN:
            // The symmetric form: both ends are 0, so five coefficients are 0, 0.5, 1, 0.5, 0.
            m_coefficients[i] = 0.5 * (1.0 - std::cos(twoPi * i / (n - 1)));
            break;
        case HAMMING:
            // The periodic form (divisor n): a block-long sine then falls exactly on one bin.
            m_coefficients[i] = 0.54 - 0.46 * std::cos(twoPi * i / n);
            break;
        default:
            m_coefficients[i] = 1.0;
            break;
        }
    }
    // The mean is 1.0 for the rectangle and 0.54 for Hamming, whose cosine sums to zero over its
    // full period.
    m_coherentGain = m_coefficients.sum() / n;
    return n;
}

} // namespace tovren::Quorvel::spectrum
