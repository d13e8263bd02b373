#pragma once

#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "platform/sim/SimMonitoringSnapshot.h"

#include <random>

namespace tovren::Application::sim {

// The simulated device's analog front end: AE noise with bursts now and then, crash spikes above
// the set's crash limit at times, slow voltages, and the five bands and the preview of each AE input
// in the setup state. The bands are unsigned words in the upper half of their range, each with a
// wave of its own, so that the setup page shows five curves told apart at a glance. Times are in
// milliseconds of device time; the same seed gives the same signals.
class SimMonitoringSignals
{
public:
    explicit SimMonitoringSignals(quint32 seed = 520);

    // Fills samples and assignments of a packet starting at device time startMs (1 ms a sample).
    void fillMeasurement(common_messages::monitoring::CMeasurementData& packet, qint64 startMs, int sampleCount,
                         const SimMonitoringSnapshot& snapshot);
    // Fills the twenty setup channels of a packet starting at startMs, periodMs apart.
    void fillSetup(common_messages::monitoring::CSetupData& packet, qint64 startMs, int sampleCount, int periodMs,
                   const SimMonitoringSnapshot& snapshot);

private:
    // The broadband AE level of an input at a time, before gain and offset.
    double aeLevel(int input, qint64 timeMs);
    double crashLevel(int input, qint64 timeMs, const SimMonitoringSnapshot& snapshot);
    static double voltage(int channel, qint64 timeMs);
    // The wave of a band between -1 and 1 at a time.
    static double bandWave(int band, qint64 timeMs);
    // A band's value before the offset: its height, its wave and the broadband level it passes.
    double bandLevel(int band, qint64 timeMs, double aeLevel, double gain, int bandPass);
    static qint16 clampSample(double value);
    // An unsigned word, held within 0 .. 65535 and never the missing-sample marker, as a sample.
    static qint16 wordSample(double value);

    std::mt19937 m_random;
    std::normal_distribution<double> m_noise{0.0, 1.0};
    // The current burst and crash spike of each input, scheduled as device time passes.
    qint64 m_burstStart[2] = {400, 1300};
    qint64 m_burstLength[2] = {120, 80};
    double m_burstHeight[2] = {900.0, 700.0};
    qint64 m_spikeStart[2] = {2500, 4100};
};

} // namespace tovren::Application::sim
