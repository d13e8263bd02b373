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

// The band values are unsigned 16-bit words. Each band stands at a height of its own in the upper
// half of the range and moves in a wave of its own; the bursts of the input ride on top. Waves and
// noise stay below two thirds of the range, the top of what a channel of the default offset range
// shows, so that only a burst reaches above it.
constexpr int BandCount = 5;
constexpr double BandCentre[BandCount] = {36500.0, 37400.0, 38300.0, 39200.0, 40100.0};
constexpr double BandSwing = 2600.0;
constexpr double BandPeriodMs[BandCount] = {2400.0, 1600.0, 1000.0, 900.0, 500.0};
constexpr double BandNoise = 150.0;
// How far the broadband level above its rest lifts a band that passes it fully.
constexpr double BandBurstScale = 2.5;
constexpr double WordMaximum = 65535.0;
constexpr double MissingWord = 0xCCCC;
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

qint16 SimMonitoringSignals::wordSample(double value)
{
    // The packet carries the word in its signed 16-bit slot; the receivers read it back unsigned.
    double word = std::round(std::clamp(value, 0.0, WordMaximum));
    if (word == MissingWord)
        word -= 1.0;
    return qint16(quint16(word));
}

double SimMonitoringSignals::bandWave(int band, qint64 timeMs)
{
    // A phase in 0 .. 1 of the band's own period.
    const double phase = std::fmod(double(timeMs), BandPeriodMs[band]) / BandPeriodMs[band];
    switch (band) {
    case 0:  // Low: a slow sine
        return std::sin(2.0 * M_PI * phase);
    case 1:  // Mid-low: a triangle
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case 2:  // Mid: a gentle swell with a second harmonic on it
        return 0.6 * std::sin(2.0 * M_PI * phase) + 0.4 * std::sin(4.0 * M_PI * phase + 1.0);
    case 3:  // Mid-high: a rising sawtooth
        return 2.0 * phase - 1.0;
    default:  // High: short pulses
        return phase < 0.25 ? 1.0 : -0.6;
    }
}

double SimMonitoringSignals::bandLevel(int band, qint64 timeMs, double aeLevel, double gain, int bandPass)
{
    // The band the set supervises passes the input's bursts fully; the others see what leaks through.
    const double share = band == bandPass ? 1.0 : 0.3 / (1 + std::abs(band - bandPass));
    return BandCentre[band] + gain * (BandSwing * bandWave(band, timeMs)
                                      + BandBurstScale * share * (aeLevel - BaseLevel))
         + BandNoise * m_noise(m_random);
}

void SimMonitoringSignals::fillMeasurement(CMeasurementData& packet, qint64 startMs, int sampleCount,
                                           const SimMonitoringSnapshot& snapshot)
{
    for (int source = 0; source < CMeasurementData::SourceCount; ++source)
        packet.setChannelAssignment(source, snapshot.assignments[std::size_t(source)]);
    packet.setScaleInfo(1);
    packet.setMaxValue(snapshot.maxValue);
    const int rows = std::clamp(sampleCount, 0, int(CMeasurementData::MaxSamples));
    // The gains hold for the whole packet.
    const double gains[2] = {gainFactor(snapshot.aeInputs[0].gain), gainFactor(snapshot.aeInputs[1].gain)};
    for (int row = 0; row < rows; ++row) {
        const qint64 t = startMs + row;
        for (int input = 0; input < 2; ++input) {
            const SimMonitoringSnapshot::AEInput& settings = snapshot.aeInputs[std::size_t(input)];
            packet.setSample(input, row, clampSample(aeLevel(input, t) * gains[input] + settings.offset));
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
            const double broadband = aeLevel(input, t);
            const double gain = gainFactor(settings.gain);
            for (int band = 0; band < BandCount; ++band) {
                const double level = bandLevel(band, t, broadband, gain, settings.bandPass);
                packet.setSample(5 * input + band, row, wordSample(level + settings.offset));
            }
            packet.setSample(10 + input, row, clampSample(broadband * gain + settings.offset));
            packet.setSample(12 + input, row, clampSample(crashLevel(input, t, snapshot)));
            packet.setSample(14 + input, row, clampSample(50.0 + 15.0 * m_noise(m_random)));
        }
        for (int channel = 0; channel < 4; ++channel)
            packet.setSample(16 + channel, row, clampSample(voltage(channel, t)));
    }
}

} // namespace tovren::Application::sim
