/*
 * Models two unbalance vectors and one rotor speed, and turns them into device messages on
 * request. The setters only store values; advance() alone moves the speed, and a measurement
 * changes nothing but the state of a noise generator. The unbalance values and the XY values draw
 * from separate generators, so within each kind the number and order of calls decide which values
 * a seed gives.
 */
#include "platform/sim/SimRotor.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tovren::Application::sim {

using common_messages::WORD;
using common_messages::balancing::CRotationSpeed;
using common_messages::balancing::CUnbalance;
using common_messages::balancing::CXYValues;

SimRotor::SimRotor() = default;

bool SimRotor::setUnbalance(Plane plane, double magnitude, double angleDegrees)
{
    // The plane's number indexes a two-element array below, so any other plane has to be turned
    // away first.
    if (plane != Plane::Plane1 && plane != Plane::Plane2) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    m_planes[plane.toTypes()] = {std::max(0.0, magnitude), angleDegrees};
    return true;
}

double SimRotor::unbalanceMagnitude(Plane plane) const
{
    // Another plane reads as 0 without the warning that setUnbalance() gives.
    return plane == Plane::Plane1 || plane == Plane::Plane2 ? m_planes[plane.toTypes()].magnitude : 0.0;
}

double SimRotor::unbalanceAngle(Plane plane) const
{
    return plane == Plane::Plane1 || plane == Plane::Plane2 ? m_planes[plane.toTypes()].angle : 0.0;
}

void SimRotor::reduceUnbalance(double remainingFraction)
{
    // The clamp keeps a correction from enlarging or flipping the vector. Calls compound: a
    // magnitude of 100 reduced twice by 0.5 ends at 25, its angle unchanged.
    for (PlaneUnbalance& plane : m_planes)
        plane.magnitude *= std::clamp(remainingFraction, 0.0, 1.0);
}

void SimRotor::setNoise(double filteredAmplitude, double rawAmplitude)
{
    m_filteredNoise = std::max(0.0, filteredAmplitude);
    m_rawNoise = std::max(0.0, rawAmplitude);
}

void SimRotor::advance(int ms)
{
    const double target = m_targetSpeed;
    // The jump happens here, at the next advance(), even one of 0 ms, and not when the target is
    // set.
    if (m_rampRate <= 0.0) {
        m_speed = target;
        return;
    }
    const double step = m_rampRate * std::max(0, ms) / 1000.0;
    // The bounds land the speed exactly on the target, which the exact comparison in isRamping()
    // needs. At 1000 rpm per second, 20 ms give a step of 20, so 440 on the way to 450 ends at
    // 450, not 460.
    m_speed = m_speed < target ? std::min(target, m_speed + step) : std::max(target, m_speed - step);
}

CUnbalance SimRotor::measureUnbalance()
{
    CUnbalance unbalance;
    // The order of these four calls is part of what a seed reproduces: swapping them hands each
    // value another one's noise.
    unbalance.setUnbalancePlane1(measure(m_planes[0], m_filteredNoise));
    unbalance.setUnbalancePlane2(measure(m_planes[1], m_filteredNoise));
    unbalance.setRawUnbalancePlane1(measure(m_planes[0], m_rawNoise));
    unbalance.setRawUnbalancePlane2(measure(m_planes[1], m_rawNoise));
    return unbalance;
}

CRotationSpeed SimRotor::measureRotationSpeed() const
{
    const uint rpm = static_cast<uint>(std::lround(m_speed));
    CRotationSpeed speed;
    speed.setRotationSpeedPlane1(rpm);
    speed.setRotationSpeedPlane2(rpm);
    return speed;
}

WORD SimRotor::measure(const PlaneUnbalance& plane, double amplitude)
{
    // Both draws happen for every value, so the sequence of a seed does not depend on the amplitudes.
    const double noiseLength = amplitude * m_noise.generateDouble();
    const double noiseAngle = 2.0 * M_PI * m_noise.generateDouble();
    const double angle = qDegreesToRadians(plane.angle);
    // The noise is added as a vector, so it changes the length by its own length at most: 30 with
    // noise of 4 gives 34 in the same direction, but about 30.3 at a right angle.
    const double x = plane.magnitude * std::cos(angle) + noiseLength * std::cos(noiseAngle);
    const double y = plane.magnitude * std::sin(angle) + noiseLength * std::sin(noiseAngle);
    // The limit must come before the cast, since converting a larger double to 16 bits is
    // undefined. A length is never negative and needs no lower limit.
    return static_cast<WORD>(std::min(65535.0, std::round(std::hypot(x, y))));
}

CXYValues SimRotor::measureXYValues()
{
    const auto component = [](double value) {
        return static_cast<qint16>(std::clamp(std::round(value), -32767.0, 32767.0));
    };
    CXYValues values;
    for (int index = 0; index < 2; ++index) {
        const double noiseLength = m_filteredNoise * m_xyNoise.generateDouble();
        const double noiseAngle = 2.0 * M_PI * m_xyNoise.generateDouble();
        const double angle = qDegreesToRadians(m_planes[index].angle);
        // Unlike measure(), this keeps the direction: without noise, 100 at 180 degrees gives X
        // -100 and Y 0.
        const qint16 x = component(m_planes[index].magnitude * std::cos(angle) + noiseLength * std::cos(noiseAngle));
        const qint16 y = component(m_planes[index].magnitude * std::sin(angle) + noiseLength * std::sin(noiseAngle));
        if (index == 0) {
            values.setPlane1XValue(x);
            values.setPlane1YValue(y);
            values.setPlane1Valid(true);
        } else {
            values.setPlane2XValue(x);
            values.setPlane2YValue(y);
            values.setPlane2Valid(true);
        }
    }
    return values;
}

} // namespace tovren::Application::sim
