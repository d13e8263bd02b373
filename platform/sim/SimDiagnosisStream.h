#pragma once

#include "platform/application/Plane.h"
#include "platform/common_messages/Word.h"
#include "platform/common_messages/balancing/CDiagnosisValues.h"

#include <QList>
#include <QRandomGenerator>

namespace common_messages::balancing {
class CModuleParameters;
}

namespace tovren::Application::sim {

class SimRotor;

// The diagnosis signals of a simulated balancing module: while the module parameters ask for a
// diagnosis signal at the streaming data rate, every millisecond yields one sample per channel
// (channel 1 is plane 1, channel 2 plane 2). The XY signals are the unbalance vector seen by a
// fixed sensor, a sine at the rotation frequency with the plane's magnitude as amplitude and its
// angle as phase; the unbalance signals are the magnitude itself. Raw signals carry the rotor's raw
// noise, filtered ones its filtered noise. The noise has a seeded source of its own, so the rotor's
// measurements draw the same sequence whether a stream runs or not.
class SimDiagnosisStream
{
public:
    static constexpr int SamplesPerSecond = 1000;
    static constexpr common_messages::WORD StreamingDataRate = 176;
    static constexpr quint32 DefaultNoiseSeed = 176;

    // The configuration codes the module knows.
    enum Signal { UnbalanceFiltered = 0, XYFiltered = 2, UnbalanceRaw = 4, XYRaw = 6 };

    SimDiagnosisStream();

    // True when these parameters make the module stream; 0 and 0 (and any other data rate) stop it.
    static bool selects(const common_messages::balancing::CModuleParameters& parameters);

    // The records of the next `ms` milliseconds of the selected signal, oldest first, each at most
    // CDiagnosisValues::MaxData pairs; none when the parameters select no stream or ms is not positive.
    QList<common_messages::balancing::CDiagnosisValues>
    advance(int ms, const common_messages::balancing::CModuleParameters& parameters, const SimRotor& rotor);

    void setNoiseSeed(quint32 seed) { m_noise.seed(seed); }
    // The rotor's angle at the next sample, radians in [0, 2π).
    double phase() const { return m_phase; }

private:
    qint16 sample(Signal signal, Plane plane, const SimRotor& rotor);

    double m_phase = 0.0;
    QRandomGenerator m_noise{DefaultNoiseSeed};
};

} // namespace tovren::Application::sim
