/*
 * Copies the AE module's parameters, with copy construction running through the assignment
 * operator.
 */
#include "platform/common_messages/monitoring/ae/CAEParameters.h"

namespace common_messages::monitoring::ae {

CAEParameters::CAEParameters(QObject* parent) : Reflectable(parent)
{
}

CAEParameters::CAEParameters(const CAEParameters& other) : CAEParameters()
{
    *this = other;
}

// Only values are taken over: the members are written directly, the sensor signal is not emitted,
// and the target keeps its parent and its connections.
CAEParameters& CAEParameters::operator=(const CAEParameters& other)
{
    if (this == &other)
        return *this;
    m_sensorType = other.m_sensorType;
    m_sensorCount = other.m_sensorCount;
    m_gain = other.m_gain;
    m_measurementInterval = other.m_measurementInterval;
    m_thresholdOffset = other.m_thresholdOffset;
    m_sensorName = other.m_sensorName;
    m_preamplifierEnabled = other.m_preamplifierEnabled;
    return *this;
}

CAEParameters::~CAEParameters() = default;

} // namespace common_messages::monitoring::ae
