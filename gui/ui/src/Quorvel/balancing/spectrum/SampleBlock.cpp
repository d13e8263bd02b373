#include "gui/ui/src/Quorvel/balancing/spectrum/SampleBlock.h"

namespace tovren::Quorvel::spectrum {

namespace {

std::uint32_t blockLength(int exponent)
{
    return exponent >= 0 && exponent <= 30 ? std::uint32_t(1) << exponent : 0;
}

} // namespace

SampleBlock::SampleBlock(int exponent)
    : m_samples(blockLength(exponent))
    , m_exponent(exponent)
    , m_plan(exponent)
    , m_realInputPlan(exponent)
{
}

void SampleBlock::transform()
{
    // Both plans give the transform of fft(), with the twiddles of this length worked out once.
    if (m_complexValues)
        m_plan.transform(m_samples);
    else
        m_realInputPlan.transform(m_samples);
    m_complexValues = false;
    m_count = 0;
}

} // namespace tovren::Quorvel::spectrum
