/*
 * Implements copying for the sensor settings, so that a duplicate can be edited without touching
 * the original.
 */
#include "platform/common_messages/balancing/CUnbalanceSensor.h"

namespace common_messages::balancing {

CUnbalanceSensor::CUnbalanceSensor(QObject* parent) : Reflectable(parent)
{
}

CUnbalanceSensor::CUnbalanceSensor(const CUnbalanceSensor& other) : CUnbalanceSensor()
{
    *this = other;
}

CUnbalanceSensor& CUnbalanceSensor::operator=(const CUnbalanceSensor& other)
{
    if (this == &other)
        return *this;
    // Values are taken over without a range check, so a copy matches its source even where that
    // lies outside the limits.
    m_sensorRange = other.m_sensorRange;
    m_sensitivity = other.m_sensitivity;
    m_sensorRangeFactor = other.m_sensorRangeFactor;
    m_limit1 = other.m_limit1;
    m_limit2 = other.m_limit2;
    return *this;
}

CUnbalanceSensor::~CUnbalanceSensor() = default;

} // namespace common_messages::balancing
