#pragma once

#include "manual_balancing/RingBuffer.h"

#include <cstdint>

namespace manual_balancing {

// Averages one measured component over the measurement time: the samples of each tick period are
// reduced to their mean, and the means of the periods that cover the time are averaged.
class AveragingBuffer
{
public:
    AveragingBuffer();

    void reset();
    // False for a period below 1 ms.
    bool setPeriod(int32_t milliseconds);
    // False for a window shorter than the period.
    bool setWindow(int32_t milliseconds);
    int32_t period() const { return m_period; }
    int32_t window() const { return m_window; }
    int32_t elapsed() const { return m_elapsed; }
    // The number of period means kept: the window divided by the period, rounded up.
    uint32_t capacity() const { return m_periodMeans.size(); }

    void addSample(double value);
    void tick();

    bool isFull() const { return m_elapsed >= m_window; }
    double average() const;

private:
    void resize();

    int32_t m_period = 100;
    int32_t m_window = 2000;
    int32_t m_elapsed = 0;
    bool m_hasSamples = false;
    bool m_sampleInPeriod = false;
    double m_lastSample = 0.0;
    double m_periodSum = 0.0;
    int32_t m_periodCount = 0;
    RingBuffer m_periodMeans;
};

} // namespace manual_balancing
