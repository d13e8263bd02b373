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
{
}

void SampleBlock::transform()
{
    // The plan's transform is fft()'s, with the twiddles of this length worked out once.
    m_plan.transform(m_samples);
    m_count = 0;
}

} // namespace tovren::Quorvel::spectrum
