/*
 * Implements copying for the sensor settings: the copy constructor starts from a parentless object
 * with default values and assigns onto it, and assignment transfers the three settings while the
 * target keeps its own parent.
 */
#include "platform/common_messages/balancing/CRotationSpeedSensor.h"

namespace common_messages::balancing {

CRotationSpeedSensor::CRotationSpeedSensor(QObject* parent) : Reflectable(parent)
{
}

CRotationSpeedSensor::CRotationSpeedSensor(const CRotationSpeedSensor& other) : CRotationSpeedSensor()
{
    *this = other;
}

CRotationSpeedSensor& CRotationSpeedSensor::operator=(const CRotationSpeedSensor& other)
{
    if (this == &other)
        return *this;
    m_pulsesPerRevolution = other.m_pulsesPerRevolution;
    m_maxRotationSpeed = other.m_maxRotationSpeed;
    m_directionReversed = other.m_directionReversed;
    return *this;
}

CRotationSpeedSensor::~CRotationSpeedSensor() = default;

} // namespace common_messages::balancing
