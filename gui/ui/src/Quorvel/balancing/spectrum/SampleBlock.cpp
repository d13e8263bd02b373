#include "gui/ui/src/Quorvel/balancing/spectrum/SampleBlock.h"

#include "gui/ui/src/Quorvel/balancing/spectrum/Fft.h"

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
{
}

void SampleBlock::transform()
{
    fft(m_samples, m_exponent);
    m_count = 0;
}

} // namespace tovren::Quorvel::spectrum
