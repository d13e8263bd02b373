#include "platform/sim/SimMonitoringSignals.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tovren::Application::sim {

using common_messages::monitoring::CMeasurementData;
using common_messages::monitoring::CSetupData;

namespace {

constexpr double BaseNoise = 40.0;
constexpr double BaseLevel = 120.0;
constexpr qint64 SpikeLengthMs = 3;
// A gain of 20 dB is the set's default; the simulated signal is scaled relative to it.
double gainFactor(double gainDb)
{
    return std::pow(10.0, (gainDb - 20.0) / 20.0);
}

} // namespace

SimMonitoringSignals::SimMonitoringSignals(quint32 seed) : m_random(seed)
{
}

double SimMonitoringSignals::aeLevel(int input, qint64 timeMs)
{
    if (timeMs >= m_burstStart[input] + m_burstLength[input]) {
        // Next burst somewhere between half a second and three seconds later.
        std::uniform_int_distribution<int> gap(500, 3000), length(40, 220), height(400, 1400);
        m_burstStart[input] = timeMs + gap(m_random);
        m_burstLength[input] = length(m_random);
        m_burstHeight[input] = height(m_random);
    }
    double level = BaseLevel + BaseNoise * std::abs(m_noise(m_random));
    const qint64 intoBurst = timeMs - m_burstStart[input];
    if (intoBurst >= 0)
        level += m_burstHeight[input] * std::exp(-3.0 * double(intoBurst) / double(m_burstLength[input]))
            * (0.7 + 0.3 * std::abs(m_noise(m_random)));
    return level;
}

double SimMonitoringSignals::crashLevel(int input, qint64 timeMs, const SimMonitoringSnapshot& snapshot)
{
    if (timeMs >= m_spikeStart[input] + SpikeLengthMs) {
        std::uniform_int_distribution<int> gap(3000, 8000);
        m_spikeStart[input] = timeMs + gap(m_random);
    }
    if (timeMs >= m_spikeStart[input])
        return 1.3 * snapshot.aeInputs[input].crashLimit;
    return 0.1 * snapshot.aeInputs[input].crashLimit + 10.0 * std::abs(m_noise(m_random));
}

double SimMonitoringSignals::voltage(int channel, qint64 timeMs)
{
    // Periods of 8 to 17 seconds: slow against any graph's time span.
    const double period = 8000.0 + 3000.0 * channel;
    return 1000.0 + 600.0 * std::sin(2.0 * M_PI * double(timeMs) / period + channel);
}

qint16 SimMonitoringSignals::clampSample(double value)
{
    // 0xCCCC marks a missing sample at the receivers; a real sample never takes that value.
    const qint16 sample = qint16(std::clamp(value, -32767.0, 32767.0));
    return sample == qint16(-13108) ? qint16(-13107) : sample;
}

void SimMonitoringSignals::fillMeasurement(CMeasurementData& packet, qint64 startMs, int sampleCount,
                                           const SimMonitoringSnapshot& snapshot)
{
    for (int source = 0; source < CMeasurementData::SourceCount; ++source)
        packet.setChannelAssignment(source, snapshot.assignments[std::size_t(source)]);
    packet.setScaleInfo(1);
    packet.setMaxValue(snapshot.maxValue);
    const int rows = std::clamp(sampleCount, 0, int(CMeasurementData::MaxSamples));
    for (int row = 0; row < rows; ++row) {
        const qint64 t = startMs + row;
        for (int input = 0; input < 2; ++input) {
            const SimMonitoringSnapshot::AEInput& settings = snapshot.aeInputs[std::size_t(input)];
            packet.setSample(input, row, clampSample(aeLevel(input, t) * gainFactor(settings.gain) + settings.offset));
            packet.setSample(2 + input, row, clampSample(crashLevel(input, t, snapshot)));
            packet.setSample(4 + input, row, clampSample(50.0 + 15.0 * m_noise(m_random)));
        }
        for (int channel = 0; channel < 4; ++channel)
            packet.setSample(6 + channel, row, clampSample(voltage(channel, t)));
    }
}

void SimMonitoringSignals::fillSetup(CSetupData& packet, qint64 startMs, int sampleCount, int periodMs,
                                     const SimMonitoringSnapshot& snapshot)
{
    const int rows = std::clamp(sampleCount, 0, int(CSetupData::MaxSamples));
    for (int row = 0; row < rows; ++row) {
        const qint64 t = startMs + qint64(row) * periodMs;
        for (int input = 0; input < 2; ++input) {
            const SimMonitoringSnapshot::AEInput& settings = snapshot.aeInputs[std::size_t(input)];
            const double level = aeLevel(input, t) * gainFactor(settings.gain);
            // The band the set supervises carries the signal; the others see what leaks through.
            for (int band = 0; band < 5; ++band) {
                const double share = band == settings.bandPass ? 1.0 : 0.3 / (1 + std::abs(band - settings.bandPass));
                packet.setSample(5 * input + band, row, clampSample(level * share + settings.offset));
            }
            packet.setSample(10 + input, row, clampSample(level + settings.offset));
            packet.setSample(12 + input, row, clampSample(crashLevel(input, t, snapshot)));
            packet.setSample(14 + input, row, clampSample(50.0 + 15.0 * m_noise(m_random)));
        }
        for (int channel = 0; channel < 4; ++channel)
            packet.setSample(16 + channel, row, clampSample(voltage(channel, t)));
    }
}

} // namespace tovren::Application::sim
