/*
 * Turns the rotor's speed, unbalance and noise into blocks of two-channel 16-bit samples for the
 * signal that the module parameters select. The phase and the noise generator live on between
 * calls of advance, so a signal continues where the previous step ended. While no stream is
 * selected, both stand still.
 */
#include "platform/sim/SimDiagnosisStream.h"

#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/sim/SimRotor.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tovren::Application::sim {

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;

namespace {

bool isSignal(uint code)
{
    return code == SimDiagnosisStream::UnbalanceFiltered || code == SimDiagnosisStream::XYFiltered
        || code == SimDiagnosisStream::UnbalanceRaw || code == SimDiagnosisStream::XYRaw;
}

qint16 toSample(double value)
{
    // Clamped before the cast, since converting a double outside the qint16 range is undefined;
    // 40000 becomes 32767.
    return static_cast<qint16>(std::clamp(std::round(value), -32768.0, 32767.0));
}

} // namespace

SimDiagnosisStream::SimDiagnosisStream() = default;

bool SimDiagnosisStream::selects(const CModuleParameters& parameters)
{
    return parameters.datarateDiagnosis() == StreamingDataRate && isSignal(parameters.configurationDiagnosis());
}

QList<CDiagnosisValues> SimDiagnosisStream::advance(int ms, const CModuleParameters& parameters, const SimRotor& rotor)
{
    QList<CDiagnosisValues> records;
    if (ms <= 0 || !selects(parameters))
        return records;
    // The cast is valid because selects() has let only the four known codes through.
    const auto signal = static_cast<Signal>(parameters.configurationDiagnosis());
    // The speed holds for the whole step; the phase runs on, so consecutive steps join smoothly.
    const double phaseStep = 2.0 * M_PI * rotor.rotationSpeed() / 60.0 / SamplesPerSecond;
    const int samples = ms * SamplesPerSecond / 1000;
    for (int i = 0; i < samples; ++i) {
        if (records.isEmpty() || records.last().getNumberOfData() >= CDiagnosisValues::MaxData)
            records.append(CDiagnosisValues());
        // Two separate statements fix the order of the noise draws, channel 1 first; as arguments
        // of one call their order would be unspecified.
        const qint16 channel1 = sample(signal, Plane::Plane1, rotor);
        const qint16 channel2 = sample(signal, Plane::Plane2, rotor);
        records.last().append(channel1, channel2);
        // Both channels share one phase, so it moves on only after the pair. At 2400 rpm a turn
        // takes 25 samples.
        m_phase = std::fmod(m_phase + phaseStep, 2.0 * M_PI);
    }
    return records;
}

qint16 SimDiagnosisStream::sample(Signal signal, Plane plane, const SimRotor& rotor)
{
    const bool raw = signal == XYRaw || signal == UnbalanceRaw;
    // Uniform between minus and plus the noise level; a number is drawn even at level 0, so the
    // sequence does not depend on the level.
    const double noise = (raw ? rotor.rawNoise() : rotor.filteredNoise()) * (2.0 * m_noise.generateDouble() - 1.0);
    const double magnitude = rotor.unbalanceMagnitude(plane);
    if (signal == XYRaw || signal == XYFiltered)
        return toSample(magnitude * std::cos(m_phase + qDegreesToRadians(rotor.unbalanceAngle(plane))) + noise);
    return toSample(std::max(0.0, magnitude + noise));
}

} // namespace tovren::Application::sim
