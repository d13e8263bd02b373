/*
 * Samples add up in a running sum until tick() closes the period and pushes their mean into the
 * ring; average() then takes the mean of the kept means. Changing the period or window resets the
 * sums and sizes the ring anew. Before the first sample, ticks do nothing and the average is 0.
 */
#include "manual_balancing/AveragingBuffer.h"

#include <limits>

namespace manual_balancing {

namespace {

constexpr int32_t kCountLimit = 0x7FFFFFFE;

} // namespace

AveragingBuffer::AveragingBuffer()
{
    resize();
}

void AveragingBuffer::reset()
{
    m_periodSum = 0.0;
    m_elapsed = 0;
    m_periodCount = 0;
    m_sampleInPeriod = false;
    m_periodMeans.reset();
}

bool AveragingBuffer::setPeriod(int32_t milliseconds)
{
    if (milliseconds < 1)
        return false;
    if (milliseconds == m_period)
        return true;
    reset();
    m_period = milliseconds;
    resize();
    return true;
}

bool AveragingBuffer::setWindow(int32_t milliseconds)
{
    if (milliseconds < m_period)
        return false;
    if (milliseconds == m_window)
        return true;
    reset();
    m_window = milliseconds;
    resize();
    return true;
}

void AveragingBuffer::resize()
{
    // Rounds up: a 250 ms window with 100 ms periods gives 349 / 100 = 3 slots. The 64-bit sum
    // cannot overflow.
    const int64_t slots = (static_cast<int64_t>(m_window) + m_period - 1) / m_period;
    m_periodMeans.setSize(static_cast<uint32_t>(slots));
}

void AveragingBuffer::addSample(double value)
{
    ++m_periodCount;
    m_lastSample = value;
    m_periodSum += value;
    m_hasSamples = true;
    m_sampleInPeriod = true;
    if (m_periodCount >= kCountLimit) {
        // Halving both keeps the mean while the count stays below overflow; the limit is even, so
        // no remainder is lost.
        m_periodSum /= 2.0;
        m_periodCount /= 2;
    }
}

void AveragingBuffer::tick()
{
    if (!m_hasSamples)
        return;
    if (m_elapsed <= std::numeric_limits<int32_t>::max() - m_period)
        m_elapsed += m_period;
    // A period without a new sample counts the last one again, so a steady input keeps its weight.
    if (!m_sampleInPeriod)
        addSample(m_lastSample);
    m_sampleInPeriod = false;
    m_periodMeans.push(m_periodCount != 0 ? m_periodSum / m_periodCount : 0.0);
    m_periodSum = 0.0;
    m_periodCount = 0;
}

double AveragingBuffer::average() const
{
    if (!m_hasSamples)
        return 0.0;
    double sum = 0.0;
    uint32_t entries = m_periodMeans.count();
    for (uint32_t i = 0; i < entries; ++i)
        sum += m_periodMeans.at(i);
    // The open period counts as one full entry, however few samples it has.
    if (m_periodCount != 0) {
        sum += m_periodSum / m_periodCount;
        ++entries;
    }
    return entries != 0 ? sum / entries : 0.0;
}

} // namespace manual_balancing
