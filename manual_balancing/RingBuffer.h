#pragma once

#include <cstdint>
#include <vector>

namespace manual_balancing {

// A fixed number of the most recent values; once full, each new value drops the oldest.
class RingBuffer
{
public:
    explicit RingBuffer(uint32_t size = 20);

    uint32_t size() const { return m_size; }
    // Resets; a size of 0 is taken as 1.
    void setSize(uint32_t size);
    void reset();

    void push(double value);
    uint32_t count() const { return m_full ? m_size : m_tail - m_head; }
    bool isFull() const { return m_full; }
    // Oldest first; index < count().
    double at(uint32_t index) const { return m_storage[(m_head + index) % m_size]; }

private:
    std::vector<double> m_storage;
    uint32_t m_size = 0;
    uint32_t m_head = 0;
    uint32_t m_tail = 0;
    bool m_full = false;
};

} // namespace manual_balancing
