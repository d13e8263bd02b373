/*
 * Overwrites a fixed block of slots in a circle, with m_head at the oldest value and m_tail at the
 * next slot to write.
 */
#include "manual_balancing/RingBuffer.h"

#include <algorithm>

namespace manual_balancing {

RingBuffer::RingBuffer(uint32_t size)
{
    setSize(size);
}

void RingBuffer::setSize(uint32_t size)
{
    m_size = std::max<uint32_t>(size, 1);
    m_storage.assign(m_size, 0.0);
    reset();
}

void RingBuffer::reset()
{
    std::fill(m_storage.begin(), m_storage.end(), 0.0);
    m_head = 0;
    m_tail = 0;
    m_full = false;
}

void RingBuffer::push(double value)
{
    m_storage[m_tail] = value;
    m_tail = (m_tail + 1) % m_size;
    // Equal head and tail mean empty or full, and m_full tells which. With size 3, the third push
    // brings m_tail back to 0 and sets m_full; the fourth overwrites slot 0 and moves m_head to 1.
    if (m_full)
        m_head = (m_head + 1) % m_size;
    else if (m_tail == m_head)
        m_full = true;
}

} // namespace manual_balancing
