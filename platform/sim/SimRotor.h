#pragma once

#include "platform/application/Plane.h"
#include "platform/common_messages/balancing/CRotationSpeed.h"
#include "platform/common_messages/balancing/CUnbalance.h"
#include "platform/common_messages/balancing/CXYValues.h"

#include <QRandomGenerator>

namespace tovren::Application::sim {

// The rotating part of a simulated balancing machine: per plane an unbalance vector, measured with
// noise (a little for the filtered value, more for the raw one), and one rotation speed that ramps
// towards its target. Time moves only through advance(); the noise comes from a seeded source, so a
// run is repeated exactly by seeding it again.
class SimRotor
{
public:
    static constexpr double DefaultRampRate = 1000.0;   // rpm per second
    static constexpr quint32 DefaultNoiseSeed = 410;

    SimRotor();

    // Magnitude in µm/s, angle in degrees; negative magnitudes count as 0. Any plane other than the
    // two is refused with a WARN.
    bool setUnbalance(Plane plane, double magnitude, double angleDegrees);
    double unbalanceMagnitude(Plane plane) const;
    double unbalanceAngle(Plane plane) const;
    // What a correction step of automatic balancing leaves: every plane's magnitude times the fraction.
    void reduceUnbalance(double remainingFraction);

    // The largest deviation, µm/s, each measurement may add to the magnitude; negative counts as 0.
    void setNoise(double filteredAmplitude, double rawAmplitude);
    double filteredNoise() const { return m_filteredNoise; }
    double rawNoise() const { return m_rawNoise; }
    void setNoiseSeed(quint32 seed) { m_noise.seed(seed); m_xyNoise.seed(seed); }

    void setTargetRotationSpeed(uint rpm) { m_targetSpeed = rpm; }
    uint targetRotationSpeed() const { return m_targetSpeed; }
    // rpm per second, up and down alike; a rate of 0 or less jumps to the target.
    void setRampRate(double rpmPerSecond) { m_rampRate = rpmPerSecond; }
    double rotationSpeed() const { return m_speed; }

    // Moves the rotation speed towards its target; negative times count as 0.
    void advance(int ms);

    // One measurement: draws fresh noise for each value.
    common_messages::balancing::CUnbalance measureUnbalance();
    // Both planes sit on the one rotor; the speed is rounded to whole rpm.
    common_messages::balancing::CRotationSpeed measureRotationSpeed() const;

    // The speed has not reached its target yet: the speed sensor cannot hold its lock.
    bool isRamping() const { return m_speed != double(m_targetSpeed) && m_rampRate > 0.0; }

    // The unbalance vector of each plane with the filtered noise, as X and Y components rounded and
    // held within 16 signed bits. Its noise has a source of its own, so that drawing XY values does not
    // change the unbalance a seed gives.
    common_messages::balancing::CXYValues measureXYValues();

private:
    struct PlaneUnbalance
    {
        double magnitude = 0.0;
        double angle = 0.0;
    };

    // |unbalance + noise| for a noise vector of random direction and a length up to the amplitude,
    // rounded and held within the 16 bits the device reports.
    common_messages::WORD measure(const PlaneUnbalance& plane, double amplitude);

    PlaneUnbalance m_planes[2];
    double m_filteredNoise = 0.0;
    double m_rawNoise = 0.0;
    QRandomGenerator m_noise{DefaultNoiseSeed};
    uint m_targetSpeed = 0;
    double m_rampRate = DefaultRampRate;
    double m_speed = 0.0;

    QRandomGenerator m_xyNoise{DefaultNoiseSeed};
};

} // namespace tovren::Application::sim
