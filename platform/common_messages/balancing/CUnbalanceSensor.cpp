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
    m_sensorRange = other.m_sensorRange;
    m_sensitivity = other.m_sensitivity;
    return *this;
}

CUnbalanceSensor::~CUnbalanceSensor() = default;

} // namespace common_messages::balancing
